#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Morvane::Platform {
class UIImage;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// One item of a bundle (icon and count) in a store button or the special offer; filled by its owner.
class IAPStoreButtonSmallItemUI : public Platform::Cloneable<IAPStoreButtonSmallItemUI> {
public:
    Platform::Handle<Platform::UIImage> itemIcon;
    Platform::Handle<Platform::UIText> itemAmountText;

    void RemapReferences(const Platform::CloneMap& map) override;
};

} // namespace Morvane::Zandrel
