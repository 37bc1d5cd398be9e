#pragma once

#include <string_view>

namespace Morvane::Platform {

// Editing commands beyond plain keys, for the focused text field (the host maps Ctrl+C and the like, and
// shifted arrows, onto these).
enum class EditCommand { Copy, Cut, Paste, SelectAll, SelectLeft, SelectRight, SelectHome, SelectEnd };

// Implemented by text fields next to ITextInputHandler. The host finds it on Input::TextFocus().
class ITextEditingHandler {
public:
    virtual ~ITextEditingHandler() = default;
    virtual void OnEditCommand(EditCommand command) = 0;
    // The input method's unfinished letters (SDL's text editing event); empty when composing ends.
    // The finished letters arrive afterwards as ordinary text input.
    virtual void OnComposition(std::string_view utf8, int cursor) = 0;
};

} // namespace Morvane::Platform
