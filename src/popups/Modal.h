#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "screens/UIScreenController.h"

#include <functional>
#include <string>

namespace Morvane::Platform {
class Object;
class PanelAnimation;
class UIImage;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// The timed message banner at the top of a game screen: one message at a time, coloured by its style from
// the theme, hidden after its own duration; a new message is dropped while one shows unless forced.
class Modal : public Platform::Component {
public:
    using ModalStyle = Zandrel::ModalStyle;

    // Set in the scene.
    std::string id;
    Platform::Handle<Platform::UIImage> background;
    Platform::Handle<Platform::UIText> textField;
    Platform::Handle<Platform::PanelAnimation> uiElement;
    Platform::Handle<Platform::Object> tapCapturerObject; // active only while the banner is clickable
    bool isShowing = false;
    std::function<void()> onClicked;

    // Whether the message shows: a banner already up keeps its own unless forced.
    bool ModalSetup(const std::string& messageToShow, float modalDuration, bool forceToShow,
                    ModalStyle modalStyle, bool clickable, std::function<void()> onClickedAction);
    // Hides a showing banner at once.
    void InstantHide();
    // The tap catcher's click.
    void OnModalClicked();

    void Start() override;

private:
    void Show();
    // Starts the one timed hide, replacing a pending one.
    void Hide(float duration);
    void EnsureStarted();
    bool started_ = false;
};

} // namespace Morvane::Zandrel
