#include "scenes/FlowLookParts.h"

#include "game/Localization.h"
#include "game/Utilities.h"
#include "platform/core/Resources.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "puzzle/board/WordGrid.h"
#include "puzzle/board/WordLetterTile.h"
#include "scenes/BoardLook.h"
#include "scenes/Kit.h"
#include "scenes/RewardLooks.h"
#include "scenes/StoreLooks.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace Morvane::Zandrel {
namespace {

using Platform::Object;

class LookPiecesTest : public Platform::Testing::SceneTest {};

// The countdown pill of a screen with nothing to count down to stays hidden.
TEST_F(LookPiecesTest, ATextsTargetsShowOnlyWhileTheTextSaysSomething) {
    Object& root = Root();
    Object& caption = Kit::Node(root, "Caption");
    Object& pill = Kit::Node(root, "Pill");
    auto& time = Kit::Label(pill, "Text", "", 40);
    auto& shown = root.AddComponent<FlowLook::ShownWithText>();
    shown.text = FlowLook::H(time);
    shown.targets = {FlowLook::H(caption), FlowLook::H(pill)};
    Frames(1);
    EXPECT_FALSE(caption.ActiveSelf());
    EXPECT_FALSE(pill.ActiveSelf());
    time.SetText("71:59:59");
    Frames(1);
    EXPECT_TRUE(caption.ActiveSelf());
    EXPECT_TRUE(pill.ActiveSelf());
    time.SetText("");
    Frames(1);
    EXPECT_FALSE(pill.ActiveSelf());
}

// A title stands at the title size in the middle of the card, as far from the close button as from the
// card's other side, whatever the card's width; one too long for that but not for one line beside the close
// button keeps its line, moved left only as far as the close button asks; one longer takes two lines,
// centred. The frame grows by the second line: upward, the close button riding on its corner while the
// content keeps its place, or, for a card with a body, downward, its top kept and the body moved down under
// the title.
TEST_F(LookPiecesTest, ACardsTitleStandsCentredClearOfItsCloseButtonAtTheTitleSize) {
    struct Case {
        float width;
        const char* title;
        bool twoLines, body, pushed;
    };
    for (const Case& c :
         {Case{900.f, "Store", false, false, false}, Case{960.f, "One-time offer", false, true, false},
          Case{960.f, "Stündliche Belohnung", false, false, false},
          Case{960.f, "Récompense de l'heure", false, false, true},
          Case{960.f, "Récompense de l'heure", false, true, true},
          Case{940.f, "La recompensa horaria diaria", true, false, false},
          Case{960.f, "La recompensa horaria diaria", true, true, false}}) {
        Object& root =
            Root("card" + std::to_string(static_cast<int>(c.width)) + c.title + (c.body ? "b" : ""));
        Kit::Fill(root);
        auto card = PopupPieces::BuildCard(root, {c.width, 900.f}, "txt_one_time_offer_title", c.title, true);
        ASSERT_NE(card.close, nullptr);
        Object& holder = c.body ? PopupPieces::GrowsDownward(card.object) : card.object;
        Object& content = Kit::Node(holder, "Content", Kit::Anchor::Top, {0.f, -200.f}, {100.f, 100.f});
        Frames(2);
        const auto title = card.object.Find("Title")->WorldCorners();
        // The close button's disc, drawn inside its pressable square.
        const auto close = card.close->GetObject().Find("base")->WorldCorners();
        const auto edge = card.object.WorldCorners();
        const auto frame = card.object.Find("base")->WorldCorners();
        const float right = close[0].x - title[2].x, left = title[0].x - edge[0].x;
        EXPECT_GE(right, 40.f) << c.title;
        if (c.pushed) {
            EXPECT_NEAR(right, 40.f, 0.5f) << c.title;
            EXPECT_GE(left, 30.f) << c.title;
            EXPECT_LT(left, right + (edge[2].x - close[0].x) - 1.f) << c.title;
        } else {
            EXPECT_NEAR(left, right + (edge[2].x - close[0].x), 0.5f) << c.title;
        }
        const auto* text = card.object.Find("Title")->GetComponentInChildren<Platform::UIText>();
        EXPECT_EQ(text->ShownFontSize(), PopupPieces::TitleSize) << c.title;
        const float grown = std::abs(frame[2].y - frame[0].y) - 900.f;
        EXPECT_EQ(grown > static_cast<float>(PopupPieces::TitleSize), c.twoLines) << c.title << " " << grown;
        EXPECT_NEAR(std::abs(frame[2].y - close[2].y), 28.f, 0.5f) << c.title;
        // The way it grows: the top or the bottom stays, and the content moves with the title's line or not.
        const float kept = c.body ? frame[2].y - edge[2].y : frame[0].y - edge[0].y;
        EXPECT_NEAR(kept, 0.f, 0.5f) << c.title;
        EXPECT_NEAR(content.WorldCorners()[2].y, edge[2].y - 200.f - (c.body ? grown : 0.f), 0.5f) << c.title;
    }
}

// The ring's gold band ends in round caps: both on the band's middle line, one at the top, one where the
// fill stops; none while the ring is empty.
TEST_F(LookPiecesTest, TheRingsCapsStandOnBothEndsOfItsFill) {
    Object& root = Root();
    Kit::Fill(root);
    auto& fill = Kit::Image(root, "Fill", "Sprites/Kit/ring_gold");
    fill.type = Platform::UIImage::Type::Filled;
    fill.fillMethod = Platform::UIImage::FillMethod::Radial360;
    auto& bar = Kit::Node(root, "Bar").AddComponent<Platform::Scrollbar>();
    auto& ring = root.AddComponent<FlowLook::RingFill>();
    ring.bar = FlowLook::H(bar);
    ring.image = FlowLook::H(fill);
    Object& start = Kit::Node(root, "Start");
    Object& end = Kit::Node(root, "End");
    ring.startCap = FlowLook::H(start);
    ring.endCap = FlowLook::H(end);
    ring.capRadius = 200.f;
    const struct {
        float amount;
        glm::vec2 end;
    } cases[] = {{0.25f, {200.f, 0.f}}, {0.5f, {0.f, -200.f}}, {0.75f, {-200.f, 0.f}}};
    for (const auto& c : cases) {
        bar.SetSize(c.amount);
        Frames(1);
        EXPECT_FLOAT_EQ(fill.FillAmount(), c.amount);
        ASSERT_TRUE(start.ActiveSelf() && end.ActiveSelf()) << c.amount;
        EXPECT_NEAR(start.anchoredPosition.x, 0.f, 1e-3f);
        EXPECT_NEAR(start.anchoredPosition.y, 200.f, 1e-3f);
        EXPECT_NEAR(end.anchoredPosition.x, c.end.x, 1e-3f) << c.amount;
        EXPECT_NEAR(end.anchoredPosition.y, c.end.y, 1e-3f) << c.amount;
    }
    bar.SetSize(0.f);
    Frames(1);
    EXPECT_FALSE(start.ActiveSelf());
    EXPECT_FALSE(end.ActiveSelf());
}

// An empty bar draws no fill: its round ends would show a dot at the bar's start.
TEST_F(LookPiecesTest, AnEmptyBarShowsNoFill) {
    Object& root = Root();
    Kit::Fill(root);
    auto& bar = Kit::Bar(root, "Bar");
    auto* fill = bar.fillRect.Get()->GetComponent<Platform::UIImage>();
    ASSERT_NE(fill, nullptr);
    Frames(1);
    EXPECT_FALSE(fill->Enabled());
    bar.SetValue(0.5f);
    Frames(1);
    EXPECT_TRUE(fill->Enabled());
    bar.SetValue(0.f);
    Frames(1);
    EXPECT_FALSE(fill->Enabled());
}

// Every left-to-right bar's round fill is never shorter than it is thick: a little fill is a round start at
// the bar's start, not a squeezed blob; from there it follows the amount, and an empty bar shows none.
TEST_F(LookPiecesTest, ABarsFillStartsRoundAndFollowsTheAmount) {
    struct Bar {
        const char* name;
        std::function<void(float)> set;
        Object* fill;
    };
    Object& root = Root();
    Kit::Fill(root);
    auto& slider = Kit::Bar(root, "Slider");
    Kit::Place(slider.GetObject(), Kit::Anchor::Top, {0.f, -100.f}, {600.f, 56.f});
    auto& flow = FlowLook::FillBar(root, "Flow", Kit::Palette::Shade, Kit::Palette::Cream);
    auto& pot = EconomyLook::FillBar(root, "Pot", {300.f, 40.f}, Kit::Palette::Gold);
    const Bar bars[] = {
        {"slider", [&](float amount) { slider.SetValue(amount); }, slider.fillRect.Get()},
        {"flow", [&](float amount) { flow.SetSize(amount); }, flow.handleRect.Get()},
        {"pot", [&](float amount) { pot.SetSize(amount); }, pot.handleRect.Get()},
    };
    for (const Bar& bar : bars) {
        ASSERT_NE(bar.fill, nullptr) << bar.name;
        const auto track = bar.fill->Parent()->WorldCorners();
        const float width = track[2].x - track[0].x;
        const float thick = track[2].y - track[0].y;
        for (const float amount : {0.01f, 0.05f, 0.5f, 1.f}) {
            bar.set(amount);
            Frames(1);
            const auto fill = bar.fill->WorldCorners();
            const auto* image = bar.fill->GetComponentInChildren<Platform::UIImage>(true);
            EXPECT_TRUE(image->Enabled()) << bar.name << " " << amount;
            EXPECT_NEAR(fill[0].x, track[0].x, 0.01f) << bar.name << " " << amount;
            EXPECT_NEAR(fill[2].x - fill[0].x, std::max(thick, amount * width), 0.01f)
                << bar.name << " " << amount;
        }
        bar.set(0.f);
        Frames(1);
        EXPECT_FALSE(bar.fill->GetComponentInChildren<Platform::UIImage>(true)->Enabled()) << bar.name;
    }
}

// On a screen taller than the design's the parts stand further from the middle by the extra height's share,
// and a growing one scales by its root; on the design's height or a shorter one (a banner's room taken)
// they stay where they were placed.
TEST_F(LookPiecesTest, PartsSpreadOverATallScreenOnly) {
    for (const float height : {2400.f, 1920.f, 1770.f}) {
        Object& screen = Kit::Node(Root("screen" + std::to_string(static_cast<int>(height))), "Screen",
                                   Kit::Anchor::Center, {}, {1080.f, height});
        Object& low = Kit::Node(screen, "Low", Kit::Anchor::Center, {0.f, -600.f}, {100.f, 100.f});
        Object& ring = Kit::Node(screen, "Ring", Kit::Anchor::Center, {0.f, 100.f}, {400.f, 400.f});
        Kit::SpreadOnTallScreens(low);
        Kit::SpreadOnTallScreens(ring, true);
        Frames(1);
        const float stretch = std::max(1.f, height / 1920.f);
        EXPECT_FLOAT_EQ(low.anchoredPosition.y, -600.f * stretch) << height;
        EXPECT_FLOAT_EQ(low.localScale.x, 1.f) << height;
        EXPECT_FLOAT_EQ(ring.anchoredPosition.y, 100.f * stretch) << height;
        EXPECT_FLOAT_EQ(ring.localScale.y, std::sqrt(stretch)) << height;
    }
}

// The closing pair of a completion screen sets both captions at the pair's size in every language, the
// letters of the longer word ("Verdoppeln") clear of its button's round end; a word longer than any of
// theirs shrinks, and the other caption with it, until the double hides.
TEST_F(LookPiecesTest, TheClosingPairsCaptionsStandAtOneSizeInEveryLanguageClearOfTheButtonsEnds) {
    const auto savedRoot = Platform::Resources::Root();
    Platform::Resources::SetRoot(std::filesystem::path(ZANDREL_SOURCE_DIR) / "assets");
    Object& root = Kit::Fill(Root("complete"));
    const auto closing = FlowLook::ClosingButtons(root, "DoublePot", "potLevelComplete");
    Object* twiceButton = closing.twice.Find("Button");
    ASSERT_NE(twiceButton, nullptr);
    closing.twice.SetActive(true);
    closing.next.SetActive(true);
    // As when a video is ready.
    twiceButton->SetActive(true);
    auto* twice = twiceButton->Find("txt_ui_double")->GetComponent<Platform::UIText>();
    auto* next = closing.next.FindPath("Button/txt_ui_continue")->GetComponent<Platform::UIText>();
    for (const char* code : {"en", "de", "es", "fr", "it", "nl", "pl", "pt", "se"}) {
        const Localization table = Utilities::LoadLocalization(code);
        twice->SetText(table.getLocalizationEntry("txt_ui_double"));
        next->SetText(table.getLocalizationEntry("txt_ui_continue"));
        Frames(2);
        EXPECT_EQ(twice->ShownFontSize(), FlowLook::PairCaption) << code << " " << twice->Text();
        EXPECT_EQ(next->ShownFontSize(), FlowLook::PairCaption) << code << " " << next->Text();
        const auto rect = twice->GetObject().WorldCorners();
        const float lettersRight = (rect[0].x + rect[2].x + twice->Layout().extent.x) / 2.f;
        EXPECT_GE(twiceButton->WorldCorners()[2].x - lettersRight, 30.f) << code << " " << twice->Text();
    }
    twice->SetText("Verdoppelungen");
    Frames(2);
    EXPECT_LT(twice->ShownFontSize(), FlowLook::PairCaption);
    EXPECT_EQ(twice->ShownFontSize(), next->ShownFontSize());
    // Hidden, the double no longer holds the continue's caption down.
    closing.twice.SetActive(false);
    Frames(2);
    EXPECT_EQ(next->ShownFontSize(), FlowLook::PairCaption);
    Platform::Resources::SetRoot(savedRoot);
}

// A button's play or video mark stands one gap before its caption's letters, the two centred on the button
// together, on the completion screens' pair as on the popups, in every language.
TEST_F(LookPiecesTest, AVideoMarkStandsJustBeforeItsCaptionTheTwoCentredOnTheButton) {
    const auto savedRoot = Platform::Resources::Root();
    Platform::Resources::SetRoot(std::filesystem::path(ZANDREL_SOURCE_DIR) / "assets");
    Object& root = Kit::Fill(Root("buttons"));
    Object& pair = FlowLook::CaptionButton(root, "Double", "txt_ui_double", Kit::Palette::Violet,
                                           "Sprites/icon_play", FlowLook::PairCaption)
                       .GetObject();
    Kit::Place(pair, Kit::Anchor::Top, {0.f, -100.f}, FlowLook::PairButton);
    Object& popup = PopupPieces::StyledButton(root, "Watch", PopupPieces::Kind::ButtonAds, "txt_ui_double",
                                              "", {420.f, 140.f}, "Sprites/icon_video")
                        .GetObject();
    Kit::Place(popup, Kit::Anchor::Bottom, {0.f, 100.f}, popup.sizeDelta);
    struct Case {
        Object& button;
        Object& face;
    };
    for (const char* code : {"en", "de", "es", "fr", "it", "nl", "pl", "pt", "se"}) {
        const Localization table = Utilities::LoadLocalization(code);
        for (const Case c : {Case{pair, pair}, Case{popup, *popup.Find("Face")}}) {
            auto* caption = c.face.Find("txt_ui_double")->GetComponent<Platform::UIText>();
            caption->SetText(table.getLocalizationEntry("txt_ui_double"));
            Frames(2);
            const auto icon = c.face.Find("Icon")->WorldCorners();
            const auto box = caption->GetObject().WorldCorners();
            const float letters = caption->Layout().extent.x;
            const float left = (box[0].x + box[2].x - letters) / 2.f, right = left + letters;
            const float side = icon[2].x - icon[0].x;
            const std::string what = std::string(code) + " " + c.button.Name();
            EXPECT_NEAR(left - icon[2].x, Kit::IconGapShare * side, 0.5f) << what;
            // A caption that fills the room between the round ends pushes the mark a little into the left
            // one.
            const auto face = c.button.WorldCorners();
            EXPECT_NEAR((icon[0].x + right) / 2.f, (face[0].x + face[2].x) / 2.f,
                        0.08f * (face[2].y - face[0].y))
                << what;
        }
    }
    Platform::Resources::SetRoot(savedRoot);
}

// Continue stands beside the double, and alone in the pair's middle once the double is spent (its button
// hides) or gone; with a double back it steps aside again.
TEST_F(LookPiecesTest, AClosingPairsLoneContinueStandsInTheMiddle) {
    Object& root = Kit::Fill(Root("complete"));
    const auto closing = FlowLook::ClosingButtons(root, "Double", "hourly");
    Object* face = closing.twice.Find("Button");
    ASSERT_NE(face, nullptr);
    closing.next.SetActive(true);
    struct Case {
        bool holder, face;
        float x;
    };
    for (const Case c : {Case{true, true, FlowLook::PairX}, Case{true, false, 0.f}, Case{false, true, 0.f},
                         Case{true, true, FlowLook::PairX}}) {
        closing.twice.SetActive(c.holder);
        face->SetActive(c.face);
        Frames(1);
        EXPECT_FLOAT_EQ(closing.next.anchoredPosition.x, c.x) << c.holder << c.face;
        if (c.holder && c.face) {
            EXPECT_FLOAT_EQ(closing.twice.anchoredPosition.x, -FlowLook::PairX);
        }
    }
}

// The kit's buttons drawn by a real renderer, with the game's sprites.
class ButtonPixelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedRoot_ = Platform::Resources::Root();
        Platform::Resources::SetRoot(std::filesystem::path(ZANDREL_SOURCE_DIR) / "assets");
        // A phone's size, half the design's.
        ASSERT_NO_FATAL_FAILURE(screen_.Open({540, 960}, engine));
    }
    void TearDown() override {
        screen_.Close(engine);
        Platform::Resources::SetRoot(savedRoot_);
    }
    std::unique_ptr<Platform::Engine> engine;

