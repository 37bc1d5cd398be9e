// The game screen's tutorials ring the middle of the button they introduce, and their rings stay on screen.
#include "platform/scene/Engine.h"
#include "platform/scene/SceneWalk.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/TutorialPopUp.h"
#include "puzzle/board/LetterTile.h"
#include "scenes/PopupLooks.h"
#include "screens/HourlyTournamentFixture.h"
#include "screens/UIScreenGame.h"
#include "screens/WorldBox.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Morvane::Zandrel {
namespace {

using Testing::Box;

class GameTutorialRingsTest : public Testing::HourlyTournamentFixture {
protected:
    // Level 1002, or the level at that place in the progression.
    UIScreenGame& OpenLevel(std::optional<int> position = std::nullopt) {
        StartSession(Day + std::chrono::hours(9));
        SkipTutorials();
        PlayerRecord().setTutorialBoardCompleted(9);
        GoHome();
        Gm().StartLevel(position ? Gm().GetLevelInfoByGlobalLevelNumber(*position)->LevelID() : 1002, false,
                        -1);
        Controller().Show(UIScreenController::GameScreenId);
        EXPECT_TRUE(Until([&] { return Current() == "game" && !Controller().IsAnimating(); }));
        CloseOpenPopups();
        return ScreenOf<UIScreenGame>(UIScreenController::GameScreenId);
    }
};

TEST_F(GameTutorialRingsTest, EachRingIsCentredOnItsButtonAndInsideTheScreen) {
    auto& game = OpenLevel();
    TutorialPopUp& tutorial = *game.tutorialPopUp;
    const Box screen(runner_->GetEngine().Canvas());

    using Type = GameManager::PowerUpType;
    struct Case {
        const char* name;
        void (*setUp)(TutorialPopUp&);
        Platform::Object* target;
        const TutorialPopUp::Obj& hand;
    };
    const Case cases[] = {
        {"word pot", [](TutorialPopUp& t) { t.setUpWordPotTutorial(0); }, game.wordPotButton.Get(),
         tutorial.tutorialWordPotHandObject},
        {"hidden coins", [](TutorialPopUp& t) { t.setUpHiddenCoinsTutorial(0); },
         game.hiddenCoinPotButton.Get(), tutorial.tutorialHiddenCoinsHandObject},
        {"hint", [](TutorialPopUp& t) { t.setUpPowerUpTutorial(Type::hint, 0); },
         game.hintPowerUpButton.Get(), tutorial.tutorialPowerUpHandObject},
        {"board hint", [](TutorialPopUp& t) { t.setUpPowerUpTutorial(Type::hintBoard, 0); },
         game.hintBoardPowerUpButton.Get(), tutorial.tutorialPowerUpHandObject},
        {"word hint", [](TutorialPopUp& t) { t.setUpPowerUpTutorial(Type::hintWord, 0); },
         game.hintWordPowerUpButton.Get(), tutorial.tutorialPowerUpHandObject},
        {"solve", [](TutorialPopUp& t) { t.setUpAutoSolveTutorial(0); }, game.autoSolveButton.Get(),
         tutorial.tutorialPowerUpHandObject},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.target, nullptr);
        c.setUp(tutorial);
        tutorial.GetObject().SetActive(true); // as the popup shows
        Frames(2);
        // The ring round the power-up row's button, wherever the game put its hand; or a pot's lit spot,
        // which reaches down over the pot's count too.
        const Platform::Object* rings = c.hand->Find("Rings");
        const Box ring(*c.hand);
        EXPECT_LT(std::abs(ring.Centre().x - Box(*c.target).Centre().x), 2.f);
        if (rings) {
            EXPECT_LT(glm::distance(ring.Centre(), Box(*c.target).Centre()), 2.f);
            EXPECT_TRUE(Box(*c.target).Inside(ring));
        }
        EXPECT_TRUE(ring.Inside(screen));
        tutorial.onTutorialClose();
        Frames(2);
    }
}

