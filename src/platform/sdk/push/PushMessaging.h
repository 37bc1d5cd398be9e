#pragma once

#include <functional>
#include <set>
#include <string>

namespace Morvane::Platform {

// What the push service calls when a message or a new registration token arrives.
struct PushCallbacks {
    std::function<void()> messageReceived;
    std::function<void(const std::string& token)> tokenReceived;
};

// Push topics as the game uses them. The local stand-in keeps the subscribed topics and the attached
// callbacks for the run and logs each call; no message ever arrives by itself.
class PushMessaging {
public:
    static PushMessaging& Instance();

    void AttachCallbacks(PushCallbacks callbacks);
    void DetachCallbacks();
    bool CallbacksAttached() const { return attached_; }
    // Hands a message or a token to the attached callbacks, as a push service would; nothing when none
    // are attached.
    void DeliverMessage() const;
    void DeliverToken(const std::string& token) const;
    void Subscribe(const std::string& topic);
    void Unsubscribe(const std::string& topic);
    const std::set<std::string>& Topics() const { return topics_; }
    void ResetForTesting();

private:
    bool attached_ = false;
    PushCallbacks callbacks_;
    std::set<std::string> topics_;
};

} // namespace Morvane::Platform
