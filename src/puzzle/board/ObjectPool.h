#pragma once

#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"

#include <deque>
#include <vector>

namespace Morvane::Zandrel {

// Reusable copies of one template object, so rebuilding a board or a list creates nothing new.
// Every instance is either free or in use; the pool never destroys one (they go with their parent).
class ObjectPool {
public:
    // Makes initialSize deactivated instances under parent (none when initialSize < 1).
    ObjectPool(Platform::Object& objectTemplate, int initialSize, Platform::Object& parent);

    // The first free instance (a new one when none is free), now in use. Its active state is left to the
    // caller; a new instance has the template's.
    Platform::Object& GetObject();
    // Deactivates every instance in use and frees it, in the order they were handed out.
    void ReturnAllObjectsToPool();

    int AvailableCount() const { return static_cast<int>(availableObjects_.size()); }
    int UsedCount() const { return static_cast<int>(usedObjects_.size()); }
    const std::vector<Platform::Handle<Platform::Object>>& UsedObjects() const { return usedObjects_; }

private:
    Platform::Object& CreateObject();

    Platform::Handle<Platform::Object> objectTemplate_;
    std::deque<Platform::Handle<Platform::Object>> availableObjects_;
    std::vector<Platform::Handle<Platform::Object>> usedObjects_;
    Platform::Handle<Platform::Object> parent_;
};

} // namespace Morvane::Zandrel
