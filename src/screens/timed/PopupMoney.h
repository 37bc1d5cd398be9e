#pragma once

#include "popups/Popup.h"

namespace Morvane::Zandrel {

// A popup of the timed scene: the main popup's fields, start-up and states, shown and hidden by the timed
// controller. It sends no analytics, sets up only the retry content, and takes the shared dimming
// background and curtain when its in-animation starts, giving them back when its out-animation ends.
class PopupMoney : public Popup {
public:
    void Show(bool instantAction);
    void Hide(bool instantAction);
    void OnOpenClicked(bool instantAction);
    void OnCloseClicked(bool instantAction);
    void OnInAnimationStarted();
    void OnOutAnimationFinished();

    void Start() override;

private:
    void EnsureStarted();
    bool moneyStarted_ = false;
};

} // namespace Morvane::Zandrel
