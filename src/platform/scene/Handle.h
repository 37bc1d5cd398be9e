#pragma once

#include <memory>

namespace Morvane::Platform {

// Base of everything a Handle can point at. The shared token turns false when the target is deleted,
// so handles held across frames read empty instead of dangling. A copy gets its own token.
class Trackable {
public:
    Trackable() : alive_(std::make_shared<bool>(true)) {}
    Trackable(const Trackable&) : Trackable() {}
    // An assigned object keeps its own token: handles follow the object, not its value.
    Trackable& operator=(const Trackable&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Trackable() { *alive_ = false; }

    const std::shared_ptr<bool>& AliveToken() const { return alive_; }

private:
    std::shared_ptr<bool> alive_;
};

template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target) {
        if (target) alive_ = static_cast<const Trackable*>(target)->AliveToken();
    }
    template <class U> Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        target_ = nullptr;
        alive_.reset();
    }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target_ = nullptr;
    std::shared_ptr<bool> alive_;
};

} // namespace Morvane::Platform
