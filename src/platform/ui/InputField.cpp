/*
 * Edits UTF-8 text from pointer, key, text and composition events. Caret and anchor count code
 * points, turned into byte offsets where the string is cut; they are equal when nothing is
 * selected. Edits change text_ and then go through Refresh, which pushes the text with any
 * composition to the text component. Geometry runs the other way, from the laid-out runs back to
 * offsets in the string. Focus starts in ActivateInputField and is closed by End, whether a key, a
 * tap elsewhere, lost focus or disabling causes it.
 */
#include "platform/ui/InputField.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/ui/InputCaret.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIText.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace Morvane::Platform {

namespace {

// Stands in when SDL video is not running or the system clipboard yields no text.
std::string& PrivateClipboard() {
    static std::string clipboard;
    return clipboard;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" counts
// once.
int CodePoints(std::string_view s) {
    int n = 0;
    for (char c : s)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// Steps over whole sequences from the front: in "aéb" code point 2 is at byte 3. A negative count
// gives 0, and one past the end gives the string's size.
std::size_t ByteOffset(std::string_view s, int codePoint) {
    std::size_t i = 0;
    for (int k = 0; k < codePoint && i < s.size(); ++k)
        i += Utf8SequenceLength(static_cast<unsigned char>(s[i]));
    return std::min(i, s.size());
}

// Back cancels an on-screen keyboard. Without one (a desktop) nothing is cancelled: it only leaves the
// field, and what was typed stays.
InputField::KeyboardStatus BackStatus() {
    return Screen::HasScreenKeyboard() ? InputField::KeyboardStatus::Canceled
                                       : InputField::KeyboardStatus::LostFocus;
}

std::string FirstCodePoints(std::string_view s, int count) {
    return std::string(s.substr(0, ByteOffset(s, count)));
}

// Relies on TextAnchor running through three columns per row: value 5 has remainder 2, so x is 1,
// and row 1, so y is 0.5.
float AlignX(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
float AlignY(TextAnchor a) {
    const int row = static_cast<int>(a) / 3;
    return static_cast<float>(row) * 0.5f;
}

// Where each laid-out run starts in the shown string (runs are its pieces in order, minus wrap spaces).
std::vector<std::size_t> RunStarts(const TextLayoutResult& layout, std::string_view shown) {
    // Searching on from the previous run's end keeps repeated words apart: in "go go" the second
    // run is found at 3, not 0. A run that is not found is taken to start at that end.
    std::vector<std::size_t> starts;
    std::size_t from = 0;
    for (const TextRun& run : layout.runs) {
        std::size_t at = shown.find(run.text, from);
        if (at == std::string_view::npos) at = from;
        starts.push_back(at);
        from = at + run.text.size();
    }
    return starts;
}

} // namespace

// Copies the text and settings but leaves out focus, caret, selection and composition, so a clone
// does not begin in the middle of an edit.
InputField::InputField(const InputField& o)
    : Cloneable(o), IPointerClickHandler(), ITextInputHandler(), ITextEditingHandler(), lineType(o.lineType),
      textComponent(o.textComponent), placeholder(o.placeholder), caretColor(o.caretColor),
      selectionColor(o.selectionColor), caretWidth(o.caretWidth), text_(o.text_),
      characterLimit_(o.characterLimit_) {}

InputField::~InputField() {
    // Gives the focus back so that Input does not keep a pointer to a destroyed field.
    if (focused_ && Engine::Exists() && Input::TextFocus() == this) Input::SetTextFocus(nullptr);
}

void InputField::SetClipboard(const std::string& utf8) {
    PrivateClipboard() = utf8;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(utf8.c_str());
}

std::string InputField::Clipboard() {
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
        // SDL hands over a buffer that must be released with SDL_free, so it is copied into a
        // string first.
        char* text = SDL_GetClipboardText();
        std::string result = text ? text : "";
        SDL_free(text);
        if (!result.empty()) return result;
    }
    return PrivateClipboard();
}

std::string InputField::Limited(std::string text) const {
    text = SanitizeUtf8(text);
    if (lineType == LineType::SingleLine) std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    // The limit is applied last, so line breaks removed above do not use up room.
    if (characterLimit_ > 0 && CodePoints(text) > characterLimit_)
        text = FirstCodePoints(text, characterLimit_);
    return text;
}

void InputField::SetText(std::string text) {
    std::string limited = Limited(std::move(text));
    // Compared after limiting and before text_ is overwritten, so a text that ends up the same
    // raises no event.
    bool changed = limited != text_;
    SetTextWithoutNotify(std::move(limited));
    if (changed) onValueChanged(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = Limited(std::move(text));
    int length = CodePoints(text_);
    // A shorter text pulls caret and anchor back to its end; otherwise they stay where they were.
    caret_ = std::min(caret_, length);
    anchor_ = std::min(anchor_, length);
    Refresh();
}

void InputField::SetCharacterLimit(int limit) {
    // Zero means no limit, and negative values become zero. SetText then trims a text that is now
    // too long and notifies only if that changed it.
    characterLimit_ = std::max(0, limit);
    SetText(text_);
}

std::string InputField::DisplayText() const {
    if (composition_.empty()) return text_;
    std::string shown = text_;
    // The composition is shown at the caret but stays out of text_; the committed text arrives
    // through OnTextInput.
    shown.insert(ByteOffset(shown, caret_), composition_);
    return shown;
}

void InputField::Refresh() {
    if (UIText* t = textComponent.Get()) {
        t->richText = false; // typed '<' is a letter, not markup
        t->SetText(DisplayText());
    }
    if (Object* p = placeholder.Get()) p->SetActive(text_.empty() && composition_.empty());
}

void InputField::Changed() {
    Refresh();
    onValueChanged(text_);
}

void InputField::SetCaretPosition(int position) {
    SetSelection(position, position);
}

void InputField::SetSelection(int anchor, int caret) {
    int length = CodePoints(text_);
    // Clamping here lets callers pass caret_ - 1 or caret_ + 1 at either end without a check of
    // their own.
    anchor_ = std::clamp(anchor, 0, length);
    caret_ = std::clamp(caret, 0, length);
}

std::string InputField::SelectedText() const {
    std::size_t a = ByteOffset(text_, std::min(anchor_, caret_));
    std::size_t b = ByteOffset(text_, std::max(anchor_, caret_));
    return text_.substr(a, b - a);
}

// Neither refreshes nor notifies: callers finish with Changed, so replacing a selection raises one
// event, not two.
void InputField::DeleteSelection() {
    if (!HasSelection()) return;
    int first = std::min(anchor_, caret_);
    std::size_t a = ByteOffset(text_, first);
    std::size_t b = ByteOffset(text_, std::max(anchor_, caret_));
    text_.erase(a, b - a);
    caret_ = anchor_ = first;
}

void InputField::Insert(std::string_view utf8) {
    std::string piece = SanitizeUtf8(utf8);
    if (lineType == LineType::SingleLine) std::erase_if(piece, [](char c) { return c == '\n' || c == '\r'; });
    // Remembered because DeleteSelection clears it, and an insertion that comes to nothing must
    // still report the deletion.
    bool hadSelection = HasSelection();
    DeleteSelection();
    if (characterLimit_ > 0) {
        // Measured after the selection is gone, so replaced letters free their places: with limit
        // 5, "hello" with 2 letters selected accepts 2 new ones.
        int room = std::max(0, characterLimit_ - CodePoints(text_));
        piece = FirstCodePoints(piece, room);
    }
    if (piece.empty()) {
        if (hadSelection) Changed();
        return;
    }
    text_.insert(ByteOffset(text_, caret_), piece);
    caret_ += CodePoints(piece);
    anchor_ = caret_;
    Changed();
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    status_ = KeyboardStatus::Visible;
    // Editing starts with the caret at the end; OnPointerClick moves it to the clicked place
    // afterwards.
    caret_ = anchor_ = CodePoints(text_);
    Input::SetTextFocus(this);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
    EnsureCaretGraphic();
    Refresh();
    onKeyboardStatusChanged(status_);
}

void InputField::DeactivateInputField() {
    End(KeyboardStatus::LostFocus);
}

void InputField::End(KeyboardStatus status) {
    // The flag is cleared at once, so a further call, such as one made by a listener below, does
    // nothing.
    if (!focused_) return;
    focused_ = false;
    // An unfinished composition is dropped, not inserted into text_.
    composition_.clear();
    status_ = status;
    if (Engine::Exists() && Input::TextFocus() == this) Input::SetTextFocus(nullptr);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
    Refresh();
    // The status comes first, so a listener can decide what the end of editing keeps.
    onKeyboardStatusChanged(status);
    onEndEdit(text_);
}

void InputField::EnsureCaretGraphic() {
    UIText* t = textComponent.Get();
    // Made once, on the first focus with a text component, and stretched over the text whose rect
    // CaretRect and SelectionRects start from.
    if (!t || caretObject_) return;
    Object& caret = t->GetObject().CreateChild("Caret");
    caret.Stretch();
    caret.AddComponent<InputCaret>().field = this;
    caretObject_ = &caret;
}

void InputField::OnPointerDown(PointerEvent& e) {
    Selectable::OnPointerDown(e);
    // Keeps Update from taking this press for one outside the field.
    pressedThisFrame_ = true;
    if (focused_)
        if (UIText* t = textComponent.Get())
            SetCaretPosition(PositionAt(t->GetObject().WorldToLocal(e.position)));
}

void InputField::OnPointerClick(PointerEvent& e) {
    if (e.dragging || !IsInteractable()) return;
    // Only the click that gives focus places the caret here; in a focused field OnPointerDown has
    // already done so.
    bool wasFocused = focused_;
    ActivateInputField();
    if (!wasFocused && focused_)
        if (UIText* t = textComponent.Get())
            SetCaretPosition(PositionAt(t->GetObject().WorldToLocal(e.position)));
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!focused_) return;
    // Cleared before Insert, whose refresh would otherwise show the composition beside the
    // committed text.
    composition_.clear();
    Insert(utf8);
}

void InputField::OnTextKey(Key key) {
    if (!focused_) return;
    int length = CodePoints(text_);
    switch (key) {
    case Key::Backspace:
        // Without a selection, one is made over the letter before the caret, so both cases share
        // DeleteSelection. At position 0 nothing is selected and no event is raised.
        if (!HasSelection() && caret_ > 0) anchor_ = caret_ - 1;
        if (HasSelection()) DeleteSelection(), Changed();
        break;
    case Key::Delete:
        if (!HasSelection() && caret_ < length) anchor_ = caret_ + 1;
        if (HasSelection()) DeleteSelection(), Changed();
        break;
    case Key::Left:
        // With a selection, the arrow only collapses it to its left edge; without one it steps
        // back a code point.
        SetCaretPosition(HasSelection() ? std::min(anchor_, caret_) : caret_ - 1);
        break;
    case Key::Right:
        SetCaretPosition(HasSelection() ? std::max(anchor_, caret_) : caret_ + 1);
        break;
    case Key::Home:
        SetCaretPosition(0);
        break;
    case Key::End:
        SetCaretPosition(length);
        break;
    case Key::Enter:
        if (lineType == LineType::MultiLine)
            Insert("\n");
        else
            End(KeyboardStatus::Done);
        break;
    case Key::Back:
        End(BackStatus());
        break;
    case Key::Tab:
        break;
    }
}

void InputField::OnEditCommand(EditCommand command) {
    if (!focused_) return;
    int length = CodePoints(text_);
    switch (command) {
    case EditCommand::Copy:
        if (HasSelection()) SetClipboard(SelectedText());
        break;
    case EditCommand::Cut:
        if (HasSelection()) {
            SetClipboard(SelectedText());
            DeleteSelection();
            Changed();
        }
        break;
    case EditCommand::Paste:
        Insert(Clipboard());
        break;
    case EditCommand::SelectAll:
        SetSelection(0, length);
        break;
    case EditCommand::SelectLeft:
        // The anchor stays while the caret moves, so a selection can grow or shrink: anchor 2 and
        // caret 4 become 2 and 3.
        SetSelection(anchor_, caret_ - 1);
        break;
    case EditCommand::SelectRight:
        SetSelection(anchor_, caret_ + 1);
        break;
    case EditCommand::SelectHome:
        SetSelection(anchor_, 0);
        break;
    case EditCommand::SelectEnd:
        SetSelection(anchor_, length);
        break;
    }
}

void InputField::OnComposition(std::string_view utf8, int cursor) {
    if (!focused_) return;
    // Composing replaces a selection as typing does, while an empty update leaves the selection
    // alone.
    if (!utf8.empty() && HasSelection()) {
        DeleteSelection();
        Changed();
    }
    composition_ = SanitizeUtf8(utf8);
    compositionCursor_ = std::clamp(cursor, 0, CodePoints(composition_));
    Refresh();
}

void InputField::Update() {
    if (!focused_) return;
    // Another handler may have taken the text focus; End leaves it in place, as it clears the
    // focus only when it is this field's.
    if (Input::TextFocus() != this) {
        End(KeyboardStatus::LostFocus);
    } else if (Input::BackPressed()) {
        End(BackStatus());
    } else {
        bool down = Input::AnyPointerDown();
        if (down && !pointerWasDown_ && !pressedThisFrame_) End(KeyboardStatus::LostFocus); // a tap elsewhere
    }
}

void InputField::LateUpdate() {
    // Stored for the next Update, where a pointer held since the last frame does not count as a
    // new press.
    pointerWasDown_ = Engine::Exists() && Input::AnyPointerDown();
    pressedThisFrame_ = false;
}

void InputField::OnDisable() {
    End(KeyboardStatus::LostFocus);
    Selectable::OnDisable();
}

void InputField::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    textComponent = map.Map(textComponent);
    placeholder = map.Map(placeholder);
}

RectF InputField::CaretRect() const {
    const UIText* t = textComponent.Get();
    if (!t) return {};
    RectF rect = t->GetObject().Rect();
    const TextLayoutResult& layout = t->Layout();
    std::string shown = DisplayText();
    // During composition the caret sits inside the inserted piece: caret 3 with cursor 2 is code
    // point 5 of the shown string.
    int caretShown = caret_ + (composition_.empty() ? 0 : compositionCursor_);
    std::size_t at = ByteOffset(shown, caretShown);
    FontMeasurer measurer = t->Measurer();
    float lineHeight = layout.lineHeight > 0 ? layout.lineHeight : measurer.LineHeight(t->fontSize);
    // With no runs to follow, as in an empty field, the caret keeps this place, set by the
    // alignment alone.
    float x = rect.Width() * AlignX(t->alignment);
    float y = (rect.Height() - lineHeight) * AlignY(t->alignment);
    std::vector<std::size_t> starts = RunStarts(layout, shown);
    for (std::size_t i = 0; i < layout.runs.size(); ++i) {
        const TextRun& run = layout.runs[i];
        // Starts do not decrease, so the search can stop here; until then each run overrides the
        // result of the one before.
        if (starts[i] > at) break;
        std::size_t end = starts[i] + run.text.size();
        std::size_t nextStart = i + 1 < starts.size() ? starts[i + 1] : shown.size();
        if (at <= end) {
            x = run.position.x +
                measurer.Width(shown.substr(starts[i], at - starts[i]), run.bold, layout.fontSize);
            y = run.position.y;
        } else if (shown.find('\n', end) < std::min(at, nextStart + 1)) {
            // After a line break with nothing behind it yet: the start of the next line.
            x = rect.Width() * AlignX(t->alignment);
            y = run.position.y + lineHeight;
        } else {
            // In blanks dropped at a wrap, the caret waits at the run's end until the next run
            // begins.
            x = run.position.x + run.width;
            y = run.position.y;
        }
    }
    float left = rect.min.x + x;
    // Layout y grows down from the rect's top while rect y grows up, hence the subtraction.
    float top = rect.max.y - y;
    return {{left - caretWidth * 0.5f, top - lineHeight}, {left + caretWidth * 0.5f, top}};
}

std::vector<RectF> InputField::SelectionRects() const {
    std::vector<RectF> rects;
    const UIText* t = textComponent.Get();
    if (!t || !HasSelection()) return rects;
    RectF rect = t->GetObject().Rect();
    const TextLayoutResult& layout = t->Layout();
    FontMeasurer measurer = t->Measurer();
    std::size_t a = ByteOffset(text_, std::min(anchor_, caret_));
    std::size_t b = ByteOffset(text_, std::max(anchor_, caret_));
    std::vector<std::size_t> starts = RunStarts(layout, text_);
    for (std::size_t i = 0; i < layout.runs.size(); ++i) {
        const TextRun& run = layout.runs[i];
        // Cuts the selection to this run, in bytes: selection 2 to 8 over a run at 5 to 10 leaves
        // 5 to 8. A long selection thus gives one rectangle per run it touches.
        std::size_t s = std::max(a, starts[i]);
        std::size_t e = std::min(b, starts[i] + run.text.size());
        if (s >= e) continue;
        float x0 = run.position.x +
                   measurer.Width(text_.substr(starts[i], s - starts[i]), run.bold, layout.fontSize);
        float x1 = run.position.x +
                   measurer.Width(text_.substr(starts[i], e - starts[i]), run.bold, layout.fontSize);
        float top = rect.max.y - run.position.y;
        rects.push_back({{rect.min.x + x0, top - layout.lineHeight}, {rect.min.x + x1, top}});
    }
    return rects;
}

int InputField::PositionAt(glm::vec2 textPoint) const {
    const UIText* t = textComponent.Get();
    if (!t) return caret_;
    RectF rect = t->GetObject().Rect();
    const TextLayoutResult& layout = t->Layout();
    if (layout.runs.empty()) return 0;
    FontMeasurer measurer = t->Measurer();
    // Brought into the layout's terms: from the rect's top-left corner, with y growing down.
    glm::vec2 p{textPoint.x - rect.min.x, rect.max.y - textPoint.y};
    std::vector<std::size_t> starts = RunStarts(layout, text_);
    // The line under the point, else the nearest one.
    float lineY = layout.runs.front().position.y;
    // Distances go to the middle of each line, so a point above or below the text picks the first
    // or last line.
    for (const TextRun& run : layout.runs)
        if (std::abs(run.position.y + layout.lineHeight * 0.5f - p.y) <
            std::abs(lineY + layout.lineHeight * 0.5f - p.y))
            lineY = run.position.y;
    std::size_t best = 0;
    float bestDistance = 1e30f;
    for (std::size_t i = 0; i < layout.runs.size(); ++i) {
        const TextRun& run = layout.runs[i];
        // lineY is a copy of a run's own y, so the exact comparison matches at least that run.
        if (run.position.y != lineY) continue;
        // Tries the edge before each code point and the one after the last, so a point on the
        // right half of a letter lands behind it.
        for (std::size_t k = 0; k <= run.text.size();
             k += k < run.text.size() ? Utf8SequenceLength(static_cast<unsigned char>(run.text[k])) : 1) {
            float x = run.position.x + measurer.Width(run.text.substr(0, k), run.bold, layout.fontSize);
            if (std::abs(x - p.x) < bestDistance) {
                bestDistance = std::abs(x - p.x);
                best = starts[i] + k;
            }
            if (k == run.text.size()) break;
        }
    }
    // best is a byte offset, while the caret counts code points.
    return CodePoints(std::string_view(text_).substr(0, best));
}

} // namespace Morvane::Platform
