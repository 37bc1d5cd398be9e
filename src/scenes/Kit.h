#pragma once

#include "platform/scene/Geometry.h"
#include "platform/ui/TextLayout.h"
#include "popups/themes/Palette.h"

#include <cstdint>
#include <functional>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace Morvane::Platform {
class Graphic;
class Object;
class Button;
class Slider;
class UIImage;
class UIText;
} // namespace Morvane::Platform

// The small kit every look is made from, so a screen reads as a short description:
//   auto& play = Kit::Button(root, "Play", "Level 23", Kit::Palette::Orange);
//   Kit::Place(play.GetObject(), Kit::Anchor::Center, {0, -200}, {560, 150});
namespace Morvane::Zandrel::Kit {

using Platform::Object;

// The tint of a picture (coins, gems, flags): none, it keeps its own colours whatever the theme.
inline constexpr glm::vec4 NoTint{1.f, 1.f, 1.f, 1.f};

// Colours the graphic and keeps it in that colour of the theme through every theme change, as long as
// nothing else has recoloured it since (an applier or the part's own state then holds it).
void Tint(Platform::Graphic& graphic, ThemeColor color);

// Runs `recolour` on every theme change while the object lives, for parts that colour themselves by their
// state, which no tint can hold. It stays with the object: a copy of it does not take it along.
void FollowTheme(Object& object, std::function<void()> recolour);

// Marks a see-through wash over the whole screen (a popup's curtain, a sliding panel's dimming): while it
// shows, what stands above every screen (the ad banner) is dimmed with it through ScreenDim.
void DimsScreen(Platform::UIImage& wash);
// The one colour that, laid over a part, dims it as the washes showing now dim the screen, each over the
// last; clear while none shows.
glm::vec4 ScreenDim();

// Smallest side of anything a finger presses.
inline constexpr float MinTouch = 110.f;

enum class Anchor { Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };

// Anchors the object to a point of its parent (pivot at the same point) and gives it a size; the
// offset moves it from there, in canvas units.
Object& Place(Object& object, Anchor anchor, glm::vec2 offset, glm::vec2 size);
// Covers the parent, inset by `inset` on every side.
Object& Fill(Object& object, float inset = 0.f);

// An empty rect, placed.
Object& Node(Object& parent, std::string name, Anchor anchor = Anchor::Center, glm::vec2 offset = {},
             glm::vec2 size = {100.f, 100.f});
// A sprite by path ("Sprites/icon_gear"), tinted.
Platform::UIImage& Image(Object& parent, std::string name, std::string sprite, ThemeColor color = NoTint);
// The box round `object`'s corners, in `space`'s own units.
Platform::RectF BoxIn(const Object& space, const Object& object);
// The box round all of `objects`' corners, in `space`'s own units; min above max when there are none.
template <class Objects> Platform::RectF BoxesIn(const Object& space, const Objects& objects) {
    Platform::RectF box{glm::vec2(std::numeric_limits<float>::max()),
                        glm::vec2(std::numeric_limits<float>::lowest())};
    for (const Object* object : objects) {
        const Platform::RectF one = BoxIn(space, *object);
        box = {glm::min(box.min, one.min), glm::max(box.max, one.max)};
    }
    return box;
}

// A rounded rect; with a lip it has the darker band at the bottom that buttons and tiles carry.
Platform::UIImage& Panel(Object& parent, std::string name, ThemeColor color, float radius = 40.f,
                         bool lip = true);
// A text over the whole parent rect unless placed again.
Platform::UIText& Label(Object& parent, std::string name, std::string text, int fontSize,
                        ThemeColor color = Palette::Navy, bool bold = true,
                        Platform::TextAnchor alignment = Platform::TextAnchor::MiddleCenter);
// A rounded button with lip, glare and a caption that shrinks to fit.
Platform::Button& Button(Object& parent, std::string name, std::string caption, ThemeColor color,
                         ThemeColor textColor = Palette::White, int fontSize = 60);
// A round button showing an icon.
Platform::Button& IconButton(Object& parent, std::string name, std::string iconSprite, ThemeColor color,
                             ThemeColor iconColor = Palette::White);
// A fully rounded strip with an optional icon on the left and a text; returns its text.
Platform::UIText& Pill(Object& parent, std::string name, ThemeColor color, std::string iconSprite,
                       std::string text, ThemeColor textColor = Palette::White, int fontSize = 48);
// A progress bar: a rounded track and a fill that follows the value (not pressable).
Platform::Slider& Bar(Object& parent, std::string name, ThemeColor trackColor = Palette::Shade,
                      ThemeColor fillColor = Palette::Gold);
// Keeps the round-ended fill of a left-to-right bar clean at any amount: hidden while empty, and never
// shorter than it is thick, so a little fill shows a round start instead of a squeezed blob.
void KeepRoundFill(Object& fill);
// The stacked layers of a layered kit piece ("button", "popup", "round" ...): a sliced base that takes the
// hits, then lip, shade and (optionally) glare. `share` is the corners' part of the sprite, `border` their
// shown size.
struct Layers {
    Platform::UIImage *base, *lip, *shade, *glare;
};
Platform::UIImage& Layer(Object& parent, const std::string& sprite, glm::vec4 border, glm::vec4 share,
                         bool hit);
// Flat cards go without the glare: on a flat cream card it shows as a box.
Layers LayeredPiece(Object& object, const std::string& piece, glm::vec4 border, glm::vec4 share,
                    bool glare = true);

// The two soft glows over the teal ground that every scene shows, the first at the top, the second at the
// bottom. They are rasterised at a quarter size: a soft gradient looks the same and the first frame comes
// sooner.
std::pair<Platform::UIImage*, Platform::UIImage*> GroundGlows(Object& parent, std::string topName,
                                                              std::string bottomName);

// Sizes the object to its text at the text's own size, so a long translation widens the object (or, for a
// wrapping text, makes it taller) instead of shrinking: the text's width (or wrapped height) plus `padding`,
// kept between `least` and `most`. Past `most` the text's best fit takes over.
void WidthFollowsText(Object& object, const Platform::UIText& text, float padding, float least, float most);
void HeightFollowsText(Object& object, const Platform::UIText& text, float padding, float least, float most);
// The width follows the widest of the texts, so a card of rows is as wide as its longest label needs.
void WidthFollowsWidest(Object& object, std::initializer_list<const Platform::UIText*> texts, float padding,
                        float least, float most);

// A wrapping text narrows its rect to the least width that keeps its number of lines, so its lines come out
// even and no word stands alone on the last; two lines break after a clause where both still fit and come
// out near even ("Ordina gli uccelli, / libera i rami"), the rect growing up to `clauseRoom` wide for it.
// Call it once the text's rect is placed.
void EvenLines(Platform::UIText& text, float clauseRoom = 0.f);
// The width of the text's longest word at its design size: the least a wrapping rect may be.
float LongestWord(const Platform::UIText& text);

// The captions (best-fit texts) of the object's children stand at one size: the largest at which each fits,
// so a long one does not stand out shrunk beside its neighbours.
void OneCaptionSize(Object& row);
// The same for the texts of that name in the object's children, such as one part of every row of a list.
void OneTextSize(Object& list, std::string name);
// The same for parts that stand apart (each placed on its own), held by `holder`.
void OneCaptionSize(Object& holder, std::initializer_list<Object*> parts);
// The same for the parts of a popup's steps, shown one at a time: a part counts while its step is hidden,
// so every step's buttons (or texts) stand at one size. The hidden steps' texts must be current.
void OneCaptionSizeOverSteps(Object& holder, const std::vector<Object*>& parts);

// On a screen taller than the design's (a tall phone) the object stands further from its parent's middle,
// in proportion to the parent's height past the design's, so a screen's parts spread over the tall screen
// instead of leaving its ends bare; one that `grows` also scales up, by the square root of that stretch.
// On the design's height or less it stays where and as it was placed.
void SpreadOnTallScreens(Object& object, bool grows = false);
// On a screen taller than the design's the object's height changes by `grow` times the extra height and
// it moves up by `move` times it (negative values shrink and lower it), so two neighbours can share the
// extra room; on the design's height or less it stays as placed. `wide` counts that share of a screen's
// width past the design's as extra height too, for parts that trade height on a wide screen.
void GrowOnTallScreens(Object& object, float grow, float move, float wide = 0.f);

// Keeps a button's icon just left of its caption's letters, a fixed share of the icon's width apart, so the
// two stand centred on the face together however long or shrunk the caption is. A caption too long for
// the face's width less `ends` at either end stands at that room's right end, the icon going on into the
// left one. Icon and caption are both placed centred on the icon's parent, the face.
inline constexpr float IconGapShare = 0.35f;
void IconBeforeCaption(Object& icon, Platform::UIText& caption, float ends = 0.f);

// A small round count on a corner of its parent; returns its text.
Platform::UIText& Badge(Object& parent, std::string name, std::string text,
                        ThemeColor color = Palette::Orange, Anchor corner = Anchor::TopRight,
                        float diameter = 64.f);

} // namespace Morvane::Zandrel::Kit
