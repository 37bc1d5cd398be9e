/*
 * Drives a text field with taps, injected text and keys, and checks its text, caret, label, hint
 * and events. The fixture builds a box with a label and a hint inside it, puts the field on the
 * box and records what the field's three signals send in vectors that the tests read back. Taps,
 * text and keys go through the engine, while edit commands, selection and composition are called
 * on the field itself and are checked without a frame in between.
 */
#include "UiFixture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

#include <optional>

using namespace Morvane::Platform;
using Morvane::Platform::Testing::UiFixture;

namespace {

// Members are set up in the order they are declared: the objects exist before the field is added
// to the box, and the vectors before the connections whose handlers write to them. On destruction
// the connections go first, then the vectors. Keep that order when adding members.
struct FieldTest : UiFixture {
    Object& box = Make("field", {800, 120});
    Object& label = Make("text", {760, 100}, {0, 0}, &box);
    Object& hint = Make("placeholder", {760, 100}, {0, 0}, &box);
    InputField& field = box.AddComponent<InputField>();
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    std::vector<InputField::KeyboardStatus> statuses;
    ScopedConnection c1 =
        field.onValueChanged.Connect([this](const std::string& s) { changes.push_back(s); });
    ScopedConnection c2 = field.onEndEdit.Connect([this](const std::string& s) { ends.push_back(s); });
    ScopedConnection c3 = field.onKeyboardStatusChanged.Connect(
        [this](InputField::KeyboardStatus s) { statuses.push_back(s); });

    FieldTest() {
        box.AddComponent<UIImage>();
        field.textComponent = &label.AddComponent<UIText>();
        hint.AddComponent<UIText>("Your e-mail");
        field.placeholder = &hint;
        Frame();
    }
    // The frame after the injection belongs to the step, so a test can check the field right after
    // the call.
    void Type(const char* text) {
        engine->InjectText(text);
        Frame();
    }
    void Press(Key key) {
        engine->InjectKey(key);
        Frame();
    }
};

} // namespace

TEST_F(FieldTest, TapFocusesThenTypingEditsAtTheCaret) {
    Tap({0, 0});
    ASSERT_TRUE(field.IsFocused());
    EXPECT_TRUE(hint.ActiveSelf());
    Type("Grüße");
    EXPECT_FALSE(hint.ActiveSelf());
    // The caret counts letters, not bytes: these 5 letters take 7 bytes in UTF-8.
    EXPECT_EQ(field.CaretPosition(), 5);
    // From 5 the caret goes back to 3, between ü and ß. The typed ß goes in there and moves it to
    // 4, so Backspace takes the new ß and Delete the old one after it.
    Press(Key::Left);
    Press(Key::Left);
    Type("ß");
    EXPECT_EQ(field.Text(), "Grüßße");
    Press(Key::Backspace);
    Press(Key::Delete);
    EXPECT_EQ(field.Text(), "Grüe");
    Press(Key::Home);
    Type("<b>");
    EXPECT_EQ(field.Text(), "<b>Grüe");
    EXPECT_EQ(field.textComponent->Text(), "<b>Grüe"); // shown as typed, not as markup
    EXPECT_EQ(changes.back(), "<b>Grüe");
    Press(Key::Enter); // single line: done
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"<b>Grüe"}));
    EXPECT_EQ(statuses.back(), InputField::KeyboardStatus::Done);
}

TEST_F(FieldTest, SelectionCopyCutPasteAndLimit) {
    field.SetText("Zażółć gęślą");
    field.ActivateInputField();
    field.SetSelection(0, 6);
    EXPECT_EQ(field.SelectedText(), "Zażółć");
    field.OnEditCommand(EditCommand::Copy);
    // The selection keeps its start at 0 and grows to the end, so the paste replaces both words.
    // Had it started anew at 6, the text would end up with the word twice.
    field.OnEditCommand(EditCommand::SelectEnd);
    field.OnEditCommand(EditCommand::Paste); // replaces the selection
    EXPECT_EQ(field.Text(), "Zażółć");
    field.OnEditCommand(EditCommand::SelectAll);
    field.OnEditCommand(EditCommand::Cut);
    EXPECT_EQ(field.Text(), "");
    EXPECT_EQ(InputField::Clipboard(), "Zażółć");
    // The limit counts letters too: of the 6 on the clipboard the first 4 go in, though they take
    // 6 bytes.
    field.SetCharacterLimit(4);
    field.OnEditCommand(EditCommand::Paste);
    EXPECT_EQ(field.Text(), "Zażó");
    Type("xyz"); // full
    EXPECT_EQ(field.Text(), "Zażó");
    // A limit of 0 means no limit, so the full field takes text again.
    field.SetCharacterLimit(0);
    Type("\xff"); // a damaged byte is stored as the replacement letter, never raw
    EXPECT_EQ(field.Text(), "Zażó\xEF\xBF\xBD");
}