private:
    Platform::Testing::SoftwareScreen screen_;
    std::filesystem::path savedRoot_;
};

// A button's glare is a soft light with no edge: down the upper half of the face, where a caption's letters
// stand, no row is much lighter than the one below it, so no label reads in two tones. The kit button on
// the darkest face (navy, the banner's Play) and a popup's layered button with the theme's glare.
TEST_F(ButtonPixelsTest, AButtonsGlareFadesWithoutAnEdgeThroughItsLabel) {
    Object& root = Kit::Fill(engine->Canvas().CreateChild("root"));
    auto& kit = Kit::Button(root, "Kit", "", Kit::Palette::Navy);
    Kit::Place(kit.GetObject(), Kit::Anchor::Center, {0.f, 300.f}, {480.f, 150.f});
    auto& layered = PopupPieces::StyledButton(root, "Layered", PopupPieces::Kind::ButtonPositive, "", "",
                                              {480.f, 150.f}, "");
    Kit::Place(layered.GetObject(), Kit::Anchor::Center, {0.f, -300.f}, {480.f, 150.f});
    // As the shipped theme colours it.
    const auto layer = [&layered](const char* name) {
        return layered.GetObject().Find(name)->GetComponent<Platform::UIImage>();
    };
    layer("base")->color = Kit::Palette::Green;
    layer("glare")->color = Kit::Hex(0xfffaf0, 0.3f);
    engine->Frame(1.f / 60);
    const std::optional<Platform::Image> shot = engine->CaptureFrame();
    ASSERT_TRUE(shot);
    for (const Object* button : {&kit.GetObject(), &layered.GetObject()}) {
        const auto corners = button->WorldCorners();
        const glm::vec2 top = engine->CanvasToPixel({0.f, corners[2].y});
        const glm::vec2 middle = engine->CanvasToPixel({0.f, (corners[0].y + corners[2].y) / 2.f});
        const auto red = [&](int row) {
            return static_cast<int>(shot->Pixel(static_cast<int>(top.x), row) >> 24);
        };
        // From the glare's lightest row, just under its own top outline, to the face's middle.
        int lightest = static_cast<int>(top.y) + 1;
        for (int y = lightest; y < static_cast<int>(middle.y); ++y)
            if (red(y) > red(lightest)) lightest = y;
        int steepest = 0;
        for (int y = lightest; y < static_cast<int>(middle.y); ++y)
            steepest = std::max(steepest, std::abs(red(y) - red(y + 1)));
        EXPECT_LE(steepest, 6) << button->Name();
    }
}

