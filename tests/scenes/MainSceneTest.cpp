#include "ThemeChecks.h"
#include "economy/pots/BoardHiddenCoinPotButton.h"
#include "economy/pots/BoardWordPotButton.h"
#include "economy/rewards/MetaRewardsController.h"
#include "economy/store/ui/IAPCoinsBalanceTimer.h"
#include "game/GameManager.h"
#include "game/Localization.h"
#include "game/SoundManager.h"
#include "game/Utilities.h"
#include "game/records/Player.h"
#include "game/records/Progression.h"
#include "game/records/Settings.h"
#include "platform/core/Resources.h"
#include "platform/core/Text.h"
#include "platform/host/HeadlessRunner.h"
#include "platform/host/StartUp.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Image.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectMask.h"
#include "platform/sdk/ads/LocalAdSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/Modal.h"
#include "popups/Popup.h"
#include "popups/TutorialPopUp.h"
#include "popups/settings/SettingsMenu.h"
#include "popups/themes/Palette.h"
#include "popups/themes/PopUpThemeController.h"
#include "popups/themes/ThemeManagerController.h"
#include "popups/themes/ThemeManagerThemeItemScriptable.h"
#include "puzzle/board/LetterBoard.h"
#include "puzzle/board/LetterTile.h"
#include "puzzle/board/WordGrid.h"
#include "puzzle/board/WordLetterTile.h"
#include "puzzle/model/Level.h"
#include "puzzle/model/Pack.h"
#include "scenes/GameScreenLook.h"
#include "scenes/Kit.h"
#include "scenes/StartupScenes.h"
#include "screens/PackColors.h"
#include "screens/TournamentListItem.h"
#include "screens/UIScreenCompleteOverlay.h"
#include "screens/UIScreenController.h"
#include "screens/UIScreenGame.h"
#include "screens/UIScreenTournament.h"
#include "screens/utilities/UIInputFieldHelper.h"
#include "services/ads/MobileAdsManager.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace Morvane::Zandrel {
namespace {

using Platform::Object;

struct WorldRect {
    glm::vec2 min, max;
    bool Overlaps(const WorldRect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};

WorldRect RectOf(const Object& o) {
    const auto c = o.WorldCorners();
    return {c[0], c[2]};
}

// The rectangle round the objects of all `parts` (components, such as a grid's slots).
template <class Parts> WorldRect BoxOf(const Parts& parts) {
    WorldRect box{glm::vec2(std::numeric_limits<float>::max()),
                  glm::vec2(std::numeric_limits<float>::lowest())};
    for (const auto* part : parts) {
        const WorldRect one = RectOf(part->GetObject());
        box = {glm::min(box.min, one.min), glm::max(box.max, one.max)};
    }
    return box;
}

// The real scenes, headless, from a fresh data folder, until the first board shows.
class MainSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        dataDir_ =
            std::filesystem::temp_directory_path() / ("zandrel-main-scene-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir_);
        host_.dataDir = dataDir_;
        ASSERT_TRUE(Platform::PrepareStartUp(host_, true).Ok());
        Platform::Resources::SetRoot(Assets());
        Platform::HeadlessSettings settings;
        settings.windowPixels = Window();
        runner_ = std::make_unique<Platform::HeadlessRunner>(settings);
        ASSERT_TRUE(runner_->Start([](Platform::Engine& engine,
                                      const Platform::HostOptions&) { return RegisterStartupScenes(engine); },
                                   host_));
        ASSERT_TRUE(runner_->StepUntil(
            [] {
                return UIScreenController::Exists() && UIScreenController::Instance()->CurrentScreen() &&
                       UIScreenController::Instance()->CurrentScreen()->id == "game";
            },
            1200));
        runner_->RunFor(1.5);
    }
    void TearDown() override {
        runner_.reset();
        std::filesystem::remove_all(dataDir_);
    }
    virtual glm::ivec2 Window() { return {1080, 1920}; }
    virtual std::filesystem::path Assets() { return std::filesystem::path(ZANDREL_SOURCE_DIR) / "assets"; }
    // Swipes across the tiles of the first word not found, in order.
    void TraceTutorialWord() {
        LetterBoard* board = LetterBoard::Instance();
        ASSERT_NE(board, nullptr);
        std::vector<LetterTile*> tiles;
        for (LetterTile* tile : board->TutorialTransforms())
            if (tile && tile->WordIndex() == board->TutorialGetWordIndex()) tiles.push_back(tile);
        std::ranges::sort(tiles, {}, &LetterTile::CharPositionInWord);
        ASSERT_FALSE(tiles.empty());
        std::vector<glm::vec2> points;
        for (LetterTile* tile : tiles)
            points.push_back(tile->GetObject().WorldPosition());
        runner_->Swipe(points);
    }
    // The coin pill's plus.
    Platform::Button& StorePlus() const {
        Object* pill = UIScreenController::Instance()->HardCurrencyBalanceText()->GetObject().Parent();
        Object* plus = pill ? pill->Find("StoreButton") : nullptr;
        EXPECT_NE(plus, nullptr);
        return *plus->GetComponent<Platform::Button>();
    }
    bool StoreShown() const {
        const Popup* popup = UIScreenController::Instance()->CurrentPopUp();
        return popup && popup->id == UIScreenController::storePopUp;
    }
    bool CurrentIs(const char* id) const {
        const UIScreen* current = UIScreenController::Instance()->CurrentScreen();
        return current && current->id == id;
    }

    // The board of that number, started from the home screen as a player does, by a player past every
    // tutorial, so no tutorial opens and the screen shows its pots and the side panel's tab.
    UIScreenGame* PlayPastTheTutorials(int levelNumber, int seed = 7) {
        GameManager& gm = *GameManager::Instance();
        Player& player = gm.PlayerInfo();
        for (const int cells : {4, 9, 16, 25, 36, 49, 64, 81, 100})
            player.setTutorialBoardCompleted(cells);
        for (int type = 0; type < 3; ++type)
            player.setTutorialPowerUpCompleted(type);
        player.SetSideModalTutorialCompleted(true);
        player.SetHiddenCoinsTutorialCompleted(true);
        player.SetWordPotTutorialCompleted(true);
        player.SetHourlyPuzzleTutorialCompleted(true);
        player.SetTournamentTutorialCompleted(true);
        player.SetAutoSolveTutorialCompleted(true);
        const Level* level = gm.GetLevelInfoByGlobalLevelNumber(levelNumber);
        if (!level) return nullptr;
        UIScreenController& screens = *UIScreenController::Instance();
        screens.Show(UIScreenController::MainScreenId);
        if (!runner_->StepUntil([&] { return CurrentIs("main") && !screens.IsAnimating(); }, 600))
            return nullptr;
        gm.StartLevel(level->LevelID(), false, seed);
        screens.Show(UIScreenController::GameScreenId);
        if (!runner_->StepUntil([&] { return CurrentIs("game") && !screens.IsAnimating(); }, 600))
            return nullptr;
        runner_->RunFor(2.5);
        // The day's reward opens by now; a player closes it.
        if (const Popup* popup = screens.CurrentPopUp()) screens.HidePopup(popup->id, true);
        runner_->RunFor(0.5);
        return dynamic_cast<UIScreenGame*>(screens.CurrentScreen());
    }

    // The level-complete screen of the level that reaches the current carats milestone, once its reward's
    // turn has come.
    UIScreenCompleteOverlay* ShowCaratsReward() {
        GameManager& gm = *GameManager::Instance();
        const MetaRewardsController* meta = gm.MetaRewardsInfo();
        const auto& levels = gm.ProgressionPacks().front()->GetLevels();
        if (!meta || !meta->CurrentMetaReward() || levels.size() < 4) return nullptr;
        gm.GameProgression().OnBoardStateCompleted(Utilities::LevelIDToString(levels[2].LevelID()));
        gm.GameProgression().SetCurrentLevelID(levels[3].LevelID());
        UIScreenController& screens = *UIScreenController::Instance();
        screens.Show(UIScreenController::CompleteScreenId, false, false, {},
                     ScreenData{false, 0, false, meta->CurrentMetaReward()->rewardID, levels[2].LevelID()});
        auto* complete = dynamic_cast<UIScreenCompleteOverlay*>(screens.CurrentScreen());
        if (!complete ||
            !runner_->StepUntil([&] { return complete->CurrentReward() == "metaReward"; }, 60 * 20))
            return nullptr;
        return complete;
    }

    // Set ZANDREL_SHOTS to a folder to look at the frames.
    void Shot(const char* name) {
        if (const char* folder = std::getenv("ZANDREL_SHOTS")) {
            ASSERT_TRUE(runner_->Screenshot(std::filesystem::path(folder) / name).Ok());
        }
    }

    std::filesystem::path dataDir_;
    Platform::HostOptions host_;
    std::unique_ptr<Platform::HeadlessRunner> runner_;
};

TEST_F(MainSceneTest, FirstBoardShowsTheGameScreenWithItsPartsApartAndPressable) {
    Shot("game_first_board.png");
    UIScreenGame* game = dynamic_cast<UIScreenGame*>(UIScreenController::Instance()->CurrentScreen());
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->IsMainTutorial());
    EXPECT_TRUE(game->UpdateCheck());

    const WorldRect grid = RectOf(*game->wordGridObject);
    const WorldRect board = RectOf(*game->letterBoardObject);
    const WorldRect row = RectOf(*game->PowerUpsPanel);
    EXPECT_FALSE(grid.Overlaps(board));
    EXPECT_FALSE(board.Overlaps(row));
    const glm::vec2 half = runner_->GetEngine().CanvasSize() * 0.5f;
    for (const WorldRect& r : {grid, board, row}) {
        EXPECT_GE(r.min.x, -half.x);
        EXPECT_LE(r.max.x, half.x);
        EXPECT_GE(r.min.y, -half.y);
        EXPECT_LE(r.max.y, half.y);
    }
    // Every shown button of the game screen and the coin pill takes presses a finger wide, on itself or on
    // its hit area.
    std::vector<Platform::Button*> buttons = game->GetObject().GetComponentsInChildren<Platform::Button>();
    Object* pill = UIScreenController::Instance()->HardCurrencyBalanceText()->GetObject().Parent();
    ASSERT_NE(pill, nullptr);
    EXPECT_TRUE(pill->ActiveInHierarchy());
    for (auto* button : pill->GetComponentsInChildren<Platform::Button>())
        buttons.push_back(button);
    // The first board hides its way home, so the coin pill's plus may be the only one.
    EXPECT_GE(buttons.size(), 1u);
    for (auto* button : buttons) {
        const Object& o = button->GetObject();
        const WorldRect r = RectOf(o.Find("HitArea") ? *o.Find("HitArea") : o);
        EXPECT_GE(r.max.x - r.min.x, 109.f) << o.Path();
        EXPECT_GE(r.max.y - r.min.y, 109.f) << o.Path();
    }
    // With no way home shown, the title stands in the middle of the screen.
    const WorldRect title = RectOf(game->levelText->GetObject());
    EXPECT_FALSE(game->backToLevelsButton->ActiveInHierarchy());
    EXPECT_NEAR(title.min.x + title.max.x, 0.f, 2.f);
    // The balance pill shows the player's coins.
    ASSERT_TRUE(UIScreenController::Instance()->HardCurrencyBalanceText());
    EXPECT_FALSE(UIScreenController::Instance()->HardCurrencyBalanceText()->Text().empty());
}

// The side panel's tab at the left edge and the two pots above the grid's corners stand beside the answer
// grid, never over its slots, however wide the grid's rows are.
TEST_F(MainSceneTest, TheSidePanelTabAndThePotsStandClearOfTheAnswerGrid) {
    UIScreenGame* game = dynamic_cast<UIScreenGame*>(UIScreenController::Instance()->CurrentScreen());
    ASSERT_NE(game, nullptr);
    Object* panel = game->sideModal.Get();
    ASSERT_NE(panel, nullptr);
    panel->SetActive(true);
    runner_->RunFor(0.1);
    // The grid's slots, which its area centres and moves clear of the tab.
    std::vector<WorldRect> slots;
    for (const WordLetterTile* slot : game->wordGridObject->GetComponentsInChildren<WordLetterTile>())
        slots.push_back(RectOf(slot->GetObject()));
    ASSERT_FALSE(slots.empty());
    const auto clear = [&slots](const WorldRect& box) {
        return std::ranges::none_of(slots, [&box](const WorldRect& slot) { return slot.Overlaps(box); });
    };
    for (const Object* part :
         {panel->Find("Arrow"), game->wordPotButton.Get(), game->hiddenCoinPotButton.Get()}) {
        ASSERT_NE(part, nullptr);
        EXPECT_TRUE(clear(RectOf(*part))) << part->Path();
    }
    // The coin pot's count under it, as wide as its text is drawn at its fullest.
    Object* amount = game->hiddenCoinPotButton->Find("Amount");
    auto* count = amount ? amount->GetComponentInChildren<Platform::UIText>(true) : nullptr;
    ASSERT_NE(count, nullptr);
    count->SetText("10/10");
    const WorldRect box = RectOf(count->GetObject());
    const float half = std::min(count->PreferredSize().x, box.max.x - box.min.x) / 2.f;
    const float middle = (box.min.x + box.max.x) / 2.f;
    EXPECT_TRUE(clear(WorldRect{{middle - half, box.min.y}, {middle + half, box.max.y}}));
}

// The message bar stands just under the top bar, between the pots: the back button, the title, the coin pill
// and the pots stay in sight and in reach while it shows.
TEST_F(MainSceneTest, TheMessageBarLeavesTheTopBarAndThePotsInSight) {
    UIScreenController& screens = *UIScreenController::Instance();
    UIScreenGame* game = dynamic_cast<UIScreenGame*>(screens.CurrentScreen());
    ASSERT_NE(game, nullptr);
    screens.ShowModal(UIScreenController::topModal, "This board can't be solved", 10.f, true,
                      ModalStyle::Neutral, false, {});
    runner_->RunFor(1.0);
    const auto& modals = screens.modals;
    const auto top = std::ranges::find_if(modals, [](const auto& m) { return m && m->id == "topModal"; });
    ASSERT_NE(top, modals.end());
    ASSERT_TRUE((*top)->GetObject().ActiveInHierarchy());
    const WorldRect bar = RectOf((*top)->GetObject());
    const Object* pill = screens.hardCurrencyBalanceText->GetObject().Parent();
    for (const Object* part : std::initializer_list<const Object*>{
             game->backToLevelsButton.Get(), &game->levelText->GetObject(), pill, game->wordPotButton.Get(),
             game->hiddenCoinPotButton.Get()}) {
        ASSERT_NE(part, nullptr);
        EXPECT_FALSE(RectOf(*part).Overlaps(bar)) << part->Path();
    }
}

// While the board offers a video solve, its tile stands beside the power-ups with room: its caption at its
// full size in every language, a clear gap from the wand's count badge, the bulb clear of the restart button
// and room for its tutorial ring inside the screen's margin. Once the offer goes, the power-ups stand centred
// again.
TEST_F(MainSceneTest, TheSolveOfferHasRoomBesideThePowerUpsInEveryLanguage) {
    GameManager& gm = *GameManager::Instance();
    const auto middle = [](const WorldRect& r) { return (r.min.x + r.max.x) / 2.f; };
    const float right = runner_->GetEngine().CanvasSize().x / 2.f;
    UIScreenGame* game = nullptr;
    for (const char* code : {"en", "de", "es", "fr", "it", "nl", "pl", "pt", "se"}) {
        ASSERT_TRUE(gm.ChangeLanguage(code));
        gm.UpdateLocalization();
        runner_->RunFor(0.2);
        game = dynamic_cast<UIScreenGame*>(UIScreenController::Instance()->CurrentScreen());
        ASSERT_NE(game, nullptr) << code;
        // The first board's tutorial bubble stands in the row's place: the row shows as on later boards.
        game->PowerUpsPanel->SetActive(true);
        for (const Platform::Handle<Object>* slot :
             {&game->hintPowerUpButton, &game->hintBoardPowerUpButton, &game->hintWordPowerUpButton})
            slot->Get()->SetActive(true);
        Object* badge = game->hintWordPowerUpButton->FindPath("Graphic/Balance");
        ASSERT_NE(badge, nullptr);
        badge->SetActive(true);
        Object* offer = game->autoSolveButtonGraphic.Get();
        ASSERT_NE(offer, nullptr);
        offer->SetActive(true);
        runner_->RunFor(0.2);
        const WorldRect tile = RectOf(*offer);
        const auto captions = offer->GetComponentsInChildren<Platform::UIText>();
        ASSERT_EQ(captions.size(), 1u) << code;
        const Platform::UIText& caption = *captions.front();
        EXPECT_EQ(caption.Layout().fontSize, caption.maxSize) << code << ": " << caption.Text();
        EXPECT_GE(tile.min.x - RectOf(*badge).max.x, 20.f) << code;
        // The ring reaches 26 units past the tile.
        EXPECT_GE(right - tile.max.x, 26.f + 36.f) << code;
        EXPECT_GE(RectOf(*game->hintPowerUpButton).min.x - RectOf(*game->restartLevelButton).max.x, 24.f)
            << code;
    }
    // Fewer power-ups keep clear of the offer on the axis: they stay centred beside it.
    game->hintWordPowerUpButton->SetActive(false);
    runner_->RunFor(0.1);
    EXPECT_NEAR(middle(RectOf(*game->hintPowerUpButton)) + middle(RectOf(*game->hintBoardPowerUpButton)),
                2.f * middle(RectOf(*game->PowerUpsPanel)), 1.f);
    game->hintBoardPowerUpButton->SetActive(false);
    runner_->RunFor(0.1);
    EXPECT_NEAR(middle(RectOf(*game->hintPowerUpButton)), middle(RectOf(*game->PowerUpsPanel)), 1.f);
    game->hintBoardPowerUpButton->SetActive(true);
    game->hintWordPowerUpButton->SetActive(true);
    game->autoSolveButtonGraphic->SetActive(false);
    runner_->RunFor(0.1);
    EXPECT_NEAR(middle(RectOf(*game->hintBoardPowerUpButton)), middle(RectOf(*game->PowerUpsPanel)), 1.f);
}

