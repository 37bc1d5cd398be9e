#include "economy/powerups/BoardPowerUpButton.h"

#include "economy/store/Store.h"
#include "economy/store/ui/StoreUi.h"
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

BoardPowerUpButton::Prices BoardPowerUpButton::Read() const {
    const GameManager& game = *GameManager::Instance();
    const Player& player = game.PlayerInfo();
    const Settings& settings = game.GameSettings();
    Prices prices;
    switch (type) {
    case GameManager::PowerUpType::hint:
        prices = {player.CurrentHints(), settings.hintPrice, settings.hintPrice};
        break;
    case GameManager::PowerUpType::hintBoard:
        prices = {player.CurrentHintsBoard(), settings.hintBoardPrice, settings.hintBoardPrice};
        break;
    case GameManager::PowerUpType::hintWord:
        prices = {player.CurrentHintsWord(), settings.hintWordPrice, settings.hintWordPrice};
        break;
    }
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
    if (!game || game->IsCurrentLevelMoney()) return;
    switch (type) {
    case GameManager::PowerUpType::hint:
        game->DisplayNextHint();
        break;
    case GameManager::PowerUpType::hintBoard:
        game->DisplayNextHintBoard();
        break;
    case GameManager::PowerUpType::hintWord:
        game->DisplayNextHintWord();
        break;
    }
    OnPowerUpUsed();
}

void BoardPowerUpButton::resetTimer() {
    timer = 0;
    // Both ends included: a float draw.
    timeToAnimation = Platform::Random::General().Range(20.f, 50.f);
}

void BoardPowerUpButton::OnEnable() {
    connections_.clear();
    if (GameManager* game = GameManager::Instance()) {
        for (Platform::Event<>* event :
             {&game->OnHintBalanceUsed, &game->OnHintBalanceAdded, &game->OnHintBoardBalanceUsed,
              &game->OnHintBoardBalanceAdded, &game->OnHintWordBalanceUsed, &game->OnHintWordBalanceAdded})
            connections_.push_back(event->Connect([this] { setUp(); }));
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
