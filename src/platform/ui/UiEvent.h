#pragma once

#include "platform/core/Events.h"

#include <functional>
#include <memory>
#include <vector>

namespace Morvane::Platform {

// A widget's event. A copied widget (a template instance) starts with no listeners of its own.
template <typename... Args> class UiEvent : public Event<Args...> {
public:
    UiEvent() = default;
    UiEvent(const UiEvent&) : Event<Args...>() {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    // A listener that lasts as long as the widget (scene bindings).
    void AddListener(std::function<void(Args...)> listener) {
        kept_.push_back(std::make_shared<ScopedConnection>(this->Connect(std::move(listener))));
    }
    void RemoveAllListeners() {
        kept_.clear();
        this->Clear();
    }

private:
    std::vector<std::shared_ptr<ScopedConnection>> kept_;
};

} // namespace Morvane::Platform
