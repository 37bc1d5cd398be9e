#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Events.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <optional>
#include <vector>

namespace Morvane::Platform {
class Object;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// The sale panel beside the coin balance: counts down to the nearest offer's end and, when it passes,
// has the store re-evaluate its offers and announces the end (Store::OnOfferOver).
class IAPCoinsBalanceTimer : public Platform::Component {
public:
    Platform::Handle<Platform::Object> hardCurrencyBalanceSalePanel;
    Platform::Handle<Platform::UIText> hardCurrencyBalanceSaleTimer;
    std::optional<Platform::UtcTime> dateForTimer;
    bool isSale = false;

    void onOfferSetup();
    void onOfferOver();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Subscribe();
    void ShowPanel(bool shown);

    std::vector<Platform::ScopedConnection> connections_;
};

} // namespace Morvane::Zandrel
