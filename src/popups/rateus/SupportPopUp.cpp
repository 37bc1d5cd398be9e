#include "popups/rateus/SupportPopUp.h"

#include "game/GameManager.h"
#include "game/Localization.h"
#include "platform/scene/Object.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UIText.h"
#include "popups/PopupReports.h"
#include "popups/rateus/Outreach.h"

namespace Morvane::Zandrel {

namespace {

std::string TextOf(const Platform::Handle<Platform::InputField>& field) {
    const Platform::InputField* f = field.Get();
    return f ? f->Text() : std::string();
}

} // namespace

void SupportPopUp::SetStatus(const std::string& key) {
    Platform::UIText* status = statusText.Get();
    if (!status) return;
    status->GetObject().SetActive(!key.empty());
    if (key.empty()) return;
    const bool game = GameManager::Exists() && GameManager::Instance()->Initialized();
    status->SetText(game ? GameManager::Instance()->GameLocalization().getLocalizationEntry(key) : key);
}

void SupportPopUp::OnSendButtonClick() {
    if (sending_ || !send_.Take()) return;
    PopupDesign("SupportPopUp", "Send", {CurrentLevelIdText()});
    const std::string body = TextOf(supportInput);
    // A message too short to send goes nowhere, and the popup closes as for a sent one.
    if (!Outreach::Sendable(body)) {
        OnMailResult(true);
        return;
    }
    sending_ = true;
    if (Platform::Object* button = sendButton.Get()) button->SetActive(false);
    SetStatus("txt_ui_mail_sending");
    Platform::Handle<SupportPopUp> self(this);
    Outreach::SendMail(Outreach::ProductName() + " support", body, TextOf(emailInput), [self](bool accepted) {
        if (SupportPopUp* popup = self.Get()) popup->OnMailResult(accepted);
    });
}

void SupportPopUp::OnMailResult(bool accepted) {
    sending_ = false;
    if (Platform::Object* button = sendButton.Get()) button->SetActive(true);
    if (!accepted) {
        // The typed text stays, so the player can try again.
        SetStatus("txt_ui_mail_failed");
        return;
    }
    SetStatus("");
    if (Platform::InputField* field = supportInput.Get()) field->SetText("");
    if (Platform::InputField* field = emailInput.Get()) field->SetText("");
    // A result that comes after the player closed the form must not hide the popup showing now.
    if (isShowing) OnCloseClicked(false);
}

void SupportPopUp::OnCloseButtonClick() {
    PopupDesign("SupportPopUp", "Close", {CurrentLevelIdText()});
    SetStatus("");
    OnCloseClicked(false);
}

} // namespace Morvane::Zandrel
