// The pack and level lists inside the real main scene.
#include "platform/core/Text.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "puzzle/board/ObjectPool.h"
#include "screens/CategoryListItem.h"
#include "screens/FlowFixture.h"
#include "screens/LevelListItem.h"
#include "screens/PackColors.h"
#include "screens/UIScreenCategories.h"
#include "screens/UIScreenCategoryLevels.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace Morvane::Zandrel {
namespace {

using Testing::FlowFixture;

// Drives the pack list and the level list through the controller and reads the rows they show out
// of each screen's object pool. Every test starts from the fixture's player with two tutorials
// recorded as done; it then completes or starts levels first and shows the screen afterwards, so
// the rows are checked against progress that already exists. Row indexes stand for positions in
// the pack or level list.
class ListScreensTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        PlayerRecord().setTutorialBoardCompleted(4);
        PlayerRecord().SetHourlyPuzzleTutorialCompleted(true);
    }
    // Keeps the order of the pool's used objects. The tests index the result by list position, so
    // they depend on that order being the order of the list.
    template <class Item> static std::vector<Item*> Rows(ObjectPool& pool) {
        std::vector<Item*> rows;
        for (const auto& object : pool.UsedObjects())
            rows.push_back(object->GetComponent<Item>());
        return rows;
    }
    std::vector<CategoryListItem*> PackRows() {
        return Rows<CategoryListItem>(*ScreenOf<UIScreenCategories>("categories").CategoryItemObjectPool());
    }
    std::vector<LevelListItem*> LevelRows() {
        return Rows<LevelListItem>(
            *ScreenOf<UIScreenCategoryLevels>("category_levels").LevelItemObjectPool());
    }
};

// The three row types come from progress alone: every level of the first pack is completed, one
// level of the second, none of the third.
TEST_F(ListScreensTest, PacksOpenInOrderAndOnlyTheProgressionsPacksAreListed) {
    const Pack& a = PackAt(0);
    for (const Level& level : a.GetLevels())
        Complete(level.LevelID());
    Complete(PackAt(1).GetLevels()[0].LevelID());
    ShowAndSettle("categories");

    const auto rows = PackRows();
    // Must stop the test on a mismatch, because the rows are indexed by pack position from here
    // on.
    ASSERT_EQ(rows.size(), Gm().ProgressionPacks().size());
    EXPECT_EQ(rows[0]->type, CategoryListItem::Type::Completed);
    EXPECT_EQ(rows[1]->type, CategoryListItem::Type::Normal);
    EXPECT_EQ(rows[2]->type, CategoryListItem::Type::Locked);
    for (const CategoryListItem* row : rows)
        for (int hidden :
             {GameManager::HOURLY_PACK_ID, GameManager::DEBUG_PACK_ID, GameManager::MONEY_PACK_ID})
            EXPECT_NE(row->categoryName, std::to_string(hidden));
    // One completed level out of the pack's count, then the localized word: a pack of 20 levels
    // has to read "1/20" followed by that word.
    EXPECT_EQ(rows[1]->categoryProgressText->Text(),
              "1/" + std::to_string(PackAt(1).GetLevels().size()) + " " +
                  Gm().GameLocalization().getLocalizationEntry("txt_complete_title"));
    EXPECT_FALSE(rows[2]->categoryProgressText->GetObject().ActiveSelf());
    EXPECT_TRUE(rows[2]->lockIcon->GetObject().ActiveSelf());
    // A done pack and the one under way show their picture and gem in the pack's own colour, the colour of
    // its jewel on the completion screen: neither reads as switched off.
    for (int i : {0, 1}) {
        const auto colour = PackColors::Parse(PackAt(i).PackColor());
        ASSERT_TRUE(colour);
        // The well is compared with its alpha, so it must be fully opaque; the gem below is
        // compared by red, green and blue only.
        EXPECT_EQ(rows[i]->iconWell->color, glm::vec4(*colour, 1.f)) << i;
        const auto* gem = rows[i]->diamondIcon->Find("Image")->GetComponent<Platform::UIImage>();
        ASSERT_NE(gem, nullptr);
        EXPECT_EQ(glm::vec3(gem->color), *colour) << i;
    }
    // On the finished row the gem stands on a disc unlike the row, so a gem of the row's own green shows;
    // the row under way has none.
    const Platform::Object* well = rows[0]->diamondIcon->Find("Well");
    ASSERT_NE(well, nullptr);
    EXPECT_TRUE(well->ActiveInHierarchy());
    // Distance between the two colours in RGB. A difference of 0.2 in each channel gives about
    // 0.35 and passes, 0.1 in each gives about 0.17 and fails.
    EXPECT_GT(glm::distance(glm::vec3(well->GetComponent<Platform::UIImage>()->color),
                            glm::vec3(rows[0]->categoryButtonBackground->color)),
              0.3f);
    EXPECT_FALSE(rows[1]->diamondIcon->Find("Well")->ActiveInHierarchy());

    // Only the finished pack wears its mark, which stands out from the row's own colour.
    EXPECT_TRUE(rows[0]->completedImage->GetObject().ActiveInHierarchy());
    EXPECT_GT(glm::distance(glm::vec3(rows[0]->completedImage->color),
                            glm::vec3(rows[0]->categoryButtonBackground->color)),
              0.3f);
    EXPECT_FALSE(rows[1]->completedImage->GetObject().ActiveInHierarchy());

    // A locked pack ignores the click; an open one lists its levels.
    rows[2]->OnClick();
    // Gives a wrongly started screen change 30 steps to appear before the current screen is
    // checked.
    runner_->Step(30);
    EXPECT_EQ(Current(), "categories");
    rows[1]->OnClick();
    // Waits for the end of the transition as well as for the new screen, so the rows are counted
    // on a settled list.
    ASSERT_TRUE(runner_->StepUntil(
        [&] { return Current() == "category_levels" && !Controller().IsAnimating(); }, 120));
    EXPECT_EQ(LevelRows().size(), PackAt(1).GetLevels().size());
}

