#include "platform/sdk/push/PushMessaging.h"

#include "platform/core/Log.h"

namespace Morvane::Platform {

PushMessaging& PushMessaging::Instance() {
    static PushMessaging push;
    return push;
}

void PushMessaging::AttachCallbacks() {
    attached_ = true;
    Log::Info("push: callbacks attached");
}

void PushMessaging::DetachCallbacks() {
    attached_ = false;
    Log::Info("push: callbacks detached");
}

void PushMessaging::Subscribe(const std::string& topic) {
    topics_.insert(topic);
    Log::Info("push: subscribed to {}", topic);
}

void PushMessaging::Unsubscribe(const std::string& topic) {
    topics_.erase(topic);
    Log::Info("push: unsubscribed from {}", topic);
}

void PushMessaging::ResetForTesting() {
    attached_ = false;
    topics_.clear();
}

} // namespace Morvane::Platform
