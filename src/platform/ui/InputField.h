#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/TextEditing.h"
#include "platform/ui/UiEvent.h"

#include <string>

namespace Morvane::Platform {

class UIText;

// A single or multi-line text field. Tapping it focuses it for typing; the caret and selection are
// drawn over its text component; Enter (single line), a tap elsewhere or losing focus ends editing, and
// so does Back, which also cancels an on-screen keyboard. Positions (caret, selection) count code points.
class InputField : public Cloneable<InputField, Selectable>,
                   public IPointerClickHandler,
                   public ITextInputHandler,
                   public ITextEditingHandler {
public:
    enum class LineType { SingleLine, MultiLine };
    enum class KeyboardStatus { Visible, Done, Canceled, LostFocus };

    InputField() { pressedScale = 1; }
    InputField(const InputField& o);
    ~InputField() override;

    const std::string& Text() const { return text_; }
    // Cut to the character limit (and to one line for a single-line field).
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    LineType lineType = LineType::SingleLine;
    Handle<UIText> textComponent;
    Handle<Object> placeholder; // shown while the text is empty
    glm::vec4 caretColor{0.f, 0.165f, 0.216f, 1.f};
    glm::vec4 selectionColor{0.07f, 0.65f, 0.69f, 0.35f};
    float caretWidth = 3;

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    UiEvent<KeyboardStatus> onKeyboardStatusChanged;

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    KeyboardStatus Status() const { return status_; }

    int CaretPosition() const { return caret_; }
    int SelectionAnchor() const { return anchor_; }
    void SetCaretPosition(int position);
    void SetSelection(int anchor, int caret);
    std::string SelectedText() const;
    const std::string& Composition() const { return composition_; }
    // What the text component shows: the text with the unfinished composition at the caret.
    std::string DisplayText() const;

    void OnPointerClick(PointerEvent& e) override;
    void OnPointerDown(PointerEvent& e) override;
    void OnTextInput(std::string_view utf8) override;
    void OnTextKey(Key key) override;
    void OnEditCommand(EditCommand command) override;
    void OnComposition(std::string_view utf8, int cursor) override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

    // The caret's and selection's place in the text component's own units.
    RectF CaretRect() const;
    std::vector<RectF> SelectionRects() const;
    // The code point nearest a point in the text component's own units.
    int PositionAt(glm::vec2 textPoint) const;

    // The process clipboard: the system's through SDL, else a private one (headless runs).
    static void SetClipboard(const std::string& utf8);
    static std::string Clipboard();

private:
    void End(KeyboardStatus status);
    void Insert(std::string_view utf8);
    void DeleteSelection();
    bool HasSelection() const { return anchor_ != caret_; }
    void Changed();
    void Refresh();
    void EnsureCaretGraphic();
    std::string Limited(std::string text) const;

    std::string text_;
    int characterLimit_ = 0;
    int caret_ = 0;
    int anchor_ = 0;
    std::string composition_;
    int compositionCursor_ = 0;
    bool focused_ = false;
    bool pressedThisFrame_ = false;
    bool pointerWasDown_ = false;
    KeyboardStatus status_ = KeyboardStatus::Done;
    Handle<Object> caretObject_;
};

} // namespace Morvane::Platform
