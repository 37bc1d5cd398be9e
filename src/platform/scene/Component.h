#pragma once

#include "platform/scene/Handle.h"
#include "platform/scene/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace Morvane::Platform {

class Object;
class Component;

// Pairs each original of a copied template with its copy.
class CloneMap {
public:
    void Add(const Object& original, Object& copy) { objects_[&original] = &copy; }
    void Add(const Component& original, Component& copy) { components_[&original] = &copy; }

    // The copy's counterpart, or the original itself when it lies outside the template.
    Object* Map(const Object* original) const;
    Component* Map(const Component* original) const;
    template <class T> T* Map(T* original) const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(Map(static_cast<const Object*>(original)));
        } else {
            static_assert(std::is_base_of_v<Component, T>, "only objects and components are mapped");
            return static_cast<T*>(Map(static_cast<const Component*>(original)));
        }
    }
    template <class T> Handle<T> Map(const Handle<T>& original) const {
        return Handle<T>(Map(original.Get()));
    }

private:
    std::unordered_map<const Object*, Object*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

namespace Detail {
struct ComponentTiming;
}

// Behaviour attached to an Object. Hooks follow the object's life; timing (routines, delayed calls)
// belongs to the component and ends with it.
class Component : public Trackable {
public:
    Component();
    ~Component() override;
    Component& operator=(const Component&) = delete;

    Object& GetObject() const;
    bool HasObject() const { return object_ != nullptr; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool ActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    // Once per frame in the layout pass, parents before children, before world placement is settled.
    virtual void OnLayout() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    // What the scene walk reads of a component, told without a type test per component and frame.
    enum class WalkRole : unsigned char { None, Graphic, Group, EnterArea, Mask };
    virtual WalkRole Role() const { return WalkRole::None; }

    // Copies for Object::Instantiate. The default refuses: a component that can be copied derives
    // from Cloneable, and remaps the references it holds into the template.
    virtual std::unique_ptr<Component> Clone() const;
    virtual void RemapReferences(const CloneMap&) {}

    // Routines: run at once up to the first wait; stopped when the object is deactivated or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    int RunningRoutineCount() const;

    // Delayed calls by name, in game (scaled) time; they keep running while the object is inactive.
    void Invoke(std::string name, float delay, std::function<void()> call);
    void InvokeRepeating(std::string name, float delay, float interval, std::function<void()> call);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

protected:
    Component(const Component& other);

private:
    friend class Object;
    friend class Engine;
    friend class ObjectAccess;

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false; // OnEnable sent and OnDisable not yet
    bool started_ = false;
    bool destroyed_ = false;
    std::unique_ptr<Detail::ComponentTiming> timing_;
};

// Implements Clone with the copy constructor.
template <class Derived, class Base = Component> class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace Morvane::Platform
