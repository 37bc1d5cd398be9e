/*
 * Lends out clones of a template and takes them back all together. GetObject moves a handle from
 * the free queue to the used list, and ReturnAllObjectsToPool moves the list back.
 */
#include "puzzle/board/ObjectPool.h"

#include "platform/core/Guard.h"

namespace Morvane::Zandrel {

using Platform::Check;
using Platform::Object;

ObjectPool::ObjectPool(Object& objectTemplate, int initialSize, Object& parent)
    : objectTemplate_(&objectTemplate), parent_(&parent) {
    // CreateObject has already queued the instance as free, so only switching it off remains.
    for (int i = 0; i < initialSize; ++i)
        CreateObject().SetActive(false);
}

Object& ObjectPool::CreateObject() {
    Object* templ = objectTemplate_.Get();
    Object* parent = parent_.Get();
    // The pool holds handles, not ownership, so template or parent may have been destroyed since
    // construction.
    Check(templ != nullptr, "pool template is gone");
    Check(parent != nullptr, "pool parent is gone");
    Object& instance = Object::Instantiate(*templ, parent, false);
    instance.SetName(templ->Name());
    availableObjects_.emplace_back(&instance);
    return instance;
}

Object& ObjectPool::GetObject() {
    // An instance destroyed from outside (with a screen) is dropped rather than handed out.
    while (!availableObjects_.empty() && !availableObjects_.front())
        availableObjects_.pop_front();
    if (availableObjects_.empty()) CreateObject();
    // Taken before pop_front, which removes the handle but not the object.
    Object& instance = *availableObjects_.front();
    availableObjects_.pop_front();
    usedObjects_.emplace_back(&instance);
    return instance;
}

void ObjectPool::ReturnAllObjectsToPool() {
    for (auto& used : usedObjects_) {
        // An instance destroyed while in use is dropped here.
        if (Object* instance = used.Get()) {
            instance->SetActive(false);
            availableObjects_.push_back(used);
        }
    }
    usedObjects_.clear();
}

} // namespace Morvane::Zandrel
