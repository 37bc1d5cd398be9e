#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>

namespace Morvane::Platform {
class Object;
}

namespace Morvane::Zandrel {

class CrossPromotionListItem;

// The content of the popup "crossPromotion": one row per game the running game promotes.
class CrossPromotionPopUp : public Platform::Component {
public:
    // Set in the scene.
    Platform::Handle<Platform::Object> crossPromotionListContainer;
    Platform::Handle<CrossPromotionListItem> crossPromotionListItemTemplate;

    // Rebuilds the rows for the running game.
    void Setup(const std::string& gameID);
};

} // namespace Morvane::Zandrel
