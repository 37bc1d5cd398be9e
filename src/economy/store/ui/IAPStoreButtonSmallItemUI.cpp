/*
 * When an entry is cloned, its icon and count handles are redirected through the clone map.
 */
#include "economy/store/ui/IAPStoreButtonSmallItemUI.h"

#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace Morvane::Zandrel {

void IAPStoreButtonSmallItemUI::RemapReferences(const Platform::CloneMap& map) {
    itemIcon = map.Map(itemIcon);
    itemAmountText = map.Map(itemAmountText);
}

} // namespace Morvane::Zandrel