// The side panel's tutorial lights one tab: its copy stands over the real one and carries the "!" exactly
// while the real tab does.
TEST_F(MainSceneTest, TheSidePanelTutorialsTabCoversTheRealTabAndCarriesItsBadge) {
    UIScreenGame* game = dynamic_cast<UIScreenGame*>(UIScreenController::Instance()->CurrentScreen());
    ASSERT_NE(game, nullptr);
    Object* panel = game->sideModal.Get();
    TutorialPopUp* tutorial = game->tutorialPopUp.Get();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(tutorial, nullptr);
    panel->SetActive(true);
    tutorial->setUpSideModalTutorial(0);
    UIScreenController::Instance()->ShowPopup(UIScreenController::tutorialPopUp, true);
    runner_->RunFor(0.5);
    Object* realTab = panel->Find("Arrow");
    Object* copyTab = tutorial->tutorialSideModalPanel->Find("Arrow");
    ASSERT_NE(realTab, nullptr);
    ASSERT_NE(copyTab, nullptr);
    Object* realBadge = realTab->Find("Alert");
    Object* copyBadge = copyTab->Find("Alert");
    ASSERT_NE(realBadge, nullptr);
    ASSERT_NE(copyBadge, nullptr);
    ASSERT_TRUE(copyTab->ActiveInHierarchy());
    const auto same = [](const WorldRect& a, const WorldRect& b) {
        return glm::distance(a.min, b.min) < 1.f && glm::distance(a.max, b.max) < 1.f;
    };
    EXPECT_TRUE(same(RectOf(*copyTab), RectOf(*realTab)));
    for (const bool alert : {true, false, true}) {
        realBadge->SetActive(alert);
        runner_->RunFor(0.1);
        EXPECT_EQ(copyBadge->ActiveInHierarchy(), alert);
        if (alert) {
            EXPECT_TRUE(same(RectOf(*copyBadge), RectOf(*realBadge)));
        }
    }
    Shot("tutorial_side_panel.png");
}

// On a board with answer slots beside the tab, the side panel's tutorial holds the whole tab and its badge
// in its lit spot, clear of the slots, and its bubble leaves the slots and the hidden-coins pot in sight.
TEST_F(MainSceneTest, TheSidePanelTutorialLightsTheTabAndLeavesTheSlotsAndCountsInSight) {
    UIScreenGame* game = PlayPastTheTutorials(22);
    ASSERT_NE(game, nullptr);
    TutorialPopUp* tutorial = game->tutorialPopUp.Get();
    ASSERT_NE(tutorial, nullptr);
    Object* realTab = game->GetObject().FindPath("SidePanel/Arrow");
    ASSERT_NE(realTab, nullptr);
    ASSERT_TRUE(realTab->ActiveInHierarchy());
    realTab->Find("Alert")->SetActive(true);
    // The lit copy over it, which stands still while the real one may pulse for its badge.
    Object* tab = tutorial->tutorialSideModalPanel->Find("Arrow");
    ASSERT_NE(tab, nullptr);
    tutorial->setUpSideModalTutorial(0);
    UIScreenController& screens = *UIScreenController::Instance();
    screens.ShowPopup(UIScreenController::tutorialPopUp, true);
    runner_->RunFor(0.5);
    ASSERT_NE(screens.CurrentPopUp(), nullptr);
    ASSERT_EQ(screens.CurrentPopUp()->id, UIScreenController::tutorialPopUp);
    Shot("tutorial_side_panel_slots.png");
    const WorldRect spot = RectOf(*tutorial->tutorialSideModalHandObject.Get());
    const WorldRect bubble = RectOf(*tutorial->tutorialSideModalPopUpObject.Get());
    const WorldRect screen = RectOf(game->GetObject());
    const WorldRect box = RectOf(*tab);
    EXPECT_LE(spot.min.y, box.min.y);
    EXPECT_GE(spot.max.y, box.max.y);
    EXPECT_GE(spot.max.x, box.max.x);
    EXPECT_LE(spot.min.x, std::max(box.min.x, screen.min.x));
    // The badge on the tab's corner stands over the spot's rims.
    const Object* badge = tab->Find("Alert");
    ASSERT_TRUE(badge->ActiveInHierarchy());
    EXPECT_GT(badge->EffectiveSortingLayer(), tutorial->tutorialSideModalHandObject->EffectiveSortingLayer());
    int slots = 0;
    for (const WordLetterTile* slot : game->wordGridObject->GetComponentsInChildren<WordLetterTile>()) {
        ++slots;
        EXPECT_FALSE(RectOf(slot->GetObject()).Overlaps(spot)) << slot->GetObject().Path();
        EXPECT_FALSE(RectOf(slot->GetObject()).Overlaps(bubble)) << slot->GetObject().Path();
    }
    EXPECT_GT(slots, 10);
    // The hidden-coins pot's stack (the middle of its picture, its gauge) and the count's text.
    const Object& pot = *game->hiddenCoinPotButton.Get();
    const WorldRect place = RectOf(pot);
    const glm::vec2 middle = (place.min + place.max) / 2.f;
    const float side = place.max.y - place.min.y;
    const auto& count = *pot.FindPath("Amount/Text")->GetComponent<Platform::UIText>();
    const WorldRect countBox = RectOf(count.GetObject());
    const glm::vec2 countMiddle = (countBox.min + countBox.max) / 2.f;
    for (const WorldRect& part :
         {WorldRect{middle - side * glm::vec2(0.3f, 0.45f), middle + side * glm::vec2(0.3f, 0.45f)},
          WorldRect{countMiddle - count.PreferredSize() / 2.f, countMiddle + count.PreferredSize() / 2.f}})
        EXPECT_FALSE(part.Overlaps(bubble));
}

// The scenes at each shape of screen the game is laid out for: a phone, a tall phone and a tablet.
class ScreenShapeTest : public MainSceneTest, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    glm::ivec2 Window() override { return GetParam(); }
    // The level-complete screen after the first pack's last level, the progression on the next pack.
    UIScreenCompleteOverlay* CompleteFirstPack() {
        GameManager& gm = *GameManager::Instance();
        const auto packs = gm.ProgressionPacks();
        EXPECT_GE(packs.size(), 2u);
        if (packs.size() < 2) return nullptr;
        for (const Level& level : packs[0]->GetLevels())
            gm.GameProgression().OnBoardStateCompleted(Utilities::LevelIDToString(level.LevelID()));
        gm.GameProgression().SetCurrentLevelID(packs[1]->GetLevels().front().LevelID());
        UIScreenController& screens = *UIScreenController::Instance();
        screens.Show(UIScreenController::CompleteScreenId, false, false, {},
                     ScreenData{true, 0, false, std::string(), packs[0]->GetLevels().back().LevelID()});
        return dynamic_cast<UIScreenCompleteOverlay*>(screens.CurrentScreen());
    }
};
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapeTest,
                         ::testing::Values(glm::ivec2{1080, 1920}, glm::ivec2{1080, 2400},
                                           glm::ivec2{1440, 1920}),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

// The level-complete screen's pack card stands with the cards under it as one block on every shape, and on
// a tall phone the gem gains as much room over it as under it: no bare band opens between the gem and the
// pack card.
TEST_P(ScreenShapeTest, TheCompleteScreensCardsStayTogetherAndTheGemKeepsItsRoomEven) {
    UIScreenController& screens = *UIScreenController::Instance();
    const Pack& pack = *GameManager::Instance()->ProgressionPacks().front();
    screens.Show(UIScreenController::CompleteScreenId, false, false, {},
                 ScreenData{false, 0, false, std::string(), pack.GetLevels().front().LevelID()});
    auto* complete = dynamic_cast<UIScreenCompleteOverlay*>(screens.CurrentScreen());
    ASSERT_NE(complete, nullptr);
    runner_->RunFor(1.0);
    const Object& root = complete->GetObject();
    const WorldRect screen = RectOf(root), title = RectOf(*root.Find("txt_ui_level_complete"));
    const WorldRect gem = RectOf(complete->jewelBackgroundSliderIcon->GetObject());
    const WorldRect card = RectOf(*root.Find("PackCard")), cards = RectOf(*root.Find("Cards"));
    const float height = screen.max.y - screen.min.y;
    EXPECT_LT(card.min.y - cards.max.y, 0.03f * height);
    // On the design's phone the gem has this much more room under it than over it; a tall phone adds to
    // both alike.
    constexpr float PhoneRoomUnder = 214.f;
    EXPECT_LE((gem.min.y - card.max.y) - (title.min.y - gem.max.y), PhoneRoomUnder + 1.f);
}

// The pot tutorials' bubbles leave the board's tiles and the answer slots in sight; the power-up row's
// stands right over its ring, over the dimmed board. Each stays clear of the button or pot the hand rings.
TEST_P(ScreenShapeTest, TutorialBubblesStandByTheirRingsAndThePotsLeaveTheTilesAndSlotsInSight) {
    UIScreenGame* game = dynamic_cast<UIScreenGame*>(UIScreenController::Instance()->CurrentScreen());
    ASSERT_NE(game, nullptr);
    TutorialPopUp* tutorial = game->tutorialPopUp.Get();
    ASSERT_NE(tutorial, nullptr);
    struct Case {
        const char* name;
        std::function<void()> setUp;
        Object* bubble;
        Object* ringed;
    };
    const Case cases[] = {
        {"hint", [&] { tutorial->setUpPowerUpTutorial(GameManager::PowerUpType::hint, 0); },
         tutorial->tutorialPowerUpPopUpObject.Get(), tutorial->tutorialPowerUpHandObject.Get()},
        {"word pot", [&] { tutorial->setUpWordPotTutorial(0); }, tutorial->tutorialWordPotPopUpObject.Get(),
         tutorial->tutorialWordPotHandObject.Get()},
        {"hidden coins", [&] { tutorial->setUpHiddenCoinsTutorial(0); },
         tutorial->tutorialHiddenCoinsPopUpObject.Get(), tutorial->tutorialHiddenCoinsHandObject.Get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.bubble, nullptr);
        ASSERT_NE(c.ringed, nullptr);
        c.setUp();
        UIScreenController::Instance()->ShowPopup(UIScreenController::tutorialPopUp, true);
        runner_->RunFor(0.5);
        ASSERT_TRUE(c.bubble->ActiveInHierarchy());
        const WorldRect bubble = RectOf(*c.bubble);
        const WorldRect ring = RectOf(*c.ringed);
        EXPECT_FALSE(ring.Overlaps(bubble));
        if (c.bubble == tutorial->tutorialPowerUpPopUpObject.Get()) {
            EXPECT_LE(bubble.min.y - ring.max.y, 40.f); // over the ring and its button's badge
            EXPECT_TRUE(bubble.min.x < ring.max.x && ring.min.x < bubble.max.x);
        } else {
            int tiles = 0;
            for (const LetterTile* tile : game->letterBoardObject->GetComponentsInChildren<LetterTile>()) {
                ++tiles;
                EXPECT_FALSE(RectOf(tile->GetObject()).Overlaps(bubble)) << tile->GetObject().Path();
            }
            for (const WordLetterTile* slot :
                 game->wordGridObject->GetComponentsInChildren<WordLetterTile>()) {
                ++tiles;
                EXPECT_FALSE(RectOf(slot->GetObject()).Overlaps(bubble)) << slot->GetObject().Path();
            }
            EXPECT_GT(tiles, 4);
        }
        tutorial->onTutorialClose();
        runner_->RunFor(0.5);
    }
}

// The first board's tap ring is a round band on the middle of its tile's face, inside the face, and the
// letter it rings lies whole inside it: the widest letter, and the ones with marks above and below.
TEST_P(ScreenShapeTest, TheTapRingIsARoundBandOnItsTilesFaceWithTheLetterWholeInside) {
    auto* game = dynamic_cast<UIScreenGame*>(UIScreenController::Instance()->CurrentScreen());
    ASSERT_NE(game, nullptr);
    const LetterBoard* board = LetterBoard::Instance();
    ASSERT_NE(board, nullptr);
    Object& hand = game->HandBoardTutorialObject->GetObject();
    ASSERT_TRUE(hand.ActiveInHierarchy());
    LetterTile* ringed = nullptr;
    for (LetterTile* tile : board->LetterTiles())
        if (tile && tile->CharPositionInWord() == 1 && tile->WordIndex() == board->TutorialGetWordIndex())
            ringed = tile;
    ASSERT_NE(ringed, nullptr);
    const Object& cell = *ringed->GetObject().Parent();
    Platform::Engine& engine = runner_->GetEngine();
    const auto corners = ringed->GetObject().WorldCorners();
    const glm::ivec2 low(engine.CanvasToPixel(corners[1])), high(engine.CanvasToPixel(corners[3]));
    const auto frame = [&](bool ring) {
        hand.SetActive(ring);
        hand.SetLocalPosition(cell.LocalPosition());
        std::optional<Platform::Image> image = engine.CaptureFrame();
        hand.SetActive(true);
        return image ? std::move(*image) : Platform::Image{};
    };
    const auto rgb = [](std::uint32_t c) { return glm::ivec3(c >> 24, (c >> 16) & 255, (c >> 8) & 255); };
    for (const char16_t letter : {u'W', u'M', u'Ą', u'Ó', u'Ã', u'Q', u'Ś'}) {
        SCOPED_TRACE(Platform::Text::ToUtf8(std::u16string(1, letter)));
        ringed->SetLetter(letter);
        const Platform::Image bare = frame(false), ringedFrame = frame(true);
        ASSERT_GT(bare.width, 0);
        ASSERT_GT(ringedFrame.width, 0);
        // The face ends where the lip's darker band starts, looking up from the tile's foot in its middle.
        const int middle = (low.x + high.x) / 2;
        int faceFoot = high.y - 2;
        while (faceFoot > low.y && rgb(bare.Pixel(middle, faceFoot)).g < 240)
            --faceFoot;
        ASSERT_GT(faceFoot, (low.y + high.y) / 2);
        const glm::vec2 faceMiddle = glm::vec2(low.x + high.x + 1, low.y + faceFoot + 1) / 2.f;
        glm::ivec2 orangeMin(high), orangeMax(low);
        std::vector<glm::ivec2> orange, ink, astray;
        for (int y = low.y; y <= high.y; ++y)
            for (int x = low.x; x <= high.x; ++x) {
                const glm::ivec3 was = rgb(bare.Pixel(x, y)), now = rgb(ringedFrame.Pixel(x, y));
                // Nothing of the ring, its white rim neither, reaches the lip or the face's edges.
                const bool inside = y > low.y + 2 && y < faceFoot - 2 && x > low.x + 2 && x < high.x - 2;
                if (!inside && glm::any(glm::greaterThan(glm::abs(now - was), glm::ivec3(10))))
                    astray.emplace_back(x, y);
                if (now.r > 200 && now.g > 90 && now.g < 150 && now.b < 90) {
                    orange.emplace_back(x, y);
                    orangeMin = glm::min(orangeMin, glm::ivec2(x, y));
                    orangeMax = glm::max(orangeMax, glm::ivec2(x, y));
                }
                if (was.r + was.g + was.b < 250) ink.emplace_back(x, y);
            }
        if (!astray.empty())
            ADD_FAILURE() << astray.size() << " pixels of the ring off the face, the first at "
                          << astray.front().x << ", " << astray.front().y;
        ASSERT_FALSE(orange.empty());
        ASSERT_FALSE(ink.empty());
        const glm::vec2 centre = glm::vec2(orangeMin + orangeMax + 1) / 2.f;
        EXPECT_LE(glm::distance(centre, faceMiddle), 1.5f);
        const glm::ivec2 across = orangeMax - orangeMin;
        EXPECT_LE(std::abs(across.x - across.y), 2);
        // A band: every orange pixel lies between two circles round the middle, a tenth of the width apart.
        float inner = std::numeric_limits<float>::max(), outer = 0.f;
        for (const glm::ivec2 p : orange) {
            const float d = glm::distance(glm::vec2(p) + 0.5f, centre);
            inner = std::min(inner, d);
            outer = std::max(outer, d);
        }
        EXPECT_LE(outer - inner, 0.1f * static_cast<float>(across.x));
        // The letter's strokes keep clear of the band.
        float reach = 0.f;
        for (const glm::ivec2 p : ink)
            reach = std::max(reach, glm::distance(glm::vec2(p) + 0.5f, centre));
        EXPECT_LT(reach, inner - 1.f);
    }
}

