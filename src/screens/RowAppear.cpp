/*
 * Plays a list row's entrance and colours its parts, asking the active theme first. PaintButton
 * goes through ThemeColor and Paint for each layer, and Paint skips an unset handle.
 */
#include "screens/RowAppear.h"

#include "game/SoundManager.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/themes/ThemeManagerController.h"

namespace Morvane::Zandrel {

void RowAppear(Platform::Component& row, float delay, bool playSound) {
    Platform::Object& object = row.GetObject();
    // A row shown again while still growing would otherwise have two tweens driving its scale.
    Platform::Tweens::Kill(object);
    // Zeroed before activation, so the row stays invisible through the delay instead of flashing
    // at its old size.
    object.localScale = glm::vec2(0.f);
    object.SetActive(true);
    Platform::Tween grow = Platform::Tweens::Scale(object, 1.f, 0.2f).SetDelay(delay);
    if (playSound)
        grow.OnComplete([] {
            if (SoundManager::Exists()) SoundManager::Instance()->OnElementAppear();
        });
}

namespace RowLook {

glm::vec4 ThemeColor(ColorField field, glm::vec4 fallback) {
    return ThemeManagerController::Color(field, fallback);
}

void Paint(const Platform::Handle<Platform::UIImage>& image, glm::vec4 color) {
    if (image) image->color = color;
}

void Paint(const Platform::Handle<Platform::UIText>& text, glm::vec4 color) {
    if (text) text->color = color;
}

// `locked` picks only the fallbacks, so the caller must pass the fields that match the row's
// state.
void PaintButton(const ButtonLayers& layers, const ButtonFields& fields, bool locked) {
    Paint(layers.background,
          ThemeColor(fields.background, locked ? Kit::Palette::Shade : Kit::Palette::Cream));
    const glm::vec4 lip = locked ? RowColors::ShadeLip : RowColors::CreamLip;
    Paint(layers.line1, ThemeColor(fields.line1, lip));
    Paint(layers.line2, ThemeColor(fields.line2, lip));
    Paint(layers.glare, ThemeColor(fields.glare, locked ? RowColors::NoGlare : RowColors::Glare));
}

} // namespace RowLook

} // namespace Morvane::Zandrel
