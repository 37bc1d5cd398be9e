/*
 * Moves a content object under a viewport in response to drags, the wheel and leftover velocity.
 * CalculateOffset compares the content's bounds with the view, in the viewport's units, and gives
 * the correction that the handlers and LateUpdate apply at the edges. A drag works from the points
 * stored when it began; LateUpdate measures the speed while it lasts, then glides or springs back
 * once it has ended.
 */
#include "platform/ui/ScrollView.h"

#include "platform/core/Clock.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/Object.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Morvane::Platform {

namespace {

// The object's placement relative to an ancestor, by its own local matrices: no inverse is needed, so a
// panel that pops in from a zero scale still scrolls.
glm::mat3 MatrixBelow(const Object& ancestor, const Object& object) {
    glm::mat3 m(1.f);
    // Each parent's matrix goes on the left and the ancestor's own is left out, so the result maps
    // the object's local points into the ancestor's local space.
    for (const Object* o = &object; o && o != &ancestor; o = o->Parent())
        m = o->LocalMatrix() * m;
    return m;
}

RectF BoundsIn(const Object& space, const Object& object) {
    std::array<glm::vec2, 4> corners = object.WorldCorners();
    if (object.IsChildOf(space)) {
        const glm::mat3 m = MatrixBelow(space, object);
        const RectF r = object.Rect();
        corners = {TransformPoint(m, r.min), TransformPoint(m, {r.min.x, r.max.y}), TransformPoint(m, r.max),
                   TransformPoint(m, {r.max.x, r.min.y})};
    } else {
        for (glm::vec2& corner : corners)
            corner = space.WorldToLocal(corner);
    }
    // Starts inside out, so the first corner sets both ends. Taking all four corners gives an
    // upright box even for rotated content.
    RectF bounds{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (glm::vec2 p : corners) {
        bounds.min = glm::min(bounds.min, p);
        bounds.max = glm::max(bounds.max, p);
    }
    return bounds;
}

} // namespace

const Object* ScrollView::View() const {
    return viewport ? viewport.Get() : &GetObject();
}

RectF ScrollView::ViewBounds() const {
    return View()->Rect();
}

RectF ScrollView::ContentBounds() const {
    const Object* c = content.Get();
    if (!c) return ViewBounds();
    RectF bounds = BoundsIn(*View(), *c);
    // Content smaller than the view is treated as view-sized, placed by the content's pivot.
    RectF view = ViewBounds();
    glm::vec2 size = bounds.Size();
    glm::vec2 excess = view.Size() - size;
    // With a view 300 high, content 200 high and a pivot of 1, the excess is 100: min drops by 100
    // and max stays, so short content rests at the top. After this the bounds are at least as
    // large as the view on both axes.
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] <= 0) continue;
        bounds.min[axis] -= excess[axis] * c->pivot[axis];
        bounds.max[axis] += excess[axis] * (1 - c->pivot[axis]);
    }
    return bounds;
}

// The result is the correction to add after `delta`. With a view from 0 to 100 and content from
// -200 to 100, a vertical delta of -30 puts the top at 70 and gives an offset of 30. An axis that
// does not scroll gives 0.
glm::vec2 ScrollView::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset{0};
    if (movementType == Movement::Unrestricted) return offset;
    RectF view = ViewBounds();
    RectF bounds = ContentBounds();
    glm::vec2 min = bounds.min;
    glm::vec2 max = bounds.max;
    if (horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        if (min.x > view.min.x)
            offset.x = view.min.x - min.x;
        else if (max.x < view.max.x)
            offset.x = view.max.x - max.x;
    }
    if (vertical) {
        min.y += delta.y;
        max.y += delta.y;
        if (max.y < view.max.y)
            offset.y = view.max.y - max.y;
        else if (min.y > view.min.y)
            offset.y = view.min.y - min.y;
    }
    return offset;
}

// Turns the distance past an edge into the smaller distance shown, with the same sign and always
// short of viewSize. Being 100 over in a view of 200 shows about 43.
float ScrollView::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.f : 1.f);
}

// One step of a critically damped spring towards the target. `velocity` carries the motion from
// step to step, so the caller must keep it and pass it back in.
float ScrollView::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                             float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    if (deltaTime <= 0) return current;
    float omega = 2 / smoothTime;
    float x = omega * deltaTime;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0) == (output > target)) { // no overshoot
        output = target;
        velocity = 0;
    }
    return output;
}

// An axis that does not scroll keeps its present position, and listeners are called only when the
// position really changes.
void ScrollView::SetContentPosition(glm::vec2 position) {
    Object* c = content.Get();
    if (!c) return;
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    if (position == c->anchoredPosition) return;
    c->anchoredPosition = position;
    onValueChanged(NormalizedPosition());
}

glm::vec2 ScrollView::NormalizedPosition() const {
    glm::vec2 result{0};
    RectF view = ViewBounds();
    RectF bounds = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = bounds.Size()[axis] - view.Size()[axis];
        // With nothing hidden there is no range to divide by, so the result is just one end or the
        // other. Otherwise, 200 hidden units with the content starting 50 below the view's min
        // give 0.25.
        if (hidden <= 0.001f)
            result[axis] = view.min[axis] > bounds.min[axis] + 0.001f ? 1.f : 0.f;
        else
            result[axis] = (view.min[axis] - bounds.min[axis]) / hidden;
    }
    return result;
}

