/*
 * Shows one message at a time on an animated panel and hides it after a delay. ModalSetup fills in
 * the text, colours and tap catcher, then calls Show and starts the timed hide. The isShowing flag
 * decides whether a new message is accepted, and InstantHide clears it together with the pending
 * timer.
 */
#include "popups/Modal.h"

#include "platform/scene/Object.h"
#include "platform/tween/PanelAnimation.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/themes/ThemeManagerController.h"

namespace Morvane::Zandrel {

namespace {

constexpr const char* TimedHide = "ModalTimedHide";

struct StyleColors {
    glm::vec4 background, text;
};

// Empty without a current theme; the banner then keeps the colours it already has.
std::optional<StyleColors> ColorsOf(ModalStyle style) {
    const ThemeManagerThemeItemScriptable* theme = ThemeManagerController::Current();
    if (!theme) return std::nullopt;
    switch (style) {
    case ModalStyle::Positive:
        return StyleColors{theme->modalPositiveBackgroundColor, theme->modalPositiveTextColor};
    case ModalStyle::Negative:
        return StyleColors{theme->modalNegativeBackgroundColor, theme->modalNegativeTextColor};
    case ModalStyle::Neutral:
        return StyleColors{theme->modalNeutralBackgroundColor, theme->modalNeutralTextColor};
    }
    return std::nullopt;
}

} // namespace

void Modal::Start() {
    EnsureStarted();
}

void Modal::EnsureStarted() {
    if (started_) return;
    started_ = true;
    if (Platform::PanelAnimation* element = uiElement.Get()) element->Hide(true);
}

bool Modal::ModalSetup(const std::string& messageToShow, float modalDuration, bool forceToShow,
                       ModalStyle modalStyle, bool clickable, std::function<void()> onClickedAction) {
    // Does the initial hide now if Start has not run yet, so a later Start cannot hide this
    // message.
    EnsureStarted();
    if (isShowing) {
        if (!forceToShow) return false;
        // Clears isShowing and the old timer; otherwise Show would return early.
        InstantHide();
    }
    if (Platform::Object* catcher = tapCapturerObject.Get()) catcher->SetActive(clickable);
    onClicked = std::move(onClickedAction);
    if (auto colors = ColorsOf(modalStyle)) {
        if (Platform::UIImage* image = background.Get()) image->color = colors->background;
        if (Platform::UIText* text = textField.Get()) text->color = colors->text;
    }
    if (Platform::UIText* text = textField.Get()) text->SetText(messageToShow);
    Show();
    Hide(modalDuration);
    return true;
}

void Modal::Show() {
    if (isShowing) return;
    isShowing = true;
    Platform::PanelAnimation* element = uiElement.Get();
    if (!GetObject().ActiveSelf()) {
        // Put into the hidden state before activation, so the show animation starts from there.
        if (element) element->Hide(true);
        GetObject().SetActive(true);
    }
    if (element) element->Show(false);
}

// With a duration of 3 the banner counts as showing for 3 seconds, and is free again as the hide
// animation starts, not when it ends.
void Modal::Hide(float duration) {
    CancelInvoke(TimedHide);
    // Delayed calls run on while the object is inactive and end with the component.
    Invoke(TimedHide, duration, [this] {
        if (!isShowing) return;
        isShowing = false;
        if (Platform::PanelAnimation* element = uiElement.Get()) element->Hide(false);
    });
}

void Modal::InstantHide() {
    if (!isShowing) return;
    isShowing = false;
    CancelInvoke(TimedHide);
    if (Platform::PanelAnimation* element = uiElement.Get()) element->Hide(true);
}

void Modal::OnModalClicked() {
    Platform::Object* catcher = tapCapturerObject.Get();
    // A banner that is not clickable has its catcher inactive, so its tap is ignored.
    if (!catcher || !catcher->ActiveSelf() || !onClicked) return;
    // Copied: the callback may set up a new message and so replace itself.
    auto action = onClicked;
    action();
    InstantHide();
}

} // namespace Morvane::Zandrel
