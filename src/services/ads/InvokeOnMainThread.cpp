#include "services/ads/InvokeOnMainThread.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"

namespace Morvane::Zandrel {

namespace {
Platform::Handle<InvokeOnMainThread>& Recorded() {
    static Platform::Handle<InvokeOnMainThread> instance;
    return instance;
}
} // namespace

void InvokeOnMainThread::CreateInstance() {
    if (Recorded() || !Platform::Engine::Exists()) return;
    Platform::Object& object = Platform::Engine::Instance().Canvas().CreateChild("InvokeOnMainThread");
    object.SetPersistent(true);
    Recorded() = &object.AddComponent<InvokeOnMainThread>();
}

bool InvokeOnMainThread::Exists() {
    return static_cast<bool>(Recorded());
}

void InvokeOnMainThread::Action(std::function<void()> action) {
    Queue().Post(std::move(action));
}

Platform::MainThreadQueue& InvokeOnMainThread::Queue() {
    // Never destroyed: the ad source's thread may still answer while the program ends, after the
    // statics made later than the source are gone.
    static auto* queue = new Platform::MainThreadQueue;
    return *queue;
}

void InvokeOnMainThread::Drain() {
    Queue().Drain([](const char* what) { Platform::Log::Error("ads: a posted callback failed: {}", what); });
}

} // namespace Morvane::Zandrel