// A completed pack's reward, opened in the screen's centre, covers none of what the screen still shows of
// the pack: its gem above, and its name, count and bar below. Those stand over the reward's dim with it, to
// say what the coins are for, while the title steps back under the dim as a whole; the coins paid leave from
// the reward's coins. The card's place of the reward, left bare by it, shows the pack done.
TEST_P(ScreenShapeTest, ThePackRewardOpensClearOfThePacksGemNameCountAndBar) {
    UIScreenCompleteOverlay* complete = CompleteFirstPack();
    ASSERT_NE(complete, nullptr);
    ASSERT_TRUE(runner_->StepUntil(
        [&] {
            return complete->CurrentReward() == "pack" &&
                   complete->levelRewardCoinsAmountText->GetObject().ActiveInHierarchy();
        },
        60 * 20));
    runner_->RunFor(0.3);
    Shot("pack_reward.png");
    Object& reward = *complete->levelRewardCoinsIcon;
    const WorldRect coins = RectOf(*reward.Find("Coins"));
    const WorldRect amount = RectOf(complete->levelRewardCoinsAmountText->GetObject());
    // The gem's picture is square; its art ends this share of the picture above the picture's foot.
    constexpr float kGemArtFoot = 34.f / 256.f;
    const WorldRect gem = RectOf(complete->jewelBackgroundSliderIcon->GetObject());
    const float gemSide = std::min(gem.max.x - gem.min.x, gem.max.y - gem.min.y);
    const float gemFoot = (gem.min.y + gem.max.y) / 2.f - gemSide / 2.f + kGemArtFoot * gemSide;
    for (const WorldRect& part : {coins, amount}) {
        EXPECT_GT(gemFoot, part.max.y);
        for (const Object* shown :
             {&complete->jewelSliderText->GetObject(), &complete->levelRewardSliderText->GetObject(),
              &complete->levelRewardSlider->GetObject()})
            EXPECT_FALSE(RectOf(*shown).Overlaps(part)) << shown->Path();
    }
    const Object& dim = complete->backgroundImageReward->GetObject();
    ASSERT_TRUE(dim.ActiveInHierarchy());
    for (const Object* lit :
         {&complete->jewelBackgroundSliderIcon->GetObject(), &complete->jewelSliderText->GetObject(),
          &complete->levelRewardSliderText->GetObject(), &complete->levelRewardSlider->GetObject()})
        EXPECT_GT(lit->EffectiveSortingLayer(), dim.EffectiveSortingLayer()) << lit->Path();
    EXPECT_LT(Platform::CanvasGroup::InheritedAlpha(complete->categoryLevelText->GetObject()), 0.5f);
    // The paid coins fly from the reward's coins, not from over its amount.
    const glm::vec2 origin = dim.WorldPosition();
    EXPECT_TRUE(origin.x > coins.min.x && origin.x < coins.max.x && origin.y > coins.min.y &&
                origin.y < coins.max.y);
    const Object& card = *complete->levelRewardSlider->GetObject().Parent();
    const Object* done = card.Find("Done");
    ASSERT_TRUE(done && done->ActiveInHierarchy());
    const WorldRect tick = RectOf(*done), cardRect = RectOf(card),
                    bar = RectOf(complete->levelRewardSlider->GetObject());
    EXPECT_GT(tick.min.x, bar.max.x);
    EXPECT_LT(tick.max.x, cardRect.max.x);
}

// The completed pack and the next one stand on a ground that hides the screen under them (its gem showed
// through round the arrow), and both cards stand inside the screen with room to its edges. Together they
// take most of the screen's height, as the stages' column before them does, not a band across its middle
// with bare ground above and below.
TEST_P(ScreenShapeTest, TheJewelsStageHidesTheScreenUnderItAndFitsTheScreen) {
    UIScreenCompleteOverlay* complete = CompleteFirstPack();
    ASSERT_NE(complete, nullptr);
    ASSERT_TRUE(runner_->StepUntil([&] { return complete->panelJewels->ActiveSelf(); }, 60 * 30));
    runner_->RunFor(0.8);
    Shot("jewels.png");
    const Object& panel = *complete->panelJewels;
    const auto* ground = panel.GetComponent<Platform::UIImage>();
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->color.a, 1.f);
    const WorldRect screen = RectOf(*UIScreenController::Instance()->CurrentScreen()->GetObject().Parent());
    const WorldRect covered = RectOf(panel);
    EXPECT_LE(covered.min.x, screen.min.x);
    EXPECT_GE(covered.max.x, screen.max.x);
    EXPECT_LE(covered.min.y, screen.min.y);
    EXPECT_GE(covered.max.y, screen.max.y);
    const float room = 0.03f * (screen.max.x - screen.min.x);
    for (const Object* card :
         {complete->jewelOldIcon->GetObject().Parent(), complete->jewelNewIcon->GetObject().Parent()}) {
        const WorldRect shown = RectOf(*card);
        EXPECT_GE(shown.min.x, screen.min.x + room) << card->Path();
        EXPECT_LE(shown.max.x, screen.max.x - room) << card->Path();
    }
    const WorldRect old = RectOf(*complete->jewelOldIcon->GetObject().Parent());
    const WorldRect next = RectOf(*complete->jewelNewIcon->GetObject().Parent());
    const float top = std::max(old.max.y, next.max.y), foot = std::min(old.min.y, next.min.y);
    EXPECT_GE(top - foot, 0.7f * (screen.max.y - screen.min.y));
    EXPECT_LE(top - foot, 0.85f * (screen.max.y - screen.min.y)) << "no room left for the coin pill";
}

// The level-complete screen's gem stands apart from the ground even for the pack whose colour is nearest
// the ground's (Harbor's teal): its outer edge is a rim of another colour there.
TEST_F(MainSceneTest, TheCompleteScreensGemStandsApartFromTheGround) {
    GameManager& gm = *GameManager::Instance();
    UIScreenController& screens = *UIScreenController::Instance();
    const Platform::UIImage* ground = screens.globalBackground.Get();
    ASSERT_NE(ground, nullptr);
    const Pack* nearest = nullptr;
    float least = 10.f;
    for (const auto& pack : gm.ProgressionPacks())
        if (const auto color = PackColors::Parse(pack->PackColor()); color && pack->GetLevels().size() >= 2)
            if (const float d = glm::distance(*color, glm::vec3(ground->color)); d < least) {
                least = d;
                nearest = &*pack;
            }
    ASSERT_NE(nearest, nullptr);
    const auto& levels = nearest->GetLevels();
    gm.GameProgression().SetCurrentLevelID(levels[1].LevelID());
    screens.Show(UIScreenController::CompleteScreenId, false, false, {},
                 ScreenData{true, 0, false, std::string(), levels[0].LevelID()});
    auto* complete = dynamic_cast<UIScreenCompleteOverlay*>(screens.CurrentScreen());
    ASSERT_NE(complete, nullptr);
    runner_->RunFor(1.0);
    Shot("complete_gem.png");
    const Object& gem = complete->jewelBackgroundSliderIcon->GetObject();
    const Object* rim = gem.Parent()->Find("PackGemRim");
    const auto* rimImage = rim ? rim->GetComponent<Platform::UIImage>() : nullptr;
    const glm::vec4 edge =
        rimImage && rimImage->Enabled() ? rimImage->color : complete->jewelBackgroundSliderIcon->color;
    EXPECT_GT(glm::distance(glm::vec3(edge), glm::vec3(ground->color)), 0.4f) << nearest->PackColor();
}

// While the carats card pays its reward over the dim, the pack's gem left under the dim steps back with the
// title instead of turning a black diamond round the card.
TEST_F(MainSceneTest, UnderTheCaratsRewardTheGemStepsBackWithTheTitle) {
    UIScreenCompleteOverlay* complete = ShowCaratsReward();
    ASSERT_NE(complete, nullptr);
    runner_->RunFor(1.2);
    Shot("carats_reward.png");
    for (const Object* under :
         {&complete->jewelBackgroundSliderIcon->GetObject(), &complete->categoryLevelText->GetObject()})
        EXPECT_LT(Platform::CanvasGroup::InheritedAlpha(*under), 0.5f) << under->Path();
}

// The carats reward's stars burst over its card, in the screen's centre, and stay on it: a star past the
// card's edge is cut off by the screen's side on a phone, the card there being nearly as wide.
TEST_F(MainSceneTest, TheCaratsRewardsStarsStayOnItsCard) {
    UIScreenCompleteOverlay* complete = ShowCaratsReward();
    ASSERT_NE(complete, nullptr);
    const Object& card = *complete->metaRewardPanel;
    float past = -std::numeric_limits<float>::infinity();
    int seen = 0;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        runner_->Step();
        const WorldRect inside = RectOf(card);
        for (const auto* burst :
             {complete->metaRewardParticlesUnlock.Get(), complete->metaRewardParticlesFireworks.Get()}) {
            if (!burst || !burst->GetObject().ActiveInHierarchy()) continue;
            const Object& at = burst->GetObject();
            const float scale = at.WorldScale().x;
            for (const auto& star : burst->Particles()) {
                const float life = std::clamp(star.age / star.lifetime, 0.f, 1.f);
                const float half = 0.5f * star.size * glm::mix(1.f, burst->endSize, life) * scale;
                const glm::vec2 centre = at.LocalToWorld(star.position);
                past = std::max({past, inside.min.x - (centre.x - half), centre.x + half - inside.max.x,
                                 inside.min.y - (centre.y - half), centre.y + half - inside.max.y});
                ++seen;
            }
        }
    }
    EXPECT_GT(seen, 0);
    EXPECT_LE(past, 0.f);
}

// The level-complete screen's cards stand over Double and Continue column for column, the pack card spanning
// both, so the buttons never stick out past the cards above them.
TEST_F(MainSceneTest, TheCompleteScreensCardsLineUpWithItsButtons) {
    Object& screen =
        *UIScreenController::Instance()->GetObject().Parent()->FindPath("Screens/UIScreenCompleteOverlay");
    const auto rect = [&screen](const char* path) {
        const Object* part = screen.FindPath(path);
        EXPECT_NE(part, nullptr) << path;
        return part ? RectOf(*part) : WorldRect{};
    };
    const WorldRect pack = rect("PackCard"), carats = rect("Cards/CaratCard"), pot = rect("Cards/BonusCard");
    const WorldRect twice = rect("DoublePot"), next = rect("Continue");
    constexpr float Slack = 1.f;
    EXPECT_NEAR(carats.min.x, twice.min.x, Slack);
    EXPECT_NEAR(carats.max.x, twice.max.x, Slack);
    EXPECT_NEAR(pot.min.x, next.min.x, Slack);
    EXPECT_NEAR(pot.max.x, next.max.x, Slack);
    EXPECT_NEAR(pack.min.x, twice.min.x, Slack);
    EXPECT_NEAR(pack.max.x, next.max.x, Slack);
}

// A phone's, a tall phone's and a tablet's screen, with the smallest answer slot and letter tile the
// biggest board keeps.
struct Screen {
    glm::ivec2 window;
    float slot, tile;
};
class BigBoardSceneTest : public MainSceneTest, public ::testing::WithParamInterface<Screen> {
protected:
    glm::ivec2 Window() override { return GetParam().window; }

    // The side panel's tab with its "!" badge, whose place rows beside it keep clear of.
    static WorldRect TabOf(const UIScreenGame& game) {
        const Object* tab = game.GetObject().FindPath("SidePanel/Arrow");
        const Object* badge = game.GetObject().FindPath("SidePanel/Arrow/Alert");
        if (!tab || !badge) return {};
        const WorldRect a = RectOf(*tab), b = RectOf(*badge);
        return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
    }
    // A slot stands beside the tab when its height meets the tab's, less a gap over and under it.
    static bool Beside(const WorldRect& slot, const WorldRect& tab) {
        return slot.min.y < tab.max.y + 30.f && slot.max.y > tab.min.y - 30.f;
    }
};

// The biggest board's answer slots are large enough to read at arm's length, and its rows run clear of the
// side panel's tab, the screen's edge, the pots and the board.
TEST_P(BigBoardSceneTest, TheBiggestBoardsSlotsReadAndKeepClearOfTheirNeighbours) {
    // The first 10 x 10 board of the progression, by a player past every tutorial, so the side panel's tab
    // shows beside the grid.
    const Level* level = GameManager::Instance()->GetLevelInfoByGlobalLevelNumber(761);
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->Width(), 10);
    UIScreenGame* game = PlayPastTheTutorials(761);
    ASSERT_NE(game, nullptr);
    const WorldRect screen = RectOf(game->GetObject());
    ASSERT_TRUE(game->GetObject().FindPath("SidePanel/Arrow")->ActiveInHierarchy());
    // The tab and its "!" badge keep a clear gap from the rows.
    Object* badge = game->GetObject().FindPath("SidePanel/Arrow/Alert");
    ASSERT_NE(badge, nullptr);
    badge->SetActive(true);
    std::vector<WorldRect> neighbours;
    for (const char* path : {"SidePanel/Arrow", "SidePanel/Arrow/Alert", "WordPotPlace", "HiddenCoinsPlace",
                             "HiddenCoinsPlace/Amount"}) {
        const Object* part = game->GetObject().FindPath(path);
        ASSERT_NE(part, nullptr) << path;
        WorldRect box = RectOf(*part);
        if (std::string_view(path).starts_with("SidePanel")) {
            box.min -= glm::vec2(16.f);
            box.max += glm::vec2(16.f);
        }
        neighbours.push_back(box);
    }
    float boardTop = std::numeric_limits<float>::lowest();
    for (const LetterTile* tile : game->letterBoardObject->GetComponentsInChildren<LetterTile>()) {
        neighbours.push_back(RectOf(tile->GetObject()));
        boardTop = std::max(boardTop, neighbours.back().max.y);
        // The grid takes no height the board could use.
        EXPECT_GE(neighbours.back().max.x - neighbours.back().min.x, GetParam().tile)
            << tile->GetObject().Path();
    }
    int slots = 0;
    float slotsBottom = std::numeric_limits<float>::max();
    const WorldRect tab = TabOf(*game);
    for (const WordLetterTile* slot : game->wordGridObject->GetComponentsInChildren<WordLetterTile>()) {
        ++slots;
        const WorldRect box = RectOf(slot->GetObject());
        slotsBottom = std::min(slotsBottom, box.min.y);
        EXPECT_GE(box.max.x - box.min.x, GetParam().slot) << slot->GetObject().Path();
        EXPECT_GE(box.min.x, screen.min.x + (Beside(box, tab) ? 140.f : 30.f)) << slot->GetObject().Path();
        EXPECT_LE(box.max.x, screen.max.x - 30.f) << slot->GetObject().Path();
        for (const WorldRect& other : neighbours)
            EXPECT_FALSE(box.Overlaps(other)) << slot->GetObject().Path();
    }
    EXPECT_GE(slots, 60);
    // The slots sit right over the board, with no bare band between them on a tall screen, and clear of it.
    EXPECT_LE(slotsBottom - boardTop, 100.f);
    EXPECT_GE(slotsBottom - boardTop, 25.f);
}

