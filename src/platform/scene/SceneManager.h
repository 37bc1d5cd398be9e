#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Morvane::Platform {

// Named scenes of the current engine. A load takes effect between frames.
class SceneManager {
public:
    explicit SceneManager(Object& canvas) : canvas_(canvas) {}
    static SceneManager& Instance();

    void Register(std::string name, std::function<void(Scene&)> build);
    bool IsRegistered(const std::string& name) const { return builders_.contains(name); }
    // An unknown name is reported and ignored.
    void LoadScene(const std::string& name);
    const std::string& ActiveSceneName() const { return active_; }
    std::optional<std::string> PendingScene() const { return pending_; }
    Object& Canvas() const { return canvas_; }

    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        return canvas_.GetComponentInChildren<T>(includeInactive);
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        return canvas_.GetComponentsInChildren<T>(includeInactive);
    }

    // Run by the engine between frames: destroys the non-persistent roots and builds the scene.
    void ApplyPending();

private:
    Object& canvas_;
    std::map<std::string, std::function<void(Scene&)>, std::less<>> builders_;
    std::string active_;
    std::optional<std::string> pending_;
};

} // namespace Morvane::Platform
