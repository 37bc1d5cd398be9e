/*
 * Declares a component that hooks onto the input field of its own object in Start and keeps two
 * generations of its text between events.
 */
#pragma once

#include "platform/core/Events.h"
#include "platform/scene/Component.h"
#include "platform/ui/InputField.h"

#include <string>

namespace Morvane::Zandrel {

// Puts the text from before the last change back when the player cancels the keyboard.
class UIInputFieldHelper : public Morvane::Platform::Cloneable<UIInputFieldHelper> {
public:
    UIInputFieldHelper() = default;
    // Takes over the flag and the texts but not the field or the connections, which the copy sets
    // up in its own Start.
    UIInputFieldHelper(const UIInputFieldHelper& o);

    Morvane::Platform::Handle<Morvane::Platform::InputField> inputField;
    bool keepOldTextInField = false;
    std::string editText;
    std::string oldEditText;

    void Start() override;
    void Editing(const std::string& currentText);
    void EndEdit(const std::string& currentText);
    void ReportChangeStatus(Morvane::Platform::InputField::KeyboardStatus status);

private:
    // The connected listeners capture this, so the connections are held as members of the
    // component.
    Morvane::Platform::ScopedConnection changed_;
    Morvane::Platform::ScopedConnection ended_;
    Morvane::Platform::ScopedConnection status_;
};

} // namespace Morvane::Zandrel
