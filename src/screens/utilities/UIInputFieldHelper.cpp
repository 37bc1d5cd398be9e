/*
 * Follows an input field through three events and remembers its latest text and the one before. A
 * canceled keyboard only sets a flag; the text is put back when editing ends.
 */
#include "screens/utilities/UIInputFieldHelper.h"

#include "platform/scene/Object.h"

namespace Morvane::Zandrel {

using namespace Morvane::Platform;

UIInputFieldHelper::UIInputFieldHelper(const UIInputFieldHelper& o)
    : Cloneable(o), keepOldTextInField(o.keepOldTextInField), editText(o.editText),
      oldEditText(o.oldEditText) {}

void UIInputFieldHelper::Start() {
    inputField = GetObject().GetComponent<InputField>();
    InputField* field = inputField.Get();
    if (!field) return;
    changed_ = field->onValueChanged.Connect([this](const std::string& text) { Editing(text); });
    ended_ = field->onEndEdit.Connect([this](const std::string& text) { EndEdit(text); });
    status_ = field->onKeyboardStatusChanged.Connect(
        [this](InputField::KeyboardStatus s) { ReportChangeStatus(s); });
}

void UIInputFieldHelper::Editing(const std::string& currentText) {
    // The order matters: after "ab" and then "abc", oldEditText is "ab" and editText is "abc", so
    // a cancel brings back "ab".
    oldEditText = editText;
    editText = currentText;
}

void UIInputFieldHelper::ReportChangeStatus(InputField::KeyboardStatus status) {
    if (status == InputField::KeyboardStatus::Canceled) keepOldTextInField = true;
}

void UIInputFieldHelper::EndEdit(const std::string&) {
    if (!keepOldTextInField || oldEditText.empty()) return;
    editText = oldEditText;
    // The copy stays intact even if SetText raises onValueChanged, as Editing would then overwrite
    // oldEditText.
    std::string restored = oldEditText;
    keepOldTextInField = false;
    if (InputField* field = inputField.Get()) field->SetText(restored);
}

} // namespace Morvane::Zandrel
