#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "popups/themes/ThemeManagerController.h"
#include "scenes/Kit.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace Morvane::Platform {
class Object;
class ParticleSystem;
class Scrollbar;
class Slider;
class UIImage;
class UIText;
class Button;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {
class UIScreen;
}

// Pieces the main, completion and list looks share.
namespace Morvane::Zandrel::FlowLook {

using Platform::Object;

// The translucent card the completion and tournament screens group their parts on, and a bar's track on it.
inline constexpr Kit::ThemeColor CardColor = Kit::Palette::White.Faded(0.2f);
inline constexpr Kit::ThemeColor CardTrack = Kit::Palette::Navy.Faded(0.3f);

// A handle to a part, for a screen's reference to it.
template <class T> Platform::Handle<T> H(T& target) {
    return Platform::Handle<T>(&target);
}

// A picture placed on the parent, kept in aspect and not pressable.
Platform::UIImage& Icon(Object& parent, const char* name, const char* sprite, Kit::Anchor anchor,
                        glm::vec2 offset, glm::vec2 size, Kit::ThemeColor color = Kit::NoTint);
// An empty text placed on the parent, for the screen to write.
Platform::UIText& Text(Object& parent, const char* name, int size, Kit::ThemeColor color, Kit::Anchor anchor,
                       glm::vec2 offset, glm::vec2 box,
                       Platform::TextAnchor align = Platform::TextAnchor::MiddleCenter);
// A translucent card, placed.
Object& Card(Object& parent, const char* name, Kit::Anchor anchor, glm::vec2 offset, glm::vec2 size);

// The back button top left (it calls the screen's OnBackClicked) and the localised title beside it.
Platform::UIText& TopBar(Object& root, UIScreen& screen, const std::string& titleKey, float titleWidth);
// A vertical list that scrolls below the top `top` units of the root; returns the column the rows go into.
Object& ScrollColumn(Object& root, float top, float spacing, float padTop);
// Fades a scrolled column's foot into the ground and ends it on a band of it: a row the view cuts, at the
// screen's edge or above a banner, reads as the list running on and stops short of the banner instead of
// running under it. The last row scrolls clear of the fade.
void FootFade(Object& column);

// A kit button whose caption is the localised entry `key`, with an optional icon left of it; placed by
// the caller.
Platform::Button& CaptionButton(Object& parent, const char* name, const std::string& key,
                                Kit::ThemeColor color, const char* icon = nullptr, int fontSize = 60);
// Hands a caption button of `key` to a theme applier of that style: face, caption and icon.
Platform::Button& ThemeAs(Platform::Button& button, ThemeManagerController::ThemeItem style,
                          const std::string& key);
// An edge round `face` (a rim, a shadow), shown while the ground is nearly the face's colour; `rim` starts
// hidden.
void RimOnLikeGround(Platform::UIImage& face, Platform::UIImage& rim);
// A face of the `usual` colour takes `apart` while the ground is nearly that colour, and shows `edge` (a
// shadow; it starts hidden) with it.
void FaceApartOnLikeGround(Platform::UIImage& face, Kit::ThemeColor usual, Kit::ThemeColor apart,
                           Platform::UIImage* edge = nullptr);
// The completion screens' button pairs (Double beside Continue or Collect): each wide enough that the
// longest of their words in any language ("Verdoppeln" beside its play mark) fits at the captions' size, so
// the pair stands at one size in every language.
inline constexpr glm::vec2 PairButton{470.f, 150.f};
inline constexpr float PairX = 250.f;
inline constexpr int PairCaption = 58;
// The mark of a rewarded video's button: every Double carries the play triangle, any other video button
// (collect, watch) the camera.
inline constexpr const char* DoubleMark = "Sprites/icon_play";
inline constexpr const char* VideoMark = "Sprites/icon_video";
inline const char* VideoMarkFor(const std::string& captionKey) {
    return captionKey == "txt_ui_double" ? DoubleMark : VideoMark;
}
// A violet "double" button that plays the rewarded video of `id` first: the holder carries the video
// component, which shows the button only while a video is ready and raises its event once the video paid.
Object& VideoDouble(Object& parent, const char* name, const char* id, glm::vec2 offset);
// The bottom pair of a completion screen, both hidden until the chain shows them: the video double on the
// left and the continue button on the right.
// Keeps the two parts of a side-by-side pair `offset` either side of the holder's middle, or the one that
// shows in the middle while the other is hidden. A part shows while it and its face (when given: the
// button inside a holder that stays active) are active.
struct Pair {
    Object& left;
    Object& right;
    Object* leftFace = nullptr;
    Object* rightFace = nullptr;
};
void CentreLoneOfPair(Object& holder, Pair pair, float offset);
struct Closing {
    Object& twice;
    Object& next;
};
Closing ClosingButtons(Object& root, const char* doubleName, const char* videoId);
// A banner the game page raised (a full word pot's "tap to double") goes as the completion page under
// `screen` shows: it would cover the page's title, and a tap on it would act on a board that is over.
void ClearsBannersOnShow(Object& screen);
// Slowly turning light rays, `side` across, centred at `y` over the parent's middle, white at `share`.
Platform::UIImage& Rays(Object& parent, float y, float side, float share);
// The top of a completion screen: slowly turning rays, the board's title and "Complete!"; returns the title.
Platform::UIText& CompleteHeading(Object& root, const char* titleName, float raysY);

// A label whose text is the localised entry named by `key` (kept current on a language change).
Platform::UIText& Localized(Object& parent, const std::string& key, int fontSize, Kit::ThemeColor color,
                            bool bold = true);
// A kit sprite ("button_base") sliced over the parent with round ends.
Platform::UIImage& Layer(Object& parent, std::string name, const std::string& kitSprite,
                         Kit::ThemeColor color, float radius = 400.f);
// A burst of round sparkles in `color`, hidden until the screen shows it.
Platform::ParticleSystem& Sparkles(Object& parent, std::string name, glm::vec4 color, int count,
                                   float duration, float speed);
// Sparkles that ride on a bar's fill tip and stream out while the bar fills, instead of bursting at once
// from the middle of a still empty bar.
Platform::ParticleSystem& BarSparkles(Platform::Slider& bar, std::string name, glm::vec4 color, int count,
                                      float duration, float speed);
// A fill bar as a scroll bar whose handle's size is the fill: a rounded track and a fill from the left.
Platform::Scrollbar& FillBar(Object& parent, std::string name, Kit::ThemeColor track, Kit::ThemeColor fill);

// Writes the localised entry `key` with "%s" replaced by the source's text into `target`, every frame
// the source changes: the screens write plain values, the look dresses them in their sentence. Without a
// key the target shows the source's text as it stands.
class FormattedCaption : public Platform::Component {
public:
    Platform::Handle<Platform::UIText> source;
    Platform::Handle<Platform::UIText> target;
    std::string key;
    void LateUpdate() override;

private:
    std::string shown_;
};

// The names the flow looks build with: `using namespace FlowLook::Names;`.
namespace Names {
using Kit::Anchor;
using Platform::Handle;
using Platform::Object;
using Platform::UIImage;
using Platform::UIText;
namespace Palette = Kit::Palette;
using FlowLook::H;
using FlowLook::Icon;
} // namespace Names

// Shows the targets only while the text has something to say (a countdown with no end to count to).
class ShownWithText : public Platform::Component {
public:
    Platform::Handle<Platform::UIText> text;
    std::vector<Platform::Handle<Object>> targets;
    void LateUpdate() override;
};

// Shows the target while the source shows: a lit copy of a part carries what the part carries.
class ShownLike : public Platform::Component {
public:
    Platform::Handle<Object> source, target;
    void LateUpdate() override;
};

// Keeps a lit copy of a part, built as the part is, showing what the part shows: each piece under the copy
// named as one under the source shows while that one does, in its colour, with its text and its bar's fill.
class LooksLike : public Platform::Component {
public:
    Platform::Handle<Object> source;
    void LateUpdate() override;
};

// Keeps its image in the screens' ground colour as it stands (a theme's, the hourly puzzle's), for a part
// that shows the ground undimmed under a curtain.
class GroundColour : public Platform::Component {
public:
    void LateUpdate() override;
};

// Keeps a radial image's fill at a scroll bar's handle size (the carats ring). A radial fill ends in a
// square, stepped cut; a disc as wide as the band on each end rounds it off. The discs stand `capRadius`
// units from the ring's centre, the fill starting at the top and running clockwise.
class RingFill : public Platform::Component {
public:
    Platform::Handle<Platform::Scrollbar> bar;
    Platform::Handle<Platform::UIImage> image;
    Platform::Handle<Platform::Object> startCap, endCap;
    float capRadius = 0.f;
    void LateUpdate() override;
};

} // namespace Morvane::Zandrel::FlowLook
