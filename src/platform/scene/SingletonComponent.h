#pragma once

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "platform/scene/SingletonTypeName.h"

namespace Morvane::Platform {

// Base of the managers that live for the whole run. T is the derived class. The first component of T to
// wake registers itself and its object survives scene loads; later ones stay unregistered.
template <class T> class SingletonComponent : public Component {
public:
    // The registered instance; none (after a warning) before one has woken.
    static T* Instance() {
        if (T* registered = instance_.Get()) return registered;
        Log::Warning("[SingletonComponent] Returning null instance for component of type {}.",
                     SingletonTypeName<T>());
        return nullptr;
    }
    static bool Exists() { return instance_.Get() != nullptr; }

    void SetInstance() {
        T* own = GetObject().template GetComponent<T>();
        if (T* registered = instance_.Get(); registered && registered != own) {
            Log::Warning("[SingletonComponent] Instance already set for type {}", SingletonTypeName<T>());
            return;
        }
        instance_ = own;
        SceneRoot(GetObject()).SetPersistent(true);
    }

    // Registration happens on waking; derived classes use the later hooks.
    void Awake() final { SetInstance(); }

protected:
    SingletonComponent() = default;

    // Scene loads keep or drop whole roots (the children of the canvas), so the root is what persists.
    static Object& SceneRoot(Object& object) {
        Object* root = &object;
        while (root->Parent() && root->Parent()->Parent())
            root = root->Parent();
        return *root;
    }

private:
    static inline Handle<T> instance_;
};

} // namespace Morvane::Platform
