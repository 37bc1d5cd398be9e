#pragma once

#include <functional>
#include <string>

namespace Morvane::Platform {

// Opens a link through the desktop (store pages); false when nothing could open it.
bool OpenLink(const std::string& url);
// Tests see the links instead of the desktop opening them.
void SetLinkOpenerForTesting(std::function<bool(const std::string&)> opener);

} // namespace Morvane::Platform
