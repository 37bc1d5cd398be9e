/*
 * Decides on each frame whether the hourly puzzle can be played, and shows its title, a countdown,
 * or a countdown with the offer to play early for a video. Refresh makes that choice from the
 * player's record and the clock, and a click follows the icon state it left behind. A missing part
 * or game is thrown as an exception that carries the name to report it under. The per-frame update
 * reports it and disables the component, so the report does not repeat each frame.
 */
#include "screens/MainHourlyPuzzleButton.h"

#include "game/GameManager.h"
#include "game/Localization.h"
#include "game/Utilities.h"
#include "game/records/Player.h"
#include "game/records/Progression.h"
#include "platform/core/Clock.h"
#include "platform/core/Text.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIText.h"
#include "puzzle/model/Pack.h"
#include "screens/ScreenReports.h"
#include "screens/UIScreenController.h"
#include "services/ads/MobileAdsManager.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Morvane::Zandrel {

namespace {

using namespace std::chrono_literals;

// The place a failure is reported under.
struct PartMissing : std::runtime_error {
    PartMissing(const char* place, const char* what) : std::runtime_error(what), place(place) {}
    // Only the pointer is kept, so it must name text that outlives the exception, as the literals
    // here do.
    const char* place;
};

GameManager& Manager() {
    if (!GameManager::Exists() || !GameManager::Instance()->Initialized())
        throw PartMissing("HourlyPuzzleBtnGameManager", "no game manager");
    return *GameManager::Instance();
}

std::string TwoDigits(long long value) {
    return fmt::format("{}{}", value < 10 ? "0" : "", value);
}

MobileAdsManager* Ads() {
    return MobileAdsManager::Instance();
}

int DayOfMonth(Platform::UtcTime t) {
    // Only the day number is given, without month or year. That is enough for a comparison after
    // the availability check, which leaves waits of 24 hours at most.
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(t)};
    return static_cast<int>(static_cast<unsigned>(date.day()));
}

// The wait is never longer than to the next UTC midnight; a longer one comes from a clock that was set
// back, and waiting it out would lock the puzzle for days.
constexpr auto LongestWait = 24h;

} // namespace

std::string MainHourlyPuzzleButton::CountdownText(std::chrono::seconds left) {
    // Negative time counts as zero. Hours appear only from one hour up and are not wrapped: 125
    // seconds read 02:05, 3725 read 01:02:05 and a full day reads 24:00:00.
    const long long total = std::max<long long>(0, left.count());
    const long long hours = total / 3600;
    const std::string minutes = TwoDigits((total / 60) % 60);
    const std::string seconds = TwoDigits(total % 60);
    if (hours >= 1) return fmt::format("{0}:{1}:{2}", TwoDigits(hours), minutes, seconds);
    return fmt::format("{0}:{1}", minutes, seconds);
}

void MainHourlyPuzzleButton::CheckParts() const {
    if (!timeText) throw PartMissing("HourlyPuzzleBtnTimeText", "no time text");
    if (!button) throw PartMissing("HourlyPuzzleBtnButton", "no button");
}

std::string MainHourlyPuzzleButton::Title() const {
    GameManager& gm = Manager();
    const Localization& texts = gm.GameLocalization();
    const int index = gm.PlayerInfo().ActiveHourlyPuzzleIndex();
    // A new record's index is -1: it reads as the day's first puzzle.
    if (index <= 0) return texts.getLocalizationEntry("txt_puzzle_title");
    const Pack* pack = gm.GetPackInfo(GameManager::HOURLY_PACK_ID);
    const int count = pack ? static_cast<int>(pack->GetLevels().size()) : 0;
    // The index counts from 0 and the title from 1, capped at the pack's size: in a pack of 5,
    // index 2 gives 3/5 and index 7 gives 5/5.
    const std::string title =
        Platform::Text::ReplaceFirst(texts.getLocalizationEntry("txt_hourly_title"), "%s",
                                     std::to_string(std::min(index + 1, std::max(count, 1))));
    return title + "/" + std::to_string(count);
}

bool MainHourlyPuzzleButton::PuzzleAvailable() const {
    const auto now = Platform::Clock::Instance().UtcNow();
    const auto next = Manager().PlayerInfo().NextHourlyPuzzleAt();
    // A wait of 20 hours holds, and so does one of exactly 24; at 30 hours the puzzle opens at
    // once.
    return now >= next || next - now > LongestWait;
}

