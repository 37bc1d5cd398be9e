/*
 * Keeps build functions by scene name and switches scenes in two steps: LoadScene only records a
 * name, and ApplyPending later destroys the old roots and runs the builder. Of several LoadScene
 * calls before one ApplyPending, the last known name wins.
 */
#include "platform/scene/SceneManager.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

#include <utility>

namespace Morvane::Platform {

SceneManager& SceneManager::Instance() {
    return Engine::Instance().Scenes();
}

void SceneManager::Register(std::string name, std::function<void(Scene&)> build) {
    builders_[std::move(name)] = std::move(build);
}

void SceneManager::LoadScene(const std::string& name) {
    if (!builders_.contains(name)) {
        Log::Error("Scene {} is not registered", name);
        return;
    }
    pending_ = name;
}

void SceneManager::ApplyPending() {
    if (!pending_) return;
    // Emptied before the build, so a LoadScene made inside the builder stays pending for the next
    // ApplyPending.
    const std::string name = *std::exchange(pending_, std::nullopt);
    for (const auto& root : canvas_.Children())
        if (!root->Persistent()) root->Destroy();
    // The old scene goes before the new one is built, so no two scenes' objects meet.
    canvas_.GetEngine().DestroyPendingNow();
    active_ = name;
    Scene scene(name, canvas_);
    // LoadScene has checked the name and entries are never erased, so the builder is found.
    const auto builder = builders_.find(name);
    try {
        builder->second(scene);
    } catch (const std::exception& e) {
        Log::Error("Exception while building scene {}: {}", name, e.what());
    }
}

} // namespace Morvane::Platform
