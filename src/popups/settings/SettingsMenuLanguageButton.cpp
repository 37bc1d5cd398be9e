/*
 * Passes a tap on the Button beside it to one static event shared by every instance, with the
 * tapped button as the argument, so a listener subscribes once for all flags.
 */
#include "popups/settings/SettingsMenuLanguageButton.h"

#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"

namespace Morvane::Zandrel {

SettingsMenuLanguageButton::SettingsMenuLanguageButton(const SettingsMenuLanguageButton& other)
    : Platform::Cloneable<SettingsMenuLanguageButton>(other), flagIcon(other.flagIcon),
      language(other.language) {}

void SettingsMenuLanguageButton::RemapReferences(const Platform::CloneMap& map) {
    flagIcon = map.Map(flagIcon);
}

void SettingsMenuLanguageButton::Awake() {
    Platform::Button* button = GetObject().GetComponent<Platform::Button>();
    if (!button) return;
    // The listener holds a handle, not a raw pointer, so a tap that outlives this component finds
    // null and does nothing.
    Platform::Handle<SettingsMenuLanguageButton> self(this);
    button->onClick.AddListener([self] {
        if (SettingsMenuLanguageButton* b = self.Get()) b->OnTapOnButton();
    });
}

void SettingsMenuLanguageButton::OnTapOnButton() {
    if (!OnTapOnLanguageButton.Empty()) OnTapOnLanguageButton(*this);
}

std::string SettingsMenuLanguageButton::FlagSprite(const std::string& code) {
    return "Sprites/img_flag_" + code;
}

} // namespace Morvane::Zandrel