bool MainHourlyPuzzleButton::EarlyPlayOffered() const {
    MobileAdsManager* ads = Ads();
    const Player& player = Manager().PlayerInfo();
    // An opening time on the next UTC date gets no offer: at 14:00, a puzzle due at 18:00 can be
    // had early, one due at midnight cannot.
    return ads && ads->RewardAdReady() &&
           DayOfMonth(player.NextHourlyPuzzleAt()) == DayOfMonth(Platform::Clock::Instance().UtcNow()) &&
           player.VideoAdsHourlySkipShownToday() < MaxEarlyPlaysPerRun;
}

void MainHourlyPuzzleButton::Refresh() {
    // The text and the button are used below without a test, so this check must come first; the
    // icon is optional.
    CheckParts();
    const std::string title = Title();
    if (PuzzleAvailable()) {
        if (adsIcon) adsIcon->SetActive(false);
        button->SetInteractable(true);
        timeText->SetText(title);
        return;
    }
    const bool early = EarlyPlayOffered();
    if (adsIcon) adsIcon->SetActive(early);
    button->SetInteractable(early);
    // The clock is read again here, so the rest can have dropped just below zero since the check
    // above; CountdownText takes that as 00:00. Fractions are cut, so 59.9 seconds show 00:59.
    const auto left = Manager().PlayerInfo().NextHourlyPuzzleAt() - Platform::Clock::Instance().UtcNow();
    timeText->SetText(CountdownText(std::chrono::duration_cast<std::chrono::seconds>(left)));
}

void MainHourlyPuzzleButton::Start() {
    if (!button) button = Platform::Handle<Platform::Button>(GetObject().GetComponent<Platform::Button>());
    try {
        if (adsIcon) adsIcon->SetActive(false);
        CheckParts();
        timeText->SetText(Title());
    } catch (const PartMissing& e) {
        // A missing part is reported twice, under its own place and under the button's general
        // name.
        ScreenException(e.place, e.what());
        ScreenException("HourlyPuzzleBtn", e.what());
    } catch (const std::exception& e) {
        ScreenException("HourlyPuzzleBtn", e.what());
    }
    try {
        Refresh();
    } catch (const std::exception&) {
        // Reported above; the per-frame refresh reports and stops on its own.
    }
}

void MainHourlyPuzzleButton::OnEnable() {
    languageChanged_ = GameManager::OnLanguageChanged.Connect([this] { OnUpdateButtonText(); });
    try {
        Refresh();
    } catch (const std::exception&) {
        // The first frame reports it.
    }
}

void MainHourlyPuzzleButton::OnDisable() {
    languageChanged_.Disconnect();
}

void MainHourlyPuzzleButton::Update() {
    try {
        Refresh();
    } catch (const PartMissing& e) {
        ScreenException(e.place, e.what());
        SetEnabled(false);
    } catch (const std::exception& e) {
        ScreenException("HourlyPuzzleBtn", e.what());
        SetEnabled(false);
    }
}

void MainHourlyPuzzleButton::OnUpdateButtonText() {
    try {
        // A running countdown has no words to translate, so only the title is rewritten.
        if (timeText && PuzzleAvailable()) timeText->SetText(Title());
    } catch (const std::exception& e) {
        ScreenException("HourlyPuzzleBtnLocalization", e.what());
    }
}

void MainHourlyPuzzleButton::OnHourlyPuzzleButtonClicked() {
    if (!GameManager::Exists() || !GameManager::Instance()->Initialized()) return;
    if (adsIcon && adsIcon->ActiveSelf()) {
        MobileAdsManager* ads = Ads();
        if (!ads) return;
        ads->RewardAdCleanRewardAdGrantedCallbacks();
        adGranted_ = ads->OnRewardAdGranted.Connect([this](const std::string&, double) { OnWatchedAd(); });
        ads->ShowRewardAd();
        // Counted when asked for, watched to the end or not; a new run starts again at 0.
        Player& player = Manager().PlayerInfo();
        player.SetVideoAdsHourlySkipShownToday(player.VideoAdsHourlySkipShownToday() + 1);
        ScreenVideoEvent("hourlySkip",
                         Utilities::LevelIDToString(Manager().GameProgression().CurrentLevelID()));
        return;
    }
    if (PuzzleAvailable()) PlayPuzzle();
}

void MainHourlyPuzzleButton::OnWatchedAd() {
    // The reward passes over the wait, so availability is not tested again. Disconnecting first
    // keeps one request to one puzzle.
    adGranted_.Disconnect();
    PlayPuzzle();
}

void MainHourlyPuzzleButton::PlayPuzzle() {
    Manager().StartHourlyPuzzle();
    if (!UIScreenController::Exists()) return;
    UIScreenController& controller = *UIScreenController::Instance();
    controller.HidePopup(UIScreenController::tutorialPopUp, true);
    controller.Show(UIScreenController::GameScreenId);
}

} // namespace Morvane::Zandrel
