#pragma once

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SingletonTypeName.h"

namespace Morvane::Platform {

// Base of the managers that live with their scene. T is the derived class. The first component of T to
// wake registers itself; once its object is destroyed the registration reads as none, and the next
// Instance looks for one in the loaded scene.
template <class T> class SingletonComponentDestroyable : public Component {
public:
    static T* Instance() {
        if (T* registered = instance_.Get()) return registered;
        const std::string name = SingletonTypeName<T>();
        Log::Warning("[SingletonComponentDestroyable] Returning null instance for component of type {}.",
                     name);
        if (Engine::Exists()) instance_ = Engine::Instance().Scenes().FindObjectOfType<T>();
        if (T* found = instance_.Get()) return found;
        Log::Warning("[SingletonComponentDestroyable] Returning null instance for component of type {} "
                     "after looking for it in scene.",
                     name);
        return nullptr;
    }
    static bool Exists() { return instance_.Get() != nullptr; }
    // Scene-bound instances go with their scene.
    static void DestroyObject() {}

    void SetInstance() {
        T* own = GetObject().template GetComponent<T>();
        if (T* registered = instance_.Get(); registered && registered != own) {
            Log::Warning("[SingletonComponentDestroyable] Instance already set for type {}",
                         SingletonTypeName<T>());
            return;
        }
        instance_ = own;
    }

    // Registration happens on waking; derived classes use the later hooks.
    void Awake() final { SetInstance(); }

protected:
    SingletonComponentDestroyable() = default;

private:
    static inline Handle<T> instance_;
};

} // namespace Morvane::Platform
