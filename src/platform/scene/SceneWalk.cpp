/*
 * Flattens the object tree into a list of graphics in draw order, then answers pointer queries
 * from that list. Collect has to run first; the queries still read cached matrices and rects
 * through the stored object pointers, so those objects must outlive the list's use. Masks are
 * chained by index, innermost to outermost. An item's pixel clip is only a bounding box, while the
 * queries test the real mask rects, rotation included.
 */
#include "platform/scene/SceneWalk.h"

#include "platform/scene/CanvasGroup.h"
#include "platform/scene/EnterArea.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectMask.h"

#include <algorithm>
#include <cmath>
#include <glm/mat3x3.hpp>

namespace Morvane::Platform {

namespace {

// The determinant of the 2x2 linear part decides, which is enough for an affine matrix. An object
// scaled to zero on one axis fails, and the callers then treat it as out of reach.
bool Invertible(const glm::mat3& m) {
    return std::abs(m[0][0] * m[1][1] - m[1][0] * m[0][1]) > 1e-12f;
}

PixelRect PixelBounds(const glm::mat3& toPixels, const RectF& rect) {
    // All four corners are needed, since under rotation any of them can be the outermost.
    const glm::vec2 corners[4] = {TransformPoint(toPixels, rect.min), TransformPoint(toPixels, rect.max),
                                  TransformPoint(toPixels, {rect.min.x, rect.max.y}),
                                  TransformPoint(toPixels, {rect.max.x, rect.min.y})};
    glm::vec2 low = corners[0], high = corners[0];
    for (const auto& c : corners) {
        low = glm::min(low, c);
        high = glm::max(high, c);
    }
    // Rounds outward to keep partly covered pixels: 1.2 to 3.5 gives x = 1 and a width of 3.
    const int x0 = static_cast<int>(std::floor(low.x)), y0 = static_cast<int>(std::floor(low.y));
    const int x1 = static_cast<int>(std::ceil(high.x)), y1 = static_cast<int>(std::ceil(high.y));
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rects that do not overlap give size 0, never a negative one. Such an empty clip differs from
    // nullopt, which means no clip.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

} // namespace

// Each axis narrows [t0, t1] to the part between its two edges. For (-5, 5) to (15, 5) and a rect
// from (0, 0) to (10, 10), x gives 0.25 to 0.75 and y, being constant and inside, changes nothing.
std::optional<std::pair<float, float>> ClipSegmentToRect(glm::vec2 a, glm::vec2 b, const RectF& rect) {
    float t0 = 0, t1 = 1;
    const glm::vec2 d = b - a;
    for (int axis = 0; axis < 2; ++axis) {
        // No movement on this axis would mean dividing by zero, so only the position counts. A
        // single point inside the rect gives {0, 1}.
        if (d[axis] == 0) {
            if (a[axis] < rect.min[axis] || a[axis] > rect.max[axis]) return std::nullopt;
            continue;
        }
        float enter = (rect.min[axis] - a[axis]) / d[axis];
        float leave = (rect.max[axis] - a[axis]) / d[axis];
        // Moving in the negative direction, the segment crosses the max edge first.
        if (enter > leave) std::swap(enter, leave);
        t0 = std::max(t0, enter);
        t1 = std::min(t1, leave);
        if (t0 > t1) return std::nullopt;
    }
    return std::pair{t0, t1};
}

// Solves |f + t d| = radius as a quadratic in t and keeps the roots' range within [0, 1]. From
// (-10, 0) to (10, 0) with radius 5 at the origin, qa = 400, qb = -400, qc = 75 and disc = 40000,
// so t runs from 0.25 to 0.75.
std::optional<std::pair<float, float>> ClipSegmentToCircle(glm::vec2 a, glm::vec2 b, glm::vec2 centre,
                                                           float radius) {
    const glm::vec2 d = b - a;
    const glm::vec2 f = a - centre;
    const float qa = d.x * d.x + d.y * d.y;
    const float qc = f.x * f.x + f.y * f.y - radius * radius;
    if (qa == 0) return qc <= 0 ? std::optional(std::pair{0.f, 1.f}) : std::nullopt;
    const float qb = 2 * (d.x * f.x + d.y * f.y);
    const float disc = qb * qb - 4 * qa * qc;
    if (disc < 0) return std::nullopt;
    const float root = std::sqrt(disc);
    const float t0 = std::max(0.f, (-qb - root) / (2 * qa));
    const float t1 = std::min(1.f, (-qb + root) / (2 * qa));
    // Both roots before a or both after b: the line meets the circle, the segment does not.
    if (t0 > t1) return std::nullopt;
    return std::pair{t0, t1};
}

void SceneWalk::Collect(const Object& canvas, const glm::mat3& canvasToPixels) {
    canvasToPixels_ = canvasToPixels;
    items_.clear();
    masks_.clear();
    Visit(canvas, State{1.f, std::nullopt, 0, -1, true, nullptr, 0});
    // The sort must be stable, because graphics on one layer have to keep tree order. With
    // everything on layer 0 the list is already right.
    const bool layered =
        std::any_of(items_.begin(), items_.end(), [&](const Item& i) { return i.layer != 0; });
    if (layered)
        std::stable_sort(items_.begin(), items_.end(),
                         [](const Item& x, const Item& y) { return x.layer < y.layer; });
}

// The state is passed by value, so an object's changes reach its descendants but never its
// siblings. Components are read twice: a group or enter area then affects the graphics of its own
// object in whatever order they were added, while a mask takes effect after them and clips only
// the children.
void SceneWalk::Visit(const Object& object, State state) {
    if (!object.ActiveSelf()) return;
    // An own layer replaces the inherited one for the subtree, until a descendant sets another.
    if (object.SortingLayer()) state.layer = *object.SortingLayer();
    const glm::mat3& world = ObjectAccess::CachedWorld(object);
    bool masks = false;
    using Role = Component::WalkRole;
    for (const auto& c : object.Components()) {
        if (!ObjectAccess::Live(*c)) continue;
        switch (c->Role()) {
        case Role::Group: {
            const auto& group = static_cast<const CanvasGroup&>(*c);
            state.alpha *= group.alpha;
            state.blocks = state.blocks && group.blocksRaycasts;
            break;
        }
        case Role::EnterArea:
            state.enterObject = &object;
            state.enterRadius = static_cast<const EnterArea&>(*c).radius;
            break;
        case Role::Mask:
            masks = true;
            break;
        case Role::Graphic:
        case Role::None:
            break;
        }
    }
    for (const auto& c : object.Components()) {
        if (!ObjectAccess::Live(*c) || c->Role() != Role::Graphic) continue;
        items_.push_back(Item{static_cast<const Graphic*>(c.get()), &object, world, state.alpha, state.clip,
                              state.layer, state.mask, state.blocks, state.enterObject, state.enterRadius});
    }
    if (masks) {
        // The link to the outer mask is an index, which stays valid when masks_ reallocates.
        masks_.push_back(Mask{&object, state.mask});
        state.mask = static_cast<int>(masks_.size()) - 1;
        const PixelRect bounds = PixelBounds(canvasToPixels_ * world, ObjectAccess::CachedRect(object));
        state.clip = state.clip ? Intersect(*state.clip, bounds) : bounds;
    }
    for (const auto& child : object.Children())
        Visit(*child, state);
}

// Goes outward from the innermost mask, and the point must be inside each. For -1 the loop does
// not run and the answer is true.
bool SceneWalk::InsideMasks(int mask, glm::vec2 point) const {
    for (; mask >= 0; mask = masks_[static_cast<std::size_t>(mask)].parent) {
        const Object& o = *masks_[static_cast<std::size_t>(mask)].object;
        const glm::mat3& m = ObjectAccess::CachedWorld(o);
        if (!Invertible(m) || !ObjectAccess::CachedRect(o).Contains(TransformPoint(glm::inverse(m), point)))
            return false;
    }
    return true;
}

// Searches from the last drawn item back, so the first match is on top. An item cut off by its
// mask does not end the search, and whatever lies beneath gets its turn.
const Object* SceneWalk::HitAt(glm::vec2 point) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (!it->blocks || !it->graphic->raycastTarget || !Invertible(it->world)) continue;
        if (!it->graphic->HitTest(TransformPoint(glm::inverse(it->world), point))) continue;
        if (InsideMasks(it->mask, point)) return it->object;
    }
    return nullptr;
}