// A revealed letter fills most of its answer slot, its capitals in the slot's middle, and no mark of a
// marked capital (Å's ring over it, Ą's tail under it) crosses the slot's edge.
TEST_F(ButtonPixelsTest, ARevealedLetterFillsItsSlotWithItsMarksInside) {
    Object& root = Kit::Fill(engine->Canvas().CreateChild("root"));
    Kit::Tint(root.AddComponent<Platform::UIImage>(), Kit::Palette::White);
    WordGrid& grid = BuildWordGrid(root);
    Object& slotObject = *grid.tileTemplate;
    auto* slot = slotObject.GetComponent<WordLetterTile>();
    ASSERT_NE(slot, nullptr);
    constexpr float Side = 240.f;
    slotObject.sizeDelta = {Side, Side};
    slot->FitTo(Side);
    slot->ActivateHintColor(false);
    slotObject.SetActive(true);
    const auto corners = slot->insideObject->WorldCorners();
    const glm::vec2 low = engine->CanvasToPixel({corners[0].x, corners[2].y});
    const glm::vec2 high = engine->CanvasToPixel({corners[2].x, corners[0].y});
    const float side = high.y - low.y;
    for (const char* letter : {"E", "Å", "Ą", "Ż", "Ę"}) {
        slot->LetterText()->SetText(letter);
        engine->Frame(1.f / 60);
        const std::optional<Platform::Image> shot = engine->CaptureFrame();
        ASSERT_TRUE(shot);
        // The navy ink's rows, over the slot and a band round it.
        int top = shot->height, bottom = -1;
        for (int y = std::max(0, static_cast<int>(low.y - side / 2.f));
             y < std::min(shot->height, static_cast<int>(high.y + side / 2.f)); ++y)
            for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x)
                if ((shot->Pixel(x, y) >> 24) < 128) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        ASSERT_GE(bottom, top) << letter;
        EXPECT_GE(static_cast<float>(top), low.y) << letter;
        EXPECT_LE(static_cast<float>(bottom), high.y) << letter;
        if (std::string_view(letter) == "E") {
            EXPECT_GE(static_cast<float>(bottom - top + 1), 0.62f * side);
            EXPECT_NEAR((static_cast<float>(top + bottom) + 1.f) / 2.f, (low.y + high.y) / 2.f, 0.02f * side);
        }
    }
}

