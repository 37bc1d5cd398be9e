/*
 * Holds what has to last between input events: the raw queue, one entry per known pointer, the
 * back flag and the text focus. Dispatch empties the queue and updates the rest.
 */
#pragma once

#include "platform/scene/Engine.h"
#include "platform/scene/SceneWalk.h"

#include <map>
#include <string>
#include <vector>

namespace Morvane::Platform {

// Queued input and the pointers' state; dispatched at the start of each frame.
struct Engine::InputState {
    struct Event {
        // The type tells which of the fields below carry a value; the others keep their defaults.
        enum class Type { Pointer, Wheel, Key, Text, Focus } type = Type::Pointer;
        int pointerId = 0;
        PointerPhase phase = PointerPhase::Move;
        glm::vec2 position{0.f}; // window pixels
        glm::vec2 wheel{0.f};
        Platform::Key key = Platform::Key::Back;
        std::string text;
        bool focused = true;
    };
    struct Pointer {
        glm::vec2 position{0.f};
        glm::vec2 pressPosition{0.f};
        Handle<Object> hovered;
        Handle<Object> pressed;
        // The candidate found at the press; it receives drag calls once dragging is set.
        Handle<Object> drag;
        bool down = false;
        bool dragging = false;
        bool eligibleForClick = false;
    };

    std::vector<Event> queue;
    // A map keeps references to entries valid while others are added or erased.
    std::map<int, Pointer> pointers;
    bool backPressed = false;
    Handle<Component> textFocus;

    void Dispatch(Engine& engine);

private:
    void Refresh(Engine& engine);
    void PointerDown(int id, glm::vec2 p);
    void PointerMove(int id, glm::vec2 p);
    void PointerUp(int id, glm::vec2 p, bool cancelled);
    void Wheel(glm::vec2 p, glm::vec2 wheel);
    void Hover(int id, Pointer& pointer, glm::vec2 from, glm::vec2 to);
    void SetHovered(int id, Pointer& pointer, Object* target);
    PointerEvent MakeEvent(int id, const Pointer& pointer, glm::vec2 previous) const;
    // Rebuilt by Refresh, so hits match the tree as it was at the last call.
    SceneWalk walk_;
};

} // namespace Morvane::Platform
