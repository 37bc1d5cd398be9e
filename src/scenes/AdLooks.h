#pragma once

#include <string>

namespace Morvane::Platform {
class Button;
class Object;
class Scene;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

class VideoAdsButton;

// The layer the local ad source draws on: the banner strip and the full-screen ad cards, above every
// screen. Made once per run (persistent); call it in the first scene.
void BuildAdOverlay(Platform::Scene& scene);
// The local ad source's banner strip while it shows, else null.
const Platform::Object* ShownBanner();

// Makes an existing button of a popup a watch-a-video button with the given id: the video component sits
// on the button's parent (enabled with the popup's card), shows the button only while a video is ready
// and plays the video on its tap.
VideoAdsButton& MakeVideoAdsButton(Platform::Button& button, const std::string& id);

} // namespace Morvane::Zandrel
