#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Morvane::Zandrel {

// The screens' reports go to the analytics manager; without one (tests, tools) they are only logged.
void ScreenDesign(std::string_view eventName, std::string_view parameterName,
                  const std::vector<std::string>& values);
void ScreenException(std::string_view reason, std::string_view message);
void ScreenAnalyticsEvent(std::string_view eventName, std::string_view parameterName,
                          const std::vector<std::string>& values);
void ScreenLevelEvent(std::string_view action, std::string_view levelId, int levelNumber,
                      std::string_view words);
void ScreenVideoEvent(std::string_view action, std::string_view levelId);

} // namespace Morvane::Zandrel
