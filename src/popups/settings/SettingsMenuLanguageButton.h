#pragma once

#include "platform/core/Events.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>

namespace Morvane::Platform {
class UIImage;
}

namespace Morvane::Zandrel {

// A flag button of the settings menu's language panel.
class SettingsMenuLanguageButton : public Platform::Cloneable<SettingsMenuLanguageButton> {
public:
    Platform::Handle<Platform::UIImage> flagIcon;
    std::string language;

    // Raised with the tapped button.
    static inline Platform::Event<SettingsMenuLanguageButton&> OnTapOnLanguageButton;

    SettingsMenuLanguageButton() = default;
    SettingsMenuLanguageButton(const SettingsMenuLanguageButton& other);
    void RemapReferences(const Platform::CloneMap& map) override;

    const std::string& Language() const { return language; }
    void SetLanguage(const std::string& code) { language = code; }
    Platform::UIImage* FlagIcon() const { return flagIcon.Get(); }
    void SetFlagIcon(Platform::UIImage* image) { flagIcon = image; }

    // Bound to the tap of the button on its object (copies of a template bring no listeners along).
    void OnTapOnButton();
    void Awake() override;

    // A language's flag sprite.
    static std::string FlagSprite(const std::string& code);
};

} // namespace Morvane::Zandrel
