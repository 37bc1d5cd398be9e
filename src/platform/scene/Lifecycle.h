#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <cstdint>
#include <exception>
#include <vector>

namespace Morvane::Platform {

// The engine's side of objects and components: hook calls in the right order, each one guarded so a
// throwing component is reported and the frame goes on.
class ObjectAccess {
public:
    // Brings every component of the subtree in line with its active and enabled state.
    static void Refresh(Object& object);
    static void RefreshComponent(Component& component);
    // OnDisable and OnDestroy through the subtree, and its timing stopped, before it is deleted.
    static void TearDown(Object& object);
    static void CollectComponents(Object& object, std::vector<Component*>& out);
    // True when a routine stepped or a delayed call ran.
    static bool TickTimers(Component& component, bool endOfFrame);
    static bool Started(const Component& c) { return c.started_; }
    static void MarkStarted(Component& c) { c.started_ = true; }
    static bool Live(const Component& c) { return c.live_ && !c.destroyed_; }
    static void SetCache(Object& o, const glm::mat3& world, const RectF& rect) {
        o.cachedWorld_ = world;
        o.cachedRect_ = rect;
    }
    static const glm::mat3& CachedWorld(const Object& o) { return o.cachedWorld_; }
    static const RectF& CachedRect(const Object& o) { return o.cachedRect_; }
    static RectF RectIn(const Object& o, const RectF* parentRect);
    static glm::vec2 LocalPositionIn(const Object& o, const RectF* parentRect);
    static std::unique_ptr<Object> NewRoot(Engine& engine, std::string name);
    static std::unique_ptr<Object> Detach(Object& o) { return o.DetachFromParent(); }

    template <class F> static void Guarded(const Component& c, const char* hook, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            Report(c, hook, e.what());
        }
    }
    static void Report(const Component& c, const char* hook, const char* what);
};

} // namespace Morvane::Platform
