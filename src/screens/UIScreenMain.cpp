/*
 * Fills in the home screen each time it is shown and keeps its texts current while it stays open.
 * OnBeforeShowing does the setup in a fixed order: the tutorial detour, the current level, the
 * play caption, the carats ring, then the buttons with at most one tutorial. OnAfterShowing
 * follows with the offer and cross-promotion checks, and Update rewrites the tournament countdown.
 * The current level id kept in the progression ties the parts together: SetCurrentLevel writes it,
 * the caption names it and the play button starts it, with -1 leading to the categories screen
 * instead. The drawing of the carats ring is here too.
 */
#include "screens/UIScreenMain.h"

#include "economy/rewards/MetaRewardsController.h"
#include "economy/store/Store.h"
#include "economy/store/ui/StoreUi.h"
#include "economy/tournament/TournamentController.h"
#include "game/GameManager.h"
#include "game/Localization.h"
#include "game/Utilities.h"
#include "game/records/Player.h"
#include "game/records/Progression.h"
#include "game/records/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/scene/Image.h"
#include "platform/scene/Object.h"
#include "platform/sdk/analytics/AnalyticsServices.h"
#include "platform/sdk/analytics/EngineAnalytics.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UIText.h"
#include "popups/TutorialPopUp.h"
#include "popups/rewards/RewardDue.h"
#include "puzzle/model/Level.h"
#include "screens/ProgressRing.h"
#include "screens/ScreenReports.h"
#include "screens/UIScreenController.h"
#include "screens/UIScreenTournament.h"
#include "services/ads/MobileAdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/crosspromo/CrossPromotionController.h"

#include <fmt/format.h>

