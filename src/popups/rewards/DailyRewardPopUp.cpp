/*
 * Builds the grid of daily reward cards and passes the player's open, claim and double actions to
 * today's card. SetupDailyRewardPopUp has to run first: it draws today's reward, chooses
 * currentItem, resets the claim flags and connects the event of the doubling video. From then on
 * isClaimClicked lets through a single payout, by claim or by double. OnDisable ends the
 * connection, so a popup shown again needs a new set-up.
 */
#include "popups/rewards/DailyRewardPopUp.h"

#include "game/GameManager.h"
#include "game/Localization.h"
#include "game/records/Player.h"
#include "game/records/Settings.h"
#include "platform/core/Random.h"
#include "platform/scene/Object.h"
#include "platform/ui/UIText.h"
#include "popups/PopupReports.h"
#include "popups/rewards/DailyRewardPopUpItem.h"
#include "popups/rewards/RewardDraw.h"
#include "services/ads/VideoAdsButton.h"
#include "services/analytics/AnalyticsManager.h"

#include <utility>

namespace Morvane::Zandrel {

namespace {

GameManager* Game() {
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    return gm && gm->HasRecords() ? gm : nullptr;
}

std::string Text(std::string_view key) {
    return GameManager::LocalizedText(key);
}

// Replaces the first marker only; a text without the marker comes back unchanged.
std::string Replaced(std::string text, std::string_view marker, const std::string& by) {
    if (const auto at = text.find(marker); at != std::string::npos) text.replace(at, marker.size(), by);
    return text;
}

void ReportException(std::string_view place, std::string_view message) {
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitExceptionAnalytics("Exception", place, message);
}

// A past entry: its type and amount, or 25 coins when it does not read.
std::pair<std::string, int> PastReward(const std::string& entry) {
    // "coins_50" gives coins and 50, while "coins" alone or an amount that cannot be read gives 25
    // coins.
    const auto parts = RewardDraw::Split(entry, '_');
    if (parts.size() >= 2)
        if (const auto amount = RewardDraw::Amount(parts[1])) return {parts[0], *amount};
    return {"coins", 25};
}

} // namespace

// Draws anew on each call and keeps the result in rewardType. Without records the list is just
// "default", and a drawn "default" becomes 25 coins. Reading the first element relies on Draw
// returning at least one.
std::vector<std::string> DailyRewardPopUp::setupCurrentReward(bool special) {
    GameManager* gm = Game();
    const std::string list = gm ? (special ? gm->GameSettings().dailyRewardConfigSpecial
                                           : gm->GameSettings().dailyRewardConfigNormal)
                                : std::string("default");
    rewardType = RewardDraw::Draw(list, RewardDraw::PlayerPowerUpDone, Platform::Random::General());
    if (rewardType[0] == "default") rewardType = {"coins", "25"};
    return rewardType;
}

void DailyRewardPopUp::SetupDailyRewardPopUp() {
    GameManager* gm = Game();
    // Leaves before anything is changed, so the cards, flags and connection of an earlier set-up
    // stay as they were.
    if (!gm) return;
    Platform::Object* panel = panelRewards.Get();
    DailyRewardPopUpItem* templ = rewardItemTemplate.Get();
    if (!panel || !templ) return;
    // The old cards leave at the frame's end; hidden now, they take no place in the grid.
    for (const auto& child : panel->Children()) {
        // The template may itself be a child of the panel and has to survive, because every new
        // card is copied from it.
        if (child->DestroyPending() || child.get() == &templ->GetObject()) continue;
        child->SetActive(false);
        child->Destroy();
    }
    if (Platform::UIText* body = txtPopUpBody.Get())
        body->SetText(Replaced(Text("txt_daily_reward_info"), "%s", Text("txt_day_lower")));

    // The callback holds a handle rather than `this`, so an event that arrives after the popup is
    // gone finds nothing and does nothing.
    Platform::Handle<DailyRewardPopUp> self(this);
    doubleConnection_ = VideoAdsButton::OnDoubleDailyReward.Connect([self] {
        if (DailyRewardPopUp* popup = self.Get()) popup->OnDobuleReward();
    });
    if (Platform::Object* open = openPackButton.Get()) open->SetActive(true);
    if (Platform::Object* buttons = panelButtons.Get()) buttons->SetActive(false);
    doubled = false;
    isClaimClicked = false;
    // Cleared so that the check after the loop can tell whether this set-up found a card for
    // today.
    currentItem = nullptr;

    const std::vector<std::string> given = gm->PlayerInfo().DailyRewardGetGivenRewards();
    // The number of rewards already given fixes today: with 2 given, days 1 and 2 show past
    // rewards, day 3 is drawn now and later days stay blank.
    const int n = static_cast<int>(given.size());
    for (int day = 1; day <= GameManager::DAILY_REWARD_DAYS; ++day) {
        Platform::Object& copy = Platform::Object::Instantiate(templ->GetObject(), panel);
        copy.SetName("Day" + std::to_string(day));
        copy.SetActive(true);
        auto* card = copy.GetComponent<DailyRewardPopUpItem>();
        if (day <= n) {
            const auto [type, amount] = PastReward(given[static_cast<std::size_t>(day - 1)]);
            card->SetUp(day, true, type, amount);
        } else if (day == n + 1) {
            // The last day of each row draws from the special list: with 4 columns that would be
            // days 4, 8 and so on.
            const auto drawn = setupCurrentReward(day % GameManager::DAILY_REWARD_COLUMNS == 0);
            std::string type = "coins";
            int amount = 25;
            if (drawn.size() >= 2) {
                if (const auto read = RewardDraw::Amount(drawn[1])) {
                    type = drawn[0];
                    amount = *read;
                } else {
                    ReportException("DailyRewardPopUpSetup",
                                    "unreadable amount in \"" + drawn[0] + "_" + drawn[1] + "\"");
                    // Brings the stored reward in line with the 25 coins the card falls back to.
                    rewardType = {"coins", "25"};
                }
            }
            // Only coins are resized, the fallback 25 included; other types keep the drawn amount.
            if (type == "coins") amount = RewardDraw::SizedCoins("daily", amount);
            card->SetUp(day, false, type, amount);
            currentItem = card;
        } else {
            card->SetUp(day, false, "", 0);
        }
    }
    // Reached without a current card when every day has already been given, as no day then equals
    // n + 1.
    if (!currentItem) ChooseFallbackCurrentItem(n);
}

// Reports the case and still picks a card, so open and claim have something to act on: the last
// card if rewards were given, otherwise the first. With no cards at all currentItem stays null and
// the handlers skip it.
void DailyRewardPopUp::ChooseFallbackCurrentItem(int given) {
    const auto cards = Cards();
    if (given > 0 && !cards.empty()) {
        PopupDesign("Error", "DailyRewardNull", {std::to_string(given)});
        currentItem = cards.back();
        return;
    }
    PopupDesign("Error", "DailyRewardDefaultNull", {std::to_string(given)});
    if (!cards.empty()) currentItem = cards.front();
}

// Old cards waiting for destruction are still children of the panel, so they are filtered out
// along with hidden objects.
std::vector<DailyRewardPopUpItem*> DailyRewardPopUp::Cards() const {
    std::vector<DailyRewardPopUpItem*> cards;
    Platform::Object* panel = panelRewards.Get();
    if (!panel) return cards;
    for (const auto& child : panel->Children()) {
        if (child->DestroyPending() || !child->ActiveSelf()) continue;
        if (auto* card = child->GetComponent<DailyRewardPopUpItem>()) cards.push_back(card);
    }
    return cards;
}

void DailyRewardPopUp::OnOpenClicked() {
    if (Platform::Object* open = openPackButton.Get()) open->SetActive(false);
    if (Platform::Object* buttons = panelButtons.Get()) buttons->SetActive(true);
    if (DailyRewardPopUpItem* item = currentItem.Get()) item->OnOpenReward();
}

void DailyRewardPopUp::OnClaimClicked() {
    // Also drops a claim that follows a doubled reward, since OnDobuleReward sets the same flag.
    if (isClaimClicked) return;
    isClaimClicked = true;
    if (DailyRewardPopUpItem* item = currentItem.Get()) item->OnClaimClicked();
}

void DailyRewardPopUp::OnDobuleReward() {
    // A video that finishes after the plain claim changes nothing, because the reward has already
    // been claimed.
    if (isClaimClicked || doubled) return;
    doubled = true;
    // The doubled amount is claimed at once.
    isClaimClicked = true;
    if (DailyRewardPopUpItem* item = currentItem.Get()) item->OnDobuleReward();
}

void DailyRewardPopUp::OnDisable() {
    doubleConnection_.Disconnect();
}

} // namespace Morvane::Zandrel
