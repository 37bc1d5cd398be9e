/*
 * Shows either the free uses or the price of one power-up, passes clicks to the game manager, and
 * plays sparkles when the player is idle. While enabled, the button listens to the game manager's
 * power-up events to refresh its labels, and to word changes and clicks to restart the idle timer.
 * Update counts that timer and draws a new wait after each sparkle.
 */
#include "economy/powerups/BoardPowerUpButton.h"

#include "economy/store/Store.h"
#include "economy/store/ui/StoreUi.h"
#include "game/PowerUps.h"
#include "game/records/Player.h"
#include "game/records/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/scene/Object.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/UIText.h"
#include "puzzle/board/LetterBoard.h"

namespace Morvane::Zandrel {

namespace {
void SetShown(const Platform::Handle<Platform::Object>& ref, bool shown) {
    if (Platform::Object* object = ref.Get()) object->SetActive(shown);
}
void SetText(const Platform::Handle<Platform::UIText>& ref, int value) {
    if (Platform::UIText* text = ref.Get()) text->SetText(std::to_string(value));
}
} // namespace

// The game manager and its records must exist, as they are used here unchecked; setUp tests both
// before calling.
BoardPowerUpButton::Prices BoardPowerUpButton::Read() const {
    const GameManager& game = *GameManager::Instance();
    const Player& player = game.PlayerInfo();
    const Settings& settings = game.GameSettings();
    const PowerUp& powerUp = PowerUpOf(type);
    // The current price starts equal to the base price, so without a store no offer is shown.
    Prices prices{powerUp.Balance(player), settings.*powerUp.price, settings.*powerUp.price};
    if (const Store* store = StoreUi::GameStore()) prices.current = store->getPowerUpStorePriceByType(type);
    return prices;
}

void BoardPowerUpButton::setUp() {
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasRecords()) return;
    const Prices prices = Read();
    if (prices.free < 1) {
        SetShown(balanceTextContainer, false);
        SetShown(priceTextContainer, true);
        SetText(priceText, prices.current);
        // The old price appears only when the two differ: a base of 100 and a current price of 80
        // show both, while 100 and 100 show one.
        SetShown(oldPriceTextContainer, prices.current != prices.base);
        if (prices.current != prices.base) SetText(oldPriceText, prices.base);
    } else {
        SetShown(balanceTextContainer, true);
        SetText(balanceText, prices.free);
        SetShown(priceTextContainer, false);
        SetShown(oldPriceTextContainer, false);
    }
}

void BoardPowerUpButton::OnClick() {
    GameManager* game = GameManager::Instance();
    // Take() comes last, so a click rejected by the earlier tests does not reach the hold.
    if (!game || game->IsCurrentLevelMoney() || !use_.Take()) return;
    (game->*PowerUpOf(type).display)();
    // The event is shared by all buttons, so one click restarts the idle timer of every enabled
    // button.
    OnPowerUpUsed();
}

void BoardPowerUpButton::resetTimer() {
    timer = 0;
    // Both ends included: a float draw.
    timeToAnimation = Platform::Random::General().Range(20.f, 50.f);
}

void BoardPowerUpButton::OnEnable() {
    // Dropping the old connections first keeps a repeated enable from running each handler twice.
    connections_.clear();
    if (GameManager* game = GameManager::Instance()) {
        // Connects to the events of every power-up, not just this type; setUp reads the values
        // afresh, so extra calls do no harm.
        for (const PowerUp& powerUp : PowerUps())
            for (Platform::Event<> GameManager::*event : {powerUp.used, powerUp.added})
                connections_.push_back((game->*event).Connect([this] { setUp(); }));
    }
    connections_.push_back(
        LetterBoard::OnSelectedWordChanged.Connect([this](const std::u16string&) { resetTimer(); }));
    connections_.push_back(OnPowerUpUsed.Connect([this] { resetTimer(); }));
    resetTimer();
}

void BoardPowerUpButton::OnDisable() {
    connections_.clear();
}

void BoardPowerUpButton::Update() {
    timer += Platform::Clock::Instance().DeltaTime();
    if (timer <= timeToAnimation) return;
    if (Platform::ParticleSystem* fx = sparkles.Get()) {
        fx->GetObject().SetActive(true);
        fx->Play();
    }
    resetTimer();
}

} // namespace Morvane::Zandrel
