/*
 * Sorts SDL events onto two paths. Pointer, wheel, plain key and typed text events are injected
 * into the engine straight from Handle, ready for the next frame. Editing commands and
 * compositions wait in editing_ until DeliverEditing passes them to the focused field after that
 * frame, and FollowTextFocus then brings SDL's text input in line with the focus. The mouse state
 * and the finger map pair presses with releases, and ReleaseAll resets both.
 */
#include "platform/host/InputTranslator.h"

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Input.h"
#include "platform/scene/Object.h"
#include "platform/ui/TextEditing.h"

#include <SDL.h>
#include <algorithm>
#include <glm/common.hpp>
#include <optional>

namespace Morvane::Platform {

namespace {

// A key without an entry gives nothing, so it does not count as input and leaves an idle screen at
// its idle rate. Letters arrive as text events instead.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_TAB:
        return Key::Tab;
    default:
        return std::nullopt;
    }
}

// Shortcuts a text field understands: Ctrl with a letter, Shift with a caret key.
std::optional<EditCommand> EditCommandOf(const SDL_Keysym& key) {
    // Ctrl is tested first and decides alone: Ctrl+Shift+Left yields no command here, and
    // HandleKey then passes it on as a plain Left.
    if ((key.mod & KMOD_CTRL) != 0) {
        switch (key.sym) {
        case SDLK_c:
            return EditCommand::Copy;
        case SDLK_x:
            return EditCommand::Cut;
        case SDLK_v:
            return EditCommand::Paste;
        case SDLK_a:
            return EditCommand::SelectAll;
        default:
            return std::nullopt;
        }
    }
    if ((key.mod & KMOD_SHIFT) != 0) {
        switch (key.sym) {
        case SDLK_LEFT:
            return EditCommand::SelectLeft;
        case SDLK_RIGHT:
            return EditCommand::SelectRight;
        case SDLK_HOME:
            return EditCommand::SelectHome;
        case SDLK_END:
            return EditCommand::SelectEnd;
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Null both when nothing has the focus and when the focused component does not handle text
// editing.
ITextEditingHandler* EditingFocus() {
    return dynamic_cast<ITextEditingHandler*>(Input::TextFocus());
}

} // namespace

// Mouse coordinates are in window points; the engine works in drawable pixels (they differ on HiDPI).
glm::vec2 InputTranslator::ToPixels(float x, float y) const {
    int pointsW = 0, pointsH = 0;
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    const glm::vec2 pixels = engine_.WindowSize();
    // Avoids dividing by a zero size. Otherwise a window 540 points wide with 1080 pixels turns x
    // 100 into 200.
    if (pointsW <= 0 || pointsH <= 0) return {x, y};
    return {x * pixels.x / static_cast<float>(pointsW), y * pixels.y / static_cast<float>(pointsH)};
}

glm::vec2 InputTranslator::FingerToPixels(float x, float y) const {
    // SDL gives finger positions as fractions of the window, so 0.5 across 1080 pixels is 540.
    const glm::vec2 pixels = engine_.WindowSize();
    return {x * pixels.x, y * pixels.y};
}

int InputTranslator::FingerPointer(long long fingerId, bool create) {
    if (const auto it = fingers_.find(fingerId); it != fingers_.end()) return it->second;
    // A move or release of a finger with no recorded press gets -1, and Handle drops it. This
    // happens to fingers still down after ReleaseAll.
    if (!create) return -1;
    // Freed ids are used again: with 1 and 2 down, lifting the first finger makes 1 the id of the
    // next.
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; }))
        ++id;
    fingers_[fingerId] = id;
    return id;
}

