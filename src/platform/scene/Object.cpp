/*
 * Implements the scene tree and its placement. Parents own their children, and moves between
 * parents go through DetachFromParent and AdoptChild, which report the structure change to the
 * engine. Rects, positions and matrices are computed on demand by walking up the parents, so they
 * follow the current fields without the layout cache. Changes that can affect the active state end
 * in ObjectAccess::Refresh, which runs the hooks.
 */
#include "platform/scene/Object.h"

#include "platform/core/Guard.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Lifecycle.h"

#include <algorithm>
#include <cmath>
#include <glm/mat3x3.hpp>

namespace Morvane::Platform {

namespace {

// Tests the determinant of the scale and rotation part; the translation does not matter. A scale
// of (0, 1) gives 0 and fails.
bool Invertible(const glm::mat3& m) {
    return std::abs(m[0][0] * m[1][1] - m[1][0] * m[0][1]) > 1e-12f;
}

} // namespace

Object::Object(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Object::~Object() = default;

Object& Object::Child(int index) const {
    return *At(children_, index, "child index out of range");
}

Object& Object::CreateChild(std::string name) {
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<Object> child(new Object(*engine_, std::move(name)));
    Object& ref = *child;
    AdoptChild(std::move(child), ChildCount());
    return ref;
}

// Hands ownership to the caller. Unless the result is adopted again, the object is deleted with
// its subtree.
std::unique_ptr<Object> Object::DetachFromParent() {
    Check(parent_ != nullptr, "the canvas cannot be moved");
    auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    Check(it != siblings.end(), "object missing from its parent");
    // Moved out before the erase, which then removes an empty slot instead of deleting the object.
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    engine_->StructureChanged();
    return self;
}

void Object::AdoptChild(std::unique_ptr<Object> child, int index) {
    child->parent_ = this;
    index = std::clamp(index, 0, ChildCount());
    children_.insert(children_.begin() + index, std::move(child));
    engine_->StructureChanged();
}

void Object::SetParent(Object* parent, bool worldPositionStays) {
    Object& target = parent ? *parent : engine_->Canvas();
    Check(&target != this && !target.IsChildOf(*this), "an object cannot move under itself");
    if (&target == parent_) return;
    // Read before detaching: without a parent the world values would be just the local ones.
    const glm::vec2 worldPosition = WorldPosition();
    const float worldRotation = WorldRotation();
    const glm::vec2 worldScale = WorldScale();
    target.AdoptChild(DetachFromParent(), target.ChildCount());
    // Under a parent squashed to nothing the world placement cannot be kept; the local one stays.
    if (worldPositionStays && Invertible(target.WorldMatrix())) {
        const glm::vec2 parentScale = target.WorldScale();
        // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5.
        for (int axis = 0; axis < 2; ++axis)
            if (parentScale[axis] != 0) localScale[axis] = worldScale[axis] / parentScale[axis];
        localRotation = worldRotation - target.WorldRotation();
        SetWorldPosition(worldPosition);
    }
    // The new parent may differ in active state, so the subtree may need enabling or disabling.
    ObjectAccess::Refresh(*this);
}

int Object::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (int i = 0; i < static_cast<int>(siblings.size()); ++i)
        if (siblings[static_cast<std::size_t>(i)].get() == this) return i;
    return 0;
}

// The index counts places after the object has been taken out: with A, B, C, moving A to 1 gives
// B, A, C. No hooks run, as the parent and active state stay the same.
void Object::SetSiblingIndex(int index) {
    if (!parent_) return;
    // Saved because detaching clears parent_.
    Object* parent = parent_;
    parent->AdoptChild(DetachFromParent(), index);
}

void Object::SetAsLastSibling() {
    // The count still includes this object, so it is one too high after detaching; AdoptChild
    // clamps it to the end.
    if (parent_) SetSiblingIndex(parent_->ChildCount());
}

Object* Object::Find(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name_ == name) return child.get();
    return nullptr;
}