void ScrollView::SetNormalizedPosition(glm::vec2 position) {
    SetNormalizedPosition(1, position.x);
    SetNormalizedPosition(2, position.y);
}

// The axis is 1 for x and 2 for y. With 200 units hidden, a value of 0.25 wants the content's min
// 50 below the view's; the position shifts by the difference from where it is now. The value is
// not clamped.
void ScrollView::SetNormalizedPosition(int axisPlusOne, float value) {
    Object* c = content.Get();
    if (!c) return;
    int axis = axisPlusOne - 1;
    RectF view = ViewBounds();
    RectF bounds = ContentBounds();
    float hidden = bounds.Size()[axis] - view.Size()[axis];
    float wantedMin = view.min[axis] - value * hidden;
    glm::vec2 position = c->anchoredPosition;
    position[axis] += wantedMin - bounds.min[axis];
    if (std::abs(c->anchoredPosition[axis] - position[axis]) > 0.01f) {
        c->anchoredPosition = position;
        velocity_[axis] = 0;
        onValueChanged(NormalizedPosition());
    }
}

// A press stops content that is still gliding, even if no drag follows.
void ScrollView::OnPointerDown(PointerEvent&) {
    velocity_ = glm::vec2(0);
}

void ScrollView::OnBeginDrag(PointerEvent& e) {
    if (!content) return;
    dragging_ = true;
    velocity_ = glm::vec2(0);
    pointerStartLocal_ = View()->WorldToLocal(e.position);
    contentStartPosition_ = content->anchoredPosition;
}

void ScrollView::OnDrag(PointerEvent& e) {
    Object* c = content.Get();
    if (!dragging_ || !c) return;
    // Measured from the start of the drag, not from the last event, so the edge resistance applied
    // below is not fed into the next step.
    glm::vec2 delta = View()->WorldToLocal(e.position) - pointerStartLocal_;
    glm::vec2 position = contentStartPosition_ + delta;
    // Past an edge the content follows the finger less and less.
    glm::vec2 offset = CalculateOffset(position - c->anchoredPosition);
    // Adding the offset lands exactly on the edge, where a clamped view stays. An elastic one then
    // gives back the damped part: a pull 100 past the edge of a 200 view ends about 43 past it.
    position += offset;
    if (movementType == Movement::Elastic) {
        glm::vec2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEvent&) {
    dragging_ = false;
}

void ScrollView::OnScroll(PointerEvent&, glm::vec2 wheel) {
    Object* c = content.Get();
    if (!c) return;
    glm::vec2 delta = wheel;
    // A plain wheel scrolls whichever axis the view has.
    if (vertical && !horizontal && delta.y == 0) delta.y = delta.x;
    if (horizontal && !vertical && delta.x == 0) delta.x = delta.y;
    glm::vec2 position = c->anchoredPosition;
    position.x += delta.x * scrollSensitivity;
    position.y -= delta.y * scrollSensitivity; // wheel up shows what is above
    if (movementType != Movement::Unrestricted) position += CalculateOffset(position - c->anchoredPosition);
    // Otherwise an earlier glide would carry on from the new position.
    velocity_ = glm::vec2(0);
    SetContentPosition(position);
}

void ScrollView::LateUpdate() {
    Object* c = content.Get();
    if (!c) return;
    float dt = Clock::Instance().UnscaledDeltaTime();
    glm::vec2 offset = CalculateOffset(glm::vec2(0));
    if (!dragging_ && dt > 0 && (offset != glm::vec2(0) || velocity_ != glm::vec2(0))) {
        glm::vec2 position = c->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            // Outside the range the spring takes over from inertia, axis by axis, and it works
            // even when inertia is off.
            if (movementType == Movement::Elastic && offset[axis] != 0) {
                float v = velocity_[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], v, elasticity, dt);
                if (std::abs(v) < 1) v = 0;
                velocity_[axis] = v;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
                // speed of 1000 is 135 after one second, whatever the number of frames.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                // The decay alone would never reach zero; the cut-off lets the view come to rest.
                if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType == Movement::Clamped) {
            // Inertia may have carried the content over an edge in this step, so it is put back
            // and the speed on that axis dropped.
            glm::vec2 back = CalculateOffset(position - c->anchoredPosition);
            position += back;
            for (int axis = 0; axis < 2; ++axis)
                if (back[axis] != 0) velocity_[axis] = 0;
        }
        SetContentPosition(position);
    }
    if (dragging_ && inertia && dt > 0 && hasPrevious_) {
        glm::vec2 newVelocity = (c->anchoredPosition - previousPosition_) / dt;
        // Blends rather than replaces, so one jerky frame does not decide the glide: a 0.02 s
        // frame counts for 20%, and one of 0.1 s or more replaces the old speed.
        velocity_ = glm::mix(velocity_, newVelocity, std::min(dt * 10, 1.0f));
    }
    if (!horizontal) velocity_.x = 0;
    if (!vertical) velocity_.y = 0;
    // Stored outside drags too, so the first speed measured in a drag does not span the time
    // before it.
    previousPosition_ = c->anchoredPosition;
    hasPrevious_ = true;
}

// A drag cut off here stays ended: OnDrag ignores further events until a new OnBeginDrag.
void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = glm::vec2(0);
}

void ScrollView::RemapReferences(const CloneMap& map) {
    content = map.Map(content);
    viewport = map.Map(viewport);
}

} // namespace Morvane::Platform