namespace Morvane::Zandrel {

namespace {

// The manager may be returned before it has finished initializing, so code that needs loaded data
// also has to ask Initialized().
GameManager* Manager() {
    return GameManager::Exists() ? GameManager::Instance() : nullptr;
}
UIScreenController* Controller() {
    return UIScreenController::Exists() ? UIScreenController::Instance() : nullptr;
}
void SetShown(const Platform::Handle<Platform::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
// Pads values from 0 to 9 and leaves longer ones whole, so 100 stays "100". A negative value would
// get its zero before the sign, which is why the caller clamps first.
std::string TwoDigits(long long value) {
    return fmt::format("{}{}", value < 10 ? "0" : "", value);
}

} // namespace

// ProgressRing

void ProgressRing::SetProgress(int carats) {
    // The number shown is the argument, while the bar below reads the player's balance itself. The
    // two agree only as long as the caller passes that same balance.
    if (metaRewardBalance) metaRewardBalance->SetText(std::to_string(carats));
    GameManager* gm = Manager();
    MetaRewardsController* meta = gm ? gm->MetaRewardsInfo() : nullptr;
    if (!meta) {
        if (metaRewardObject) metaRewardObject->SetActive(false);
        return;
    }
    if (metaRewardObject) metaRewardObject->SetActive(true);
    const int prev = meta->getPreviousConditionAmountByMetaReward(nullptr);
    const int cond = meta->getConditionAmountByMetaReward(nullptr);
    if (metaRewardLabel) metaRewardLabel->SetText(std::to_string(cond));
    // The bar covers just the stretch between the previous reward's condition and the next one.
    // With prev 100, cond 250 and a balance of 160 it gets a maximum of 150 and a value of 60.
    if (metaRewardIconSlider)
        Utilities::ScrollBarSetValuesAndAnimation(*metaRewardIconSlider, static_cast<float>(cond - prev),
                                                  static_cast<float>(gm->PlayerInfo().CaratsBalance() - prev),
                                                  true, 0);
}

// UIScreenMain

std::string UIScreenMain::TournamentTimeText(std::chrono::seconds left) {
    // A finish time already passed is written as "00:00". Otherwise 3725 seconds gives "01:02:05"
    // and 125 seconds gives "02:05".
    if (left.count() < 0) left = std::chrono::seconds(0);
    const long long total = left.count();
    const long long hours = total / 3600;
    const std::string minutes = TwoDigits((total / 60) % 60);
    const std::string seconds = TwoDigits(total % 60);
    // The hours written are the total ones, but the form follows the hours of the day: a whole day and a
    // few minutes reads as minutes and seconds.
    if (hours % 24 >= 1) return fmt::format("{0}:{1}:{2}", TwoDigits(hours), minutes, seconds);
    return fmt::format("{0}:{1}", minutes, seconds);
}

void UIScreenMain::OnEnable() {
    // The callback captures this, so the connection must not outlive the enabled screen; OnDisable
    // drops it.
    languageChanged_ = GameManager::OnLanguageChanged.Connect([this] { UpdateButtonsText(); });
}

void UIScreenMain::OnDisable() {
    languageChanged_.Disconnect();
}

// A missing analytics manager or engine counts as 0 sessions, which RouteToTutorialBoard treats
// like a new player's first sessions.
long long UIScreenMain::AnalyticsSessionCount() {
    if (!AnalyticsManager::Exists()) return 0;
    auto& engine = AnalyticsManager::Instance()->Services().engine;
    return engine ? engine->SessionCount() : 0;
}

// Decides whether home is shown at all. On true the caller must stop at once, because a level has
// been started and the board's screen is queued; on false the normal setup goes on.
bool UIScreenMain::RouteToTutorialBoard() {
    GameManager* gm = Manager();
    if (!gm || gm->PlayerInfo().isTutorialBoardCompleted(4)) return false;
    const std::vector<std::string> values{std::to_string(AnalyticsSessionCount()),
                                          std::to_string(gm->GameProgression().numberOfBoardsComplete())};
    // A count of 2 still leads into the board, a count of 3 skips it.
    if (AnalyticsSessionCount() <= 2) {
        ScreenDesign("Error", "TutorialNoCompleted", values);
        gm->StartLevel(GameManager::INITIAL_LEVEL, false, -1);
        // This runs inside the controller's own show of "main": the board's screen follows once that
        // show has been taken, or the controller would make "main" current over it.
        Invoke("ShowTutorialBoard", 0, [] {
            if (UIScreenController* controller = Controller())
                controller->Show(UIScreenController::GameScreenId, true);
        });
        return true;
    }
    ScreenDesign("Error", "TutorialNoCompletedSkip", values);
    // Marking the board as completed makes later shows leave at the first test, so the skip is not
    // reported again each time home opens.
    gm->PlayerInfo().setTutorialBoardCompleted(4);
    return false;
}

// Brings the stored level id in line with the next level of the progression, replacing an unset
// (-1) or outdated one. It uses the manager unchecked, so it may be called only after
// OnBeforeShowing has tested it.
void UIScreenMain::SetCurrentLevel() {
    GameManager& gm = *Manager();
    Progression& progression = gm.GameProgression();
    const int next = progression.GetNextLevelInProgression(gm.PackAndLevels());
    if (progression.CurrentLevelID() == -1 || progression.CurrentLevelID() != next)
        progression.SetCurrentLevelID(next);
    if (!gm.GetLevelInfo(progression.CurrentLevelID()))
        progression.SetCurrentLevelID(progression.GetNextLevelInProgression(gm.PackAndLevels()));
}

// Names the current level on the play button, or shows the packs title when the id has no level.
// With resetWhenMissing the id also becomes -1, so that the button then opens the categories,
// matching its caption. The language change asks for that reset, the normal show does not.
void UIScreenMain::SetLevelCaption(bool resetWhenMissing) {
    GameManager& gm = *Manager();
    const Localization& texts = gm.GameLocalization();
    const Level* level = gm.GetLevelInfo(gm.GameProgression().CurrentLevelID());
    std::string caption;
    if (level) {
        caption = fmt::format("{0} {1}", texts.getLocalizationEntry("txt_level_title"),
                              level->LevelGlobalPosition());
    } else {
        caption = fmt::format("{0}", texts.getLocalizationEntry("txt_packs_title"));
        if (resetWhenMissing) gm.GameProgression().SetCurrentLevelID(-1);
    }
    if (levelBtnText) levelBtnText->SetText(caption);
}

void UIScreenMain::OnBeforeShowing(const ScreenData& data) {
    GameManager* gm = Manager();
    // Until the game data is loaded only the base class runs, since the steps below read the
    // progression and the player record.
    if (!gm || !gm->Initialized()) {
        UIScreen::OnBeforeShowing(data);
        return;
    }
    if (RouteToTutorialBoard()) return;
    UIScreen::OnBeforeShowing(data);
    // The level has to be settled before the caption, which reads the id this call may change.
    SetCurrentLevel();
    SetLevelCaption(false);
    if (ProgressRing* ring = progressRing.Get()) ring->SetProgress(gm->PlayerInfo().CaratsBalance());
    SetUpButtonsAndTutorials();
}

// These are the same two conditions under which SetUpButtonsAndTutorials opens a tutorial. Keep
// them in step, or OnAfterShowing would run its offer checks during a tutorial.
bool UIScreenMain::TutorialsPending() const {
    GameManager* gm = Manager();
    if (!gm) return false;
    const Player& player = gm->PlayerInfo();
    return !player.HourlyPuzzleTutorialCompleted() ||
           (TournamentExists() && !player.TournamentTutorialCompleted());
}

// Three cases in order of priority: the hourly tutorial, the tournament tutorial, the full set of
// buttons. Each tutorial case leaves only its own button visible and returns, so one show never
// opens both tutorials or adds the daily reward to one.
void UIScreenMain::SetUpButtonsAndTutorials() {
    GameManager& gm = *Manager();
    const Player& player = gm.PlayerInfo();
    UIScreenController* controller = Controller();
    if (!player.HourlyPuzzleTutorialCompleted()) {
        SetShown(socialButton, false);
        SetShown(tournamentButton, false);
        SetShown(hourlyButton, true);
        // The content is prepared before the popup is shown. The height passed is the banner's
        // when the screen was resized for it, otherwise 0.
        if (TutorialPopUp* tutorial = Tutorial()) tutorial->setUpHourlyTutorial(TutorialHeight());
        if (controller) controller->ShowPopup(UIScreenController::tutorialPopUp, true);
        return;
    }
    if (TournamentExists() && !player.TournamentTutorialCompleted()) {
        SetShown(socialButton, false);
        SetShown(hourlyButton, false);
        SetShown(tournamentButton, true);
        if (TutorialPopUp* tutorial = Tutorial()) tutorial->setUpTournamentTutorial(TutorialHeight());
        if (controller) controller->ShowPopup(UIScreenController::tutorialPopUp, true);
        return;
    }
    SetShown(hourlyButton, true);
    SetShown(tournamentButton, TournamentExists());
    SetShown(socialButton, CrossPromotionExists());
    // The daily reward is offered only when it is due and a rewarded video is ready; without a
    // video it waits for a later show of home.
    if (RewardDue::Daily(player, Platform::Clock::Instance().UtcNow()) && RewardAdReady() && controller)
        controller->ShowPopup(UIScreenController::dailyRewardPopUp, false);
}

void UIScreenMain::OnAfterShowing(const ScreenData& data) {
    UIScreen::OnAfterShowing(data);
    if (!Manager() || TutorialsPending()) return;
    CheckSingleItemOfferTriggers();
    if (CrossPromotionExists()) CheckForCrossPromotion();
}

void UIScreenMain::Update() {
    GameManager* gm = Manager();
    if (gm && TournamentExists()) UpdateTournamentTimer();
}

void UIScreenMain::UpdateButtonsText() {
    GameManager* gm = Manager();
    if (!gm || !gm->Initialized()) return;
    SetLevelCaption(true);
    // A countdown always contains a colon and is rewritten by Update anyway, so it is left alone.
    // A text without one is taken to be the collect label and is fetched again in the new
    // language.
    if (tournamentButton && tournamentButton->ActiveSelf() && tournamentTimerText &&
        tournamentTimerText->Text().find(':') == std::string::npos)
        tournamentTimerText->SetText(gm->GameLocalization().getLocalizationEntry("txt_collect_title"));
}

// Runs every frame with three outcomes: an empty text when no tournament is active, the collect
// label when it is over, otherwise the time left cut to whole seconds.
void UIScreenMain::UpdateTournamentTimer() {
    const TournamentController* tournament = UIScreenTournament::TournamentRecord();
    if (!tournament || !tournamentTimerText) return;
    if (!tournament->isTournamentActive()) {
        tournamentTimerText->SetText("");
        return;
    }
    if (tournament->isTournamentOver()) {
        // Written once; also when the game starts with the tournament already over and no time shown yet.
        const std::string collect = Manager()->GameLocalization().getLocalizationEntry("txt_collect_title");
        if (tournamentTimerText->Text() != collect) tournamentTimerText->SetText(collect);
        return;
    }
    const auto left = tournament->DateToFinish() - Platform::Clock::Instance().UtcNow();
    tournamentTimerText->SetText(TournamentTimeText(std::chrono::duration_cast<std::chrono::seconds>(left)));
}

void UIScreenMain::OnLevelButtonClicked() {
    GameManager* gm = Manager();
    UIScreenController* controller = Controller();
    // While a screen is on its way in the controller drops the show: starting the level anyway would
    // count a second board played on a double tap, or leave a started level behind home.
    if (!gm || !controller || controller->IsAnimating()) return;
    const int current = gm->GameProgression().CurrentLevelID();
    if (current != -1) {
        // The level is started before its screen is requested, so the game screen is asked for
        // with the chosen level already set.
        gm->StartLevel(current, false, -1);
        controller->Show(UIScreenController::GameScreenId);
    } else {
        controller->Show(UIScreenController::CategoriesScreenId);
    }
}

void UIScreenMain::OnTournamentButtonClicked() {
    if (UIScreenController* controller = Controller())
        controller->Show(UIScreenController::TournamentScreenId);
}

void UIScreenMain::OnMoreGamesButtonClicked() {
    if (CrossPromotionExists()) OpenCrossPromotion();
}

void UIScreenMain::OnInviteFriendsButtonClicked() {
    GameManager* gm = Manager();
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitAnalyticsEventAsString("Share", "MainMenu",
                                                                   {CurrentLevelIdText()});
    // The language value is appended as it is, so each supported language needs a share sprite
    // with exactly that ending.
    if (gm) WriteInvitationPicture("Sprites/Share/shareGame_" + gm->GameSettings().Language());
}

void UIScreenMain::OnBackClicked() {
    ++exitCount_;
    // The half second counts from the first press and is not extended by later ones, because a
    // pending reset is not scheduled again. Presses at 0 and 0.3 seconds quit; presses at 0 and
    // 0.6 leave the count at 1.
    if (!IsInvoking("OnResetExitCount")) Invoke("OnResetExitCount", 0.5f, [this] { exitCount_ = 0; });
    if (exitCount_ >= 2) Quit();
}

void UIScreenMain::Quit() {
    Platform::Device::Quit();
}

// The popup is searched only while the handle is empty, and the result is kept in it. It can still
// return null, so callers test it.
TutorialPopUp* UIScreenMain::Tutorial() {
    if (!tutorialPopUp && UIScreenController::Exists())
        if (Platform::Object* popup =
                UIScreenController::Instance()->GetPopUp(UIScreenController::tutorialPopUp))
            tutorialPopUp = popup->GetComponentInChildren<TutorialPopUp>(true);
    return tutorialPopUp.Get();
}

bool UIScreenMain::TournamentExists() const {
    return UIScreenTournament::TournamentRecord() != nullptr;
}

bool UIScreenMain::CrossPromotionExists() const {
    return CrossPromotionController::Info() != nullptr;
}
bool UIScreenMain::RewardAdReady() const {
    return MobileAdsManager::Exists() && MobileAdsManager::Instance()->RewardAdReady();
}
// A trigger the store cannot read ends only this look; the cross-promotion check still follows.
void UIScreenMain::CheckSingleItemOfferTriggers() {
    Store* store = StoreUi::GameStore();
    if (!store) return;
    try {
        store->checkSingleItemOfferTriggers();
    } catch (const std::exception& e) {
        ScreenException("MainScreenOfferTriggers", e.what());
    }
}
void UIScreenMain::CheckForCrossPromotion() {
    if (CrossPromotionController* crossPromotion = CrossPromotionController::Info())
        crossPromotion->CheckForCrossPromotion();
}
void UIScreenMain::OpenCrossPromotion() {
    if (CrossPromotionController* crossPromotion = CrossPromotionController::Info())
        crossPromotion->OnOpenButtonClicked();
}
// A missing sprite and a failed write are reported separately, and neither interrupts the screen.
// The file name does not depend on the language, so all languages share one path.
void UIScreenMain::WriteInvitationPicture(const std::string& sprite) {
    const auto picture = Platform::LoadSpriteImage(sprite);
    if (!picture) {
        ScreenDesign("Error", "InviteFriends", {"NoPicture"});
        return;
    }
    if (const auto written = Platform::SavePng(*picture, GameManager::SaveDataPath() / "Invitefriends.png");
        !written)
        ScreenException("InviteFriends", written.error);
}

} // namespace Morvane::Zandrel
