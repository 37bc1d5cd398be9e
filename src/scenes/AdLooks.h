#pragma once

#include <string>

namespace Morvane::Platform {
class Object;
class Scene;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

class VideoAdsButton;

// The layer the local ad source draws on: the banner strip and the full-screen ad cards, above every
// screen. Made once per run (persistent); call it in the first scene.
void BuildAdOverlay(Platform::Scene& scene);

// A violet watch-a-video button with the given id, filling `parent`, and the message shown instead of it
// when no video is ready (empty: none).
VideoAdsButton& BuildVideoAdsButton(Platform::Object& parent, const std::string& id,
                                    const std::string& caption, const std::string& connectionMessage = {});

} // namespace Morvane::Zandrel