// The grid moves right only to clear the tab: with the side panel off, its widest row stands in the middle.
// Where no row stands beside the tab (a tall phone's slots sit under it) the block stands in the middle with
// the tab showing too, and grows into the width the tab leaves: wider than the room beside the tab.
TEST_P(BigBoardSceneTest, TheBiggestBoardsGridStandsInTheMiddleWhereNoRowStandsBesideTheTab) {
    // The draw whose rows run widest, as the pictures show it.
    const Level* level = GameManager::Instance()->GetLevelInfoByGlobalLevelNumber(761);
    ASSERT_NE(level, nullptr);
    UIScreenGame* game = PlayPastTheTutorials(761, level->LevelID());
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->sideModal->ActiveSelf());
    const WorldRect screen = RectOf(game->GetObject()), tab = TabOf(*game);
    WorldRect block{glm::vec2(std::numeric_limits<float>::max()),
                    glm::vec2(std::numeric_limits<float>::lowest())};
    bool beside = false;
    for (const WordLetterTile* slot : game->wordGridObject->GetComponentsInChildren<WordLetterTile>()) {
        const WorldRect box = RectOf(slot->GetObject());
        block = {glm::min(block.min, box.min), glm::max(block.max, box.max)};
        beside = beside || Beside(box, tab);
    }
    ASSERT_LT(block.min.x, block.max.x);
    // A tall phone's slots sit under the tab; elsewhere its rows stand beside it.
    ASSERT_EQ(beside, GetParam().window.y * 9 <= GetParam().window.x * 16);
    if (beside) return;
    EXPECT_NEAR(block.min.x + block.max.x, screen.min.x + screen.max.x, 2.f);
    EXPECT_GT(block.max.x - block.min.x, screen.max.x - screen.min.x - GameGridTabClear - GameGridSideGap);
    // Its top rows would rise beside the tab as it grows: it moves down with the board instead, and stands as
    // wide as the board.
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    for (const LetterTile* tile : game->letterBoardObject->GetComponentsInChildren<LetterTile>()) {
        const WorldRect box = RectOf(tile->GetObject());
        left = std::min(left, box.min.x);
        right = std::max(right, box.max.x);
    }
    EXPECT_NEAR(block.max.x - block.min.x, right - left, 2.f);
}

TEST_P(BigBoardSceneTest, TheBiggestBoardsGridStandsInTheMiddleWhileNoTabShows) {
    UIScreenGame* game = PlayPastTheTutorials(761);
    ASSERT_NE(game, nullptr);
    Object* panel = game->sideModal.Get();
    ASSERT_NE(panel, nullptr);
    const auto slotsMiddle = [game] {
        float left = std::numeric_limits<float>::max();
        float right = std::numeric_limits<float>::lowest();
        for (const WordLetterTile* slot : game->wordGridObject->GetComponentsInChildren<WordLetterTile>()) {
            const WorldRect box = RectOf(slot->GetObject());
            left = std::min(left, box.min.x);
            right = std::max(right, box.max.x);
        }
        return (left + right) / 2.f;
    };
    const WorldRect screen = RectOf(game->GetObject());
    const float middle = (screen.min.x + screen.max.x) / 2.f;
    // On a phone whose rows stand beside the tab the widest row stands right of the middle to clear it.
    ASSERT_TRUE(panel->ActiveSelf());
    if (GetParam().window.x * 4 < GetParam().window.y * 3 &&
        GetParam().window.y * 9 <= GetParam().window.x * 16) {
        EXPECT_GT(slotsMiddle() - middle, 20.f);
    }
    panel->SetActive(false);
    runner_->RunFor(0.1);
    EXPECT_NEAR(slotsMiddle(), middle, 2.f);
}

// Where a row beside the side panel's tab would reach it on the axis, the whole block moves right until that
// row stands just clear of it: every row keeps the block's one axis, the shorter ones too.
TEST_P(BigBoardSceneTest, TheRowsKeepOneAxisWithTheRowsBesideTheTabJustClearOfIt) {
    UIScreenGame* game = PlayPastTheTutorials(761);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->sideModal->ActiveSelf());
    const WorldRect screen = RectOf(game->GetObject()), tab = TabOf(*game);
    const float middle = (screen.min.x + screen.max.x) / 2.f;
    const float clear = screen.min.x + GameGridTabClear;
    int rows = 0, reaching = 0;
    std::optional<float> axis;
    float nearest = std::numeric_limits<float>::max();
    for (const Object* row : WordGrid::Instance()->RowObjects()) {
        WorldRect box{glm::vec2(std::numeric_limits<float>::max()),
                      glm::vec2(std::numeric_limits<float>::lowest())};
        for (const WordLetterTile* slot : row->GetComponentsInChildren<WordLetterTile>()) {
            const WorldRect one = RectOf(slot->GetObject());
            box = {glm::min(box.min, one.min), glm::max(box.max, one.max)};
        }
        if (box.min.x > box.max.x) continue;
        ++rows;
        SCOPED_TRACE(rows);
        const float centre = (box.min.x + box.max.x) / 2.f;
        if (!axis) axis = centre;
        EXPECT_NEAR(centre, *axis, 2.f);
        if (Beside(box, tab)) nearest = std::min(nearest, box.min.x);
        if (Beside(box, tab) && middle - (box.max.x - box.min.x) / 2.f < clear) ++reaching;
    }
    EXPECT_GE(rows, 5);
    ASSERT_TRUE(axis);
    if (reaching > 0) {
        EXPECT_NEAR(nearest, clear, 2.f) << "the block moves no further than the tab asks";
    } else {
        EXPECT_NEAR(*axis, middle, 2.f);
    }
    // On a phone the widest rows stand beside the tab.
    if (GetParam().window == glm::ivec2{1080, 1920}) {
        EXPECT_GT(reaching, 0);
    }
}

// Where a banner takes the screen's foot after the board is laid out, the biggest board grows back into the
// height its slots leave and no narrower than their widest row, which shrinks for it no further than a
// phone's; it stays clear of the slots and of the power-up row.
TEST_P(BigBoardSceneTest, UnderABannerTheBiggestBoardIsNoNarrowerThanItsSlots) {
    // A draw of the board whose rows run wide: on a tablet they are width-bound, not height-bound.
    const Level* level = GameManager::Instance()->GetLevelInfoByGlobalLevelNumber(761);
    ASSERT_NE(level, nullptr);
    UIScreenGame* game = PlayPastTheTutorials(761, level->LevelID());
    ASSERT_NE(game, nullptr);
    // As a banner at the foot resizes the screen.
    Object& shown = game->GetObject();
    shown.pivot = {0.5f, 1.f};
    shown.sizeDelta.y -= 165.f;
    runner_->RunFor(0.5);
    const auto slots = game->wordGridObject->GetComponentsInChildren<WordLetterTile>();
    const auto tiles = game->letterBoardObject->GetComponentsInChildren<LetterTile>();
    ASSERT_FALSE(slots.empty());
    ASSERT_FALSE(tiles.empty());
    const WorldRect block = BoxOf(slots), board = BoxOf(tiles);
    EXPECT_GE(board.max.x - board.min.x, block.max.x - block.min.x - 2.f);
    const WorldRect slot = RectOf(slots.front()->GetObject());
    EXPECT_GE(slot.max.x - slot.min.x, 30.f);
    EXPECT_GE(block.min.y - board.max.y, 25.f);
    EXPECT_GE(board.min.y, RectOf(*game->PowerUpsPanel).max.y);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BigBoardSceneTest,
                         ::testing::Values(Screen{{1080, 1920}, 42.f, 82.f}, Screen{{1080, 2400}, 44.f, 86.f},
                                           Screen{{1440, 1920}, 42.f, 82.f}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.window.x) + "x" +
                                    std::to_string(info.param.window.y);
                         });

// The tournament tutorial's lit trophy looks like the home screen's button it stands over: its disc, icon
// and time left, in its place.
TEST_F(MainSceneTest, TheTournamentTutorialsTrophyLooksLikeTheRealButton) {
    UIScreenController& screens = *UIScreenController::Instance();
    GameManager::Instance()->PlayerInfo().setTutorialBoardCompleted(4);
    screens.Show(UIScreenController::MainScreenId);
    ASSERT_TRUE(runner_->StepUntil([&] { return CurrentIs("main") && !screens.IsAnimating(); }, 600));
    if (const Popup* popup = screens.CurrentPopUp()) screens.HidePopup(popup->id, true);
    Object* real = screens.CurrentScreen()->GetObject().Find("TournamentButton");
    ASSERT_NE(real, nullptr);
    real->SetActive(true);
    auto* realTimer = real->Find("Timer")->GetComponentInChildren<Platform::UIText>(true);
    ASSERT_NE(realTimer, nullptr);
    auto* game = screens.GetObject().Parent()->GetComponentInChildren<UIScreenGame>(true);
    ASSERT_NE(game, nullptr);
    TutorialPopUp* tutorial = game->tutorialPopUp.Get();
    ASSERT_NE(tutorial, nullptr);
    tutorial->setUpTournamentTutorial(0);
    screens.ShowPopup(UIScreenController::tutorialPopUp, true);
    runner_->RunFor(0.5);
    Object* copy = tutorial->tutorialTournamentPanel->Find("TournamentButton");
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->ActiveInHierarchy());
    // With no time to count down neither shows an empty strip; with one, both show it.
    for (const char* left : {"", "2d 05:17"}) {
        realTimer->SetText(left);
        runner_->RunFor(0.1);
        for (const Object* button : {real, copy})
            EXPECT_EQ(button->Find("Timer")->ActiveSelf(), *left != '\0')
                << button->Path() << " '" << left << "'";
    }
    const auto colour = [](const Object& button, const char* part) {
        const Object* piece = part ? button.Find(part) : &button;
        const auto* image = piece ? piece->GetComponent<Platform::UIImage>() : nullptr;
        return image ? image->color : glm::vec4(-1.f);
    };
    for (const char* part : {static_cast<const char*>(nullptr), "Icon"})
        EXPECT_EQ(colour(*copy, part), colour(*real, part)) << (part ? part : "disc");
    // The real strip is a wash on the screen's ground; the copy, over the dim and the ring, shows that
    // colour whole.
    const glm::vec4 wash = colour(*real, "Timer");
    const glm::vec3 ground = glm::vec3(glm::vec4(Kit::Palette::Teal));
    const glm::vec4 shown{glm::mix(ground, glm::vec3(wash), wash.a), 1.f};
    EXPECT_LT(glm::distance(colour(*copy, "Timer"), shown), 1e-4f);
    // The ring round the trophy stays clear of the coin pill's sale countdown above it.
    auto* sale = screens.GetObject().Parent()->GetComponentInChildren<IAPCoinsBalanceTimer>(true);
    ASSERT_NE(sale, nullptr);
    ASSERT_TRUE(sale->hardCurrencyBalanceSalePanel);
    EXPECT_GE(RectOf(*sale->hardCurrencyBalanceSalePanel.Get()).min.y,
              RectOf(*tutorial->tutorialTournamentHandObject.Get()).max.y + 10.f);
    auto* copyTimer = copy->Find("Timer")->GetComponentInChildren<Platform::UIText>(true);
    ASSERT_NE(copyTimer, nullptr);
    EXPECT_EQ(copyTimer->Text(), "2d 05:17");
    EXPECT_EQ(copyTimer->color, realTimer->color);
    const WorldRect a = RectOf(*copy), b = RectOf(*real);
    EXPECT_LT(glm::distance(a.min, b.min), 1.f);
    EXPECT_LT(glm::distance(a.max, b.max), 1.f);
    Shot("tutorial_tournament.png");
}

// The tournament tutorial's ring keeps the screen's margin, and its bubble stands beside it, clear of it
// and within the screen's margins, on each shape of screen, with a longer text, and on a phone whose banner
// takes room from the bottom; with the plain text on a full screen it keeps clear of the title too.
TEST_P(ScreenShapeTest, TheTournamentTutorialsBubbleStandsBesideItsRing) {
    UIScreenController& screens = *UIScreenController::Instance();
    GameManager& gm = *GameManager::Instance();
    gm.PlayerInfo().setTutorialBoardCompleted(4);
    auto* game = screens.GetObject().Parent()->GetComponentInChildren<UIScreenGame>(true);
    ASSERT_NE(game, nullptr);
    TutorialPopUp* tutorial = game->tutorialPopUp.Get();
    ASSERT_NE(tutorial, nullptr);
    const auto check = [&](const char* shown, bool banner) {
        SCOPED_TRACE(shown);
        screens.Show(UIScreenController::MainScreenId);
        ASSERT_TRUE(runner_->StepUntil([&] { return CurrentIs("main") && !screens.IsAnimating(); }, 600));
        ASSERT_EQ(screens.CurrentScreen()->ScreenResized(), banner);
        if (const Popup* popup = screens.CurrentPopUp()) screens.HidePopup(popup->id, true);
        Object& main = screens.CurrentScreen()->GetObject();
        main.Find("TournamentButton")->SetActive(true);
        tutorial->setUpTournamentTutorial(0);
        screens.ShowPopup(UIScreenController::tutorialPopUp, true);
        runner_->RunFor(0.5);
        const WorldRect screen = RectOf(runner_->GetEngine().Canvas());
        const WorldRect ring = RectOf(*tutorial->tutorialTournamentHandObject.Get());
        EXPECT_GE(screen.max.x - ring.max.x, 39.5f);
        EXPECT_GE(screen.max.y - ring.max.y, 39.5f);
        Platform::UIText& body =
            *tutorial->tutorialTournamentPopUpObject->GetComponentInChildren<Platform::UIText>();
        const std::string text = body.Text();
        for (const bool longer : {false, true}) {
            SCOPED_TRACE(longer);
            if (longer) body.SetText(text + " " + text);
            runner_->RunFor(0.2);
            const WorldRect bubble = RectOf(*tutorial->tutorialTournamentPopUpObject.Get());
            // Left of the ring with a gap, level with it, inside the screen's margins.
            EXPECT_LE(bubble.max.x, ring.min.x - 10.f);
            EXPECT_LT(bubble.min.y, ring.max.y);
            EXPECT_GT(bubble.max.y, ring.min.y);
            EXPECT_GE(bubble.min.x - screen.min.x, 39.5f);
            EXPECT_GE(screen.max.y - bubble.max.y, 39.5f);
            for (const auto& tile : main.Find("Title")->Children()) {
                if (!longer && !banner) {
                    EXPECT_FALSE(RectOf(*tile).Overlaps(bubble)) << tile->Path();
                }
                EXPECT_FALSE(RectOf(*tile).Overlaps(ring)) << tile->Path();
            }
        }
        body.SetText(text);
        Shot((std::string("tutorial_tournament_") + shown + ".png").c_str());
        tutorial->onTutorialClose();
        runner_->RunFor(0.5);
    };
    check("plain", false);
    // A player past the ads threshold: the first screen with a banner asks for it, the next shows it.
    gm.PlayerInfo().SetNumOfBoardsPlayed(gm.GameSettings().minBoardsForAds + 1);
    screens.Show(UIScreenController::CategoriesScreenId);
    ASSERT_TRUE(runner_->StepUntil([&] { return CurrentIs("categories") && !screens.IsAnimating(); }, 600));
    MobileAdsManager& ads = *MobileAdsManager::Instance();
    for (int i = 0; i < 300 && ads.BannerAdState() != MobileAdsManager::AdState::Loaded; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        runner_->Step();
    }
    check("banner", true);
}

