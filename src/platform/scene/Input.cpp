/*
 * Static access to the input state of the single engine instance: the back flag, the text focus
 * and the pointers.
 */
#include "platform/scene/Input.h"

#include "platform/core/Guard.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/InputState.h"

#include <utility>

namespace Morvane::Platform {

bool Input::BackPressed() {
    return Engine::Instance().InputData().backPressed;
}

bool Input::TakeBack() {
    return std::exchange(Engine::Instance().InputData().backPressed, false);
}

void Input::SetTextFocus(Component* field) {
    Check(field == nullptr || dynamic_cast<ITextInputHandler*>(field) != nullptr,
          "text focus needs a text field");
    // Kept as a handle, so a field destroyed while focused reads back as nullptr.
    Engine::Instance().InputData().textFocus = field;
}

Component* Input::TextFocus() {
    return Engine::Instance().InputData().textFocus.Get();
}

bool Input::AnyPointerDown() {
    // A hovering mouse has an entry too, so each one's down flag decides.
    for (const auto& [id, pointer] : Engine::Instance().InputData().pointers)
        if (pointer.down) return true;
    return false;
}

} // namespace Morvane::Platform
