#pragma once

#include <functional>
#include <string>

namespace Morvane::Platform {

// Opens a link through the desktop; false when nothing could open it. A store link ("market:") that no
// program on the desktop takes opens the store's web page for the same app and referrer instead.
bool OpenLink(const std::string& url);

// The store's web page for a "market://details?..." link: the deployment's "storeWebPage" base address
// with the link's query; empty for any other link.
std::string StoreWebPage(const std::string& marketUrl);

// Tests stand in for the desktop: the opener is asked for each link in turn and says whether it opened.
void SetLinkOpenerForTesting(std::function<bool(const std::string&)> opener);

// Tells the player something the game cannot show on its own screens (a link that nothing opens). The host
// shows it over its window; without one it is only logged. False when nothing showed it, so the game can
// say it on its own screen instead.
bool TellPlayer(const std::string& text);
void SetPlayerNotice(std::function<bool(const std::string&)> notice);

} // namespace Morvane::Platform