// Completed levels are 0, 1 and 3. Level 2 is the first uncompleted one and is open; level 3 lies
// behind that gap and must show as locked although it is completed.
TEST_F(ListScreensTest, LevelsOpenUpToTheFirstUncompletedOne) {
    const Pack& pack = PackAt(0);
    // The expected types cover indexes 0 to 4, so a shorter pack would be read past its end.
    ASSERT_GE(pack.GetLevels().size(), 5u);
    for (int i : {0, 1, 3})
        Complete(pack.GetLevels()[static_cast<std::size_t>(i)].LevelID());
    // The pack id goes in as text here and as a number in the tests below; the screen accepts
    // both.
    ShowAndSettle("category_levels", {std::to_string(pack.PackID())});
    using T = LevelListItem::Type;
    const auto rows = LevelRows();
    ASSERT_EQ(rows.size(), pack.GetLevels().size());
    const std::vector<T> expected{T::Completed, T::Completed, T::Normal, T::Locked, T::Locked};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(rows[i]->type, expected[i]) << i;
    EXPECT_TRUE(rows[3]->levelQuestionMark->GetObject().ActiveSelf());
    EXPECT_TRUE(rows[2]->playImage->GetObject().ActiveSelf());

    // A locked level ignores the click; an open one starts and shows the game.
    rows[3]->OnClick();
    runner_->Step(30);
    EXPECT_EQ(Current(), "category_levels");
    // Row 1 is an already completed level, so this also covers starting a finished level again.
    rows[1]->OnClick();
    ASSERT_TRUE(runner_->StepUntil([&] { return Current() == "game"; }, 120));
    EXPECT_EQ(Gm().ActiveBoardState()->wordBoardId, Level::IdText(pack.GetLevels()[1].LevelID()));
}

TEST_F(ListScreensTest, RowsPopInOneAfterAnotherAndTheLaterOnesShareTheLastDelay) {
    const Pack* big = nullptr;
    for (Pack* p : Gm().ProgressionPacks())
        if (p->GetLevels().size() >= 12) {
            big = p;
            break;
        }
    ASSERT_NE(big, nullptr);
    ShowAndSettle("category_levels", {big->PackID()});
    const auto rows = LevelRows();
    ASSERT_GE(rows.size(), 12u);
    // Row 9 is due at 1.8 s, rows 10 and beyond at 2.0 s; each grows for 0.2 s.
    Seconds(1.9);
    // Row 8 is due 0.2 s before row 9, at 1.6 s, and is full size by 1.8 s. Row 9 is still growing
    // at 1.9 s and is left unchecked.
    EXPECT_GT(rows[8]->GetObject().localScale.x, 0.99f);
    EXPECT_LT(rows[10]->GetObject().localScale.x, 0.01f);
    EXPECT_LT(rows[11]->GetObject().localScale.x, 0.01f);
    Seconds(0.4);
    // Now at 2.3 s, past the 2.2 s at which the shared delay ends its growth. With a delay of its
    // own, row 11 would start only at 2.2 s and be half grown here.
    EXPECT_GT(rows[11]->GetObject().localScale.x, 0.99f);
}

