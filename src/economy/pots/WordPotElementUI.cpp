/*
 * Switches a word row between its plain and multiplied coin icons, and gives a cloned row handles
 * of its own.
 */
#include "economy/pots/WordPotElementUI.h"

#include "platform/scene/Object.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace Morvane::Zandrel {

void WordPotElementUI::setIconMultiplied(const std::string& multiplied) {
    Platform::UIImage* doubled = iconDoubled.Get();
    Platform::UIImage* normal = iconNormal.Get();
    if (doubled) {
        if (!multiplied.empty()) doubled->SetSprite("Sprites/img_coins_170_x" + multiplied);
        doubled->GetObject().SetActive(!multiplied.empty());
    }
    if (normal) normal->GetObject().SetActive(multiplied.empty());
}

// Without this step a clone's handles would still refer to the template's widgets, and filling the
// new row would change the template.
void WordPotElementUI::RemapReferences(const Platform::CloneMap& map) {
    iconDoubled = map.Map(iconDoubled);
    iconNormal = map.Map(iconNormal);
    word = map.Map(word);
}

} // namespace Morvane::Zandrel
