/*
 * Runs one popup of the timed scene through its panel animation. Buttons do not show or hide it
 * directly: they ask the controller, which keeps the queue and calls Show or Hide back. The
 * animation's own events then take and release the shared background.
 */
#include "screens/timed/PopupMoney.h"

#include "platform/scene/Object.h"
#include "platform/tween/PanelAnimation.h"
#include "popups/RetryPopUp.h"
#include "screens/timed/UIScreenControllerMoney.h"

namespace Morvane::Zandrel {

void PopupMoney::Start() {
    EnsureStarted();
}

void PopupMoney::EnsureStarted() {
    // Show and Hide can come before the scene calls Start, so each runs this first. Without the
    // guard the listeners below would be added twice.
    if (moneyStarted_) return;
    moneyStarted_ = true;
    // The shared start: the main popup's own hooks (nothing for these ids) and the element hidden at once.
    Popup::Start();
    Platform::PanelAnimation* element = uiElement.Get();
    if (!element) return;
    Platform::Handle<PopupMoney> self(this);
    element->showStarted.Add([self] {
        if (PopupMoney* popup = self.Get()) popup->OnInAnimationStarted();
    });
    element->hideFinished.Add([self] {
        if (PopupMoney* popup = self.Get()) popup->OnOutAnimationFinished();
    });
}

void PopupMoney::Show(bool instantAction) {
    EnsureStarted();
    if (isShowing) return;
    isShowing = true;
    Platform::PanelAnimation* element = uiElement.Get();
    if (!GetObject().ActiveSelf()) {
        // Hidden at once before activation, so the panel does not flash up fully open ahead of its
        // in-animation.
        if (element) element->Hide(true);
        GetObject().SetActive(true);
    }
    if (id == UIScreenControllerMoney::retryPopUp) {
        RetryPopUp* retry = GetObject().GetComponent<RetryPopUp>();
        if (!retry) retry = GetObject().GetComponentInChildren<RetryPopUp>(true);
        if (retry) retry->SetupRetryPopUp();
    }
    if (element) element->Show(instantAction);
}

void PopupMoney::Hide(bool instantAction) {
    EnsureStarted();
    if (!isShowing) return;
    // Cleared when hiding begins, not when it ends, so a Show during the out-animation is
    // accepted.
    isShowing = false;
    if (Platform::PanelAnimation* element = uiElement.Get()) element->Hide(instantAction);
}

void PopupMoney::OnOpenClicked(bool instantAction) {
    if (UIScreenControllerMoney* controller = UIScreenControllerMoney::Instance())
        controller->ShowPopup(id, instantAction);
}

void PopupMoney::OnCloseClicked(bool instantAction) {
    if (UIScreenControllerMoney* controller = UIScreenControllerMoney::Instance())
        controller->HidePopup(id, instantAction);
}

void PopupMoney::OnInAnimationStarted() {
    if (UIScreenControllerMoney* controller = UIScreenControllerMoney::Instance())
        controller->EnableOverlayBackgroundAndCurtain(GetObject(), hideContent, useCurtain, false);
}

void PopupMoney::OnOutAnimationFinished() {
    // A popup that uses neither must not switch off a background that another one holds.
    if (!hideContent && !useCurtain) return;
    if (UIScreenControllerMoney* controller = UIScreenControllerMoney::Instance())
        controller->DisableOverlayBackgroundAndCurtain(false);
}

} // namespace Morvane::Zandrel
