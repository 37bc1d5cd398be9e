#pragma once

#include "game/GameManager.h"
#include "platform/core/Events.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/TapHold.h"
#include "puzzle/board/WordGrid.h"

#include <string>
#include <vector>

namespace Morvane::Platform {
class Object;
class ParticleSystem;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// One power-up of the game screen: its free uses, or its coin price (with the base price beside an offer
// price). A click asks the game manager for the power-up, which shows it and pays, or opens the store.
// It sparkles after 20 to 50 seconds without a power-up used or the traced word changing.
class BoardPowerUpButton : public Platform::Component {
public:
    GameManager::PowerUpType type = GameManager::PowerUpType::hint;
    Platform::Handle<Platform::Object> balanceTextContainer;
    Platform::Handle<Platform::UIText> balanceText;
    Platform::Handle<Platform::Object> priceTextContainer;
    Platform::Handle<Platform::UIText> priceText;
    Platform::Handle<Platform::Object> oldPriceTextContainer;
    Platform::Handle<Platform::UIText> oldPriceText;
    Platform::Handle<Platform::ParticleSystem> sparkles;

    // After every click that reached the game manager, on every button.
    static inline Platform::Event<> OnPowerUpUsed;

    float timer = 0;
    float timeToAnimation = 0;

    void setUp();
    // Bound to the button. A tap while the last use is still being revealed is dropped: the second tap of a
    // double tap on the last free use would otherwise be paid for at once.
    void OnClick();
    void resetTimer();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Free uses, base price and current price of the button's type.
    struct Prices {
        int free = 0;
        int base = 0;
        int current = 0;
    };
    Prices Read() const;

    std::vector<Platform::ScopedConnection> connections_;
    Platform::TapHold use_{WordGrid::RevealSeconds};
};

} // namespace Morvane::Zandrel