// Gives the range of t where the segment is inside the item's enter shape and all its masks. An
// EnterArea replaces the graphic's rect with a circle round its owner's rect centre, its radius in
// the owner's local units. These shapes are convex, so one interval is enough.
std::optional<std::pair<float, float>> SceneWalk::EnterInterval(const Item& item, glm::vec2 a,
                                                                glm::vec2 b) const {
    if (!item.blocks || !item.graphic->raycastTarget) return std::nullopt;
    // Placement is affine, so segment parameters are the same in every space.
    const Object& shapeOwner = item.enterObject ? *item.enterObject : *item.object;
    const glm::mat3& m = ObjectAccess::CachedWorld(shapeOwner);
    if (!Invertible(m)) return std::nullopt;
    const glm::mat3 inverse = glm::inverse(m);
    const glm::vec2 la = TransformPoint(inverse, a), lb = TransformPoint(inverse, b);
    const RectF& rect = ObjectAccess::CachedRect(shapeOwner);
    auto span = item.enterObject ? ClipSegmentToCircle(la, lb, rect.Center(), item.enterRadius)
                                 : ClipSegmentToRect(la, lb, rect);
    for (int mask = item.mask; span && mask >= 0; mask = masks_[static_cast<std::size_t>(mask)].parent) {
        const Object& o = *masks_[static_cast<std::size_t>(mask)].object;
        const glm::mat3& mm = ObjectAccess::CachedWorld(o);
        if (!Invertible(mm)) return std::nullopt;
        const glm::mat3 inv = glm::inverse(mm);
        auto inside =
            ClipSegmentToRect(TransformPoint(inv, a), TransformPoint(inv, b), ObjectAccess::CachedRect(o));
        if (!inside) return std::nullopt;
        span->first = std::max(span->first, inside->first);
        span->second = std::min(span->second, inside->second);
        if (span->first > span->second) return std::nullopt;
    }
    return span;
}

