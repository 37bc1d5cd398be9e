#pragma once

#include "platform/scene/Graphic.h"

namespace Morvane::Platform {

class InputField;

// Draws a focused field's selection and caret over its text; made by the field itself.
class InputCaret : public Cloneable<InputCaret, Graphic> {
public:
    InputCaret() { raycastTarget = false; }
    Handle<InputField> field;
    void Draw(DrawContext& ctx) const override;
    void RemapReferences(const CloneMap& map) override { field = map.Map(field); }
};

} // namespace Morvane::Platform
