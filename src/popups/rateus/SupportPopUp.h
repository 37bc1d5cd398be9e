#pragma once

#include "platform/scene/Handle.h"
#include "platform/ui/TapHold.h"
#include "popups/Popup.h"

#include <string>

namespace Morvane::Platform {
class InputField;
class Object;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// Popup "support": the player's message and address, sent as a support mail. The popup closes once the
// mail relay has taken the mail; when it cannot be sent the popup stays open with the text and says so.
class SupportPopUp : public Popup {
public:
    Platform::Handle<Platform::InputField> supportInput;
    Platform::Handle<Platform::InputField> emailInput;
    // Set in the scene: the line that says a mail is on its way or could not be sent, and the send button.
    Platform::Handle<Platform::UIText> statusText;
    Platform::Handle<Platform::Object> sendButton;

    // A tap while a mail is on its way, or within a double tap's span of the last send, is dropped: a send
    // that fails at once shows the button again before the second tap of a double tap.
    void OnSendButtonClick();
    void OnCloseButtonClick();

    bool Sending() const { return sending_; }

private:
    // The mail client answers on the main thread: true once the relay has accepted the mail.
    void OnMailResult(bool accepted);
    void SetStatus(const std::string& key);

    bool sending_ = false;
    Platform::TapHold send_{Platform::TapHold::DoubleTapSeconds};
};

} // namespace Morvane::Zandrel
