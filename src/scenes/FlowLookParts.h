#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "scenes/Kit.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace Morvane::Platform {
class Object;
class ParticleSystem;
class Scrollbar;
class UIImage;
class UIText;
} // namespace Morvane::Platform

// Pieces the main, completion and list looks share.
namespace Morvane::Zandrel::FlowLook {

using Platform::Object;

// A label whose text is the localised entry named by `key` (kept current on a language change).
Platform::UIText& Localized(Object& parent, const std::string& key, int fontSize, glm::vec4 color,
                            bool bold = true);
// A kit sprite ("button_base") sliced over the parent with round ends.
Platform::UIImage& Layer(Object& parent, std::string name, const std::string& kitSprite, glm::vec4 color,
                         float radius = 400.f);
// A burst of round sparkles in `color`, hidden until the screen shows it.
Platform::ParticleSystem& Sparkles(Object& parent, std::string name, glm::vec4 color, int count,
                                   float duration, float speed);
// A fill bar as a scroll bar whose handle's size is the fill: a rounded track and a fill from the left.
Platform::Scrollbar& FillBar(Object& parent, std::string name, glm::vec4 track, glm::vec4 fill);

// Writes the localised entry `key` with "%s" replaced by the source's text into `target`, every frame
// the source changes: the screens write plain values, the look dresses them in their sentence.
class FormattedCaption : public Platform::Component {
public:
    Platform::Handle<Platform::UIText> source;
    Platform::Handle<Platform::UIText> target;
    std::string key;
    void LateUpdate() override;

private:
    std::string shown_;
};

// Keeps a radial image's fill at a scroll bar's handle size (the carats ring).
class RingFill : public Platform::Component {
public:
    Platform::Handle<Platform::Scrollbar> bar;
    Platform::Handle<Platform::UIImage> image;
    void LateUpdate() override;
};

} // namespace Morvane::Zandrel::FlowLook