// A pot's tutorial rings the pot clear of the players' line beside it, and the hidden-coins jar shows its
// coins only once it is full.
TEST_F(MainSceneTest, APotsTutorialRingStaysClearOfThePlayersLine) {
    auto* game = dynamic_cast<UIScreenGame*>(UIScreenController::Instance()->CurrentScreen());
    ASSERT_NE(game, nullptr);
    TutorialPopUp* tutorial = game->tutorialPopUp.Get();
    ASSERT_NE(tutorial, nullptr);
    const WorldRect line = RectOf(game->selectedWordText->GetObject());
    for (const auto& hand : {tutorial->tutorialWordPotHandObject, tutorial->tutorialHiddenCoinsHandObject}) {
        const WorldRect ring = RectOf(*hand.Get());
        EXPECT_GE(std::max(line.min.x - ring.max.x, ring.min.x - line.max.x), 20.f) << hand->Path();
    }
    auto* pot = game->GetObject().GetComponentInChildren<BoardHiddenCoinPotButton>(true);
    ASSERT_NE(pot, nullptr);
    const auto sprite = [](const Object& look) {
        return look.GetComponentInChildren<Platform::UIImage>(true)->Sprite();
    };
    EXPECT_NE(sprite(*pot->hiddenCoinPotPanelEmpty.Get()), sprite(*pot->hiddenCoinPotPanelFull.Get()));
    EXPECT_EQ(sprite(*tutorial->tutorialHiddenCoinsPiggyObject.Get()),
              sprite(*pot->hiddenCoinPotPanelEmpty.Get()));
    // Side by side at the top of the screen, neither look of the coins' pot may be the word pot's jar.
    auto* wordPot = game->GetObject().GetComponentInChildren<BoardWordPotButton>(true);
    ASSERT_NE(wordPot, nullptr);
    std::set<std::string> jar;
    for (const auto* image : wordPot->wordPotButtonObject->GetComponentsInChildren<Platform::UIImage>(true))
        if (image->Sprite().starts_with("Sprites/img_")) jar.insert(image->Sprite());
    for (const Object* look :
         {pot->hiddenCoinPotPanelEmpty.Get(), pot->hiddenCoinPotPanelFull.Get(),
          pot->hiddenCoinPopupPotPanelEmpty.Get(), pot->hiddenCoinPopupPotPanelFull.Get(),
          tutorial->tutorialHiddenCoinsPiggyObject.Get()})
        for (const auto* image : look->GetComponentsInChildren<Platform::UIImage>(true))
            EXPECT_FALSE(jar.contains(image->Sprite())) << image->GetObject().Path();
}

// A pot's tutorial lights the pot as the board shows it: the jar's glass shows the undimmed ground through
// it and the hidden-coins count under the jar reads, both held whole by the lit spot inside its rims.
TEST_F(MainSceneTest, APotsTutorialShowsThePotAsTheBoardDoes) {
    UIScreenGame* game = PlayPastTheTutorials(9);
    ASSERT_NE(game, nullptr);
    TutorialPopUp* tutorial = game->tutorialPopUp.Get();
    ASSERT_NE(tutorial, nullptr);
    UIScreenController& screens = *UIScreenController::Instance();
    Platform::Engine& engine = runner_->GetEngine();
    const auto colours = [&](const std::vector<glm::vec2>& at) {
        const std::optional<Platform::Image> frame = engine.CaptureFrame();
        std::vector<glm::ivec3> found;
        for (const glm::vec2 p : at) {
            const glm::vec2 px = engine.CanvasToPixel(p);
            const std::uint32_t c = frame ? frame->Pixel(static_cast<int>(px.x), static_cast<int>(px.y)) : 0;
            found.emplace_back(c >> 24, (c >> 16) & 255, (c >> 8) & 255);
        }
        return found;
    };
    struct Case {
        const char* name;
        std::function<void()> setUp;
        Object* pot;
        Object* hand;
        const char* count;
    };
    const Case cases[] = {
        {"word pot", [&] { tutorial->setUpWordPotTutorial(0); }, game->wordPotButton.Get(),
         tutorial->tutorialWordPotHandObject.Get(), nullptr},
        {"hidden coins", [&] { tutorial->setUpHiddenCoinsTutorial(0); }, game->hiddenCoinPotButton.Get(),
         tutorial->tutorialHiddenCoinsHandObject.Get(), "Amount/Text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.pot, nullptr);
        ASSERT_TRUE(c.pot->ActiveInHierarchy());
        // The jar's glass: the middle three quarters of its 4:5 picture's width, nine tenths of its height.
        const WorldRect place = RectOf(*c.pot);
        const glm::vec2 middle = (place.min + place.max) / 2.f;
        const float side = place.max.y - place.min.y;
        std::vector<WorldRect> held{
            {middle - side * glm::vec2(0.3f, 0.45f), middle + side * glm::vec2(0.3f, 0.45f)}};
        if (c.count) {
            const auto* count = c.pot->FindPath(c.count)->GetComponent<Platform::UIText>();
            const WorldRect box = RectOf(count->GetObject());
            const glm::vec2 half = count->PreferredSize() / 2.f;
            held.push_back({(box.min + box.max) / 2.f - half, (box.min + box.max) / 2.f + half});
        }
        std::vector<glm::vec2> at;
        for (const WorldRect& box : held)
            for (float x = box.min.x + 4.f; x < box.max.x - 4.f; x += 5.f)
                for (float y = box.min.y + 4.f; y < box.max.y - 4.f; y += 5.f)
                    at.emplace_back(x, y);
        // The board as it shows with nothing over it (the day's reward may have opened by now).
        if (const Popup* popup = screens.CurrentPopUp()) screens.HidePopup(popup->id, true);
        runner_->RunFor(0.5);
        ASSERT_EQ(screens.CurrentPopUp(), nullptr);
        const std::vector<glm::ivec3> board = colours(at);
        c.setUp();
        screens.ShowPopup(UIScreenController::tutorialPopUp, true);
        runner_->RunFor(0.5);
        ASSERT_NE(screens.CurrentPopUp(), nullptr);
        ASSERT_EQ(screens.CurrentPopUp()->id, UIScreenController::tutorialPopUp);
        Shot(c.count ? "tutorial_hidden_coins.png" : "tutorial_word_pot.png");
        const std::vector<glm::ivec3> lit = colours(at);
        // On the whole as on the board: the lit ground is the ground's colour without its faint glows.
        glm::vec3 off{0.f};
        for (std::size_t i = 0; i < at.size(); ++i)
            off += glm::vec3(glm::abs(lit[i] - board[i])) / static_cast<float>(at.size());
        EXPECT_LE(std::max({off.r, off.g, off.b}), 10.f) << off.r << ", " << off.g << ", " << off.b;
        ASSERT_NE(c.hand, nullptr);
        const Object* ground = c.hand->Find("Lit");
        ASSERT_NE(ground, nullptr);
        const WorldRect spot = RectOf(*ground);
        for (const WorldRect& box : held) {
            EXPECT_GE(box.min.x - spot.min.x, 5.f);
            EXPECT_GE(spot.max.x - box.max.x, 5.f);
            EXPECT_GE(box.min.y - spot.min.y, 5.f);
            EXPECT_GE(spot.max.y - box.max.y, 5.f);
        }
        tutorial->onTutorialClose();
        runner_->RunFor(0.5);
    }
}

// The jar's gold is the pot's gauge: no picture of a jar already filled, and none of it before a pot word.
TEST_F(MainSceneTest, TheWordPotsJarShowsGoldOnlyForPotWordsFound) {
    auto* pot = UIScreenController::Instance()
                    ->CurrentScreen()
                    ->GetObject()
                    .GetComponentInChildren<BoardWordPotButton>(true);
    ASSERT_NE(pot, nullptr);
    ASSERT_TRUE(LetterBoard::Instance()->PotWords().empty());
    for (const Platform::UIImage* image :
         pot->wordPotButtonObject->GetComponentsInChildren<Platform::UIImage>(true))
        EXPECT_EQ(image->Sprite().find("img_pot_filled"), std::string::npos) << image->GetObject().Path();
    Platform::Scrollbar* gauge = pot->wordPotIconSlider.Get();
    ASSERT_NE(gauge, nullptr);
    EXPECT_FLOAT_EQ(gauge->Size(), 0.f);
}

// The ad banner stands over every screen, so whatever dims the whole screen dims the banner with it, in its
// colour: a popup's curtain, a tutorial's, a tutorial panel's own dim, the settings menu and the language
// sheet over it (the two laid one over the other); and the banner lights up as each goes. A tap on the
// dimmed banner is a tap on the dim.
TEST_F(MainSceneTest, EveryDimOfTheWholeScreenDimsTheBannerAsWell) {
    UIScreenController& screens = *UIScreenController::Instance();
    // A player past the ads threshold: the first screen with a banner asks for it, the next makes room for
    // it and shows it.
    GameManager& gm = *GameManager::Instance();
    gm.PlayerInfo().SetNumOfBoardsPlayed(gm.GameSettings().minBoardsForAds + 1);
    gm.PlayerInfo().setTutorialBoardCompleted(4);
    const auto show = [&](std::string_view id) {
        screens.Show(id);
        ASSERT_TRUE(runner_->StepUntil([&] { return CurrentIs(id.data()) && !screens.IsAnimating(); }, 600));
        runner_->RunFor(1.0);
        if (const Popup* popup = screens.CurrentPopUp()) screens.HidePopup(popup->id, true);
    };
    show(UIScreenController::CategoriesScreenId);
    MobileAdsManager& ads = *MobileAdsManager::Instance();
    for (int i = 0; i < 300 && ads.BannerAdState() != MobileAdsManager::AdState::Loaded; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        runner_->Step();
    }
    show(UIScreenController::MainScreenId);
    ASSERT_EQ(ads.BannerAdState(), MobileAdsManager::AdState::Shown);
    ASSERT_TRUE(screens.CurrentScreen()->ScreenResized());
    Object* shadeObject = runner_->GetEngine().Canvas().FindPath("AdOverlay/Banner/Dim");
    ASSERT_NE(shadeObject, nullptr);
    const glm::vec4& shade = shadeObject->GetComponent<Platform::UIImage>()->color;
    const auto expectDim = [&](const glm::vec4& wash, float alpha, const char* what) {
        runner_->RunFor(1.3);
        EXPECT_NEAR(shade.a, alpha, 1e-3f) << what;
        EXPECT_LT(glm::distance(glm::vec3(shade), glm::vec3(wash)), 1e-3f) << what;
    };
    const auto expectLit = [&](const char* what) {
        runner_->RunFor(1.0);
        EXPECT_EQ(shade.a, 0.f) << what << " closed";
    };
    expectLit("nothing");

    const glm::vec4 curtain = screens.HideContentBackgroundCurtain()->color;
    screens.ShowPopup(UIScreenController::storePopUp, false);
    expectDim(curtain, curtain.a, "store");
    screens.HidePopup(UIScreenController::storePopUp, false);
    expectLit("store");

    auto* game = screens.GetObject().Parent()->GetComponentInChildren<UIScreenGame>(true);
    ASSERT_NE(game, nullptr);
    TutorialPopUp* tutorial = game->tutorialPopUp.Get();
    ASSERT_NE(tutorial, nullptr);
    const glm::vec4 tutorialCurtain = tutorial->backgorundCurtain->GetComponent<Platform::UIImage>()->color;
    for (const bool tournament : {false, true}) {
        if (tournament)
            tutorial->setUpTournamentTutorial(0);
        else
            tutorial->setUpPowerUpTutorial(GameManager::PowerUpType::hint, 0);
        screens.ShowPopup(UIScreenController::tutorialPopUp, false);
        expectDim(tutorialCurtain, tutorialCurtain.a,
                  tournament ? "tournament tutorial" : "power-up tutorial");
        screens.HidePopup(UIScreenController::tutorialPopUp, false);
        expectLit("tutorial");
    }

    auto* menu = screens.CurrentScreen()->GetObject().GetComponentInChildren<SettingsMenu>(true);
    ASSERT_NE(menu, nullptr);
    menu->GetObject().SetActive(true);
    menu->OnToggleSettings(false);
    Object* settingsCurtain = menu->GetObject().Find("SettingsCurtain");
    ASSERT_NE(settingsCurtain, nullptr);
    runner_->RunFor(1.3);
    const glm::vec4 menuDim = settingsCurtain->GetComponent<Platform::UIImage>()->color;
    ASSERT_GT(menuDim.a, 0.f);
    expectDim(menuDim, menuDim.a, "settings menu");
    menu->OnToggleLanguage(false);
    expectDim(menuDim, 1.f - (1.f - menuDim.a) * (1.f - menuDim.a), "language sheet over the settings menu");
    menu->OnToggleLanguage(false);
    expectDim(menuDim, menuDim.a, "settings menu after the language sheet");
    Object* play = runner_->GetEngine().Canvas().FindPath("AdOverlay/Banner/Row/Play");
    ASSERT_NE(play, nullptr);
    const auto corners = play->WorldCorners();
    runner_->Tap((corners[0] + corners[2]) / 2.f);
    expectLit("settings menu");
    EXPECT_FALSE(menu->settingsMenuVisible);
}

// A phone's window at the pictures' size, where small texts draw a little wider than measured.
class PhoneSceneTest : public MainSceneTest {
protected:
    glm::ivec2 Window() override { return {720, 1280}; }
};

class TallPhoneSceneTest : public MainSceneTest {
protected:
    glm::ivec2 Window() override { return {1080, 2400}; }
};

// A tall phone shares its extra height out: a small board's slots grow past a phone's, the slots stay close
// over the board, and the band over them (under the title, or the pots where they show) comes out as high as
// the band under the board, over the power-up row. Where the pots show, the slots stand no higher than
// leaves their tutorials' bubble room under them, and rows too wide to stand beside the side panel's tab
// pass under it: there the band over the slots is the wider.
TEST_F(TallPhoneSceneTest, TheBandsOverTheSlotsAndUnderTheBoardComeOutEven) {
    UIScreenGame* game = PlayPastTheTutorials(21);
    ASSERT_NE(game, nullptr);
    const auto check = [&](const char* board, bool pots, float smallestSlot) {
        SCOPED_TRACE(board);
        const auto slots = game->wordGridObject->GetComponentsInChildren<WordLetterTile>();
        const auto tiles = game->letterBoardObject->GetComponentsInChildren<LetterTile>();
        ASSERT_FALSE(slots.empty());
        ASSERT_FALSE(tiles.empty());
        const WorldRect block = BoxOf(slots), letters = BoxOf(tiles);
        float head = RectOf(game->levelText->GetObject()).min.y;
        if (pots) head = std::min(head, RectOf(*game->GetObject().FindPath("HiddenCoinsPlace/Amount")).min.y);
        const float over = head - block.max.y;
        const float under = letters.min.y - RectOf(*game->PowerUpsPanel).max.y;
        const float fromTop = RectOf(game->GetObject()).max.y - block.max.y;
        if (pots) {
            EXPECT_GE(fromTop, GameGridTallTop - 1.f);
        }
        const Object* tab = game->GetObject().FindPath("SidePanel/Arrow");
        const bool underTheTab =
            tab && tab->ActiveInHierarchy() && std::abs(RectOf(*tab).min.y - 30.f - block.max.y) < 1.f;
        if ((pots && fromTop < GameGridTallTop + 1.f) || underTheTab) {
            EXPECT_GT(over, under);
        } else {
            EXPECT_NEAR(over, under, 30.f);
        }
        EXPECT_GT(over, 25.f);
        EXPECT_LE(block.min.y - letters.max.y, 100.f);
        EXPECT_GE(block.min.y - letters.max.y, 25.f);
        const WorldRect slot = RectOf(slots.front()->GetObject());
        EXPECT_GE(slot.max.x - slot.min.x, smallestSlot);
    };
    // Without the side panel's tab, which the slots' top row would stand beside: the slots and the board then
    // move down to keep under it.
    game->sideModal->SetActive(false);
    runner_->RunFor(0.1);
    check("5 x 5", true, 50.f);
    // The hourly board shows no pots; its narrow rows clear the tab. A phone's hourly slots are 85 units
    // wide.
    game->sideModal->SetActive(true);
    GameManager::Instance()->StartHourlyPuzzleFromGameScreen();
    runner_->RunFor(1.5);
    ASSERT_TRUE(GameManager::Instance()->IsCurrentLevelHourly());
    check("hourly", false, 100.f);
}

// The banner's parts in every language and for every promoted game: the "Ad" mark's word has room past its
// measure on either side (a small size draws it a little wider), the mark over the icon keeps the same room
// to the strip's top as the icon to its bottom, and the tagline keeps its size on two lines a gap from the
// column and from the Play button. The tagline starts at the same place in every language, and the Play's
// face keeps at least the column's room to the strip's ends in a target a finger can press; the column and
// the face stand as far from the strip's two sides, at least that room.
TEST_F(PhoneSceneTest, TheBannersMarkIconAndTaglineHaveEvenRoomInEveryLanguage) {
    GameManager& gm = *GameManager::Instance();
    Platform::AdCard card;
    std::optional<float> textStart;
    for (const char* code : {"en", "de", "es", "fr", "it", "nl", "pl", "pt", "se"})
        for (const char* game : {"brinnow", "fennick", "ostrel"}) {
            const std::string language = std::string(code) + " " + game;
            card.promotedGame = game;
            ASSERT_TRUE(gm.ChangeLanguage(code));
            gm.UpdateLocalization();
            Platform::LocalAdSdk::Presenter()->SetBanner(&card, [] {});
            runner_->RunFor(0.2);
            Object* row = runner_->GetEngine().Canvas().FindPath("AdOverlay/Banner/Row");
            ASSERT_NE(row, nullptr);
            const WorldRect strip = RectOf(*row);
            const WorldRect mark = RectOf(*row->Find("AdMark"));
            const WorldRect icon = RectOf(*row->Find("Icon"));
            const WorldRect text = RectOf(*row->Find("Text"));
            const WorldRect play = RectOf(*row->Find("Play"));
            const auto& word = *row->FindPath("AdMark/Text")->GetComponent<Platform::UIText>();
            const float height = mark.max.y - mark.min.y;
            EXPECT_GE(RectOf(word.GetObject()).max.x - RectOf(word.GetObject()).min.x,
                      word.PreferredSize().x + height)
                << language << ": '" << word.Text() << "' has no room past its measure";
            const float top = strip.max.y - mark.max.y;
            EXPECT_NEAR(icon.min.y - strip.min.y, top, 1.f) << language;
            const float side = std::min(mark.min.x, icon.min.x) - strip.min.x;
            EXPECT_GE(side, top) << language;
            EXPECT_GE(mark.min.y - icon.max.y, 0.f) << language << ": the mark covers the icon";
            EXPECT_GE(text.min.x - std::max(mark.max.x, icon.max.x), 20.f) << language;
            EXPECT_GE(play.min.x - text.max.x, 20.f) << language;
            if (!textStart) textStart = text.min.x;
            EXPECT_NEAR(text.min.x, *textStart, 0.5f) << language;
            const WorldRect face = RectOf(*row->FindPath("Play/Face"));
            EXPECT_GE(std::min(strip.max.y - face.max.y, face.min.y - strip.min.y), top) << language;
            EXPECT_NEAR(strip.max.x - face.max.x, side, 1.f) << language << ": the row's ends are uneven";
            EXPECT_GE(play.max.y - play.min.y, Kit::MinTouch * (strip.max.y - strip.min.y) / 150.f)
                << language;
            const auto& tagline = *row->Find("Text")->GetComponent<Platform::UIText>();
            EXPECT_EQ(tagline.Layout().fontSize, tagline.fontSize)
                << language << ": '" << tagline.Text() << "'";
        }
    Platform::LocalAdSdk::Presenter()->SetBanner(nullptr, {});
}

// A standings row's name has room for every language's opponent names at the row's size, up to the widest
// number an opponent gets (five of one digit), so no language's names stand smaller than another's.
TEST_F(PhoneSceneTest, EveryLanguagesOpponentNamesFitTheStandingsRowAtItsSize) {
    const auto& screens = UIScreenController::Instance()->uiScreens;
    const auto found = std::ranges::find_if(
        screens, [](const auto& s) { return s && s->id == UIScreenController::TournamentScreenId; });
    ASSERT_NE(found, screens.end());
    const auto* tournament = dynamic_cast<const UIScreenTournament*>(found->Get());
    ASSERT_NE(tournament, nullptr);
    ASSERT_TRUE(tournament->tournamentItemTemplate);
    Platform::UIText* name = tournament->tournamentItemTemplate->tournamentPlayerNameField.Get();
    ASSERT_NE(name, nullptr);
    for (const char* code : {"en", "de", "es", "fr", "it", "nl", "pl", "pt", "se"}) {
        const std::string title =
            Utilities::LoadLocalization(code).getLocalizationEntry("txt_tournament_player_title");
        for (char digit = '0'; digit <= '9'; ++digit) {
            name->SetText(title + " " + std::string(5, digit));
            EXPECT_EQ(name->ShownFontSize(), name->fontSize) << code << ": " << name->Text();
        }
    }
}

// The banner stands over every popup, so each popup's card keeps clear of it: nothing of a card hides under
// the strip or crowds its top edge.
TEST_F(MainSceneTest, EveryPopupsCardStandsClearOfTheBanner) {
    UIScreenController& screens = *UIScreenController::Instance();
    Platform::AdCard card;
    card.promotedGame = "fennick";
    Platform::LocalAdSdk::Presenter()->SetBanner(&card, [] {});
    runner_->RunFor(0.2);
    Object* strip = runner_->GetEngine().Canvas().FindPath("AdOverlay/Banner");
    ASSERT_NE(strip, nullptr);
    const float bannerTop = RectOf(*strip).max.y;
    for (std::string_view id :
         {UIScreenController::storePopUp, UIScreenController::specialOfferPopUp,
          UIScreenController::hiddenCoinsPopUp, UIScreenController::potPopUp, UIScreenController::rateusPopUp,
          UIScreenController::retryPopUp, UIScreenController::freeHintPopUp,
          UIScreenController::freeCoinsPopUp, UIScreenController::dailyRewardPopUp,
          UIScreenController::hourlyDailyRewardPopUp, UIScreenController::crossPromotionPopUp,
          UIScreenController::supportPopUp}) {
        screens.ShowPopup(id, true);
        runner_->RunFor(1.0);
        Object* popup = screens.GetPopUp(id);
        ASSERT_NE(popup, nullptr) << id;
        const WorldRect whole = RectOf(*popup);
        float lowest = whole.max.y;
        std::string lowestPart;
        for (const Platform::Graphic* graphic : popup->GetComponentsInChildren<Platform::Graphic>()) {
            WorldRect part = RectOf(graphic->GetObject());
            // What a list's mask cuts off does not show.
            for (const Object* o = graphic->GetObject().Parent(); o; o = o->Parent())
                if (o->GetComponent<Platform::RectMask>())
                    part.min.y = std::max(part.min.y, RectOf(*o).min.y);
            // The curtain and the tap catchers over the whole popup are no part of its card.
            const bool covers = part.min.y <= whole.min.y + 1.f && part.max.y >= whole.max.y - 1.f;
            if (!covers && graphic->color.a > 0.f && part.min.y < lowest) {
                lowest = part.min.y;
                lowestPart = graphic->GetObject().Path();
            }
        }
        EXPECT_GE(lowest - bannerTop, 40.f) << id << ": " << lowestPart;
        screens.HidePopup(id, true);
    }
    Platform::LocalAdSdk::Presenter()->SetBanner(nullptr, {});
}

// A reward card's button keeps as much room over the card's lip as the title's letters keep under the
// card's top; the daily card's Open stands as far under the days as over the lip.
TEST_F(MainSceneTest, TheRewardCardsButtonsKeepTheTitlesRoomOverTheCardsFoot) {
    UIScreenController& screens = *UIScreenController::Instance();
    Platform::Engine& engine = runner_->GetEngine();
    struct Case {
        std::string_view id;
        const char* button;
        const char* above; // what the button stands midway under, if anything
    };
    for (const Case c : {Case{UIScreenController::dailyRewardPopUp, "Body/OpenButton", "Body/Rewards"},
                         Case{UIScreenController::hourlyDailyRewardPopUp,
                              "Offer/Video_hourlyDailyReward/Button", nullptr}}) {
        SCOPED_TRACE(c.id);
        screens.ShowPopup(c.id, true);
        runner_->RunFor(1.0);
        Object* popup = screens.GetPopUp(c.id);
        Object* card = popup ? popup->Find("Card") : nullptr;
        Object* button = card ? card->FindPath(c.button) : nullptr;
        Object* title = card ? card->Find("Title") : nullptr;
        ASSERT_TRUE(button && title);
        ASSERT_TRUE(button->ActiveInHierarchy());
        const std::optional<Platform::Image> frame = engine.CaptureFrame();
        ASSERT_TRUE(frame);
        const auto pixel = [&](float x, float y) {
            const glm::vec2 px = engine.CanvasToPixel({x, y});
            const std::uint32_t p = frame->Pixel(static_cast<int>(px.x), static_cast<int>(px.y));
            return glm::ivec3(p >> 24, (p >> 16) & 255u, (p >> 8) & 255u);
        };
        const WorldRect box = RectOf(*card), pressed = RectOf(*button);
        const glm::ivec3 face = pixel(box.min.x + 60.f, (pressed.min.y + pressed.max.y) / 2.f);
        const auto isFace = [&](float x, float y) {
            const glm::ivec3 d = glm::abs(pixel(x, y) - face);
            return std::max({d.x, d.y, d.z}) <= 8;
        };
        // Down the button's middle from its lip, past its shadow to the card's face, then to the card's lip.
        const float x = (pressed.min.x + pressed.max.x) / 2.f;
        float y = pressed.min.y + 10.f;
        while (y > box.min.y && !isFace(x, y))
            y -= 1.f;
        const float buttonFoot = y;
        while (y > box.min.y && isFace(x, y))
            y -= 1.f;
        const float footRoom = buttonFoot - y;
        // Down from the card's top across the title to its letters' top.
        const WorldRect band = RectOf(*title);
        float letters = box.max.y - 1.f;
        for (; letters > band.min.y; letters -= 1.f) {
            bool ink = false;
            for (float across = band.min.x; across < band.max.x && !ink; across += 2.f)
                ink = !isFace(across, letters);
            if (ink) break;
        }
        const float titleRoom = box.max.y - letters;
        EXPECT_NEAR(footRoom, titleRoom, 15.f) << "the button's room over the card's foot";
        if (c.above) {
            const Object* days = card->FindPath(c.above);
            ASSERT_NE(days, nullptr);
            EXPECT_NEAR(RectOf(*days).min.y - pressed.max.y, footRoom, 15.f)
                << "the button's room under the days";
        }
        screens.HidePopup(c.id, true);
        runner_->RunFor(0.5);
    }
}

TEST_F(MainSceneTest, TracingTheTutorialWordFinishesTheTutorialBoard) {
    auto* game = dynamic_cast<UIScreenGame*>(UIScreenController::Instance()->CurrentScreen());
    ASSERT_NE(game, nullptr);
    LetterBoard* board = LetterBoard::Instance();
    ASSERT_NE(board, nullptr);
    // The guide points at the word's tiles; the bubble names the word.
    ASSERT_TRUE(game->popupBoardTutorialObject->ActiveSelf());
    const std::string word = Platform::Text::ToUtf8(board->TutorialGetWord());
    const auto* bubbleText = game->popupBoardTutorialObject->GetComponentInChildren<Platform::UIText>();
    ASSERT_NE(bubbleText, nullptr);
    if (GameManager::Instance()->GameLocalization().HasEntry(bubbleText->GetObject().Name())) {
        EXPECT_NE(bubbleText->Text().find("<color=#dd5a26>" + word + "</color>"), std::string::npos);
    }
    EXPECT_TRUE(game->TutorialAnimating());
    // The bubble takes the power-up row's place, so no button lies half hidden under it.
    EXPECT_FALSE(game->PowerUpsPanel->ActiveSelf());
    // The ring is nearly as wide as its tile, so the letter it rests on stays readable.
    const Object& hand = game->HandBoardTutorialObject->GetObject();
    ASSERT_NE(hand.Parent(), nullptr);
    const Object& cell = *hand.Parent()->Children().front();
    ASSERT_NE(&cell, &hand);
    const WorldRect ring = RectOf(hand);
    const WorldRect tile = RectOf(cell);
    EXPECT_GE(ring.max.x - ring.min.x, 0.85f * (tile.max.x - tile.min.x));
    EXPECT_LE(ring.max.x - ring.min.x, tile.max.x - tile.min.x);
    Shot("tutorial_board_2x2.png");

    TraceTutorialWord();

    // The back buttons wait while the letters fly.
    game->OnBackToLevelsClicked();
    EXPECT_EQ(UIScreenController::Instance()->CurrentScreen(), game);

    EXPECT_FALSE(game->IsMainTutorial());
    EXPECT_TRUE(game->panelCaptureClick->ActiveSelf());
    EXPECT_FALSE(game->popupBoardTutorialObject->ActiveSelf());
    EXPECT_TRUE(game->PowerUpsPanel->ActiveSelf());
    ASSERT_TRUE(GameManager::Exists());
    EXPECT_TRUE(GameManager::Instance()->PlayerInfo().isTutorialBoardCompleted(4));
    ASSERT_TRUE(runner_->StepUntil([this] { return CurrentIs("complete"); }, 600));
}

TEST_F(MainSceneTest, AnotherLevelStartedFromTheGameScreenReloadsItsTitleLineAndButtons) {
    GameManager& gm = *GameManager::Instance();
    const Level* target = gm.GetLevelInfoByGlobalLevelNumber(23);
    ASSERT_NE(target, nullptr);
    const int targetId = target->LevelID();
    // Past every board tutorial, as a player who has played on (the level's board may take another
    // level's size).
    for (int side = 2; side <= 10; ++side)
        gm.PlayerInfo().setTutorialBoardCompleted(side * side);
    gm.StartLevel(targetId, false, -1);
    gm.OnReloadGameScreen();
    runner_->RunFor(1.5);
    Shot("game_level_23.png");
    auto* game = dynamic_cast<UIScreenGame*>(UIScreenController::Instance()->CurrentScreen());
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->CurrentLevel(), nullptr);
    EXPECT_EQ(game->CurrentLevel()->LevelID(), targetId);
    EXPECT_EQ(game->levelText->Text(),
              "Level " + std::to_string(game->CurrentLevel()->LevelGlobalPosition()));
    // On a reload the line is the plain ratio title alone.
    const std::string& line = game->selectedWordText->Text();
    EXPECT_NE(line.find('%'), std::string::npos);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_TRUE(game->restartLevelButton->ActiveSelf());
    EXPECT_TRUE(game->backToLevelsButton->ActiveSelf());
    EXPECT_FALSE(game->backToNormalLevelsButton->ActiveSelf());
    EXPECT_FALSE(game->HandBoardTutorialObject->GetObject().ActiveSelf());
    EXPECT_FALSE(game->popupBoardTutorialObject->ActiveSelf());
}

