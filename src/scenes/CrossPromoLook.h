#pragma once

namespace Morvane::Platform {
class Object;
}

namespace Morvane::Zandrel {

// The popup "crossPromotion" under `parent`, stretched over it: a card listing the maker's other games,
// one tappable row each (picture, name, store badge). Built active; it hides itself when it starts.
void BuildCrossPromotionPopup(Platform::Object& parent);

} // namespace Morvane::Zandrel
