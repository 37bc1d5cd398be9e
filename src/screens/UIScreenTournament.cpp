/*
 * Shows the tournament's header and standings and switches between the running and the finished
 * view as the tournament changes. OnBeforeShowing sets the header and empties the list, then
 * OnAfterShowing fills the list from pooled rows and lets Update start working. Update writes the
 * time left and repeats those steps when the tournament ends or its data is no longer up to date.
 * Claiming marks the reward as taken, plays the award and then continues into the same path as the
 * start button. Rows must go back to the pool before each refill, or the old ones would remain
 * beside the new.
 */
#include "screens/UIScreenTournament.h"

#include "economy/tournament/TournamentController.h"
#include "game/GameManager.h"
#include "game/Localization.h"
#include "game/records/Progression.h"
#include "platform/core/Clock.h"
#include "platform/scene/Object.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "puzzle/board/ObjectPool.h"
#include "screens/TournamentListItem.h"
#include "screens/UIScreenController.h"

#include <algorithm>
#include <fmt/format.h>

namespace Morvane::Zandrel {

namespace {

// Null also while the manager is still initializing, so the code here needs no separate test for
// loaded data.
GameManager* Manager() {
    return GameManager::Exists() && GameManager::Instance()->Initialized() ? GameManager::Instance()
                                                                           : nullptr;
}
UIScreenController* Controller() {
    return UIScreenController::Exists() ? UIScreenController::Instance() : nullptr;
}
void SetShown(const Platform::Handle<Platform::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
void SetText(const Platform::Handle<Platform::UIText>& text, std::string_view value) {
    if (text) text->SetText(value);
}
std::string TwoDigits(long long value) {
    return fmt::format("{}{}", value < 10 ? "0" : "", value);
}
std::string Text(std::string_view key) {
    return GameManager::LocalizedText(key);
}
// The player's index in the standings, or none.
std::optional<std::size_t> PlayerIndex(const Tournament::Leaderboard& standings, const std::string& name) {
    const auto it = std::ranges::find(standings, name, &Tournament::TournamentPlayer::name);
    if (it == standings.end()) return std::nullopt;
    return static_cast<std::size_t>(it - standings.begin());
}

} // namespace

// Constructor and destructor are defined here because the header only forward-declares ObjectPool,
// and the unique_ptr needs the complete type to delete it.
UIScreenTournament::UIScreenTournament() = default;
UIScreenTournament::~UIScreenTournament() = default;

TournamentController* UIScreenTournament::TournamentRecord() {
    GameManager* gm = Manager();
    return gm ? gm->TournamentInfo() : nullptr;
}

std::string UIScreenTournament::TimeLeftText(std::chrono::seconds left) {
    // Unlike the countdown on the home screen, the hours are always written: 90061 seconds gives
    // "25:01:01" and 59 seconds gives "00:00:59".
    const long long total = std::max<long long>(0, left.count());
    return fmt::format("{0}:{1}:{2}", TwoDigits(total / 3600), TwoDigits((total / 60) % 60),
                       TwoDigits(total % 60));
}

// Positions count from 1. A missing prize table and a place without an entry both give 0, which
// the header treats as no prize.
int UIScreenTournament::PrizeOf(const TournamentController& tournament, int position) {
    const auto* prizes = tournament.GetRewards();
    if (!prizes) return 0;
    const auto it = prizes->find(position);
    return it == prizes->end() ? 0 : it->second;
}

// Creates the pool on the first call at which the tournament, the template and the container all
// exist, then keeps it. Initialize may come too early for that, so OnAfterShowing asks again and
// callers must accept null.
ObjectPool* UIScreenTournament::Pool() {
    // Tournaments switched off: no rows are ever made.
    if (!tournamentItemObjectPool_ && TournamentRecord() && tournamentItemTemplate && tournamentListContainer)
        tournamentItemObjectPool_ =
            std::make_unique<ObjectPool>(tournamentItemTemplate->GetObject(), 10, *tournamentListContainer);
    return tournamentItemObjectPool_.get();
}

void UIScreenTournament::Initialize() {
    UIScreen::Initialize();
    updateCheck_ = false;
    Pool();
}

void UIScreenTournament::ReturnRows() {
    if (tournamentItemObjectPool_) tournamentItemObjectPool_->ReturnAllObjectsToPool();
}

bool UIScreenTournament::OverHeaderShown() const {
    return tournamentOverObject && tournamentOverObject->ActiveSelf();
}

void UIScreenTournament::OnBeforeShowing(const ScreenData& data) {
    UIScreen::OnBeforeShowing(data);
    SetupHeader();
    ReturnRows();
}

void UIScreenTournament::OnAfterShowing(const ScreenData& data) {
    UIScreen::OnAfterShowing(data);
    // Set before the early return below, so the countdown runs even when no rows can be made.
    updateCheck_ = true;
    TournamentController* tournament = TournamentRecord();
    ObjectPool* pool = Pool();
    if (!tournament || !pool) return;
    const Tournament::Leaderboard standings = tournament->GetTournamentLeaderboard();
    const int animated = std::max(0, maxItemsToAnimate);
    for (std::size_t i = 0; i < standings.size(); ++i) {
        Platform::Object& row = pool->GetObject();
        // Pooled rows can come back in a different order, so each is moved to the end of the
        // container to make the list follow the standings.
        row.SetAsLastSibling();
        const int index = static_cast<int>(i);
        // With the default 10 and 0.2, the row at index 3 starts after 0.6 seconds. Rows from
        // index 10 on are not animated and all get the capped delay of 2 seconds.
        if (auto* item = row.GetComponent<TournamentListItem>())
            item->Setup(standings[i].name == tournament->PlayerName(), index + 1, standings[i],
                        PrizeOf(*tournament, index + 1),
                        startAnimationDelay * static_cast<float>(std::min(index, animated)),
                        index < animated);
    }
}

void UIScreenTournament::OnBeforeHidding() {
    UIScreen::OnBeforeHidding();
    updateCheck_ = false;
}

void UIScreenTournament::OnBackClicked() {
    if (UIScreenController* controller = Controller()) controller->Show(UIScreenController::MainScreenId);
}

void UIScreenTournament::OnBackToNormalLevelsClicked() {
    GameManager* gm = Manager();
    UIScreenController* controller = Controller();
    if (!gm || !controller) return;
    const int current = gm->GameProgression().CurrentLevelID();
    // With no current level there is nothing to start, so the player goes home, where the next
    // level is chosen.
    if (current == -1) {
        controller->Show(UIScreenController::MainScreenId);
        return;
    }
    gm->StartLevel(current, false, -1);
    controller->Show(UIScreenController::GameScreenId);
}

void UIScreenTournament::OnClaimClicked() {
    TournamentController* tournament = TournamentRecord();
    GameManager* gm = Manager();
    if (!tournament || !gm || tournament->RewardClaimed()) return;
    // Marked before the award begins, so a second tap during the animation stops at the test above
    // and pays nothing more.
    tournament->SetRewardClaimed(true);
    Platform::Object* origin = tournamentRewardIcon ? &tournamentRewardIcon->GetObject() : &GetObject();
    // The award finishes later, when the screen may be gone. The handle then yields null and the
    // callback does nothing, where a plain this would dangle.
    Platform::Handle<UIScreenTournament> self(this);
    gm->OnAwardTournament(origin, "coins", rewardToGive_, 1.f, [self] {
        if (auto* s = self.Get()) s->OnStartClicked();
    });
}

// Reached from the start button and from the end of a claim. The claimed flag is set before
// SetupHeader, whose request for the standings can start a new tournament. The list is then filled
// by calling OnAfterShowing directly, as no screen change takes place.
void UIScreenTournament::OnStartClicked() {
    ReturnRows();
    if (TournamentController* tournament = TournamentRecord()) tournament->SetRewardClaimed(true);
    SetupHeader();
    OnAfterShowing({});
}

void UIScreenTournament::SetupHeader() {
    TournamentController* tournament = TournamentRecord();
    if (!tournament) return;
    // The standings first: they start a tournament when none runs.
    const Tournament::Leaderboard standings = tournament->GetTournamentLeaderboard();
    if (tournament->isTournamentOver()) {
        SetShown(tournamentOverObject, true);
        SetShown(tournamentStillRunningObject, false);
        SetupOverHeader(standings, *tournament);
        return;
    }
    SetShown(tournamentStillRunningObject, true);
    SetShown(tournamentOverObject, false);
    // If the player is not in the standings, the place keeps its previous text.
    if (const auto index = PlayerIndex(standings, tournament->PlayerName()))
        SetText(tournamentStillRunningPositionField, std::to_string(*index + 1));
    WriteTimeLeft(*tournament);
}

// Fills in the final result and stores the prize that OnClaimClicked will pay. When the player is
// not in the standings it returns early, leaving the texts, the buttons and the stored prize as
// they were.
void UIScreenTournament::SetupOverHeader(const Tournament::Leaderboard& standings,
                                         TournamentController& tournament) {
    const auto index = PlayerIndex(standings, tournament.PlayerName());
    if (!index) return;
    const int position = static_cast<int>(*index) + 1;
    rewardToGive_ = PrizeOf(tournament, position);
    SetText(tournamentPositionsField, std::to_string(position));
    SetText(tournamentProgressField, std::to_string(standings[*index].score));
    if (rewardToGive_ > 0) {
        SetText(tournamentOverRewardMessageField, Text("txt_tournament_you_won_title"));
        SetText(tournamentRewardField, "x" + std::to_string(rewardToGive_));
        if (tournamentRewardIcon) tournamentRewardIcon->SetSprite(TournamentListItem::PrizeSprite(position));
        // Exactly one of the two buttons is shown: claim until the reward is taken, start
        // afterwards.
        SetShown(tournamentOverClaimButtonObject, !tournament.RewardClaimed());
        SetShown(tournamentOverStartButtonObject, tournament.RewardClaimed());
        return;
    }
    SetText(tournamentOverRewardMessageField, Text("txt_tournament_almost_title"));
    // Without a prize of their own, the player sees what first place earns. rewardToGive_ stays 0
    // and only the start button is offered.
    SetText(tournamentRewardField, "x" + std::to_string(PrizeOf(tournament, 1)));
    if (tournamentRewardIcon) tournamentRewardIcon->SetSprite("Sprites/img_coins_many_5");
    SetShown(tournamentOverClaimButtonObject, false);
    SetShown(tournamentOverStartButtonObject, true);
}

void UIScreenTournament::WriteTimeLeft(const TournamentController& tournament) {
    const auto left = tournament.DateToFinish() - Platform::Clock::Instance().UtcNow();
    SetText(tournamentTimeRemainingField,
            TimeLeftText(std::chrono::duration_cast<std::chrono::seconds>(left)));
}

void UIScreenTournament::Update() {
    // The flag limits the work to the time between OnAfterShowing and OnBeforeHidding, so the
    // header and rows are not rebuilt during a transition.
    if (!updateCheck_ || !GetObject().ActiveInHierarchy()) return;
    TournamentController* tournament = TournamentRecord();
    if (!tournament) return;
    if (tournament->isTournamentOver()) {
        // A visible over header means the switch has already been made; without this test the rows
        // would be rebuilt every frame.
        if (OverHeaderShown()) return;
        SetupHeader();
        ReturnRows();
        OnAfterShowing({});
        return;
    }
    if (OverHeaderShown()) {
        SetShown(tournamentOverObject, false);
        SetShown(tournamentStillRunningObject, true);
    }
    WriteTimeLeft(*tournament);
    // Stale data is handled like a fresh show. The order matters: the first call returns the old
    // rows, the second takes new ones.
    if (!tournament->isTournamentUpdated()) {
        OnBeforeShowing({});
        OnAfterShowing({});
    }
}

} // namespace Morvane::Zandrel
