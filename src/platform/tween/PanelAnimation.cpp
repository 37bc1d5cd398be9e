/*
 * Plays a panel's show and hide as one sequence that ends in FinishShow or FinishHide. CaptureRest
 * notes the resting position, scale and alpha before anything moves; a show heads for these values
 * and a hide puts them back. The state changes before listeners are told, and Show and Hide test
 * it again after raising their started notification, as a listener may have turned the panel
 * round.
 */
#include "platform/tween/PanelAnimation.h"

#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"

namespace Morvane::Platform {

// A listener added during a raise is first called at the next one, and one cleared during a raise
// is still called this time.
void PanelAnimation::Notification::Raise() const {
    // Copies: a listener may clear or add listeners of this very notification.
    const auto runtime = runtime_;
    const auto bound = bound_;
    for (const auto& f : runtime)
        if (f) f();
    for (const auto& f : bound)
        if (f) f();
}

PanelAnimation::PanelAnimation() = default;

// A copy takes the styles only: listeners point at the original's neighbours, and nothing runs yet.
PanelAnimation::PanelAnimation(const PanelAnimation& other)
    : Cloneable(other), showStyle(other.showStyle), hideStyle(other.hideStyle),
      slideDistance(other.slideDistance) {}

// If a slide-in from x = -800 to 0 is interrupted at -400, the rest stays 0 and does not become
// -400.
void PanelAnimation::CaptureRest() {
    // Only an idle panel is at rest; a running animation keeps the placement it started from.
    if (IsAnimating() && rest_) return;
    const Object& o = GetObject();
    const CanvasGroup* group = o.GetComponent<CanvasGroup>();
    rest_ = Rest{o.anchoredPosition, o.localScale, group ? group->alpha : 1.f};
}

void PanelAnimation::ApplyRest() {
    if (!rest_) return;
    Object& o = GetObject();
    o.anchoredPosition = rest_->position;
    o.localScale = rest_->scale;
    if (CanvasGroup* group = o.GetComponent<CanvasGroup>()) group->alpha = rest_->alpha;
}

CanvasGroup& PanelAnimation::Group() {
    Object& o = GetObject();
    if (CanvasGroup* group = o.GetComponent<CanvasGroup>()) return *group;
    return o.AddComponent<CanvasGroup>();
}

// In a parent of 1920 by 1080, Left gives (-1920, 0) and Top gives (0, 1080), as y grows upwards.
// Without a parent the panel's own size counts.
glm::vec2 PanelAnimation::SlideOffset(Edge edge) const {
    const Object& o = GetObject();
    const glm::vec2 span = o.Parent() ? o.Parent()->Size() : o.Size();
    const float along = edge == Edge::Left || edge == Edge::Right ? span.x : span.y;
    const float distance = slideDistance.value_or(along);
    switch (edge) {
    case Edge::Left:
        return {-distance, 0};
    case Edge::Right:
        return {distance, 0};
    case Edge::Top:
        return {0, distance};
    case Edge::Bottom:
        return {0, -distance};
    }
    return {0, 0};
}

void PanelAnimation::TakeTaps(bool take) {
    CanvasGroup* group = GetObject().GetComponent<CanvasGroup>();
    // A missing group is added only to refuse taps; to allow them, none is needed.
    if (group || !take) Group().interactable = take;
}

void PanelAnimation::Show(bool instant) {
    CaptureRest();
    running_.Kill();
    Object& o = GetObject();
    o.SetActive(true);
    TakeTaps(true);
    state_ = State::Showing;
    showStarted.Raise();
    if (state_ != State::Showing) return; // a listener hid it again
    if (instant) {
        // A killed animation may have left the panel half way, so its rest is put back first.
        ApplyRest();
        FinishShow();
        return;
    }
    const Style& s = showStyle;
    const Rest rest = *rest_;
    running_ = Sequence::Create(*this);
    // Start values are set here and not when the tweens begin; otherwise the panel would stand in
    // its resting look throughout the delay.
    if (s.fade) {
        CanvasGroup& group = Group();
        group.alpha = 0;
        running_.Join(Tweens::Fade(group, rest.alpha, s.duration).SetEase(Ease::Linear));
    }
    if (s.pop) {
        o.localScale = glm::vec2(0.f);
        running_.Join(Tweens::Scale(o, rest.scale, s.duration).SetEase(s.ease));
    }
    if (s.slideFrom) {
        o.anchoredPosition = rest.position + SlideOffset(*s.slideFrom);
        running_.Join(Tweens::AnchorPos(o, rest.position, s.duration).SetEase(s.ease));
    }
    // The delay moves the joined tweens later: 0.5 of delay and 0.3 of duration finish at 0.8.
    // With no effect chosen, the sequence is just the delay and FinishShow still follows.
    running_.AppendInterval(0).PrependInterval(s.delay).OnComplete([this] { FinishShow(); });
}

void PanelAnimation::FinishShow() {
    state_ = State::Shown;
    showFinished.Raise();
}

void PanelAnimation::Hide(bool instant) {
    Object& o = GetObject();
    // The state starts as Hidden even if the object is active, so the object is switched off here
    // too.
    if (state_ == State::Hidden) {
        o.SetActive(false);
        return;
    }
    CaptureRest();
    running_.Kill();
    if (instant) {
        state_ = State::Hidden;
        ApplyRest();
        TakeTaps(true);
        o.SetActive(false);
        return;
    }
    state_ = State::Hiding;
    hideStarted.Raise();
    if (state_ != State::Hiding) return; // a listener showed it again
    // On its way out it takes no taps: the second tap of a double tap on a closing button is lost.
    TakeTaps(false);
    const Style& s = hideStyle;
    const Rest rest = *rest_;
    running_ = Sequence::Create(*this);
    // Unlike in Show, nothing is set beforehand, so a hide that interrupts a show does not make
    // the panel jump.
    if (s.fade) running_.Join(Tweens::Fade(Group(), 0, s.duration).SetEase(Ease::Linear));
    if (s.pop) running_.Join(Tweens::Scale(o, glm::vec2(0.f), s.duration).SetEase(s.ease));
    if (s.slideFrom)
        running_.Join(
            Tweens::AnchorPos(o, rest.position + SlideOffset(*s.slideFrom), s.duration).SetEase(s.ease));
    running_.AppendInterval(0).PrependInterval(s.delay).OnComplete([this] { FinishHide(); });
}

void PanelAnimation::FinishHide() {
    state_ = State::Hidden;
    // The rest must be back before the next Show captures it; after a fade-out it would otherwise
    // record alpha 0 and fade from 0 to 0.
    ApplyRest();
    TakeTaps(true);
    GetObject().SetActive(false);
    // Raised last, so that a listener may call Show without the deactivation above undoing it.
    hideFinished.Raise();
}

void PanelAnimation::OnDestroy() {
    // The sequence's completion holds a bare this pointer, so it must not outlive the component.
    running_.Kill();
}

} // namespace Morvane::Platform
