#pragma once

#include <string>

namespace Morvane::Platform {

class Object;

// Handed to a scene's build function: where its roots go.
class Scene {
public:
    Scene(std::string name, Object& canvas) : name_(std::move(name)), canvas_(&canvas) {}
    const std::string& Name() const { return name_; }
    Object& Canvas() const { return *canvas_; }
    // A root object of the scene (a child of the canvas), stretched over it.
    Object& CreateRoot(std::string name);

private:
    std::string name_;
    Object* canvas_;
};

} // namespace Morvane::Platform