TEST_F(MainSceneTest, GameScreenButtonsPlayTheirSoundsWhileSoundIsOn) {
    GameManager& gm = *GameManager::Instance();
    const Level* target = gm.GetLevelInfoByGlobalLevelNumber(23);
    ASSERT_NE(target, nullptr);
    gm.PlayerInfo().setTutorialBoardCompleted(4);
    gm.StartLevel(target->LevelID(), false, -1);
    gm.OnReloadGameScreen();
    runner_->RunFor(1.5);
    auto* game = dynamic_cast<UIScreenGame*>(UIScreenController::Instance()->CurrentScreen());
    ASSERT_NE(game, nullptr);
    gm.GameSettings().sound = 1;
    const SoundManager& sound = *SoundManager::Instance();

    struct Case {
        Object* place;
        const char* clip;
    };
    const Case cases[] = {{game->restartLevelButton->Find("RestartButton"), "board_reset"},
                          {game->hintPowerUpButton.Get(), "powerup_hint"},
                          {game->hintBoardPowerUpButton.Get(), "powerup_hint_board"},
                          {game->hintWordPowerUpButton.Get(), "powerup_hint_word"},
                          {&StorePlus().GetObject(), "button_click"}};
    for (const Case& c : cases) {
        ASSERT_NE(c.place, nullptr) << c.clip;
        auto* button = c.place->GetComponent<Platform::Button>();
        ASSERT_NE(button, nullptr) << c.place->Path();
        button->onClick();
        EXPECT_EQ(sound.LastPlayed(), std::string("Sounds/") + c.clip) << c.place->Path();
    }
    EXPECT_TRUE(StoreShown());
}

