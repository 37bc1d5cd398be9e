/*
 * Replaces the popup's rows with clones of a template, one for each game the running game
 * promotes.
 */
#include "services/crosspromo/CrossPromotionPopUp.h"

#include "platform/scene/Object.h"
#include "services/crosspromo/CrossPromotionController.h"
#include "services/crosspromo/CrossPromotionListItem.h"

namespace Morvane::Zandrel {

void CrossPromotionPopUp::Setup(const std::string& gameID) {
    Platform::Object* container = crossPromotionListContainer.Get();
    CrossPromotionListItem* templ = crossPromotionListItemTemplate.Get();
    if (!container || !templ) return;
    // The template must not be a direct child of the container, or this loop destroys it too.
    for (const auto& child : container->Children())
        child->Destroy();
    for (const auto& promoted : CrossPromotionController::PromotedGamesOf(gameID)) {
        // Keeps a game from promoting itself, whatever the table says.
        if (promoted.gameID == gameID) continue;
        Platform::Object& row = Platform::Object::Instantiate(templ->GetObject(), container, false);
        row.SetActive(true);
        if (auto* item = row.GetComponent<CrossPromotionListItem>())
            item->Setup(promoted.gameID, promoted.imageName);
    }
}

} // namespace Morvane::Zandrel