TEST_F(FieldTest, CompositionShowsUntilTheLetterArrives) {
    field.ActivateInputField();
    Type("ab");
    // The accent being composed is drawn at the caret in the label, while the stored text stays as
    // it was.
    field.OnComposition("´", 1);
    EXPECT_EQ(field.Text(), "ab");
    EXPECT_EQ(field.DisplayText(), "ab´");
    EXPECT_EQ(field.textComponent->Text(), "ab´");
    EXPECT_EQ(changes.size(), 1u); // composing is not a change
    // The finished letter takes the place of the composed accent, with no separate call to end the
    // composition.
    Type("é");
    EXPECT_EQ(field.Text(), "abé");
    EXPECT_EQ(field.DisplayText(), "abé");
    EXPECT_EQ(field.CaretPosition(), 3);
}

// Back ends editing either way; only an on-screen keyboard is cancelled by it. A desktop has none, so
// there Escape just leaves the field with the text as typed.
TEST_F(FieldTest, BackReportsACancelledScreenKeyboardBeforeTheEndOfEditing) {
    // With several lines allowed, Enter puts in a line break instead of ending the edit, which
    // leaves Back as the key that ends it.
    field.lineType = InputField::LineType::MultiLine;
    struct Case {
        std::optional<bool> screenKeyboard;
        InputField::KeyboardStatus status;
    };
    for (const Case& c : {Case{true, InputField::KeyboardStatus::Canceled},
                          Case{std::nullopt, InputField::KeyboardStatus::LostFocus}}) {
        SCOPED_TRACE(c.screenKeyboard.has_value());
        Screen::SetScreenKeyboard(c.screenKeyboard);
        field.SetText("");
        // Both cases run on the same field, so the first one's ending must not count in the
        // second.
        ends.clear();
        field.ActivateInputField();
        Type("one");
        Press(Key::Enter);
        Type("two");
        EXPECT_EQ(field.Text(), "one\ntwo");
        Press(Key::Back);
        EXPECT_FALSE(field.IsFocused());
        ASSERT_GE(statuses.size(), 2u);
        EXPECT_EQ(statuses.back(), c.status);
        EXPECT_EQ(ends, (std::vector<std::string>{"one\ntwo"}));
    }
    // The setting is made on Screen and not on the fixture's objects, so it is put back by hand
    // for whatever runs next.
    Screen::SetScreenKeyboard(std::nullopt);
    // Single-line fields drop line breaks from set text.
    field.lineType = InputField::LineType::SingleLine;
    field.SetText("a\nb");
    EXPECT_EQ(field.Text(), "ab");
}

TEST_F(FieldTest, TapElsewhereEndsEditingAndCaretFollowsTheText) {
    field.ActivateInputField();
    Type("Åsa");
    RectF end = field.CaretRect();
    field.SetCaretPosition(0);
    RectF start = field.CaretRect();
    EXPECT_GT(end.min.x, start.min.x + 40);
    EXPECT_NEAR(end.Height(), start.Height(), 0.01f);
    // A point just right of the last caret place gives the text's length, 3, and one far to the
    // left gives 0: points outside the text go to its nearer end.
    EXPECT_EQ(field.PositionAt({end.Center().x + 2, end.Center().y}), 3);
    EXPECT_EQ(field.PositionAt({start.Center().x - 50, start.Center().y}), 0);
    Tap({0, 700});
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(statuses.back(), InputField::KeyboardStatus::LostFocus);
}
