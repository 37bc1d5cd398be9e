#pragma once

#include "platform/core/Events.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/TapHold.h"

namespace Morvane::Platform {
class Object;
class UIImage;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

class SettingsMenuLanguageButton;

// The settings panel that slides in from the left when the gear turns: sound, notifications, the
// language with its panel of flags, rate and contact. Every choice goes to the settings record.
class SettingsMenu : public Platform::Component {
public:
    static constexpr float SlideSeconds = 1.f;
    static constexpr float InstantSeconds = 0.01f;

    Platform::Handle<Platform::Object> settingsMenuPanel;
    Platform::Handle<Platform::Object> languageMenuPanel;
    Platform::Handle<Platform::UIImage> settingsIcon;
    Platform::Handle<Platform::Object> soundDisable;
    Platform::Handle<Platform::Object> notificationDisable;
    Platform::Handle<Platform::Object> languagesAreaPanel;
    Platform::Handle<Platform::UIImage> languageIcon;
    Platform::Handle<Platform::Object> languageIconTemplate;
    bool settingsMenuVisible = false;
    bool languageMenuVisible = false;

    void OnToggleSettings(bool instantAction);
    void OnToggleLanguage(bool instantAction);
    void setupSettings();
    // A second tap within a double tap's span of a change is dropped: on the flag that now holds the old
    // language it would switch straight back.
    void OnTapOnLanguage(SettingsMenuLanguageButton& button);
    void OnTapOnSound();
    void OnTapOnNotifications();
    void OnTapOnRateUs();
    void OnTapOnContactUs();

    // The back key sends the topmost open panel away, the language panel before the settings panel; false
    // when neither is open.
    bool OnBackPressed();

    void OnDisable() override;

private:
    Platform::ScopedConnection languageTaps_;
    Platform::TapHold languageChange_{Platform::TapHold::DoubleTapSeconds};
};

} // namespace Morvane::Zandrel
