/*
 * Turns a watched rewarded ad into one game event chosen by the button's id. Enabling decides what
 * is visible, a tap connects a listener to the ads manager and asks for the ad, and the manager's
 * grant leads back into OnGiveReward. There the id is looked up in a fixed table that gives the
 * analytics action and the static event to raise. The flag rewardGiven ties the steps together: it
 * is cleared on enabling and blocks both taps and grants once set.
 */
#include "services/ads/VideoAdsButton.h"

#include "game/GameManager.h"
#include "game/Utilities.h"
#include "game/records/Player.h"
#include "game/records/Progression.h"
#include "platform/scene/Object.h"
#include "puzzle/board/LetterBoard.h"
#include "services/ads/MobileAdsManager.h"
#include "services/analytics/AnalyticsManager.h"

#include <map>
#include <string_view>

namespace Morvane::Zandrel {

namespace {

// The action is the text sent to analytics and need not equal the id: "potLevelComplete" reports
// "potLevelComp".
struct Reward {
    const char* action;
    Platform::Event<>* event;
};

// Built on the first call and kept for the run. The keys are views of string literals and the
// pointers lead to static events, so neither can go stale.
const std::map<std::string_view, Reward>& Rewards() {
    static const std::map<std::string_view, Reward> table{
        {VideoAdsButton::Pot, {"pot", &VideoAdsButton::OnDoublePot}},
        {VideoAdsButton::HiddenCoins, {"hiddencoins", &VideoAdsButton::OnHiddenCoinsPotCollected}},
        {VideoAdsButton::SolvePopup, {"solvePopup", &VideoAdsButton::OnSolve}},
        {VideoAdsButton::DailyReward, {"dailyReward", &VideoAdsButton::OnDoubleDailyReward}},
        {VideoAdsButton::HourlyDailyReward, {"hourlyDailyReward", &VideoAdsButton::OnHourlyDailyReward}},
        {VideoAdsButton::DoubleHourlyDailyReward,
         {"doubleHourlyDailyReward", &VideoAdsButton::OnDoubleHourlyDailyReward}},
        {VideoAdsButton::LevelCompleteReward,
         {"levelCompleteReward", &VideoAdsButton::OnDoubleRewardsLevelComplete}},
        {VideoAdsButton::PotLevelComplete, {"potLevelComp", &VideoAdsButton::OnDoublePotLevelComplete}},
        {VideoAdsButton::FreeHintPopup, {"freeHintPopup", &VideoAdsButton::OnFreeHint}},
        {VideoAdsButton::Hourly, {"hourly", &VideoAdsButton::OnDoubleHourly}},
    };
    return table;
}

void SetShown(const Platform::Handle<Platform::Object>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

// Gives null both without a manager and while it has no records, so one null test lets callers
// read the records.
GameManager* Game() {
    if (!GameManager::Exists()) return nullptr;
    GameManager* gm = GameManager::Instance();
    return gm && gm->HasRecords() ? gm : nullptr;
}

} // namespace

// The members not listed start at their defaults, so a clone of a button that has paid can pay
// again and does not share its grant listener.
VideoAdsButton::VideoAdsButton(const VideoAdsButton& other)
    : Platform::Cloneable<VideoAdsButton>(other), id(other.id), button(other.button),
      connectionMessage(other.connectionMessage) {}

// The copied handles still refer to the source's objects; they go through the map so that the
// clone switches its own.
void VideoAdsButton::RemapReferences(const Platform::CloneMap& map) {
    button = map.Map(button);
    connectionMessage = map.Map(connectionMessage);
}

// A missing board, manager or board state counts as hidden. A coin pot of 0 hides the button and 1
// shows it; for solvePopup one word hides it and two show it. Ids without a rule here are never
// hidden.
bool VideoAdsButton::HiddenById() const {
    if (id == Pot) {
        if (!LetterBoard::Exists()) return true;
        const LetterBoard* board = LetterBoard::Instance();
        return !board || board->PotWords().empty() || board->DobulePot();
    }
    if (id == HiddenCoins) {
        const GameManager* gm = Game();
        return !gm || gm->PlayerInfo().Data().hiddenCoinsPotAmount <= 0;
    }
    if (id == SolvePopup) {
        const GameManager* gm = Game();
        return !gm || !gm->ActiveBoardState() || gm->ActiveBoardState()->words.size() <= 1;
    }
    return false;
}

void VideoAdsButton::OnEnable() {
    rewardGiven = false;
    MobileAdsManager* ads = MobileAdsManager::Instance();
    if (ads && ads->RewardAdReady()) {
        SetShown(connectionMessage, false);
        // With an ad ready but nothing to reward, both objects stay hidden: the connection message
        // stands only for a missing ad.
        SetShown(button, !HiddenById());
    } else {
        SetShown(button, false);
        SetShown(connectionMessage, true);
    }
}

void VideoAdsButton::OnButtonClicked() {
    if (rewardGiven) return;
    MobileAdsManager* ads = MobileAdsManager::Instance();
    if (!ads) return;
    // The order matters: cleaning comes before Connect so that it cannot take the new listener,
    // and the listener is in place before the ad is requested.
    ads->RewardAdCleanRewardAdGrantedCallbacks();
    // The grant is raised at the frame's end with the listeners of its moment, so the button may be gone.
    Platform::Handle<VideoAdsButton> self(this);
    // The grant's reward id and amount are ignored; what the player gets depends on this button's
    // id alone.
    grantConnection_ = ads->OnRewardAdGranted.Connect([self](const std::string&, double) {
        if (VideoAdsButton* button = self.Get()) button->OnGiveReward();
    });
    ads->ShowRewardAd();
}

void VideoAdsButton::OnGiveReward() {
    grantConnection_.Disconnect();
    if (rewardGiven) return;
    // Set before any event is raised, so a listener that leads back here finds the reward already
    // paid.
    rewardGiven = true;
    SetShown(button, false);
    const auto it = Rewards().find(id);
    // An id outside the table still uses up the reward and hides the button, but sends no
    // analytics and raises neither event.
    if (it == Rewards().end()) return;
    if (AnalyticsManager::Exists()) {
        const GameManager* gm = Game();
        // The level is -1 when there are no records or the game manager is not initialized yet;
        // the event is sent all the same.
        const int level = gm && gm->Initialized() ? gm->GameProgression().CurrentLevelID() : -1;
        AnalyticsManager::Instance()->submitVideoAdDoubleEvent(it->second.action,
                                                               Utilities::LevelIDToString(level));
    }
    if (!it->second.event->Empty()) (*it->second.event)();
    onRewardGiven();
}

} // namespace Morvane::Zandrel