// Whatever the board's ground (the normal teal, the hourly violet), the power-up buttons' faces and their
// outer edge stand apart from it, the edge darker: a light edge on the hourly violet reads as a focus frame.
TEST_F(MainSceneTest, PowerUpButtonsStandApartFromEveryBoardGround) {
    GameManager& gm = *GameManager::Instance();
    const Level* target = gm.GetLevelInfoByGlobalLevelNumber(23);
    ASSERT_NE(target, nullptr);
    // Past every board tutorial, whose bubble would take the power-up row's place.
    for (int side = 2; side <= 10; ++side)
        gm.PlayerInfo().setTutorialBoardCompleted(side * side);
    for (int type = 0; type < 3; ++type)
        gm.PlayerInfo().setTutorialPowerUpCompleted(type);
    gm.StartLevel(target->LevelID(), false, -1);
    gm.OnReloadGameScreen();
    runner_->RunFor(1.5);
    auto* game = dynamic_cast<UIScreenGame*>(UIScreenController::Instance()->CurrentScreen());
    ASSERT_NE(game, nullptr);
    const Platform::UIImage* ground = UIScreenController::Instance()->globalBackground.Get();
    ASSERT_NE(ground, nullptr);
    // The colour the button shows at its edge: its rim over the ground where one shows, else its face.
    const auto edge = [&ground](const Object& button) {
        const Object* rim = button.FindPath("Graphic/Rim");
        const Object* face = button.FindPath("Graphic/Base");
        const auto* rimImage = rim ? rim->GetComponent<Platform::UIImage>() : nullptr;
        if (rimImage && rimImage->Enabled() && rim->ActiveInHierarchy())
            return glm::mix(glm::vec3(ground->color), glm::vec3(rimImage->color), rimImage->color.a);
        return face ? glm::vec3(face->GetComponent<Platform::UIImage>()->color) : glm::vec3(0.f);
    };
    const auto check = [&](const char* where) {
        const glm::vec3 under(ground->color);
        for (const Object* button : {game->hintPowerUpButton.Get(), game->hintBoardPowerUpButton.Get(),
                                     game->hintWordPowerUpButton.Get()}) {
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->ActiveInHierarchy()) << where << " " << button->Path();
            EXPECT_GT(ThemeChecks::Contrast(edge(*button), under), 1.3f) << where << " " << button->Path();
            EXPECT_LT(ThemeChecks::Luminance(edge(*button)), ThemeChecks::Luminance(under))
                << where << " " << button->Path();
            // The face itself stands apart too, as the violet face does on the teal ground.
            const Object* face = button->FindPath("Graphic/Base");
            ASSERT_NE(face, nullptr);
            EXPECT_GT(ThemeChecks::Contrast(glm::vec3(face->GetComponent<Platform::UIImage>()->color), under),
                      1.3f)
                << where << " " << button->Path();
        }
    };
    check("normal board");
    gm.StartHourlyPuzzleFromGameScreen();
    runner_->RunFor(1.5);
    ASSERT_TRUE(gm.IsCurrentLevelHourly());
    Shot("game_hourly.png");
    check("hourly board");
    gm.StartNormalPuzzleFromGameScreen();
    runner_->RunFor(1.5);
    check("normal board again");
}

// The coin pill's plus is a bold white cross over about half its small disc, and a press a finger wide
// round it, off the disc and off the pill, opens the store.
TEST_F(MainSceneTest, TheCoinPillsPlusIsABoldCrossThatTakesAFingerWidePress) {
    const Object& plus = StorePlus().GetObject();
    const auto corners = plus.WorldCorners();
    const glm::vec2 centre = (corners[0] + corners[2]) / 2.f;
    const float disc = corners[2].x - corners[0].x;
    Platform::Engine& engine = runner_->GetEngine();
    const std::optional<Platform::Image> frame = engine.CaptureFrame();
    ASSERT_TRUE(frame);
    const auto white = [&](glm::vec2 at) {
        const glm::vec2 px = engine.CanvasToPixel(at);
        const std::uint32_t c = frame->Pixel(static_cast<int>(px.x), static_cast<int>(px.y));
        return std::min({c >> 24, (c >> 16) & 255u, (c >> 8) & 255u}) > 225u;
    };
    // The white run along a line through the disc, `across` from its centre.
    const auto run = [&](glm::vec2 along, glm::vec2 across) {
        int longest = 0, current = 0;
        for (float t = -disc / 2.f; t <= disc / 2.f; t += 1.f) {
            current = white(centre + across + along * t) ? current + 1 : 0;
            longest = std::max(longest, current);
        }
        return static_cast<float>(longest);
    };
    EXPECT_GE(run({1.f, 0.f}, {0.f, 0.f}), 0.45f * disc) << "the cross's arms are short";
    EXPECT_GE(run({0.f, 1.f}, {0.f, 0.f}), 0.45f * disc) << "the cross's arms are short";
    EXPECT_GE(run({1.f, 0.f}, {0.f, disc / 6.f}), 0.1f * disc) << "the cross is thin";

    for (const glm::vec2 off : {glm::vec2{0.f, -50.f}, glm::vec2{50.f, 0.f}}) {
        runner_->Tap(centre + off);
        runner_->RunFor(0.5);
        EXPECT_TRUE(StoreShown()) << "a press " << off.x << ", " << off.y << " off the plus's middle";
        UIScreenController::Instance()->HidePopup(UIScreenController::storePopUp, true);
        runner_->RunFor(1.0);
        ASSERT_FALSE(StoreShown());
    }
}

TEST_F(MainSceneTest, CoinPillPlusOpensTheStoreOnTheGameScreenButNotDuringTheLevelPayout) {
    StorePlus().onClick();
    EXPECT_TRUE(StoreShown());
    UIScreenController::Instance()->HidePopup(UIScreenController::storePopUp, true);
    runner_->RunFor(1.0);
    ASSERT_FALSE(StoreShown());

    TraceTutorialWord();
    ASSERT_TRUE(runner_->StepUntil([this] { return CurrentIs("complete"); }, 600));
    StorePlus().onClick();
    EXPECT_FALSE(StoreShown());
}

TEST_F(MainSceneTest, EveryTextFieldOfTheFormsPutsItsTextBackOnACancelledKeyboard) {
    Object& root = *UIScreenController::Instance()->GetObject().Parent();
    const auto fields = root.GetComponentsInChildren<Platform::InputField>(true);
    EXPECT_GE(fields.size(), 4u);
    for (auto* field : fields) {
        auto* helper = field->GetObject().GetComponent<UIInputFieldHelper>();
        ASSERT_NE(helper, nullptr) << field->GetObject().Path();
        EXPECT_EQ(helper->inputField.Get(), field) << field->GetObject().Path();
    }
}

// The light praise word crosses the board's cream tiles: a dark plate under it goes where it goes, turned,
// scaled and faded with it, and hides with it.
TEST_F(MainSceneTest, ThePraiseWordStandsOnADarkPlateThatMovesTurnsAndFadesWithIt) {
    auto* game = dynamic_cast<UIScreenGame*>(UIScreenController::Instance()->CurrentScreen());
    ASSERT_NE(game, nullptr);
    Platform::UIText* word = game->encourageText.Get();
    ASSERT_NE(word, nullptr);
    Object* plate = word->GetObject().Parent()->Find("Plate");
    ASSERT_NE(plate, nullptr);
    const auto* image = plate->GetComponent<Platform::UIImage>();
    ASSERT_NE(image, nullptr);
    EXPECT_LT(plate->SiblingIndex(), word->GetObject().SiblingIndex()) << "the plate draws over the word";
    Object& moving = word->GetObject();
    moving.SetActive(true);
    moving.anchoredPosition = {300.f, -40.f};
    moving.localRotation = 60.f;
    moving.localScale = {1.1f, 1.1f};
    word->color.a = 0.5f;
    runner_->RunFor(0.1);
    EXPECT_TRUE(plate->ActiveSelf());
    EXPECT_EQ(plate->anchoredPosition, moving.anchoredPosition);
    EXPECT_EQ(plate->localRotation, moving.localRotation);
    EXPECT_EQ(plate->localScale, moving.localScale);
    const float shown = image->color.a;
    EXPECT_GT(shown, 0.f);
    word->color.a = 0.f;
    runner_->RunFor(0.1);
    EXPECT_EQ(image->color.a, 0.f) << "the plate outstays the faded word";
    word->color.a = 1.f;
    runner_->RunFor(0.1);
    EXPECT_NEAR(image->color.a, 2.f * shown, 1e-4f);
    moving.SetActive(false);
    runner_->RunFor(0.1);
    EXPECT_FALSE(plate->ActiveSelf());
}

TEST_F(MainSceneTest, ThemeChangeRecoloursTheScreenPartsHandedToTheTheme) {
    ThemeManagerThemeItemScriptable* theme = ThemeManagerController::Current();
    ASSERT_NE(theme, nullptr);
    Object& root = *UIScreenController::Instance()->GetObject().Parent();
    auto* game = dynamic_cast<UIScreenGame*>(UIScreenController::Instance()->CurrentScreen());
    ASSERT_NE(game, nullptr);
    auto graphic = [&root](const char* path) -> Platform::Graphic* {
        Object* object = root.FindPath(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponentInChildren<Platform::Graphic>(true) : nullptr;
    };
    struct Case {
        Platform::Graphic* graphic;
        glm::vec4 ThemeManagerThemeItemScriptable::*color;
    };
    // The main and completion screens are hidden behind the game screen: their parts follow the change all
    // the same.
    const Case cases[] = {
        {graphic("Screens/UIScreenMain/LevelButton"),
         &ThemeManagerThemeItemScriptable::mainScreenLevelButtonBackgroundColor},
        {graphic("Screens/UIScreenMain/Title/TileN/Letter"),
         &ThemeManagerThemeItemScriptable::mainScreenTextColor},
        {graphic("Screens/UIScreenMain/TournamentButton/Icon"),
         &ThemeManagerThemeItemScriptable::mainScreenTournamentButtonIconColor},
        {game->selectedWordText.Get(), &ThemeManagerThemeItemScriptable::gameScreenSelectedWordTextColor},
        {game->encourageText.Get(), &ThemeManagerThemeItemScriptable::gameScreenEncourageMessageTextColor},
        {UIScreenController::Instance()->HardCurrencyBalanceText(),
         &ThemeManagerThemeItemScriptable::coinsButtonTextColor},
        {graphic("Screens/UIScreenCompleteOverlay/PackCard/PackBar/Fill"),
         &ThemeManagerThemeItemScriptable::levelCompleteScreenSliderFullBackgroundColor},
        {graphic("Screens/UIScreenCompleteOverlay/PackCard/PackCount"),
         &ThemeManagerThemeItemScriptable::levelCompleteScreenRewardTextColor},
        {graphic("Screens/UIScreenHourlyCompleteOverlay/DayCard/DayBar/Fill"),
         &ThemeManagerThemeItemScriptable::hourlyCompleteScreenSliderFullBackgroundColor}};
    for (std::size_t i = 0; i < std::size(cases); ++i)
        theme->*cases[i].color = glm::vec4(0.1f * static_cast<float>(i), 0.2f, 0.3f, 0.9f);
    ThemeManagerController::Instance()->OnChangeTheme();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        ASSERT_NE(cases[i].graphic, nullptr) << i;
        EXPECT_EQ(cases[i].graphic->color, theme->*cases[i].color) << cases[i].graphic->GetObject().Path();
    }
}

using Theme = ThemeManagerThemeItemScriptable;

using ThemeChecks::DistinctTheme;

// The theme's colour fields each of the scene's graphics shows, shown or hidden.
std::map<std::string_view, std::vector<Platform::Graphic*>> ShownFields(Object& root, const Theme& theme) {
    std::map<std::string_view, std::vector<Platform::Graphic*>> shown;
    const auto graphics = root.GetComponentsInChildren<Platform::Graphic>(true);
    for (std::string_view name : Theme::ColorNames())
        for (Platform::Graphic* graphic : graphics)
            if (graphic->color == *theme.ColorByName(name)) shown[name].push_back(graphic);
    return shown;
}

// The slots that name no part of these screens, each with its reason. Every other slot must colour something.
const std::set<std::string_view>& NoPart() {
    static const std::set<std::string_view> none = {
        // Read by no component: the money grounds and the selector list.
        "overallMoneyBackgroundColor", "overallMoneyBackgroundGlow1Color", "overallMoneyBackgroundGlow2Color",
        "overallMoneyBackgroundCurtainColor", "gameScreenSelectorColor",
        // A completed level's face takes only this alpha, with the pack's own colour.
        "levelButtonCompletedBackgroundColor",
        // A locked level was never started, so it has no board to show in miniature.
        "levelDictionaryTextLockedColor",
        // A kit button (the level and hourly buttons) draws its lip in its face's sprite, in the face's
        // colour: it has no outline of its own.
        "mainScreenLevelButtonLine1Color", "mainScreenLevelButtonLine2Color",
        "mainScreenHourlyButtonLine1Color", "mainScreenHourlyButtonLine2Color",
        // A round icon button (the gear, the trophy, ask for help, back and restart) is a disc and its icon;
        // the more-games pill is a flat strip; the solve pill is a kit button, its lip drawn in its face.
        "buttonBackCloseRestartLineColor", "buttonBackCloseRestartGlareColor",
        "mainScreenTournamentButtonLine1Color", "mainScreenTournamentButtonLine2Color",
        "mainScreenTournamentButtonGlareColor", "mainScreenSettingsButtonLineColor",
        "mainScreenSettingsButtonGlareColor", "gameScreenSolveButtonLine1Color",
        "gameScreenSolveButtonLine2Color", "gameScreenShareButtonLine1Color",
        "gameScreenShareButtonLine2Color", "gameScreenShareButtonGlareColor",
        "gameScreenShareButtonTextColor",
        // A pill (invite friends, the coin balance) is a flat strip with its text.
        "mainScreenShareButtonLine1Color", "mainScreenShareButtonLine2Color",
        "mainScreenShareButtonGlareColor", "mainScreenShareButtonIconColor", "coinsButtonLineColor",
        "coinsButtonGlareColor",
        // The home screen's title is seven tiles; its other icons are its buttons'.
        "mainScreenIconColor",
        // A price button has no second text: the old price beside it stands on its row on sale, in that
        // row's ink, not on the button's face.
        "buttonPriceTextSecondaryColor",
        // The completion screens' bars are a flat track and fill, and no separator stands between their
        // cards; an hourly puzzle pays no carats and fills no pot.
        "levelCompleteScreenSeparatorIconColor", "levelCompleteScreenSliderLine1Color",
        "levelCompleteScreenSliderLine2Color", "levelCompleteScreenSliderEmptyGlareColor",
        "levelCompleteScreenSliderFullGlareColor", "hourlyCompleteScreenCaratsTextColor",
        "hourlyCompleteScreenPotTextColor", "hourlyCompleteScreenSeparatorIconColor",
        "hourlyCompleteScreenSliderLine1Color", "hourlyCompleteScreenSliderLine2Color",
        "hourlyCompleteScreenSliderEmptyGlareColor", "hourlyCompleteScreenSliderFullGlareColor",
        // No price button shows an icon.
        "buttonPriceIconColor",
        // A card is flat: no gradient over its ground.
        "popUpDailyGradientTopColor", "popUpDailyGradientBottomColor", "popUpWithFrameGradientTopColor",
        "popUpWithFrameGradientBottomColor",
        // Every popup stands on a card.
        "popUpWithoutFrameBackgroundColor", "popUpWithoutFrameGradientTopColor",
        "popUpWithoutFrameGradientBottomColor", "popUpWithoutFrameLine1Color", "popUpWithoutFrameLine2Color",
        "popUpWithoutFrameTitleTextColor", "popUpWithoutFrameBodyTextColor",
        // A tutorial frame is a flat panel with its body text.
        "tutorialNormalGradientTopColor", "tutorialNormalGradientBottomColor", "tutorialNormalTitleTextColor",
        "tutorialPowerUpGradientTopColor", "tutorialPowerUpGradientBottomColor",
        "tutorialPowerUpTitleTextColor"};
    return none;
}

