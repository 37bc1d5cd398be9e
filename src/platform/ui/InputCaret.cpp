/*
 * Draws the field's selection rectangles or its caret, only while that field is focused.
 */
#include "platform/ui/InputCaret.h"

#include "platform/ui/InputField.h"

namespace Morvane::Platform {

void InputCaret::Draw(DrawContext& ctx) const {
    const InputField* f = field.Get();
    if (!f || !f->IsFocused()) return;
    for (const RectF& r : f->SelectionRects())
        ctx.AddQuad(r, f->selectionColor);
    // A non-empty selection hides the caret.
    if (f->SelectionAnchor() == f->CaretPosition()) ctx.AddQuad(f->CaretRect(), f->caretColor);
}

} // namespace Morvane::Platform
