#pragma once

#include <sigc++/connection.h>
#include <sigc++/signal.h>
#include <utility>

namespace Morvane::Platform {

// A connection that disconnects when it goes out of scope; Debian's libsigc++ 3 has none.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(const sigc::connection& c) : connection_(c) {}
    ScopedConnection(ScopedConnection&& o) noexcept : connection_(std::exchange(o.connection_, {})) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            connection_.disconnect();
            connection_ = std::exchange(o.connection_, {});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { connection_.disconnect(); }
    void Disconnect() { connection_.disconnect(); }
    bool Connected() const { return connection_.connected(); }

private:
    sigc::connection connection_;
};

// A multicast event. Subscribers keep the returned ScopedConnection as long as they listen.
template <typename... Args> class Event {
public:
    template <typename F> [[nodiscard]] ScopedConnection Connect(F&& f) {
        return ScopedConnection(signal_.connect(std::forward<F>(f)));
    }
    void operator()(Args... args) const { signal_.emit(args...); }
    bool Empty() const { return signal_.empty(); }
    void Clear() { signal_.clear(); }

private:
    mutable sigc::signal<void(Args...)> signal_;
};

} // namespace Morvane::Platform
