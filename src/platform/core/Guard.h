#pragma once

#include <stdexcept>
#include <string>

namespace Morvane::Platform {

// The one check that guards use for a null pointer, a bad index, a division by zero or an overflow:
// it throws, so the surrounding guard makes its report instead of the program crashing.
struct CheckFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void Check(bool ok, const char* what) {
    if (!ok) throw CheckFailure(what);
}

template <typename T> T& Deref(T* pointer, const char* what) {
    Check(pointer != nullptr, what);
    return *pointer;
}

template <typename Container> auto& At(Container& c, long long index, const char* what) {
    Check(index >= 0 && static_cast<unsigned long long>(index) < c.size(), what);
    return c[static_cast<typename Container::size_type>(index)];
}

} // namespace Morvane::Platform
