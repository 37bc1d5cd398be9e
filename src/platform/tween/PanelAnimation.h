#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace Morvane::Platform {

class CanvasGroup;

// Shows and hides a panel (screen, popup) with a fade, a scale pop and/or a slide from an edge.
// An instant show still raises its started and finished notifications; an instant hide raises none.
// A finished hide leaves the object inactive, with its rest placement and alpha put back. While it hides,
// the panel's controls take no taps.
class PanelAnimation : public Cloneable<PanelAnimation> {
public:
    enum class Edge { Left, Right, Top, Bottom };
    enum class State { Hidden, Showing, Shown, Hiding };

    struct Style {
        bool fade = true;
        bool pop = false;
        std::optional<Edge> slideFrom;
        float duration = 0.3f;
        float delay = 0;
        Ease ease = Ease::OutQuad;
    };

    // Listeners of one moment. Scene bindings stay; runtime listeners go with Clear().
    class Notification {
    public:
        void Bind(std::function<void()> listener) { bound_.push_back(std::move(listener)); }
        void Add(std::function<void()> listener) { runtime_.push_back(std::move(listener)); }
        void Clear() { runtime_.clear(); }
        // Runtime listeners first (the screen's own set-up), then the scene's bindings.
        void Raise() const;

    private:
        std::vector<std::function<void()>> bound_, runtime_;
    };

    PanelAnimation();
    PanelAnimation(const PanelAnimation& other);

    Style showStyle;
    Style hideStyle{true, false, std::nullopt, 0.2f, 0, Ease::InQuad};
    // Slides by this many canvas units; by default the parent's size along the edge's axis.
    std::optional<float> slideDistance;

    Notification showStarted, showFinished, hideStarted, hideFinished;

    void Show(bool instant = false);
    // A panel already hidden stays hidden and raises nothing.
    void Hide(bool instant = false);
    State CurrentState() const { return state_; }
    bool IsAnimating() const { return state_ == State::Showing || state_ == State::Hiding; }

    void OnDestroy() override;

private:
    struct Rest {
        glm::vec2 position{0.f};
        glm::vec2 scale{1.f};
        float alpha = 1;
    };
    void CaptureRest();
    void ApplyRest();
    void TakeTaps(bool take);
    CanvasGroup& Group();
    glm::vec2 SlideOffset(Edge edge) const;
    void FinishShow();
    void FinishHide();

    State state_ = State::Hidden;
    std::optional<Rest> rest_;
    Sequence running_;
};

} // namespace Morvane::Platform
