/*
 * Makes each root a direct child of the canvas, the level at which SceneManager destroys or keeps
 * objects.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Object.h"

namespace Morvane::Platform {

Object& Scene::CreateRoot(std::string name) {
    Object& root = canvas_->CreateChild(std::move(name));
    root.Stretch();
    return root;
}

} // namespace Morvane::Platform
