/*
 * Keeps the hidden-coin pot on the board and its popup in step with the player's records, and
 * animates coins into or past the pot. Start subscribes to the game's and the ad button's events;
 * the handlers then redraw from Amount and Capacity, which read the records afresh at each call,
 * so no balance is cached here. An added-coins event redraws first, then flies in the coins that
 * fit and lets the lost ones fall after them. Collecting goes through the game's award call, and
 * the pot is drawn empty when its callback arrives.
 */
#include "economy/pots/BoardHiddenCoinPotButton.h"

#include "economy/pots/BoardHiddenCoinPotPopUpInAppButton.h"
#include "economy/store/EconomyCommon.h"
#include "economy/store/Store.h"
#include "economy/store/ui/StoreUi.h"
#include "game/GameManager.h"
#include "game/ScreenHost.h"
#include "game/SoundManager.h"
#include "game/Utilities.h"
#include "game/records/Player.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIText.h"
#include "puzzle/board/ObjectPool.h"
#include "services/ads/VideoAdsButton.h"

#include <algorithm>
#include <cmath>

namespace Morvane::Zandrel {

using Platform::Object;
using Platform::Tweens;

namespace {

// The three setters skip a handle that resolves to nothing, so a layout may leave any of these
// references unset.
void SetShown(const Platform::Handle<Object>& ref, bool shown) {
    if (Object* object = ref.Get()) object->SetActive(shown);
}
void SetText(const Platform::Handle<Platform::UIText>& ref, const std::string& text) {
    if (Platform::UIText* label = ref.Get()) label->SetText(text);
}
void SetBar(const Platform::Handle<Platform::Scrollbar>& ref, float max, float value, bool rounded) {
    if (Platform::Scrollbar* bar = ref.Get())
        Utilities::ScrollBarSetValuesAndAnimation(*bar, max, value, rounded, 0.f);
}
int CoinObjects(int coins, float duration) {
    return coins >= 10 ? static_cast<int>(std::ceil(duration)) * 10 : coins;
}

} // namespace

// The scale is read before any pulse can change it, because the pulse later returns the pot to
// this value.
void BoardHiddenCoinPotButton::Start() {
    if (Object* pot = hiddenCoinPotObject.Get()) hiddenCoinsButtonObjectOriginalScale = pot->localScale.x;
    GameManager* game = GameManager::Instance();
    // The granted capacity packs are stored as one string of SKUs separated by semicolons.
    const std::vector<std::string> granted =
        game && game->HasRecords() ? Economy::Split(game->PlayerInfo().HiddenCoinsPotCapacityIDs(), ';')
                                   : std::vector<std::string>{};
    std::size_t next = 0;
    if (Store* store = StoreUi::GameStore())
        for (const StorePack& pack : store->getActiveStoreItems()) {
            // Packs without extra capacity take no slot, so the buttons are filled in store order
            // by the capacity packs; those beyond the last button are left out. The flag given to
            // Init is true while the pack's SKU is not among the granted ones.
            if (!pack.hiddenCoinsCapacity) continue;
            if (next >= hiddenCoinPopupInAppButton.size()) break;
            if (auto* buy = hiddenCoinPopupInAppButton[next++].Get())
                buy->Init(pack.storeSKU, std::ranges::find(granted, pack.storeSKU) == granted.end());
        }
    // Must follow the Init loop, since the panel is judged by which buttons are active at that
    // moment.
    ShowInAppPanel();
    if (game) {
        // The handlers capture this, so these connections must not outlive the button.
        connections_.push_back(
            game->OnHiddenCoinAddedToPot.Connect([this](Object* parent, std::pair<int, int> info,
                                                        float duration, const std::function<void()>& done) {
                onHiddenCoinAddedToPot(parent, info, duration, done);
            }));
        connections_.push_back(game->OnHiddenCoinsCapacityPurchased.Connect(
            [this](const std::string& id) { onHiddenCoinsCapacityPurchased(id); }));
    }
    connections_.push_back(
        VideoAdsButton::OnHiddenCoinsPotCollected.Connect([this] { onHiddenCoinsPotCollected(); }));
}

int BoardHiddenCoinPotButton::Amount() const {
    GameManager* game = GameManager::Instance();
    return game && game->HasRecords() ? game->PlayerInfo().HiddenCoinsPotAmount() : 0;
}

int BoardHiddenCoinPotButton::Capacity() const {
    GameManager* game = GameManager::Instance();
    return game && game->HasRecords() ? game->GetHiddenCoinsPotCapacity() : 0;
}

// Shows the panel around the buy buttons while at least one of them is itself active, and hides it
// otherwise.
void BoardHiddenCoinPotButton::ShowInAppPanel() {
    bool any = false;
    for (const auto& buy : hiddenCoinPopupInAppButton)
        any = any || (buy && buy->GetObject().ActiveSelf());
    SetShown(hiddenCoinPopupInAppPanel, any);
}

void BoardHiddenCoinPotButton::ShowLooks(bool full) {
    SetShown(hiddenCoinPotPanelFull, full);
    SetShown(hiddenCoinPopupPotPanelFull, full);
    SetShown(hiddenCoinPotPanelEmpty, !full);
    SetShown(hiddenCoinPopupPotPanelEmpty, !full);
}

// Draws the balance on both the board and the popup. With 30 of 120 coins the bars get the value
// 30 with maximum 120, the slider 0.25 and the labels "30/120". The slider takes a fraction, hence
// the guard against dividing by a zero capacity.
void BoardHiddenCoinPotButton::ShowState() {
    const int a = Amount();
    const int c = Capacity();
    SetBar(hiddenCoinPotIconSlider, static_cast<float>(c), static_cast<float>(a), true);
    SetBar(hiddenCoinPopupPotIconSlider, static_cast<float>(c), static_cast<float>(a), true);
    if (Platform::Slider* slider = hiddenCoinPopupPotSlider.Get())
        Utilities::SliderSetValuesAndAnimation(
            *slider, c > 0 ? static_cast<float>(a) / static_cast<float>(c) : 0.f, 0.f);
    const std::string text = std::to_string(a) + "/" + std::to_string(c);
    SetText(hiddenCoinPotBalanceText, text);
    SetText(hiddenCoinPopupPotBalanceText, text);
}

void BoardHiddenCoinPotButton::setUp(bool active) {
    SetShown(hiddenCoinPotObject, active);
    if (!active) return;
    ShowLooks(Amount() >= Capacity());
    ShowState();
    SetShown(hiddenCoinPopupAdsButton, Amount() > 0);
}

// Expects the records to hold the new coins already. The look is switched one way, to full,
// because adding coins cannot make a full pot stop being full.
void BoardHiddenCoinPotButton::OnHiddenCoinsPotAddCoins() {
    if (Amount() >= Capacity()) ShowLooks(true);
    ShowState();
    SetShown(hiddenCoinPopupAdsButton, true);
}

// Draws zero outright instead of reading Amount, so the result does not depend on when the records
// are cleared. The capacity is still read for the label.
void BoardHiddenCoinPotButton::OnHiddenCoinsPotCollected() {
    ShowLooks(false);
    SetBar(hiddenCoinPotIconSlider, 0.f, 0.f, false);
    SetBar(hiddenCoinPopupPotIconSlider, 0.f, 0.f, false);
    if (Platform::Slider* slider = hiddenCoinPopupPotSlider.Get())
        Utilities::SliderSetValuesAndAnimation(*slider, 0.f, 0.f);
    const std::string text = "0/" + std::to_string(Capacity());
    SetText(hiddenCoinPotBalanceText, text);
    SetText(hiddenCoinPopupPotBalanceText, text);
    SetShown(hiddenCoinPopupAdsButton, false);
}

// Takes a coin from the shared pool and resets what an earlier flight left behind: parent,
// position and scale. It starts at scale 0 so that it stays unseen until its delayed grow tween
// begins. Returns null when no screen host is running or it has no pool.
Object* BoardHiddenCoinPotButton::Coin(Object& parent) const {
    ScreenHost* screens = ScreenHost::Running();
    ObjectPool* pool = screens ? screens->CoinPool() : nullptr;
    if (!pool) return nullptr;
    Object& coin = pool->GetObject();
    coin.SetParent(&parent, false);
    coin.SetLocalPosition({0.f, 0.f});
    coin.localScale = glm::vec2(0.f);
    coin.SetActive(true);
    return &coin;
}

// Returns how many coins were launched, from which the caller works out when the falling coins may
// start. Coin i starts at 0.1 * i seconds, grows for 0.25 s, leaves at 0.75 s after its start and
// lands at 1.5 s.
int BoardHiddenCoinPotButton::FlyIn(Object& parent, int added, float duration,
                                    const std::function<void()>& done) {
    Object* pot = hiddenCoinPotObject.Get();
    const int n = CoinObjects(added, duration);
    if (!pot) return 0;
    for (int i = 0; i < n; ++i) {
        Object* coin = Coin(parent);
        if (!coin) return i;
        const float at = 0.1f * static_cast<float>(i);
        Tweens::Scale(*coin, 1.f, 0.25f).SetDelay(at);
        // The tween ends later, so the callback holds a handle and looks the coin up again instead
        // of keeping a raw pointer.
        Platform::Handle<Object> handle(coin);
        Tweens::Move(*coin, pot->WorldPosition(), 0.75f).SetDelay(at + 0.75f).OnComplete([handle] {
            if (Object* c = handle.Get()) c->SetActive(false);
        });
        // The last coin's shrink begins as its move ends and carries the completion callback, so
        // done runs after the whole row has landed.
        if (i == n - 1)
            Tweens::Scale(*coin, 0.f, 0.01f).SetDelay(at + 1.5f).OnComplete([done] {
                if (done) done();
            });
    }
    return n;
}

std::vector<glm::vec2> BoardHiddenCoinPotButton::LostCoinPath(glm::vec2 pot) {
    // The path's steps are world units of a canvas a few units high; on this 1920-unit canvas each is 25
    // units, so a lost coin drops a button's height below the pot and slides off to the left instead of
    // seeming to go in.
    constexpr float unit = 25.f;
    // For a pot at (100, 500) the points are (100, 500), (100, 350) and (-650, 250).
    return {pot, {pot.x, pot.y - 6.f * unit}, {pot.x - 30.f * unit, pot.y - 10.f * unit}};
}

// Same timing per coin as FlyIn, shifted by baseDelay, but along the path that misses the pot.
void BoardHiddenCoinPotButton::FallAway(Object& parent, int lost, float duration, float baseDelay,
                                        const std::function<void()>& done) {
    Object* pot = hiddenCoinPotObject.Get();
    const int m = CoinObjects(lost, duration);
    if (!pot) return;
    const glm::vec2 p = pot->WorldPosition();
    for (int j = 0; j < m; ++j) {
        Object* coin = Coin(parent);
        if (!coin) return;
        const float at = baseDelay + 0.1f * static_cast<float>(j);
        Tweens::Scale(*coin, 1.f, 0.25f).SetDelay(at);
        Platform::Handle<Object> handle(coin);
        Tweens::Path(*coin, LostCoinPath(p), 0.75f)
            .SetDelay(at + 0.75f)
            .SetEase(Platform::Ease::InOutSine)
            .OnComplete([handle] {
                if (Object* c = handle.Get()) c->SetActive(false);
            });
        if (j == m - 1)
            Tweens::Scale(*coin, 0.f, 0.01f).SetDelay(at + 1.5f).OnComplete([done] {
                if (done) done();
            });
    }
}

void BoardHiddenCoinPotButton::onHiddenCoinAddedToPot(Object* parent, std::pair<int, int> coinsInformation,
                                                      float duration,
                                                      const std::function<void()>& onAnimationFinished) {
    const auto [added, lost] = coinsInformation;
    if (added >= 1) {
        OnHiddenCoinsPotAddCoins();
        if (Object* pot = hiddenCoinPotObject.Get()) {
            const float base = hiddenCoinsButtonObjectOriginalScale;
            // A new batch can arrive during a pulse; the old one is killed so that two sequences
            // do not fight over the scale. Both targets are built on the stored scale, not the
            // current one, so interrupted pulses do not add up.
            coinsAddedSequence.Kill();
            coinsAddedSequence = Platform::Sequence::Create(*this);
            coinsAddedSequence.Append(Tweens::Scale(*pot, base + 0.1f, 0.4f))
                .Append(Tweens::Scale(*pot, base, 0.4f))
                .SetLoops(3, Platform::LoopType::Yoyo)
                .SetEase(Platform::Ease::Linear);
        }
    }
    if (!parent) return;
    // The last coin of the whole flight reports its end, once.
    const int flown =
        added > 0 ? FlyIn(*parent, added, duration, lost > 0 ? std::function<void()>{} : onAnimationFinished)
                  : 0;
    // The time the last added coin lands: 5 coins give 0.1 * 4 + 1.5 = 1.9 s. With none flown the
    // lost coins start at once.
    const float base = flown > 0 ? 0.1f * static_cast<float>(flown - 1) + 1.5f : 0.f;
    if (lost > 0) FallAway(*parent, lost, duration, base, onAnimationFinished);

    // Past this point the pot is full or coins were lost, the two cases that call for the message
    // and sound.
    if (!(lost > 0 || Amount() == Capacity())) return;
    // The message appears at two points of the counter's cycle, at 0 with text 2 and at the
    // halfway value with text 1. The counter advances on the other passes too, and the sound does
    // not depend on it.
    const int r = modalFrequencyController % MODAL_FREQUECY;
    if (ScreenHost* screens = ScreenHost::Running(); (r == 0 || r == MODAL_FREQUECY / 2) && screens)
        screens->OpenModal(
            ScreenHost::topModal,
            StoreUi::Text(std::string("txt_board_message_hidden_coins_pot_full_") + (r == 0 ? "2" : "1")),
            5.f, false, ModalStyle::Positive, true, [] {
                if (ScreenHost* running = ScreenHost::Running())
                    running->OpenPopup(ScreenHost::hiddenCoinsPopUp, false);
            });
    if (SoundManager* sound = SoundManager::Instance()) sound->OnBoardHiddenCoinsPotFull();
    modalFrequencyController = (modalFrequencyController + 1) % MODAL_FREQUECY;
}

// Starts the award; the redraw waits for the game's callback. That may come after this button is
// gone, so it goes through a handle and not through this.
void BoardHiddenCoinPotButton::onHiddenCoinsPotCollected() {
    if (Amount() == 0) return;
    GameManager* game = GameManager::Instance();
    if (!game) return;
    Platform::Scrollbar* bar = hiddenCoinPopupPotIconSlider.Get();
    Platform::Handle<BoardHiddenCoinPotButton> self(this);
    game->OnAwardHiddenCoinPot(bar ? &bar->GetObject() : nullptr, 1.f, [self] {
        if (BoardHiddenCoinPotButton* pot = self.Get()) pot->OnHiddenCoinsPotCollected();
    });
}

// Re-initialises the matching button as granted, then judges the panel anew. The full setUp is
// needed because a larger capacity can turn a full pot into one with room: 100/100 becomes
// 100/200.
void BoardHiddenCoinPotButton::onHiddenCoinsCapacityPurchased(const std::string& productId) {
    for (const auto& ref : hiddenCoinPopupInAppButton)
        if (auto* buy = ref.Get(); buy && buy->hiddenCoinPopupInAppButtonID == productId)
            buy->Init(productId, false);
    ShowInAppPanel();
    setUp(true);
}

} // namespace Morvane::Zandrel