// Two neighbours share a tall screen's extra height: the upper one grows down by its share while the lower
// one's top comes down as far and its bottom stays; on the design's height or a shorter one (a banner's
// room taken) both keep their places.
TEST_F(LookPiecesTest, NeighboursShareATallScreensExtraHeightOnly) {
    for (const float height : {2400.f, 1920.f, 1770.f}) {
        Object& screen = Kit::Node(Root("shared" + std::to_string(static_cast<int>(height))), "Screen",
                                   Kit::Anchor::Center, {}, {1080.f, height});
        Object& upper = Kit::Node(screen, "Upper", Kit::Anchor::Top, {0.f, -300.f}, {780.f, 320.f});
        Object& lower = Kit::Fill(screen.CreateChild("Lower"));
        lower.sizeDelta.y = -900.f;
        lower.anchoredPosition.y = -200.f;
        Kit::GrowOnTallScreens(upper, 0.5f, 0.f);
        Kit::GrowOnTallScreens(lower, -0.5f, -0.25f);
        Frames(1);
        const float extra = std::max(0.f, height - 1920.f);
        const auto up = upper.WorldCorners();
        const auto low = lower.WorldCorners();
        const auto edge = screen.WorldCorners();
        EXPECT_FLOAT_EQ(up[2].y, edge[2].y - 300.f) << height;
        EXPECT_FLOAT_EQ(up[2].y - up[0].y, 320.f + extra / 2.f) << height;
        EXPECT_FLOAT_EQ(edge[2].y - low[2].y, 650.f + extra / 2.f) << height;
        EXPECT_FLOAT_EQ(low[0].y - edge[0].y, 250.f) << height;
    }
}

} // namespace
} // namespace Morvane::Zandrel
