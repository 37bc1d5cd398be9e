#pragma once

#include "platform/scene/Component.h"
#include "platform/sdk/ads/MainThreadQueue.h"

#include <functional>

namespace Morvane::Zandrel {

// The persistent component that drains the ad network's posted callbacks on the main thread, once per
// frame, in posting order.
class InvokeOnMainThread : public Platform::Component {
public:
    // Makes the persistent object "InvokeOnMainThread" once; later calls do nothing.
    static void CreateInstance();
    static bool Exists();
    // From any thread.
    static void Action(std::function<void()> action);
    static Platform::MainThreadQueue& Queue();
    // Runs what is queued now (the frame's drain; tests without frames call it).
    static void Drain();

    void Update() override { Drain(); }
};

} // namespace Morvane::Zandrel