// "Board/Tile" looks for Board among the children, then Tile among Board's children. An empty path
// gives the object itself, and a missing step gives nullptr.
Object* Object::FindPath(std::string_view path) const {
    const Object* at = this;
    while (at && !path.empty()) {
        const auto slash = path.find('/');
        at = at->Find(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(at);
}

// An object does not count as its own child, so callers that care test for equality separately.
bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

std::string Object::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

bool Object::ActiveInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Under an inactive ancestor the subtree stays inactive, and this enables nothing until that
    // ancestor is active.
    ObjectAccess::Refresh(*this);
}

RectF Object::ParentRect() const {
    return parent_ ? parent_->Rect() : RectF{};
}

RectF Object::Rect() const {
    if (!parent_) return ObjectAccess::RectIn(*this, nullptr);
    const RectF parent = parent_->Rect();
    return ObjectAccess::RectIn(*this, &parent);
}

// The size is the share of the parent between the anchors plus sizeDelta. In a parent 200 wide,
// anchors 0 to 1 and a sizeDelta of -20 give 180, and a pivot of 0.5 puts the rect at -90 to 90.
// Without a parent the anchors are ignored.
RectF ObjectAccess::RectIn(const Object& o, const RectF* parentRect) {
    const glm::vec2 size =
        parentRect ? (o.anchorMax - o.anchorMin) * parentRect->Size() + o.sizeDelta : o.sizeDelta;
    const glm::vec2 min = -o.pivot * size;
    return {min, min + size};
}

// The pivot picks a point between the two anchors, and anchoredPosition is added to it. In a
// parent from -100 to 100, anchors 0.5 to 1 span 0 to 100; a pivot of 0.5 gives 50, and an
// anchoredPosition of 10 makes it 60.
glm::vec2 ObjectAccess::LocalPositionIn(const Object& o, const RectF* parentRect) {
    if (!parentRect) return o.anchoredPosition;
    const glm::vec2 low = parentRect->min + o.anchorMin * parentRect->Size();
    const glm::vec2 high = parentRect->min + o.anchorMax * parentRect->Size();
    return low + (high - low) * o.pivot + o.anchoredPosition;
}

std::unique_ptr<Object> ObjectAccess::NewRoot(Engine& engine, std::string name) {
    return std::unique_ptr<Object>(new Object(engine, std::move(name)));
}

// Taking the own offset away leaves the anchor part, which lets LocalPosition and SetLocalPosition
// undo each other.
glm::vec2 Object::AnchorReference() const {
    if (!parent_) return {0, 0};
    const RectF parent = parent_->Rect();
    return ObjectAccess::LocalPositionIn(*this, &parent) - anchoredPosition;
}

// The inverse of RectIn: for a size of 180 in a parent 200 wide with anchors 0 to 1, sizeDelta
// becomes -20. With the anchors apart, a later change of the parent's size still changes this one.
void Object::SetSize(glm::vec2 size) {
    sizeDelta = parent_ ? size - (anchorMax - anchorMin) * parent_->Size() : size;
}

void Object::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

glm::vec2 Object::LocalPosition() const {
    return AnchorReference() + anchoredPosition;
}

void Object::SetLocalPosition(glm::vec2 position) {
    anchoredPosition = position - AnchorReference();
}

glm::vec2 Object::WorldPosition() const {
    return parent_ ? parent_->LocalToWorld(LocalPosition()) : LocalPosition();
}

void Object::SetWorldPosition(glm::vec2 position) {
    if (!parent_) {
        SetLocalPosition(position);
        return;
    }
    // Under a parent scaled to nothing every local position lands on one point: keep the one there is.
    if (!Invertible(parent_->WorldMatrix())) return;
    SetLocalPosition(parent_->WorldToLocal(position));
}

// A product per axis; rotations along the chain do not enter into it.
glm::vec2 Object::WorldScale() const {
    glm::vec2 scale = localScale;
    for (const Object* o = parent_; o; o = o->parent_)
        scale *= o->localScale;
    return scale;
}

float Object::WorldRotation() const {
    float degrees = localRotation;
    for (const Object* o = parent_; o; o = o->parent_)
        degrees += o->localRotation;
    return degrees;
}

void Object::SetWorldRotation(float degrees) {
    localRotation = degrees - (parent_ ? parent_->WorldRotation() : 0.f);
}

glm::mat3 Object::LocalMatrix() const {
    return TranslateRotateScale(LocalPosition(), localRotation, localScale);
}

glm::mat3 Object::WorldMatrix() const {
    // The parent's matrix stands on the left, so a point goes through the object's own transform
    // first.
    return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec2 Object::WorldToLocal(glm::vec2 world) const {
    const glm::mat3 m = WorldMatrix();
    Check(Invertible(m), "world to local through a zero scale");
    return TransformPoint(glm::inverse(m), world);
}

glm::vec2 Object::LocalToWorld(glm::vec2 local) const {
    return TransformPoint(WorldMatrix(), local);
}

std::array<glm::vec2, 4> Object::WorldCorners() const {
    const glm::mat3 m = WorldMatrix();
    const RectF r = Rect();
    return {TransformPoint(m, r.min), TransformPoint(m, {r.min.x, r.max.y}), TransformPoint(m, r.max),
            TransformPoint(m, {r.max.x, r.min.y})};
}

// The nearest layer set on the way up wins, even when an ancestor has a higher one; 0 when none is
// set.
int Object::EffectiveSortingLayer() const {
    for (const Object* o = this; o; o = o->parent_)
        if (o->sortingLayer_) return *o->sortingLayer_;
    return 0;
}

void Object::Attach(std::unique_ptr<Component> component) {
    Check(component->object_ == nullptr, "component already attached");
    // Must be set before the refresh, which skips a component without an object.
    component->object_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    engine_->StructureChanged();
    // In an active object Awake and OnEnable run here, before AddComponent returns to its caller.
    ObjectAccess::RefreshComponent(ref);
}

namespace {

void CopyPlacement(const Object& from, Object& into) {
    into.anchorMin = from.anchorMin;
    into.anchorMax = from.anchorMax;
    into.pivot = from.pivot;
    into.anchoredPosition = from.anchoredPosition;
    into.sizeDelta = from.sizeDelta;
    into.localScale = from.localScale;
    into.localRotation = from.localRotation;
    into.SetSortingLayer(from.SortingLayer());
}

} // namespace

Object& Object::Instantiate(const Object& templ, Object* parent, bool worldPositionStays) {
    Engine& engine = *templ.engine_;
    Object& target = parent ? *parent : engine.Canvas();
    CloneMap map;
    // Build the copy detached, so no hook runs before every reference is remapped.
    struct Builder {
        CloneMap& map;
        std::unique_ptr<Object> Copy(const Object& from) {
            std::unique_ptr<Object> copy(new Object(*from.engine_, from.name_));
            CopyPlacement(from, *copy);
            map.Add(from, *copy);
            // The persistent flag and a pending destroy are not carried over to the copy.
            copy->activeSelf_ = from.activeSelf_;
            for (const auto& c : from.components_) {
                std::unique_ptr<Component> clone = c->Clone();
                Check(clone != nullptr, "component cannot be copied");
                // Set directly instead of through Attach, which would run Awake before the
                // references are remapped.
                clone->object_ = copy.get();
                map.Add(*c, *clone);
                copy->components_.push_back(std::move(clone));
            }
            for (const auto& child : from.children_) {
                auto childCopy = Copy(*child);
                childCopy->parent_ = copy.get();
                copy->children_.push_back(std::move(childCopy));
            }
            return copy;
        }
        // A separate pass after the whole copy, since a component may refer to an object that is
        // copied later than itself.
        static void Remap(Object& o, const CloneMap& m) {
            for (auto& c : o.components_)
                c->RemapReferences(m);
            for (auto& child : o.children_)
                Remap(*child, m);
        }
    };
    Builder builder{map};
    std::unique_ptr<Object> copy = builder.Copy(templ);
    Builder::Remap(*copy, map);
    Object& ref = *copy;
    // When this is false the copied local placement stays and is read relative to the new parent.
    const bool keepWorld = worldPositionStays && Invertible(target.WorldMatrix());
    // Taken from the template, because the copy has no parent yet and its world values would be
    // its local ones.
    const glm::vec2 worldPosition = keepWorld ? templ.WorldPosition() : glm::vec2{};
    const float worldRotation = keepWorld ? templ.WorldRotation() : 0.f;
    const glm::vec2 worldScale = keepWorld ? templ.WorldScale() : glm::vec2{1};
    target.AdoptChild(std::move(copy), target.ChildCount());
    if (keepWorld) {
        const glm::vec2 parentScale = target.WorldScale();
        for (int axis = 0; axis < 2; ++axis)
            if (parentScale[axis] != 0) ref.localScale[axis] = worldScale[axis] / parentScale[axis];
        ref.localRotation = worldRotation - target.WorldRotation();
        ref.SetWorldPosition(worldPosition);
    }
    // The first hooks of the copy run here, when its references and placement are final.
    ObjectAccess::Refresh(ref);
    return ref;
}

// Marks and queues the object, which stays usable until the engine deletes it. The flag keeps a
// second call from queueing it again.
void Object::Destroy() {
    Check(parent_ != nullptr, "the canvas cannot be destroyed");
    if (destroyPending_) return;
    destroyPending_ = true;
    engine_->QueueDestroy(*this);
}

} // namespace Morvane::Platform
