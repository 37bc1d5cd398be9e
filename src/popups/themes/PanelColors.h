#pragma once

#include "platform/scene/Handle.h"
#include "popups/themes/ThemeApplier.h"
#include "popups/themes/ThemeManagerController.h"

namespace Morvane::Platform {
class UIImage;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// The seven theme colours of a panel style (popups, tutorials): ground, gradient, two lines, title and body.
struct PanelColors {
    using Field = ThemeManagerController::ColorField;
    Field background, gradientTop, gradientBottom, line1, line2, title, body;
};

// The parts of a panel that take those colours; the body is one text or a list of them.
template <class Body> struct PanelParts {
    const Platform::Handle<Platform::UIImage>& background;
    const Platform::Handle<Platform::UIImage>& gradientTop;
    const Platform::Handle<Platform::UIImage>& gradientBottom;
    const Platform::Handle<Platform::UIImage>& line1;
    const Platform::Handle<Platform::UIImage>& line2;
    const Platform::Handle<Platform::UIText>& title;
    const Body& body;
};

template <class Body>
void PaintPanel(const ThemeManagerThemeItemScriptable& theme, const PanelColors& colors,
                const PanelParts<Body>& parts) {
    Paint(parts.background, theme.*colors.background);
    Paint(parts.gradientTop, theme.*colors.gradientTop);
    Paint(parts.gradientBottom, theme.*colors.gradientBottom);
    Paint(parts.line1, theme.*colors.line1);
    Paint(parts.line2, theme.*colors.line2);
    Paint(parts.title, theme.*colors.title);
    Paint(parts.body, theme.*colors.body);
}

} // namespace Morvane::Zandrel
