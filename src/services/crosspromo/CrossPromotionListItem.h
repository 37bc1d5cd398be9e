#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>

namespace Morvane::Platform {
class UIImage;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// One row of the cross-promotion popup: a promoted game's title, picture and store badge. Binds the tap of
// the Button on its own object when it wakes, since copies of the row template bring no listeners.
class CrossPromotionListItem : public Platform::Cloneable<CrossPromotionListItem> {
public:
    // Set in the scene.
    Platform::Handle<Platform::UIText> elementTitle;
    Platform::Handle<Platform::UIImage> elementImage;
    Platform::Handle<Platform::UIImage> badgeImage;

    std::string gameToCrossPromote;

    CrossPromotionListItem() = default;
    CrossPromotionListItem(const CrossPromotionListItem& other);
    void RemapReferences(const Platform::CloneMap& map) override;

    void Awake() override;
    void Setup(const std::string& gameID, const std::string& imageName);
    void OnClick();

    // The badge of the language's store ("es" has its own).
    static std::string BadgeSprite(const std::string& language);
};

} // namespace Morvane::Zandrel
