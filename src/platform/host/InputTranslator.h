#pragma once

#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <variant>
#include <vector>

union SDL_Event;
struct SDL_Window;

namespace Morvane::Platform {

class Component;
class Engine;

// Turns SDL's mouse, touch, key and text events into the engine's injected input, the same path a
// headless test uses. The mouse is pointer 0, fingers take the smallest free id from 1.
class InputTranslator {
public:
    InputTranslator(Engine& engine, SDL_Window* window) : engine_(engine), window_(window) {}

    // True when the event was input (the host then runs the next frame at full rate).
    bool Handle(const SDL_Event& event);
    // Starts or stops SDL text input to follow the focused text field, with the IME's box beside it.
    void FollowTextFocus();
    // Focus loss ends every press (the engine releases them too).
    void ReleaseAll();
    // Hands editing shortcuts and the input method's composition to the focused field; run after the
    // frame, so they follow the text that the frame typed.
    // True when an edit reached a field.
    bool DeliverEditing();

private:
    glm::vec2 ToPixels(float x, float y) const;
    glm::vec2 FingerToPixels(float x, float y) const;
    int FingerPointer(long long fingerId, bool create);
    bool HandleKey(const SDL_Event& event);

    struct Composition {
        std::string text;
        int cursor = 0;
    };

    Engine& engine_;
    SDL_Window* window_;
    bool mouseDown_ = false;
    glm::vec2 mouse_{0.f};
    std::map<long long, int> fingers_;
    const Component* textFocus_ = nullptr;
    std::vector<std::variant<int, Composition>> editing_; // int: an EditCommand
};

} // namespace Morvane::Platform
