/*
 * Keeps component hooks in step with the tree: Awake once on first activation, then OnEnable and
 * OnDisable as the live flag changes, and OnDestroy at teardown. Flags change before their hook
 * runs, so a hook that triggers another refresh does not get called twice.
 */
#include "platform/scene/Lifecycle.h"

namespace Morvane::Platform {

void ObjectAccess::RefreshComponent(Component& c) {
    if (c.destroyed_ || !c.object_) return;
    Object& object = *c.object_;
    if (!c.awoken_ && object.ActiveInHierarchy()) {
        c.awoken_ = true;
        Guarded(c, "Awake", [&] { c.Awake(); });
    }
    // Awake may have changed the state; read it again.
    const bool active = object.ActiveInHierarchy();
    const bool should = active && c.enabled_ && !c.destroyed_;
    if (should && !c.live_) {
        c.live_ = true;
        Guarded(c, "OnEnable", [&] { c.OnEnable(); });
    } else if (!should && c.live_) {
        c.live_ = false;
        Guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }
    // Routines stop when the object is inactive; disabling just the component leaves them running.
    if (!active) c.StopAllRoutines();
}

void ObjectAccess::Refresh(Object& object) {
    // Indexes, not iterators: hooks may add components and children.
    for (std::size_t i = 0; i < object.components_.size(); ++i)
        RefreshComponent(*object.components_[i]);
    for (std::size_t i = 0; i < object.children_.size(); ++i)
        Refresh(*object.children_[i]);
}

// Parents go before children. A component that was not awoken gets no OnDestroy, and one already
// destroyed is skipped.
void ObjectAccess::TearDown(Object& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.destroyed_) continue;
        if (c.live_) {
            c.live_ = false;
            Guarded(c, "OnDisable", [&] { c.OnDisable(); });
        }
        if (c.awoken_) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
        c.destroyed_ = true;
        c.StopAllRoutines();
        c.CancelInvoke();
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i)
        TearDown(*object.children_[i]);
}

// Includes components that are not live; the caller filters.
void ObjectAccess::CollectComponents(Object& object, std::vector<Component*>& out) {
    for (auto& c : object.components_)
        out.push_back(c.get());
    for (auto& child : object.children_)
        CollectComponents(*child, out);
}

} // namespace Morvane::Platform
