#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Morvane::Zandrel {

// Design events of the popups; without an analytics manager (tests, tools) they go nowhere.
void PopupDesign(std::string_view eventName, std::string_view parameterName,
                 const std::vector<std::string>& values);
// The current level id as five digits, or the text of -1 when no game runs.
std::string CurrentLevelIdText();

} // namespace Morvane::Zandrel