TEST_F(ListScreensTest, AStoredBoardShowsAsAMiniatureOfItsLetters) {
    const Pack& pack = PackAt(0);
    const Level& level = pack.GetLevels()[0];
    // Starting the level is what gives it a stored board; the list is shown only afterwards, so
    // its row has letters to draw.
    Gm().StartLevel(level.LevelID(), false, -1);
    const auto board = Gm().GameProgression().GetBoardStateOfLevel(level.LevelID());
    ASSERT_TRUE(board);
    ShowAndSettle("category_levels", {pack.PackID()});
    runner_->Step(2);
    LevelListItem& row = *LevelRows()[0];
    Platform::Object& panel = *row.levelGridPanel;
    // The board is square and its size counts tiles: 9 tiles give a side of 3.
    const int side = static_cast<int>(std::sqrt(board->wordBoardSize));
    int cells = 0;
    // Children already marked for destruction can still hang under the panel, so they are not
    // counted as cells.
    for (const auto& child : panel.Children())
        if (!child->DestroyPending()) ++cells;
    EXPECT_EQ(cells, board->wordBoardSize);
    auto* grid = panel.GetComponent<Platform::GridLayout>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->constraintCount, side);
    // Cells are square and fitted to the panel's shorter side: a 3 × 3 board in a 120 by 90 panel
    // gets cells of 30.
    EXPECT_FLOAT_EQ(grid->cellSize.x, std::min(panel.Size().x, panel.Size().y) / static_cast<float>(side));
    const auto* first = panel.Find("grid_object 0")->GetComponentInChildren<Platform::UIText>(true);
    ASSERT_NE(first, nullptr);
    const char16_t letter = board->tileLetters[0];
    // A zero letter marks a tile without one, and its label must be empty text rather than a
    // converted null character.
    EXPECT_EQ(first->Text(), letter ? Platform::Text::ToUtf8(std::u16string(1, letter)) : "");
}

TEST_F(ListScreensTest, ARowWhoseLevelHasNoBoardShowsNoLettersOfAnotherLevel) {
    // A pack longer than the pool hands the same row to its first level on every showing.
    const Pack* big = nullptr;
    for (Pack* p : Gm().ProgressionPacks())
        if (p->GetLevels().size() >= 12) {
            big = p;
            break;
        }
    ASSERT_NE(big, nullptr);
    const int first = big->GetLevels()[0].LevelID();
    Gm().StartLevel(first, false, -1);
    ShowAndSettle("category_levels", {big->PackID()});
    runner_->Step(2);
    const auto liveCells = [](LevelListItem& row) {
        int cells = 0;
        for (const auto& child : row.levelGridPanel->Children())
            if (!child->DestroyPending()) ++cells;
        return cells;
    };
    LevelListItem* row = LevelRows()[0];
    // Proves the row did hold letters; without this the final count of zero would show nothing
    // about clearing.
    ASSERT_GT(liveCells(*row), 0);

    Gm().GameProgression().OnBoardStateRemove(Level::IdText(first));
    // Leaving for the pack list and coming back makes the level list fill its rows again, now
    // without the stored board.
    ShowAndSettle("categories");
    ShowAndSettle("category_levels", {big->PackID()});
    runner_->Step(2);
    // The same row object must come back. A different one might never have held letters, and the
    // check below would pass without testing the reuse.
    ASSERT_EQ(LevelRows()[0], row);
    EXPECT_EQ(liveCells(*row), 0);
}

TEST(CategoryLevelsData, ThePackIdComesAsANumberOrItsText) {
    EXPECT_EQ(UIScreenCategoryLevels::PackIdOf({3}), 3);
    EXPECT_EQ(UIScreenCategoryLevels::PackIdOf({std::string("12")}), 12);
    // Text has to be a number to its last character; a leading digit is not enough, and a bad or
    // absent id yields no value instead of a default pack.
    EXPECT_EQ(UIScreenCategoryLevels::PackIdOf({std::string("1x")}), std::nullopt);
    EXPECT_EQ(UIScreenCategoryLevels::PackIdOf({}), std::nullopt);
}

} // namespace
} // namespace Morvane::Zandrel
