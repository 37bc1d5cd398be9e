/*
 * Declares the component that holds the main screen's coloured parts as handles and paints them
 * from the active theme. The handles are public, to be filled from outside, and the private
 * painter reads them. OnEnable reaches that painter through the hook and Start calls it directly.
 */
#pragma once

#include "platform/scene/Component.h"
#include "popups/themes/ThemeApplier.h"

#include <string>
#include <vector>

namespace Morvane::Platform {
// Declared by name alone, as the handles here need no more; the source file includes the full
// types.
class UIImage;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// Colours the main screen's static parts; each field takes the theme colour of its own name.
class MainScreenThemeManager : public Platform::Component {
public:
    // A list, so that several texts share one colour; an empty one leaves nothing to paint.
    std::vector<Platform::Handle<Platform::UIText>> mainScreenText;
    Platform::Handle<Platform::UIImage> mainScreenIcon;
    Platform::Handle<Platform::UIImage> mainScreenLevelButtonBackground;
    Platform::Handle<Platform::UIImage> mainScreenLevelButtonLine1;
    Platform::Handle<Platform::UIImage> mainScreenLevelButtonLine2;
    Platform::Handle<Platform::UIImage> mainScreenLevelButtonGlare;
    // This button has no icon field, unlike the tournament, hourly and share buttons.
    Platform::Handle<Platform::UIText> mainScreenLevelButtonText;
    Platform::Handle<Platform::UIImage> mainScreenTournamentButtonBackground;
    Platform::Handle<Platform::UIImage> mainScreenTournamentButtonLine1;
    Platform::Handle<Platform::UIImage> mainScreenTournamentButtonLine2;
    Platform::Handle<Platform::UIImage> mainScreenTournamentButtonGlare;
    Platform::Handle<Platform::UIImage> mainScreenTournamentButtonIcon;
    Platform::Handle<Platform::UIText> mainScreenTournamentButtonText;
    Platform::Handle<Platform::UIImage> mainScreenHourlyButtonBackground;
    Platform::Handle<Platform::UIImage> mainScreenHourlyButtonLine1;
    Platform::Handle<Platform::UIImage> mainScreenHourlyButtonLine2;
    Platform::Handle<Platform::UIImage> mainScreenHourlyButtonGlare;
    Platform::Handle<Platform::UIImage> mainScreenHourlyButtonIcon;
    Platform::Handle<Platform::UIText> mainScreenHourlyButtonText;
    Platform::Handle<Platform::UIImage> mainScreenShareButtonBackground;
    Platform::Handle<Platform::UIImage> mainScreenShareButtonLine1;
    Platform::Handle<Platform::UIImage> mainScreenShareButtonLine2;
    Platform::Handle<Platform::UIImage> mainScreenShareButtonGlare;
    Platform::Handle<Platform::UIImage> mainScreenShareButtonIcon;
    Platform::Handle<Platform::UIText> mainScreenShareButtonText;
    Platform::Handle<Platform::UIImage> mainScreenSettingsButtonBackground;
    Platform::Handle<Platform::UIImage> mainScreenSettingsButtonLine;
    Platform::Handle<Platform::UIImage> mainScreenSettingsButtonGlare;
    Platform::Handle<Platform::UIImage> mainScreenSettingsButtonIcon;
    // The panel lists are not linked by index: entry 2 of one need not belong with entry 2 of
    // another.
    std::vector<Platform::Handle<Platform::UIImage>> mainScreenSettingsPanelBackground;
    std::vector<Platform::Handle<Platform::UIImage>> mainScreenSettingsPanelLine;
    std::vector<Platform::Handle<Platform::UIImage>> mainScreenSettingsPanelIcons;
    // OnSetupColor writes the theme's id here on each pass that finds an active theme, and
    // OnEnable passes it to the hook.
    std::string activeThemeID;

    void OnEnable() override;
    // A look fills the references after adding the component to an active object, which enables it at
    // once: the first frame colours what is there by then.
    void Start() override { OnSetupColor(); }

private:
    // Can run any number of times, as a pass derives no colour from an earlier one.
    void OnSetupColor();
    // The callback it is given captures this component's address, so that callback must not run
    // once the component is gone.
    ThemeApplierHook hook_;
};

} // namespace Morvane::Zandrel
