/*
 * Keeps one process-wide record of the attached push callbacks and the subscribed topics, and
 * passes messages and tokens handed to it on to those callbacks. A delivery made while nothing is
 * attached is dropped, not queued for a later attach.
 */
#include "platform/sdk/push/PushMessaging.h"

#include "platform/core/Log.h"

#include <utility>

namespace Morvane::Platform {

PushMessaging& PushMessaging::Instance() {
    static PushMessaging push;
    return push;
}

void PushMessaging::AttachCallbacks(PushCallbacks callbacks) {
    attached_ = true;
    callbacks_ = std::move(callbacks);
    Log::Info("push: callbacks attached");
}

void PushMessaging::DetachCallbacks() {
    attached_ = false;
    callbacks_ = {};
    Log::Info("push: callbacks detached");
}

void PushMessaging::DeliverMessage() const {
    // Calling an empty std::function throws, so a callback left unset is skipped.
    if (attached_ && callbacks_.messageReceived) callbacks_.messageReceived();
}

void PushMessaging::DeliverToken(const std::string& token) const {
    if (attached_ && callbacks_.tokenReceived) callbacks_.tokenReceived(token);
}

void PushMessaging::Subscribe(const std::string& topic) {
    // Topics form a set: subscribing twice keeps one entry, and one Unsubscribe removes it.
    topics_.insert(topic);
    Log::Info("push: subscribed to {}", topic);
}

void PushMessaging::Unsubscribe(const std::string& topic) {
    topics_.erase(topic);
    Log::Info("push: unsubscribed from {}", topic);
}

void PushMessaging::ResetForTesting() {
    attached_ = false;
    callbacks_ = {};
    topics_.clear();
}

} // namespace Morvane::Platform