TEST_F(MainSceneTest, EverySlotOfTheThemeColoursThePartItNames) {
    auto& controller = *ThemeManagerController::Instance();
    const auto test = DistinctTheme(*controller.ActiveTheme(), "slots", 0.125f);
    controller.themes.push_back(test);
    controller.ChangeActiveThemeFromEditor("slots");
    UIScreenController& screens = *UIScreenController::Instance();
    Object& root = *screens.GetObject().Parent();
    std::set<std::string_view> found;
    const auto collect = [&] {
        for (const auto& [name, graphics] : ShownFields(root, *test))
            found.insert(name);
    };
    // The board and the grid colour themselves as they are set up: the next level sets them up anew.
    GameManager& gm = *GameManager::Instance();
    gm.PlayerInfo().setTutorialBoardCompleted(4);
    gm.StartLevel(gm.GetLevelInfoByGlobalLevelNumber(23)->LevelID(), false, -1);
    gm.OnReloadGameScreen();
    runner_->RunFor(1.5);
    // The tiles of the board in each of their looks, and an answer slot that shows a hint.
    LetterBoard* board = LetterBoard::Instance();
    ASSERT_NE(board, nullptr);
    std::vector<LetterTile*> tiles = root.GetComponentsInChildren<LetterTile>();
    ASSERT_GE(tiles.size(), 4u);
    const LetterTile::Look looks[] = {LetterTile::Look::Selected, LetterTile::Look::Failed,
                                      LetterTile::Look::Found, LetterTile::Look::HintBoard};
    for (std::size_t i = 0; i < std::size(looks); ++i)
        tiles[i]->ApplyLook(looks[i]);
    collect();
    for (std::size_t i = 0; i < std::size(looks); ++i)
        tiles[i]->ApplyLook(LetterTile::Look::Normal);
    collect();
    auto slots = root.GetComponentsInChildren<WordLetterTile>(true);
    ASSERT_FALSE(slots.empty());
    slots.front()->ActivateHintColor(false);
    collect();
    // The hourly ground, and the banner in each of its styles.
    screens.ChangeOverallBackgroundColor(true);
    collect();
    screens.ChangeOverallBackgroundColor(false);
    Modal* banner = screens.modals.empty() ? nullptr : screens.modals.front().Get();
    ASSERT_NE(banner, nullptr);
    for (ModalStyle style : {ModalStyle::Positive, ModalStyle::Negative, ModalStyle::Neutral}) {
        banner->ModalSetup("Banner", 5.f, true, style, false, {});
        runner_->RunFor(0.5);
        collect();
        banner->InstantHide();
    }
    // The traced word on the line, which shows the ratio until then.
    LetterBoard::OnSelectedWordChanged(u"AB");
    collect();
    // A player on the second day of the gifts sees a day gone by, today's and the days to come.
    gm.PlayerInfo().DailyRewardAddGivenRewards("coins", 25);
    // A popup's appliers colour it when it is first shown: every popup is opened in turn.
    std::vector<std::string> popups;
    for (const auto& popup : screens.popups)
        if (popup) popups.push_back(popup->id);
    const auto open = [&](std::string_view id) {
        screens.ShowPopup(id, true);
        runner_->RunFor(0.5);
        collect();
        screens.HidePopup(id, true);
        runner_->RunFor(0.05);
    };
    for (const std::string& id : popups)
        open(id);
    // The tutorial shows one feature's panel at a time: a power-up's and a normal one.
    auto* tutorial = root.GetComponentInChildren<TutorialPopUp>(true);
    ASSERT_NE(tutorial, nullptr);
    tutorial->setUpPowerUpTutorial(GameManager::PowerUpType::hint, 0);
    open(UIScreenController::tutorialPopUp);
    tutorial->setUpWordPotTutorial(0);
    open(UIScreenController::tutorialPopUp);
    const auto show = [&](std::string_view id, ScreenData data) {
        screens.Show(id, true, false, {}, std::move(data));
        runner_->RunFor(2.0);
        collect();
    };
    // The hourly puzzle's day card colours its amounts by the puzzles done and those to come.
    gm.StartHourlyPuzzle();
    show(UIScreenController::HourlyCompleteScreenId, ScreenData{true, 0, false, std::string(), 0});
    // The lists with rows in every state: the first pack done, so the second is under way and the rest
    // locked; the second pack's levels are one to play and the rest locked.
    const auto packs = gm.ProgressionPacks();
    ASSERT_GE(packs.size(), 3u);
    for (const Level& level : packs[0]->GetLevels())
        gm.GameProgression().OnBoardStateCompleted(Utilities::LevelIDToString(level.LevelID()));
    show(UIScreenController::CategoriesScreenId, {});
    show(UIScreenController::CategoryLevelsScreenId, ScreenData{packs[0]->PackID()});
    // The level to play shows its board in miniature once it has one.
    gm.StartLevel(packs[1]->GetLevels().front().LevelID(), false, -1);
    show(UIScreenController::CategoriesScreenId, {});
    show(UIScreenController::CategoryLevelsScreenId, ScreenData{packs[1]->PackID()});
    // The settings menu is no popup: it opens from the home screen's gear, the home screen awake under it.
    auto* menu = root.GetComponentInChildren<SettingsMenu>(true);
    ASSERT_NE(menu, nullptr);
    Object* home = menu->GetObject().Parent();
    ASSERT_NE(home, nullptr);
    const bool homeShown = home->ActiveSelf();
    home->SetActive(true);
    menu->GetObject().SetActive(true);
    menu->OnToggleSettings(true);
    runner_->RunFor(0.15);
    collect();
    menu->OnToggleSettings(true);
    home->SetActive(homeShown);
    // A slot listed as having no part that colours one has its part now: the list holds true reasons only.
    for (std::string_view name : Theme::ColorNames())
        EXPECT_EQ(found.contains(name), !NoPart().contains(name))
            << name << (NoPart().contains(name) ? " colours a part" : " colours nothing");
}

// A part drawn on a card in the card's own colour shows only its edges: a ghost panel, or a tile that does
// not stand out. Every popup is opened as the player meets it, and every plainly shown image on its card
// (faint washes and highlights aside) differs from the card's ground.
TEST_F(MainSceneTest, NoPartOfAPopupCardIsDrawnInTheCardsOwnColour) {
    UIScreenController& screens = *UIScreenController::Instance();
    // A player on the second day of the gifts, so the daily track shows days gone by and days to come.
    GameManager::Instance()->PlayerInfo().DailyRewardAddGivenRewards("coins", 25);
    std::vector<std::string> popups;
    for (const auto& popup : screens.popups)
        if (popup) popups.push_back(popup->id);
    int cards = 0;
    for (const std::string& id : popups) {
        screens.ShowPopup(id, true);
        runner_->RunFor(0.5);
        for (auto* card : screens.GetObject().Parent()->GetComponentsInChildren<PopUpThemeController>()) {
            const Platform::UIImage* ground = card->popUpBackground.Get();
            if (!ground) continue;
            ++cards;
            const glm::vec3 base(ground->color);
            // A button's parts stand on the button, not on the card.
            const auto onButton = [&](const Object& part) {
                for (const Object* o = &part; o && o != &card->GetObject(); o = o->Parent())
                    if (o->GetComponent<Platform::Button>()) return true;
                return false;
            };
            for (const auto* image : card->GetObject().GetComponentsInChildren<Platform::UIImage>()) {
                const float a = image->color.a;
                // A list's edge fades into the card in the card's own colour, on purpose.
                if (image == ground || a < 0.5f || !image->Enabled() || onButton(image->GetObject()) ||
                    image->Sprite() == "Sprites/Kit/gradient_down")
                    continue;
                // A part drawn over another opaque part (the bulb on its power-up square) shows against it.
                glm::vec3 under = base;
                bool found = false;
                const WorldRect rect = RectOf(image->GetObject());
                for (const Object* o = &image->GetObject(); !found && o != &card->GetObject();
                     o = o->Parent())
                    for (const auto& sibling : o->Parent()->Children()) {
                        if (sibling.get() == o) break;
                        const auto* below = sibling->GetComponent<Platform::UIImage>();
                        const WorldRect r = RectOf(*sibling);
                        if (below && below->Enabled() && below->color.a >= 0.5f && r.min.x <= rect.min.x &&
                            r.min.y <= rect.min.y && rect.max.x <= r.max.x && rect.max.y <= r.max.y) {
                            under = glm::vec3(below->color);
                            found = true;
                        }
                    }
                const glm::vec3 shown = a * glm::vec3(image->color) + (1.f - a) * under;
                const glm::vec3 gap = glm::abs(shown - under);
                EXPECT_GT(std::max({gap.x, gap.y, gap.z}), 0.03f) << id << ": " << image->GetObject().Path();
            }
        }
        screens.HidePopup(id, true);
        runner_->RunFor(0.05);
    }
    EXPECT_GE(cards, 10);
}

// The game screen, the store, the daily reward, the main screen and its settings menu, each checked in turn.
void VisitMainGameStoreGiftAndSettings(Platform::HeadlessRunner& runner,
                                       const std::function<void(const char*)>& check) {
    UIScreenController& screens = *UIScreenController::Instance();
    check("game");
    screens.ShowPopup(UIScreenController::storePopUp, false);
    runner.RunFor(1.5);
    check("store");
    screens.HidePopup(UIScreenController::storePopUp, true);
    screens.ShowPopup(UIScreenController::dailyRewardPopUp, false);
    runner.RunFor(1.0);
    check("daily reward");
    screens.HidePopup(UIScreenController::dailyRewardPopUp, true);
    GameManager::Instance()->PlayerInfo().setTutorialBoardCompleted(4);
    screens.Show(UIScreenController::MainScreenId);
    ASSERT_TRUE(runner.StepUntil(
        [&] {
            return screens.CurrentScreen() && screens.CurrentScreen()->id == "main" && !screens.IsAnimating();
        },
        600));
    runner.RunFor(1.0);
    // A gift or a rating the home screen offers by itself is not its picture.
    if (const Popup* popup = screens.CurrentPopUp()) screens.HidePopup(popup->id, true);
    runner.RunFor(0.5);
    check("main");
    Object& main = screens.CurrentScreen()->GetObject();
    Object* gear = main.Find("SettingsButton");
    ASSERT_NE(gear, nullptr);
    const auto corners = gear->WorldCorners();
    runner.Tap((corners[0] + corners[2]) / 2.f);
    runner.RunFor(1.3);
    auto* menu = main.GetComponentInChildren<SettingsMenu>(true);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->settingsMenuVisible);
    check("settings");
}

TEST_F(MainSceneTest, AThemeChangeRecoloursEveryPartThatShowedTheOldTheme) {
    auto& controller = *ThemeManagerController::Instance();
    const auto first = DistinctTheme(*controller.ActiveTheme(), "first", 0.125f);
    const auto second = DistinctTheme(*controller.ActiveTheme(), "second", 0.625f);
    controller.themes.push_back(first);
    controller.themes.push_back(second);
    controller.ChangeActiveThemeFromEditor("first");
    Object& root = *UIScreenController::Instance()->GetObject().Parent();
    const auto before = ShownFields(root, *first);
    ASSERT_FALSE(before.empty());
    controller.ChangeActiveThemeFromEditor("second");
    runner_->RunFor(0.1);
    for (const auto& [name, graphics] : before)
        for (Platform::Graphic* graphic : graphics)
            EXPECT_EQ(graphic->color, *second->ColorByName(name))
                << graphic->GetObject().Path() << " " << name;
    // The parts the looks coloured when the scene was built follow as well: ThemeChangeTest changes the
    // theme over every screen and popup.
    ThemeChecks::ExpectOnlyPicturesKeepTheirColours(root, *second, "game");
}

// A theme change reaches the board in play: each tile in the look it is in (one of them in the middle of a
// board-hint pulse, which then ends in the new colours), the theme's switches, the trace, and the answer
// slots empty, hinted and restored as found.
TEST_F(MainSceneTest, AThemeChangeRecoloursTheTilesTraceAndSlotsOfTheBoardInPlay) {
    auto& controller = *ThemeManagerController::Instance();
    const auto second = DistinctTheme(*controller.ActiveTheme(), "second", 0.625f);
    second->letterTileGlareEnabled = false;
    controller.themes.push_back(second);
    GameManager& gm = *GameManager::Instance();
    gm.PlayerInfo().setTutorialBoardCompleted(4);
    gm.StartLevel(gm.GetLevelInfoByGlobalLevelNumber(23)->LevelID(), false, -1);
    gm.OnReloadGameScreen();
    runner_->RunFor(1.5);
    LetterBoard& board = *LetterBoard::Instance();
    std::vector<LetterTile*> tiles;
    std::ranges::copy_if(board.LetterTiles(), std::back_inserter(tiles), [](LetterTile* t) { return t; });
    ASSERT_GE(tiles.size(), 3u);
    WordGrid& grid = *WordGrid::Instance();
    ASSERT_FALSE(grid.CurrentWords().empty());
    const auto& slots = *grid.SlotsOf(grid.CurrentWords()[0]);
    ASSERT_GE(slots.size(), 3u);
    WordLetterTile& hinted = *slots[0];
    WordLetterTile& restored = *slots[1];
    WordLetterTile& empty = *slots.back();
    ASSERT_TRUE(grid.DisplayHintAt(0, 0));
    grid.DisplayLetter(restored, false, true, 0.f);
    tiles[0]->SetSelected(true);
    tiles[1]->HintBoardAnimation({});
    runner_->RunFor(0.4);
    controller.ChangeActiveThemeFromEditor("second");
    runner_->RunFor(0.05);

    using F = glm::vec4 Theme::*;
    struct Look {
        F face, line, letter, glare;
    };
    const Look normal{&Theme::letterTileBackgroundNormalColor, &Theme::letterTileLineNormalColor,
                      &Theme::letterTileLetterNormalColor, &Theme::letterTileGlareNormalColor};
    const Look selected{&Theme::letterTileBackgroundSelectedColor, &Theme::letterTileLineSelectedColor,
                        &Theme::letterTileLetterSelectedColor, &Theme::letterTileGlareSelectedColor};
    const auto expectLook = [&](const LetterTile& tile, const Look& look, const char* what) {
        EXPECT_EQ(tile.backgroundImage->color, *second.*look.face) << what;
        EXPECT_EQ(tile.lineImage->color, *second.*look.line) << what;
        EXPECT_EQ(tile.letterText->color, *second.*look.letter) << what;
        EXPECT_EQ(tile.letterGlare->color, *second.*look.glare) << what;
        EXPECT_FALSE(tile.letterGlare->GetObject().ActiveSelf()) << what;
        EXPECT_TRUE(tile.lineImage->GetObject().ActiveSelf()) << what;
    };
    expectLook(*tiles[0], selected, "selected");
    expectLook(*tiles[2], normal, "at rest");
    struct Slot {
        const WordLetterTile& slot;
        F face, letter;
        const char* what;
    };
    for (const Slot& c :
         {Slot{empty, &Theme::wordTileBackgroundNormalColor, &Theme::wordTileLetterNormalColor, "empty"},
          Slot{hinted, &Theme::wordTileBackgroundHintColor, &Theme::wordTileLetterNormalColor, "hinted"},
          Slot{restored, &Theme::wordTileBackgroundNormalColor, &Theme::letterTileLetterNormalColor,
               "restored"}}) {
        EXPECT_EQ(c.slot.backgroundImage->color, *second.*c.face) << c.what;
        EXPECT_EQ(c.slot.LetterText()->color, *second.*c.letter) << c.what;
    }
    // The trace's pieces, shown or waiting in their pool.
    auto trace = board.lineContainer->GetComponentsInChildren<Platform::UIImage>(true);
    trace.push_back(board.lineSegmentTemplate.Get());
    for (const Platform::UIImage* piece : trace)
        EXPECT_EQ(piece->color, second->letterTileBackgroundSelectedColor) << piece->GetObject().Path();
    EXPECT_TRUE(tiles[1]->HintPulsing());
    runner_->RunFor(11.0);
    ASSERT_FALSE(tiles[1]->HintPulsing());
    expectLook(*tiles[1], normal, "after the pulse");
}

// The shipped assets with every colour of the theme turned to one loud magenta.
class LoudThemeTest : public MainSceneTest {
protected:
    std::filesystem::path Assets() override {
        const auto shipped = MainSceneTest::Assets();
        loud_ = std::filesystem::temp_directory_path() / ("zandrel-loud-" + std::to_string(::getpid()));
        std::filesystem::remove_all(loud_);
        std::filesystem::create_directories(loud_ / "Themes");
        for (const auto& entry : std::filesystem::directory_iterator(shipped))
            if (entry.path().filename() != "Themes")
                std::filesystem::create_directory_symlink(entry.path(), loud_ / entry.path().filename());
        for (const auto& entry : std::filesystem::directory_iterator(shipped / "Themes")) {
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            std::ofstream(loud_ / "Themes" / entry.path().filename())
                << std::regex_replace(text.str(), std::regex("\"#[0-9a-fA-F]{6,8}\""), "\"#ff00ff\"");
        }
        return loud_;
    }
    void TearDown() override {
        MainSceneTest::TearDown();
        std::filesystem::remove_all(loud_);
    }
    std::filesystem::path loud_;
};

TEST_F(LoudThemeTest, OnlyPicturesKeepTheirColoursOnTheMainGameStoreGiftAndSettingsPictures) {
    const Theme& loud = *ThemeManagerController::Instance()->ActiveTheme();
    VisitMainGameStoreGiftAndSettings(*runner_, [&](const char* where) {
        ThemeChecks::ExpectOnlyPicturesKeepTheirColours(*UIScreenController::Instance()->GetObject().Parent(),
                                                        loud, where);
    });
}

} // namespace
} // namespace Morvane::Zandrel
