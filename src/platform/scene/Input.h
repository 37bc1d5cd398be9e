#pragma once

#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"

#include <glm/vec2.hpp>
#include <string>
#include <string_view>

namespace Morvane::Platform {

class Component;

enum class PointerPhase { Down, Move, Up, Cancel };
enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End, Tab };

// Positions in canvas units.
struct PointerEvent {
    int pointerId = 0;
    glm::vec2 position{0.f};
    glm::vec2 delta{0.f};
    glm::vec2 pressPosition{0.f};
    Handle<Object> pressed;
    bool dragging = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& e) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEvent& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& e) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEvent& e, glm::vec2 wheel) = 0;
};
// The focused text field receives typed text and editing keys.
class ITextInputHandler {
public:
    virtual ~ITextInputHandler() = default;
    virtual void OnTextInput(std::string_view utf8) = 0;
    virtual void OnTextKey(Key key) = 0;
};

// Per-frame input state of the current engine.
class Input {
public:
    // The back key (Escape, the phone's back) was pressed this frame.
    static bool BackPressed();
    // The back key of this frame for one taker: true once, after which BackPressed reads false for the
    // rest of the frame. A layer over the game takes it in Update before the screens look in LateUpdate.
    static bool TakeBack();
    // A component that implements ITextInputHandler, or nullptr to end text input.
    static void SetTextFocus(Component* field);
    static Component* TextFocus();
    static bool AnyPointerDown();
    // Canvas units a pointer moves before a drag starts.
    static constexpr float kDragThreshold = 10;
};

} // namespace Morvane::Platform
