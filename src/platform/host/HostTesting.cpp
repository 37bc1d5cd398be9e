/*
 * Builds SDL events by hand and pushes them on SDL's own queue, so they take the same way through
 * the frame loop and the translator as real input. Each event starts zeroed, and fields not set
 * here stay zero.
 */
#include "platform/host/HostTesting.h"

#include <SDL.h>
#include <algorithm>
#include <cstring>

namespace Morvane::Platform::HostTesting {

// Only the message is posted; the window itself does not change. The window id stays 0, which the
// frame loop does not look at.
void Post(WindowChange change) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    switch (change) {
    case WindowChange::Minimise:
        event.window.event = SDL_WINDOWEVENT_MINIMIZED;
        break;
    case WindowChange::Restore:
        event.window.event = SDL_WINDOWEVENT_RESTORED;
        break;
    case WindowChange::FocusLost:
        event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        break;
    case WindowChange::FocusGained:
        event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
        break;
    case WindowChange::Close:
        event.window.event = SDL_WINDOWEVENT_CLOSE;
        break;
    }
    SDL_PushEvent(&event);
}

// Escape is one of the two key codes that the translator maps to Key::Back.
void PostBackKey() {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = SDLK_ESCAPE;
    event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&event);
}

// Presses and releases must alternate: the translator drops a button event that repeats the
// current state, so two presses in a row count as one.
void PostMouse(bool down, glm::ivec2 windowPoint) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = windowPoint.x;
    event.button.y = windowPoint.y;
    SDL_PushEvent(&event);
}

void PostText(std::string_view utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The event holds a fixed array. Stopping one byte short keeps the zero that ends the string;
    // longer text is cut there.
    const std::size_t n = std::min(utf8.size(), sizeof(event.text.text) - 1);
    std::memcpy(event.text.text, utf8.data(), n);
    SDL_PushEvent(&event);
}

void PostShortcut(char letter) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    // SDL's key codes for letters are their lower-case ASCII values, so 'c' equals SDLK_c, while
    // 'C' would match no shortcut.
    event.key.keysym.sym = static_cast<SDL_Keycode>(static_cast<unsigned char>(letter));
    event.key.keysym.mod = KMOD_LCTRL;
    SDL_PushEvent(&event);
}

void PostComposition(std::string_view utf8, int cursor) {
    SDL_Event event{};
    event.type = SDL_TEXTEDITING;
    const std::size_t n = std::min(utf8.size(), sizeof(event.edit.text) - 1);
    std::memcpy(event.edit.text, utf8.data(), n);
    event.edit.start = cursor;
    event.edit.length = 0;
    SDL_PushEvent(&event);
}

} // namespace Morvane::Platform::HostTesting
