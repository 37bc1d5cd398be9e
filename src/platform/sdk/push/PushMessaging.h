#pragma once

#include <set>
#include <string>

namespace Morvane::Platform {

// Push topics as the game uses them. The local stand-in keeps the subscribed topics and the attached
// callbacks for the run and logs each call; no message ever arrives.
class PushMessaging {
public:
    static PushMessaging& Instance();

    void AttachCallbacks();
    void DetachCallbacks();
    bool CallbacksAttached() const { return attached_; }
    void Subscribe(const std::string& topic);
    void Unsubscribe(const std::string& topic);
    const std::set<std::string>& Topics() const { return topics_; }
    void ResetForTesting();

private:
    bool attached_ = false;
    std::set<std::string> topics_;
};

} // namespace Morvane::Platform
