/*
 * Builds the ready-made animations: each function makes a tweener whose startup reads the current
 * value and whose apply writes a new one for an eased progress, then hands it to the TweenSystem.
 * Most go through Value, which interpolates from start to end; punches and shakes go through
 * Offset, which adds a curve to the start value, while jumps and paths have builders of their own.
 * Getter and setter pairs let one builder serve world, local, anchored, scale and size properties.
 * Start values are read when the tween begins, not when it is created.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/Guard.h"
#include "platform/core/Random.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Object.h"
#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <memory>

namespace Morvane::Platform {

namespace {

using detail::Tweener;

// The owner is also the target, so Kill(target) finds the tween by the object it animates. A
// negative, infinite or NaN duration becomes 0, which keeps such values out of the time
// arithmetic.
std::shared_ptr<Tweener> NewTweener(Trackable& owner, float duration) {
    auto node = std::make_shared<Tweener>();
    node->owner = Handle<Trackable>(&owner);
    node->target = &owner;
    node->duration = std::isfinite(duration) && duration > 0 ? duration : 0;
    return node;
}

// The node is on the timeline before the caller chains any settings. They still apply, because
// settings are accepted until the node starts, and that happens in an update.
Tween Start(std::shared_ptr<Tweener> node) {
    TweenSystem::Instance().Add(node);
    return Tween(std::move(node));
}

// Progress is not clamped, so an ease that goes past 1 overshoots: from 0 to 10 at 1.1 gives 11.
double Lerp(double a, double b, float t) {
    return a + (b - a) * t;
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
template <class V> V Lerp(V a, V b, float t) {
    return a + (b - a) * t;
}

// A value from start to end; relative ends add to the start, incremental loops stack the change.
template <class T, class Get, class SetF>
Tween Value(Trackable& owner, Get get, SetF set, T end, float duration) {
    auto node = NewTweener(owner, duration);
    struct State {
        T start{}, end{};
    };
    // Shared, because startup and apply are separate function objects: what one stores, the other
    // must read.
    auto state = std::make_shared<State>();
    node->startup = [state, get, end](const Tweener& t) {
        state->start = get();
        // The relative flag is read here rather than at creation, since SetRelative is chained on
        // after the tween is returned.
        state->end = t.relative ? state->start + end : end;
    };
    node->apply = [state, set](const Tweener& t, float eased, int loop) {
        const auto change = state->end - state->start;
        auto value = Lerp(state->start, state->end, eased);
        // From 10 to 15 in loop 2 at progress 0.5, the value is 12.5 plus two changes of 5, so
        // 22.5.
        if (t.loopType == LoopType::Incremental) value = value + change * static_cast<decltype(eased)>(loop);
        set(value);
    };
    return Start(std::move(node));
}

// Two-dimensional placement properties share one shape: a getter and a setter on the object.
using Getter2 = glm::vec2 (*)(const Object&);
using Setter2 = void (*)(Object&, glm::vec2);

glm::vec2 GetWorld(const Object& o) {
    return o.WorldPosition();
}
void SetWorld(Object& o, glm::vec2 v) {
    o.SetWorldPosition(v);
}
glm::vec2 GetLocal(const Object& o) {
    return o.LocalPosition();
}
void SetLocal(Object& o, glm::vec2 v) {
    o.SetLocalPosition(v);
}
glm::vec2 GetAnchor(const Object& o) {
    return o.anchoredPosition;
}
void SetAnchor(Object& o, glm::vec2 v) {
    o.anchoredPosition = v;
}
glm::vec2 GetScale(const Object& o) {
    return o.localScale;
}
void SetScale(Object& o, glm::vec2 v) {
    o.localScale = v;
}
glm::vec2 GetSize(const Object& o) {
    return o.Size();
}
void SetSize(Object& o, glm::vec2 v) {
    o.SetSize(v);
}

Tween Vec(Object& target, Getter2 get, Setter2 set, glm::vec2 end, float duration) {
    // The lambdas hold a raw pointer and do not test it. In the frame loop, Advance ends a
    // top-level tween whose owner is gone before it gets this far.
    Object* o = &target;
    return Value<glm::vec2>(
        target, [o, get] { return get(*o); }, [o, set](glm::vec2 v) { set(*o, v); }, end, duration);
}

// One axis of a two-dimensional property; the other axis stays as it is at each step.
Tween Axis(Object& target, Getter2 get, Setter2 set, int axis, float end, float duration) {
    Object* o = &target;
    return Value<float>(
        target, [o, get, axis] { return get(*o)[axis]; },
        [o, get, set, axis](float v) {
            // Reading the property again at each step lets an X and a Y tween run on the same
            // object together; writing a remembered pair would undo the other one's work.
            glm::vec2 p = get(*o);
            p[axis] = v;
            set(*o, p);
        },
        end, duration);
}

// An offset curve over eased progress, added to the start value of a 2D property.
Tween Offset(Object& target, Getter2 get, Setter2 set, float duration,
             std::function<glm::vec2(float)> curve) {
    auto node = NewTweener(target, duration);
    // The curve shapes the motion itself, so it gets plain time by default instead of OutQuad. A
    // later SetEase still replaces this.
    node->ease = Ease::Linear;
    auto start = std::make_shared<glm::vec2>(0.f);
    Object* o = &target;
    node->startup = [o, get, start](const Tweener&) { *start = get(*o); };
    // The offset is added to the stored start, not to the current value, so the result does not
    // depend on how many frames were shown. The loop number is not used: each loop swings around
    // the same start.
    node->apply = [o, set, start, curve = std::move(curve)](const Tweener&, float eased, int) {
        set(*o, *start + curve(eased));
    };
    return Start(std::move(node));
}

// Swing i of n covers [i/n, (i+1)/n]; its height shrinks linearly and every back swing is scaled
// by elasticity.
Tween Punch(Object& target, Getter2 get, Setter2 set, glm::vec2 punch, float duration, int vibrato,
            float elasticity) {
    // At least one swing, which also keeps the divisions below away from zero.
    const int swings = std::max(1, vibrato);
    const float back = std::clamp(elasticity, 0.f, 1.f);
    return Offset(target, get, set, duration, [=](float t) {
        // Ends exactly on the start value; the sine of a float pi is not quite zero.
        if (t >= 1.f) return glm::vec2(0.f);
        const float scaled = t * static_cast<float>(swings);
        // With 4 swings, elasticity 0.5 and t 0.375, scaled is 1.5: swing 1, half way through. Its
        // height is 0.75 times -0.5, so the offset is -0.375 of the punch. The min guards the
        // index against rounding up to the number of swings.
        const int i = std::min(swings - 1, static_cast<int>(scaled));
        const float within = scaled - static_cast<float>(i);
        const float height =
            (1.f - static_cast<float>(i) / static_cast<float>(swings)) * (i % 2 == 0 ? 1.f : -back);
        return punch * (height * std::sin(glm::pi<float>() * within));
    });
}

Tween JumpOn(Object& target, Getter2 get, Setter2 set, glm::vec2 end, float power, int count,
             float duration) {
    auto node = NewTweener(target, duration);
    auto start = std::make_shared<glm::vec2>(0.f);
    const int jumps = std::max(1, count);
    Object* o = &target;
    node->startup = [o, get, start](const Tweener&) { *start = get(*o); };
    node->apply = [=](const Tweener& t, float eased, int) {
        // Worked out at each step from the stored start, so a relative jump lands at start plus
        // end.
        const glm::vec2 to = t.relative ? *start + end : end;
        glm::vec2 p = Lerp(*start, to, eased);
        const float arc = eased * static_cast<float>(jumps);
        // The fraction within the current hop. The parabola 4k(1 - k) is 0 at both ends and 1 in
        // the middle: with 2 jumps at progress 0.25, k is 0.5 and y is raised by the full power.
        // Hops are equal in eased progress, so under an ease other than linear they differ in
        // time.
        const float k = arc - std::floor(arc);
        // Past the end there is no arc, so an ease that overshoots 1 does not begin another hop.
        if (eased < 1.f) p.y += power * 4.f * k * (1.f - k);
        set(*o, p);
    };
    return Start(std::move(node));
}

// The curve runs from p1 at t 0 to p2 at t 1; p0 and p3 only bend it. Neighbouring segments
// therefore meet at their shared point.
glm::vec2 CatmullRom(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.f * p1) + (-p0 + p2) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                   (-p0 + 3.f * p1 - 3.f * p2 + p3) * t3);
}

Tween PathOn(Object& target, Getter2 get, Setter2 set, std::vector<glm::vec2> points, float duration) {
    // Tested when the path is made, so an empty list shows up at the call that passed it and not
    // frames later.
    Check(!points.empty(), "a path needs at least one point");
    auto node = NewTweener(target, duration);
    auto way = std::make_shared<std::vector<glm::vec2>>();
    Object* o = &target;
    node->startup = [o, get, way, points = std::move(points)](const Tweener&) {
        *way = points;
        // The current position becomes the first way point, so n given points make n segments.
        way->insert(way->begin(), get(*o));
    };
    node->apply = [o, set, way](const Tweener&, float eased, int) {
        const auto& w = *way;
        const int segments = static_cast<int>(w.size()) - 1;
        if (segments <= 0) return set(*o, w.front());
        // Clamped, so an overshooting ease waits at the first or last point instead of leaving the
        // path.
        const float scaled = std::clamp(eased, 0.f, 1.f) * static_cast<float>(segments);
        // Two given points make 2 segments. Progress 0.75 gives scaled 1.5: segment 1, half way.
        // Progress 1 gives 2, which the min holds in segment 1 at its end, the last point.
        const int i = std::min(segments - 1, static_cast<int>(scaled));
        // The first and last segments lack a neighbour on one side; clamping the index repeats the
        // end point there.
        const auto at = [&](int k) { return w[static_cast<std::size_t>(std::clamp(k, 0, segments))]; };
        set(*o, CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), scaled - static_cast<float>(i)));
    };
    return Start(std::move(node));
}

} // namespace

Tween Tweens::Move(Object& t, glm::vec2 end, float d) {
    return Vec(t, GetWorld, SetWorld, end, d);
}
Tween Tweens::MoveX(Object& t, float end, float d) {
    return Axis(t, GetWorld, SetWorld, 0, end, d);
}
Tween Tweens::MoveY(Object& t, float end, float d) {
    return Axis(t, GetWorld, SetWorld, 1, end, d);
}
Tween Tweens::LocalMove(Object& t, glm::vec2 end, float d) {
    return Vec(t, GetLocal, SetLocal, end, d);
}
Tween Tweens::LocalMoveX(Object& t, float end, float d) {
    return Axis(t, GetLocal, SetLocal, 0, end, d);
}
Tween Tweens::LocalMoveY(Object& t, float end, float d) {
    return Axis(t, GetLocal, SetLocal, 1, end, d);
}
Tween Tweens::AnchorPos(Object& t, glm::vec2 end, float d) {
    return Vec(t, GetAnchor, SetAnchor, end, d);
}
Tween Tweens::AnchorPosX(Object& t, float end, float d) {
    return Axis(t, GetAnchor, SetAnchor, 0, end, d);
}
Tween Tweens::AnchorPosY(Object& t, float end, float d) {
    return Axis(t, GetAnchor, SetAnchor, 1, end, d);
}
Tween Tweens::Scale(Object& t, glm::vec2 end, float d) {
    return Vec(t, GetScale, SetScale, end, d);
}
// One number for both axes, so an uneven scale becomes even by the end.
Tween Tweens::Scale(Object& t, float end, float d) {
    return Vec(t, GetScale, SetScale, glm::vec2(end), d);
}
Tween Tweens::ScaleX(Object& t, float end, float d) {
    return Axis(t, GetScale, SetScale, 0, end, d);
}
Tween Tweens::ScaleY(Object& t, float end, float d) {
    return Axis(t, GetScale, SetScale, 1, end, d);
}
Tween Tweens::Size(Object& t, glm::vec2 end, float d) {
    return Vec(t, GetSize, SetSize, end, d);
}

// Degrees are interpolated as plain numbers, with no shortest way round: from 350 to 10 the object
// turns back through 340 degrees. For a 20 degree turn forward, pass 370 or use a relative 20.
Tween Tweens::Rotate(Object& target, float endDegrees, float duration) {
    Object* o = &target;
    return Value<float>(
        target, [o] { return o->localRotation; }, [o](float v) { o->localRotation = v; }, endDegrees,
        duration);
}

// Writes alpha alone and leaves the other channels to whoever sets them. Color writes all four, so
// when both run on one graphic, the one updated later in the frame decides the alpha.
Tween Tweens::Fade(Graphic& target, float endAlpha, float duration) {
    Graphic* g = &target;
    return Value<float>(
        target, [g] { return g->color.a; },
        [g](float v) {
            g->color.a = v;
            // The colour is a plain field, so the graphic has to be told of the change after the
            // write.
            g->SetDirty();
        },
        endAlpha, duration);
}

Tween Tweens::Fade(CanvasGroup& target, float endAlpha, float duration) {
    CanvasGroup* g = &target;
    return Value<float>(
        target, [g] { return g->alpha; }, [g](float v) { g->alpha = v; }, endAlpha, duration);
}

Tween Tweens::Color(Graphic& target, glm::vec4 end, float duration) {
    Graphic* g = &target;
    return Value<glm::vec4>(
        target, [g] { return g->color; },
        [g](glm::vec4 v) {
            g->color = v;
            g->SetDirty();
        },
        end, duration);
}

// The getter is called at startup for the start value, the setter at each step. The owner should
// live no longer than whatever the two functions capture, as its end is what stops the calls.
Tween Tweens::To(Trackable& owner, std::function<float()> getter, std::function<void(float)> setter,
                 float end, float duration) {
    return Value<float>(owner, std::move(getter), std::move(setter), end, duration);
}

// From 0 to 10 at progress 0.25 the value is 2.5 and the setter gets 3, as lround takes halves
// away from zero. The setter may get the same number several frames in a row.
Tween Tweens::To(Trackable& owner, std::function<int()> getter, std::function<void(int)> setter, int end,
                 float duration) {
    // Counted in doubles so large counts stay exact, written rounded.
    return Value<double>(
        owner, [getter = std::move(getter)] { return static_cast<double>(getter()); },
        [setter = std::move(setter)](double v) { setter(static_cast<int>(std::lround(v))); },
        static_cast<double>(end), duration);
}

Tween Tweens::To(Trackable& owner, std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
                 glm::vec2 end, float duration) {
    return Value<glm::vec2>(owner, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(Trackable& owner, std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
                 glm::vec4 end, float duration) {
    return Value<glm::vec4>(owner, std::move(getter), std::move(setter), end, duration);
}

// The punch is added to the scale, not multiplied: 0.2 on a scale of 1 peaks at 1.2 in the first
// swing.
Tween Tweens::PunchScale(Object& t, glm::vec2 punch, float d, int vibrato, float elasticity) {
    return Punch(t, GetScale, SetScale, punch, d, vibrato, elasticity);
}

// Moves the anchored position, so it competes with a running AnchorPos tween, which sets the same
// field.
Tween Tweens::PunchPosition(Object& t, glm::vec2 punch, float d, int vibrato, float elasticity) {
    return Punch(t, GetAnchor, SetAnchor, punch, d, vibrato, elasticity);
}

Tween Tweens::Jump(Object& t, glm::vec2 end, float power, int count, float d) {
    return JumpOn(t, GetWorld, SetWorld, end, power, count, d);
}

Tween Tweens::LocalJump(Object& t, glm::vec2 end, float power, int count, float d) {
    return JumpOn(t, GetLocal, SetLocal, end, power, count, d);
}

Tween Tweens::ShakePosition(Object& target, float duration, glm::vec2 strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    // The shake's way points are drawn now, so a seeded run shakes the same way every time.
    // Capped: more way points than frames could show only cost memory.
    const float wanted = std::clamp(duration * static_cast<float>(std::max(0, vibrato)), 1.f, 1000.f);
    // NaN passes through the clamp, as for an infinite duration with vibrato 0, and counts as one
    // shake. A duration of 0.5 with vibrato 10 gives 5.
    const int shakes = std::isfinite(wanted) ? static_cast<int>(std::lround(wanted)) : 1;
    auto points = std::make_shared<std::vector<glm::vec2>>();
    // A zero offset at the front and another at the back make the shake leave from the start value
    // and return to it.
    points->push_back(glm::vec2(0.f));
    // One draw for the first direction and one more for each shake, all at creation; loops replay
    // the same points.
    Random& random = Random::General();
    float angle = random.Range(0.f, 360.f);
    for (int i = 0; i < shakes; ++i) {
        // With 5 shakes the strength falls 1, 0.8, 0.6, 0.4, 0.2.
        const float fade = fadeOut ? 1.f - static_cast<float>(i) / static_cast<float>(shakes) : 1.f;
        const float radians = glm::radians(angle);
        glm::vec2 p = strength * fade * glm::vec2(std::cos(radians), std::sin(radians));
        // Only the way points are rounded; positions between them can still be fractional.
        if (snapping) p = glm::round(p);
        points->push_back(p);
        // Each shake goes to about the opposite side. With randomness 0 the object swings along a
        // single line.
        angle += 180.f + random.Range(-randomness, randomness);
    }
    points->push_back(glm::vec2(0.f));
    return Offset(target, GetAnchor, SetAnchor, duration, [points](float t) {
        const auto& w = *points;
        const float scaled = std::clamp(t, 0.f, 1.f) * static_cast<float>(w.size() - 1);
        // 5 shakes make 7 points and 6 stretches. At t 1 scaled is 6, and the min keeps i at 5, so
        // i + 1 is still the last point.
        const std::size_t i = std::min(w.size() - 2, static_cast<std::size_t>(scaled));
        return Lerp(w[i], w[i + 1], scaled - static_cast<float>(i));
    });
}

// The points are absolute world positions; the relative setting is not used on paths.
Tween Tweens::Path(Object& t, std::vector<glm::vec2> points, float d) {
    return PathOn(t, GetWorld, SetWorld, std::move(points), d);
}

Tween Tweens::LocalPath(Object& t, std::vector<glm::vec2> points, float d) {
    return PathOn(t, GetLocal, SetLocal, std::move(points), d);
}

// Tweens inside a sequence are neither matched nor counted; they end with their sequence.
int Tweens::Kill(const Trackable& target, bool complete) {
    return TweenSystem::Instance().Kill(target, complete);
}

bool Tweens::IsTweening(const Trackable& target) {
    return TweenSystem::Instance().IsTweening(target);
}

} // namespace Morvane::Platform
