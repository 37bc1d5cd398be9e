#include "popups/settings/SettingsMenuLanguageButton.h"

#include "platform/ui/UIImage.h"

namespace Morvane::Zandrel {

SettingsMenuLanguageButton::SettingsMenuLanguageButton(const SettingsMenuLanguageButton& other)
    : Platform::Cloneable<SettingsMenuLanguageButton>(other), flagIcon(other.flagIcon),
      language(other.language) {}

void SettingsMenuLanguageButton::RemapReferences(const Platform::CloneMap& map) {
    flagIcon = map.Map(flagIcon);
}

void SettingsMenuLanguageButton::OnTapOnButton() {
    if (!OnTapOnLanguageButton.Empty()) OnTapOnLanguageButton(*this);
}

std::string SettingsMenuLanguageButton::FlagSprite(const std::string& code) {
    return "Sprites/img_flag_" + code;
}

} // namespace Morvane::Zandrel
