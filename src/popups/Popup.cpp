/*
 * Runs a popup's open and closed state, its panel animation, its content set-up by id and the
 * shared overlay. Button handlers go to the screen controller with the popup's id, while Show and
 * Hide do the work on this panel. Both first make sure the animation hooks are attached, so they
 * may come before Start. isShowing makes repeated calls harmless to the panel and keeps them from
 * being reported twice.
 */
#include "popups/Popup.h"

#include "platform/scene/Object.h"
#include "platform/tween/PanelAnimation.h"
#include "popups/FreeCoinsPopUp.h"
#include "popups/PopupReports.h"
#include "popups/RetryPopUp.h"
#include "screens/UIScreenController.h"

namespace Morvane::Zandrel {

namespace {

UIScreenController* Controller() {
    return UIScreenController::Exists() ? UIScreenController::Instance() : nullptr;
}

// Looks on the popup's own object first, then among its children; null when neither has the
// component.
template <class T> T* Content(Platform::Object& root) {
    if (T* own = root.GetComponent<T>()) return own;
    return root.GetComponentInChildren<T>(true);
}

} // namespace

void Popup::Start() {
    EnsureStarted();
}

void Popup::EnsureStarted() {
    if (started_) return;
    // Set first, so the hooks are added once even if this is entered again; twice would run each
    // of them double.
    started_ = true;
    Platform::PanelAnimation* element = uiElement.Get();
    if (!element) return;
    // The animation's callbacks hold a handle rather than a raw pointer, so one that fires after
    // the popup is gone does nothing.
    Platform::Handle<Popup> self(this);
    auto hook = [self](void (Popup::*member)()) {
        return [self, member] {
            if (Popup* popup = self.Get()) (popup->*member)();
        };
    };
    element->showStarted.Add(hook(&Popup::OnInAnimationStarted));
    element->showFinished.Add(hook(&Popup::OnInAnimationFinished));
    element->hideStarted.Add(hook(&Popup::OnOutAnimationStarted));
    element->hideFinished.Add(hook(&Popup::OnOutAnimationFinished));
    element->Hide(true);
}

void Popup::Show(bool instantAction) {
    EnsureStarted();
    if (isShowing) return;
    // Set before content and animation run, so a nested Show returns early.
    isShowing = true;
    Platform::PanelAnimation* element = uiElement.Get();
    if (!GetObject().ActiveSelf()) {
        if (element) element->Hide(true);
        GetObject().SetActive(true);
    }
    // Filled before the animation starts, so the panel does not appear with old content.
    SetUpContent();
    if (element) element->Show(instantAction);
    PopupDesign("PopUp", "Showing", {id});
    if (UIScreenController* controller = Controller())
        controller->EnableOverlayBackgroundAndCurtain(GetObject(), hideContent, useCurtain, false);
}

void Popup::Hide(bool instantAction) {
    EnsureStarted();
    // Stands before the isShowing check: the overlay is switched off even when this popup is
    // already closed.
    if (hideContent || useCurtain)
        if (UIScreenController* controller = Controller())
            controller->DisableOverlayBackgroundAndCurtain(false);
    if (!isShowing) return;
    isShowing = false;
    if (Platform::PanelAnimation* element = uiElement.Get()) element->Hide(instantAction);
    PopupDesign("PopUp", "Hiding", {id});
}

// Ids are compared exactly, including case; any other id needs no set-up and falls through.
void Popup::SetUpContent() {
    if (id == "specialoffer") {
        SetUpSpecialOfferContent();
    } else if (id == "retry") {
        if (RetryPopUp* retry = Content<RetryPopUp>(GetObject())) retry->SetupRetryPopUp();
    } else if (id == "dailyReward") {
        SetUpDailyRewardContent();
    } else if (id == "freeCoins") {
        if (FreeCoinsPopUp* coins = Content<FreeCoinsPopUp>(GetObject())) coins->SetupFreeCoinsPopUp();
    }
}

void Popup::OnOpenClicked(bool instantAction) {
    UIScreenController* controller = Controller();
    if (!controller) return;
    // Only the store is held back while the current screen animates or the level is complete;
    // other ids open regardless.
    if (id == "store" && controller->IsCurrentScreenAnimatingOrLevelComplete()) return;
    controller->ShowPopup(id, instantAction);
}

void Popup::OnCloseClicked(bool instantAction) {
    if (UIScreenController* controller = Controller()) controller->HidePopup(id, instantAction);
}

void Popup::OnInAnimationStarted() {
    // The hooks are shared by all popups, so the id check limits this to the store.
    if (id == "store") CleanStoreContent();
}

void Popup::OnInAnimationFinished() {
    if (id == "store") SetUpStoreContent();
}

void Popup::OnOutAnimationStarted() {}
void Popup::OnOutAnimationFinished() {}

// The store's look binds its clean-up, its filling and the special offer's set-up to the card's show
// animation itself, so these stay empty: the rows would otherwise be built twice.
void Popup::CleanStoreContent() {}
void Popup::SetUpStoreContent() {}
void Popup::SetUpSpecialOfferContent() {}
// The daily reward's content sets itself up when its card's show animation starts.
void Popup::SetUpDailyRewardContent() {}

} // namespace Morvane::Zandrel