// The hidden-coins tutorial lights the tiles that hide coins over its curtain, where they take no taps,
// while the coin pill, over the popups' curtain elsewhere, dims with the screen; closing gives both back.
TEST_F(GameTutorialRingsTest, TheHiddenCoinsTutorialLightsTheCoinTilesAndDimsTheCoinPillUntilItCloses) {
    auto& game = OpenLevel();
    TutorialPopUp& tutorial = *game.tutorialPopUp;
    auto tiles = game.GetObject().GetComponentsInChildren<LetterTile>();
    ASSERT_GE(tiles.size(), 2u);
    LetterTile& coin = *tiles[0];
    coin.hiddenCoin->GetObject().SetActive(true);
    const auto drawn = [this](const Platform::Object* object) {
        Platform::SceneWalk walk;
        walk.Collect(runner_->GetEngine().Canvas(), glm::mat3(1.f));
        const auto& items = walk.Items();
        return std::ranges::find(items, object, &Platform::SceneWalk::Item::object) - items.begin();
    };
    const Platform::Object* curtain = tutorial.backgorundCurtain.Get();
    tutorial.setUpHiddenCoinsTutorial(0);
    tutorial.GetObject().SetActive(true); // as the popup shows
    Frames(2);
    EXPECT_GT(drawn(&coin.backgroundImage->GetObject()), drawn(curtain));
    EXPECT_LT(drawn(&tiles[1]->backgroundImage->GetObject()), drawn(curtain));
    EXPECT_FALSE(coin.backgroundImage->raycastTarget);
    Platform::Object& pill = *Controller().HardCurrencyBalanceText()->GetObject().Parent();
    EXPECT_LT(drawn(&pill), drawn(curtain));
    tutorial.onTutorialClose();
    Frames(2);
    EXPECT_EQ(pill.SortingLayer(), BalanceLayer);
    EXPECT_FALSE(coin.GetObject().SortingLayer());
    EXPECT_TRUE(coin.backgroundImage->raycastTarget);
}

// A power-up tutorial's bubble stands between its ring and the board, whose tiles shrink toward its grid's
// top for it where the room under it is short (a phone); the side panel's stands under the answer slots
// where it cannot stand over them, the tiles shrinking toward the board's foot. The board takes its own size
// back as the tutorial closes.
TEST_F(GameTutorialRingsTest, ATutorialBubblesBoardMakesRoomAndTakesItsSizeBack) {
    // A board of five rows under three rows of slots, where the side panel's tutorial comes.
    auto& game = OpenLevel(22);
    TutorialPopUp& tutorial = *game.tutorialPopUp;
    Frames(90); // the tiles settle in their cells
    struct Case {
        const char* name;
        void (*setUp)(TutorialPopUp&);
        TutorialPopUp::Obj TutorialPopUp::*frame;
        bool underTheBubble;        // the board stands under the bubble, else over it
        const char* text = nullptr; // in place of the game's own
    };
    const Case cases[] = {
        {"hint", [](TutorialPopUp& t) { t.setUpPowerUpTutorial(GameManager::PowerUpType::hint, 0); },
         &TutorialPopUp::tutorialPowerUpPopUpObject, false},
        // A text too long for two lines between the pots, where all the game's own texts fit.
        {"side panel", [](TutorialPopUp& t) { t.setUpSideModalTutorial(0); },
         &TutorialPopUp::tutorialSideModalPopUpObject, true,
         "Your rewards, the hourly puzzle and the daily gifts are always here, a tap away!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tiles = game.GetObject().GetComponentsInChildren<LetterTile>();
        ASSERT_FALSE(tiles.empty());
        const auto extent = [&tiles] {
            Box all(tiles.front()->GetObject());
            for (const LetterTile* tile : tiles) {
                const Box box(tile->GetObject());
                all.min = glm::min(all.min, box.min);
                all.max = glm::max(all.max, box.max);
            }
            return all;
        };
        const Box before = extent();
        const Box first(tiles.front()->GetObject()), itsCell(*tiles.front()->GetObject().Parent());
        const float share = (first.max.x - first.min.x) / (itsCell.max.x - itsCell.min.x);
        c.setUp(tutorial);
        tutorial.GetObject().SetActive(true); // as the popup shows
        Frames(2);
        if (c.text) {
            (tutorial.*c.frame)->GetComponentInChildren<Platform::UIText>()->SetText(c.text);
            Frames(2);
        }
        const Box shrunk = extent(), bubble(*(tutorial.*c.frame));
        EXPECT_LT(shrunk.max.y - shrunk.min.y, before.max.y - before.min.y - 50.f);
        EXPECT_NEAR(shrunk.Centre().x, before.Centre().x, 1.f);
        if (c.underTheBubble) {
            EXPECT_GE(shrunk.min.y, before.min.y - 0.5f); // none of it sinks toward the power-ups
            EXPECT_LE(shrunk.max.y, bubble.min.y - 20.f);
        } else {
            EXPECT_LE(shrunk.max.y, before.max.y + 0.5f); // none of it rises toward the slots
            EXPECT_GE(shrunk.min.y, bubble.max.y + 20.f);
        }
        tutorial.onTutorialClose();
        Frames(60);
        // Whole again, each tile on the middle of its cell (the screen may have laid the board out anew).
        for (const LetterTile* tile : game.GetObject().GetComponentsInChildren<LetterTile>()) {
            const Box box(tile->GetObject()), cell(*tile->GetObject().Parent());
            EXPECT_LT(glm::distance(box.Centre(), cell.Centre()), 0.5f);
            EXPECT_NEAR((box.max.x - box.min.x) / (cell.max.x - cell.min.x), share, 1e-3f);
        }
    }
}

} // namespace
} // namespace Morvane::Zandrel