// The covering spans cannot change between neighbouring cuts, so one sample at the midpoint
// settles each stretch. If item 0 covers 0 to 0.6 and item 1 covers 0.4 to 1, the midpoints 0.2,
// 0.5 and 0.8 give items 0, 1 and 1, hence two entries for two different objects.
std::vector<const Object*> SceneWalk::EnterSequence(glm::vec2 a, glm::vec2 b) const {
    struct Span {
        std::size_t item;
        float from, to;
    };
    std::vector<Span> spans;
    std::vector<float> cuts{0.f, 1.f};
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (auto s = EnterInterval(items_[i], a, b)) {
            spans.push_back({i, s->first, s->second});
            cuts.push_back(s->first);
            cuts.push_back(s->second);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    // The highest item index wins, being the last drawn. Span ends are inclusive.
    auto topAt = [&](float t) -> const Object* {
        const Object* best = nullptr;
        std::size_t bestIndex = 0;
        for (const Span& s : spans)
            if (t >= s.from && t <= s.to && (!best || s.item >= bestIndex)) {
                best = items_[s.item].object;
                bestIndex = s.item;
            }
        return best;
    };
    std::vector<const Object*> sequence;
    auto push = [&](const Object* o) {
        // Only repeats in a row are dropped; an object left and entered again appears twice.
        if (sequence.empty() || sequence.back() != o) sequence.push_back(o);
    };
    // Without movement each span is {0, 1}, so one sample is enough.
    if (a == b) {
        push(topAt(0));
        return sequence;
    }
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        if (cuts[i + 1] <= cuts[i]) continue;
        push(topAt((cuts[i] + cuts[i + 1]) * 0.5f));
    }
    // An item touched only at b itself is missed by the midpoints.
    push(topAt(1.f));
    return sequence;
}

} // namespace Morvane::Platform
