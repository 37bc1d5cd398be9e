/*
 * Fills one row of the popup with title, picture and store badge, and passes its tap on to the
 * controller. Rows are clones of a template: the copy constructor takes over the fields,
 * RemapReferences turns the handles to the clone's own parts, Awake binds the button and Setup
 * gives the row its game.
 */
#include "services/crosspromo/CrossPromotionListItem.h"

#include "game/GameManager.h"
#include "game/Localization.h"
#include "game/records/Settings.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "services/crosspromo/CrossPromotionController.h"

namespace Morvane::Zandrel {

namespace {
GameManager* Game() {
    if (!GameManager::Exists()) return nullptr;
    GameManager* gm = GameManager::Instance();
    return gm && gm->HasRecords() ? gm : nullptr;
}
} // namespace

// A new field must be added here by hand, and a new handle in RemapReferences as well.
CrossPromotionListItem::CrossPromotionListItem(const CrossPromotionListItem& other)
    : Platform::Cloneable<CrossPromotionListItem>(other), elementTitle(other.elementTitle),
      elementImage(other.elementImage), badgeImage(other.badgeImage),
      gameToCrossPromote(other.gameToCrossPromote) {}

void CrossPromotionListItem::RemapReferences(const Platform::CloneMap& map) {
    // Without the mapping the handles would still name the template's parts, and filling a row
    // would change the template.
    elementTitle = map.Map(elementTitle);
    elementImage = map.Map(elementImage);
    badgeImage = map.Map(badgeImage);
}

void CrossPromotionListItem::Awake() {
    if (auto* button = GetObject().GetComponent<Platform::Button>())
        button->onClick.AddListener([this] { OnClick(); });
}

std::string CrossPromotionListItem::BadgeSprite(const std::string& language) {
    // Languages other than "es" get the English badge.
    return std::string("Sprites/CrossPromotion/Badges/") +
           (language == "es" ? "badge_googleplay_es" : "badge_googleplay_en");
}

void CrossPromotionListItem::Setup(const std::string& gameID, const std::string& imageName) {
    gameToCrossPromote = gameID;
    GameManager* gm = Game();
    // A handle that leads to nothing skips just its own part. The text key for ostrel is
    // "txt_more_games_ostrel".
    if (Platform::UIText* title = elementTitle.Get()) {
        const std::string key = "txt_more_games_" + gameID;
        title->SetText(GameManager::LocalizedText(key));
    }
    // A game without a picture keeps an empty picture; the row still works.
    if (Platform::UIImage* image = elementImage.Get())
        image->SetSprite(imageName.empty() ? std::string() : "Sprites/CrossPromotion/" + imageName);
    if (Platform::UIImage* badge = badgeImage.Get())
        badge->SetSprite(BadgeSprite(gm ? gm->GameSettings().language : std::string("en")));
}

void CrossPromotionListItem::OnClick() {
    if (CrossPromotionController* controller = CrossPromotionController::Info())
        controller->OnElementClicked(gameToCrossPromote);
}

} // namespace Morvane::Zandrel
