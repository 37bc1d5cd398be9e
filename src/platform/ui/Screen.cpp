/*
 * Answers from a value set by the host when there is one, and otherwise asks the engine's window
 * size or SDL; setting an empty optional goes back to that default.
 */
#include "platform/ui/Screen.h"

#include "platform/scene/Engine.h"

#include <SDL.h>

namespace Morvane::Platform {

namespace {

std::optional<RectF>& Override() {
    static std::optional<RectF> area;
    return area;
}

std::optional<bool>& KeyboardOverride() {
    static std::optional<bool> present;
    return present;
}

} // namespace

RectF Screen::SafeArea() {
    if (Override()) return *Override();
    return {{0, 0}, glm::vec2(Engine::Instance().WindowSize())};
}

void Screen::SetSafeArea(std::optional<RectF> area) {
    Override() = area;
}

bool Screen::HasScreenKeyboard() {
    if (KeyboardOverride()) return *KeyboardOverride();
    // Without SDL's video subsystem running the answer is false, and SDL is not asked about the
    // keyboard.
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_HasScreenKeyboardSupport() == SDL_TRUE;
}

void Screen::SetScreenKeyboard(std::optional<bool> present) {
    KeyboardOverride() = present;
}

} // namespace Morvane::Platform