bool InputTranslator::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Touch screens also send mouse events; the finger events already carry them.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        // Lets through only real changes of state. A release that follows ReleaseAll is dropped
        // here, as that press has already ended with a Cancel.
        if (down == mouseDown_) return false;
        mouseDown_ = down;
        mouse_ = ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        engine_.InjectPointer(0, down ? PointerPhase::Down : PointerPhase::Up, mouse_);
        return true;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
        // Kept even while no button is down, because wheel events are injected at this position.
        mouse_ = ToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        // A touch game has no hover: only a pressed mouse moves the pointer.
        if (!mouseDown_) return false;
        engine_.InjectPointer(0, PointerPhase::Move, mouse_);
        return true;
    case SDL_MOUSEWHEEL:
        if (event.wheel.which == SDL_TOUCH_MOUSEID) return false;
        engine_.InjectWheel(mouse_, {event.wheel.preciseX, event.wheel.preciseY});
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const bool down = event.type == SDL_FINGERDOWN;
        const int id = FingerPointer(static_cast<long long>(event.tfinger.fingerId), down);
        if (id < 0) return false;
        const auto phase =
            down ? PointerPhase::Down : (event.type == SDL_FINGERUP ? PointerPhase::Up : PointerPhase::Move);
        engine_.InjectPointer(id, phase, FingerToPixels(event.tfinger.x, event.tfinger.y));
        // The id is freed only with the Up, so no other finger can share it while the press lasts.
        if (event.type == SDL_FINGERUP) fingers_.erase(static_cast<long long>(event.tfinger.fingerId));
        return true;
    }
    case SDL_KEYDOWN:
        return HandleKey(event);
    case SDL_TEXTINPUT:
        engine_.InjectText(event.text.text);
        return true;
    case SDL_TEXTEDITING:
        if (EditingFocus() == nullptr) return false;
        // The text is copied into a string, since the caller reuses its event for the next one.
        editing_.emplace_back(Composition{event.edit.text, event.edit.start});
        return true;
    default:
        return false;
    }
}

bool InputTranslator::HandleKey(const SDL_Event& event) {
    // With a field focused, a shortcut is used up here and not injected as a key as well. Without
    // one, Shift+Left is just Left.
    if (EditingFocus() != nullptr) {
        if (const auto command = EditCommandOf(event.key.keysym)) {
            editing_.emplace_back(static_cast<int>(*command));
            return true;
        }
    }
    const auto key = KeyOf(event.key.keysym.sym);
    if (!key) return false;
    engine_.InjectKey(*key);
    return true;
}

bool InputTranslator::DeliverEditing() {
    // Taken out first, so the loop walks a list that handlers cannot change and no edit is
    // delivered twice.
    auto pending = std::move(editing_);
    editing_.clear();
    bool delivered = false;
    for (const auto& edit : pending) {
        // Asked again each time: a command may end the editing.
        ITextEditingHandler* field = EditingFocus();
        // The remaining edits are discarded. If the first of three ends the editing, the other two
        // are lost and the result is still true.
        if (field == nullptr) return delivered;
        delivered = true;
        if (const int* command = std::get_if<int>(&edit))
            field->OnEditCommand(static_cast<EditCommand>(*command));
        else
            field->OnComposition(std::get<Composition>(edit).text, std::get<Composition>(edit).cursor);
    }
    return delivered;
}

void InputTranslator::ReleaseAll() {
    if (mouseDown_) engine_.InjectPointer(0, PointerPhase::Cancel, mouse_);
    mouseDown_ = false;
    // The map holds ids without positions, so these cancels carry the mouse's last point.
    for (const auto& [finger, id] : fingers_)
        engine_.InjectPointer(id, PointerPhase::Cancel, mouse_);
    fingers_.clear();
}

void InputTranslator::FollowTextFocus() {
    const Component* focus = Input::TextFocus();
    // SDL is called only when the focus has changed, so the box is placed once, at that moment.
    if (focus == textFocus_) return;
    textFocus_ = focus;
    if (focus == nullptr || !focus->HasObject()) {
        SDL_StopTextInput();
        return;
    }
    // The IME draws its composition in a box placed under the field.
    const auto corners = focus->GetObject().WorldCorners();
    // Starts inside out, so the first corner replaces both values. Taking the minimum and maximum
    // of all corners gives an upright box whatever their order.
    glm::vec2 low{1e9f}, high{-1e9f};
    for (const auto corner : corners) {
        const glm::vec2 pixel = engine_.CanvasToPixel(corner);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    int pointsW = 0, pointsH = 0;
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    const glm::vec2 pixels = engine_.WindowSize();
    // The reverse of ToPixels, as SDL wants the box in window points; the ratio of the widths
    // serves both axes. With 540 points for 1080 pixels, a field from (100, 300) to (500, 360)
    // becomes a 200 by 30 box at (50, 150).
    const float ratio = pixels.x > 0 ? static_cast<float>(pointsW) / pixels.x : 1.f;
    SDL_Rect box{static_cast<int>(low.x * ratio), static_cast<int>(low.y * ratio),
                 static_cast<int>((high.x - low.x) * ratio), static_cast<int>((high.y - low.y) * ratio)};
    // Set before text input starts, so the input method has its place from the beginning.
    SDL_SetTextInputRect(&box);
    SDL_StartTextInput();
}

} // namespace Morvane::Platform
