#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Morvane::Platform {
class InputField;
}

namespace Morvane::Zandrel {

// Popup "rate": asks whether the player enjoys the game, then invites a store rating (now or later) or
// offers to send feedback. Each answer records its choice and reports it; the look moves between the
// question panels and closes the popup.
class RateUsPopUp : public Platform::Component {
public:
    Platform::Handle<Platform::InputField> feedbackInput;
    Platform::Handle<Platform::InputField> emailInput;

    void OnFancyRateYesClick();
    void OnFancyRateNoClick();
    void OnRateNowClick();
    void OnRateLaterClick();
    void OnFeedbackYesClick();
    void OnFeedbackNoClick();
};

} // namespace Morvane::Zandrel
