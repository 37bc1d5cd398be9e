/*
 * Checks the path text takes to the screen: markup is parsed into styled spans, spans are laid out
 * as positioned runs in a rect, and glyphs are measured and rendered. Layout tests use made-up
 * measurers with simple widths, so wrapping and alignment can be worked out by hand. Font tests
 * use the real font and read the rendered pixels, since spacing between glyphs shows in their ink
 * and not just in the widths reported.
 */
#include "platform/core/Text.h"
#include "platform/ui/Font.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace Morvane::Platform;

namespace {

// Every letter half the font size wide, lines 1.25 sizes apart: easy to reason about.
class MonoMeasurer : public TextMeasurer {
public:
    // Length counts letters and not bytes, so accented letters are as wide as plain ones. At size
    // 10 a letter is 5 wide, or 6 in bold.
    float Width(std::string_view utf8, bool bold, int size) const override {
        return static_cast<float>(Text::Length(utf8)) * size * (bold ? 0.6f : 0.5f);
    }
    float LineHeight(int size) const override { return size * 1.25f; }
};

// Puts the runs back together into lines: a run at another height than the one before starts a new
// line. The heights are compared exactly, so runs of one line must share the same y and follow
// each other in the list. A line without runs leaves no entry.
std::vector<std::string> Lines(const TextLayoutResult& r) {
    std::vector<std::string> lines;
    float y = -1;
    for (const TextRun& run : r.runs) {
        if (lines.empty() || run.position.y != y) lines.emplace_back();
        y = run.position.y;
        lines.back() += run.text;
    }
    return lines;
}

} // namespace

TEST(RichText, ParsesColourAndBoldNested) {
    // Tags cut the text into spans, and the inner bold span keeps the colour around it. Closing
    // both tags returns to plain text, which gives four spans.
    auto spans = ParseRichText("Get <color=#FFC93C>50 <b>coins</b></color> now");
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_EQ(spans[0].text, "Get ");
    EXPECT_FALSE(spans[0].color);
    EXPECT_EQ(spans[1].text, "50 ");
    ASSERT_TRUE(spans[1].color);
    EXPECT_NEAR(spans[1].color->r, 1.0f, 1e-6);
    EXPECT_NEAR(spans[1].color->g, 0xC9 / 255.0f, 1e-6);
    EXPECT_FALSE(spans[1].bold);
    EXPECT_EQ(spans[2].text, "coins");
    EXPECT_TRUE(spans[2].bold);
    EXPECT_TRUE(spans[2].color);
    EXPECT_EQ(spans[3].text, " now");
    EXPECT_FALSE(spans[3].color);
    EXPECT_FALSE(spans[3].bold);
}

// A tag that is unknown or badly formed stays in the text, and so does a closing tag with nothing
// to close, such as the one after the bad colour. A valid tag left open is still a tag and holds
// to the end of the text.
TEST(RichText, MalformedMarkupStaysLiteral) {
    struct Case {
        const char* input;
        const char* plain;
    };
    for (Case c :
         {Case{"a < b > c", "a < b > c"}, Case{"<color=#12>x</color>", "<color=#12>x</color>"},
          Case{"x</b>y", "x</b>y"}, Case{"<i>y</i>", "<i>y</i>"}, Case{"5 <", "5 <"},
          Case{"<b>open to the end", "open to the end"}, Case{"<color=#00FF0080>ä</color>ö", "äö"}}) {
        EXPECT_EQ(StripRichText(c.input), c.plain) << c.input;
    }
    EXPECT_NEAR(ParseRichText("<color=#00FF0080>x</color>")[0].color->a, 128 / 255.0f, 1e-6);
    // With parsing turned off the tags are part of the text, as an input field needs to show what
    // was typed.
    EXPECT_EQ(ParseRichText("<b>x</b>", false)[0].text, "<b>x</b>");
}

TEST(TextLayout, WrapsAtSpacesAndBreaksLongWords) {
    MonoMeasurer m;
    TextLayoutSettings s;
    s.fontSize = 10; // 5 units a letter
    // A rect 50 wide holds 10 letters a line.
    auto r = LayoutText(ParseRichText("Zażółć gęślą jaźń abcdefghijklmnop"), s, {50, 1000}, m);
    // "gęślą jaźń" is exactly 10 letters and fills its line, while "Zażółć gęślą" would need 12.
    // The last word is longer than any line, so it is broken after 10 letters and its other 6 go
    // on the next.
    EXPECT_EQ(Lines(r), (std::vector<std::string>{"Zażółć", "gęślą jaźń", "abcdefghij", "klmnop"}));
    for (const TextRun& run : r.runs)
        EXPECT_LE(run.position.x + run.width, 50.01f) << run.text;
    EXPECT_EQ(r.lineCount, 4);
    EXPECT_FLOAT_EQ(r.extent.y, 4 * 12.5f);
}

TEST(TextLayout, HardBreaksAndNoWrap) {
    MonoMeasurer m;
    TextLayoutSettings s;
    s.fontSize = 10;
    // Lines now end at the line break alone. The first is 13 * 5 = 65 wide in a rect of 20: it is
    // kept whole, and the result reports that it does not fit.
    s.wrap = false;
    auto r = LayoutText(ParseRichText("one two three\nfour"), s, {20, 100}, m);
    EXPECT_EQ(Lines(r), (std::vector<std::string>{"one two three", "four"}));
    EXPECT_FALSE(r.fits);
    EXPECT_FLOAT_EQ(r.extent.x, 13 * 5.0f);
}

TEST(TextLayout, AlignsLinesInTheRect) {
    MonoMeasurer m;
    TextLayoutSettings s;
    s.fontSize = 10;
    struct Case {
        TextAnchor anchor;
        float x, y;
    };
    // "ab" is 10 wide and 12.5 high in a 100 x 50 rect.
    for (Case c : {Case{TextAnchor::UpperLeft, 0, 0}, Case{TextAnchor::MiddleCenter, 45, 18.75f},
                   Case{TextAnchor::LowerRight, 90, 37.5f}, Case{TextAnchor::UpperRight, 90, 0}}) {
        // Centring halves the spare room, (100 - 10) / 2 = 45 and (50 - 12.5) / 2 = 18.75. The
        // right and bottom anchors use all of it, 90 and 37.5.
        s.alignment = c.anchor;
        auto r = LayoutText(ParseRichText("ab"), s, {100, 50}, m);
        ASSERT_EQ(r.runs.size(), 1u);
        EXPECT_FLOAT_EQ(r.runs[0].position.x, c.x);
        EXPECT_FLOAT_EQ(r.runs[0].position.y, c.y);
    }
}

TEST(TextLayout, StylesSplitRunsButNotWords) {
    MonoMeasurer m;
    TextLayoutSettings s;
    s.fontSize = 10;
    // "aaaa " is 25 wide and "bbcc" 2 * 6 + 2 * 5 = 22, together 47 in a rect of 40. The bold "bb"
    // alone would have fitted, at 37, so a break at the change of style would have torn the word
    // apart. The second line is 22 + 15 = 37.
    auto r = LayoutText(ParseRichText("aaaa <b>bb</b>cc dd"), s, {40, 100}, m);
    // "bbcc" is one word: it moves to the second line whole.
    EXPECT_EQ(Lines(r), (std::vector<std::string>{"aaaa", "bbcc dd"}));
    ASSERT_EQ(r.runs.size(), 3u);
    EXPECT_TRUE(r.runs[1].bold);
    // The line starts at 0, so the run after the bold one begins at the bold one's width, 12, with
    // no gap inside the word.
    EXPECT_FLOAT_EQ(r.runs[2].position.x, r.runs[1].width);
}

TEST(TextLayout, TruncatesLinesBeyondTheHeight) {
    MonoMeasurer m;
    TextLayoutSettings s;
    s.fontSize = 10;
    // A height of 30 holds two lines of 12.5 and not a third. The lines dropped still count
    // against the fit.
    s.truncateVertical = true;
    auto r = LayoutText(ParseRichText("a\nb\nc\nd"), s, {100, 30}, m);
    EXPECT_EQ(Lines(r), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(r.fits);
}

TEST(TextLayout, BestFitIsTheLargestSizeThatFits) {
    MonoMeasurer m;
    TextLayoutSettings s;
    s.bestFit = true;
    s.minSize = 8;
    s.maxSize = 120;
    struct Case {
        const char* text;
        glm::vec2 rect;
    };
    for (Case c : {Case{"Level 23", {300, 100}}, Case{"Next reward at 200", {200, 200}},
                   Case{"Hourly puzzle 3/10 and a much longer line that must wrap", {400, 120}},
                   Case{"Complete!", {600, 300}}}) {
        auto r = LayoutText(ParseRichText(c.text), s, c.rect, m);
        EXPECT_TRUE(r.fits) << c.text;
        EXPECT_LE(r.extent.x, c.rect.x + 0.01f) << c.text;
        EXPECT_LE(r.extent.y, c.rect.y + 0.01f) << c.text;
        // A size is the largest if the next one up fails. At the top of the range there is no next
        // one to try, as with "Complete!", which at 120 is 540 x 150 in a rect of 600 x 300.
        if (r.fontSize < s.maxSize) {
            // The copy has best fit off, so it is laid out at exactly the size given. "Level 23"
            // is 300 wide at 75; at 76 it is 304, must wrap, and its two lines of 95 are too high
            // for 100.
            auto bigger = s;
            bigger.bestFit = false;
            bigger.fontSize = r.fontSize + 1;
            EXPECT_FALSE(LayoutText(ParseRichText(c.text), bigger, c.rect, m).fits)
                << c.text << " " << r.fontSize;
        }
    }
    // Nothing fits: the minimum size is taken.
    EXPECT_EQ(LayoutText(ParseRichText("wide words here"), s, {10, 5}, m).fontSize, 8);
}

TEST(TextLayout, PreferredSizeIsTheUnwrappedExtent) {
    MonoMeasurer m;
    TextLayoutSettings s;
    s.fontSize = 20;
    // The longer line sets the width, 5 letters of 10, and two lines of 25 the height. Empty text
    // takes no room, not even one line's height.
    EXPECT_EQ(PreferredTextSize(ParseRichText("ab cd\nx"), s, m), glm::vec2(50, 50));
    EXPECT_EQ(PreferredTextSize(ParseRichText(""), s, m), glm::vec2(0, 0));
}

TEST(Fonts, QuicksandMeasuresAndRendersPolishGermanSwedish) {
    Font font;
    ASSERT_TRUE(Fonts::Available(font, false));
    ASSERT_TRUE(Fonts::Available(font, true));
    float narrow = Fonts::Width(font, false, 40, "i");
    float wide = Fonts::Width(font, false, 40, "W");
    EXPECT_GT(narrow, 0);
    EXPECT_GT(wide, narrow);
    EXPECT_GT(Fonts::Width(font, true, 40, "Wort"), Fonts::Width(font, false, 40, "Wort"));
    GlyphBitmap b = Fonts::Render(font, false, 40, "Źdźbło Größe Åsa");
    ASSERT_GT(b.width, 0);
    // One value per pixel, row after row, with the alpha in the top 8 bits, which the loops over
    // pixels in these tests rely on.
    EXPECT_EQ(b.pixels.size(), static_cast<std::size_t>(b.width) * b.height);
    int inked = 0;
    for (std::uint32_t p : b.pixels)
        inked += (p >> 24) > 128;
    EXPECT_GT(inked, 200);
    // A face that can't be found measures 0 and raises no error.
    EXPECT_EQ(Fonts::Width(Font{"NoSuchFace.ttf", "NoSuchFace.ttf"}, false, 40, "x"), 0);
}

TEST(Fonts, ARenderedWordKeepsItsLastLetterWholeAtEverySize) {
    Font font;
    ASSERT_TRUE(Fonts::Available(font, false));
    for (const char* word : {"Coins", "No ads"})
        for (int size = 16; size <= 40; ++size) {
            const GlyphBitmap b = Fonts::Render(font, false, size, word);
            ASSERT_GT(b.width, 0);
            // The strongest alpha in the bitmap's last column. Ink there would mean the last
            // letter reaches the border and may be cut off, so the column must be empty.
            int edge = 0;
            for (int y = 0; y < b.height; ++y)
                edge = std::max(
                    edge,
                    static_cast<int>(b.pixels[static_cast<std::size_t>(y * b.width + b.width - 1)] >> 24));
            EXPECT_EQ(edge, 0) << word << " at " << size << " touches the bitmap's right edge";
        }
}

// A real font measures a word by its ink, which ends short of the word's advance; a run of several words
// measured whole is therefore wider than its words measured one by one.
class InkMeasurer : public TextMeasurer {
public:
    float Width(std::string_view utf8, bool, int) const override {
        // Ink stops 3 short of the advance unless the text ends in a space: "ab" is 17 wide and
        // "ab " is 30. "ab cd" measures 47 whole, but its parts 17 + 10 + 17 = 44.
        const float ink = !utf8.empty() && utf8.back() != ' ' ? 3.f : 0.f;
        return static_cast<float>(Text::Length(utf8)) * 10.f - ink;
    }
    float LineHeight(int size) const override { return size * 1.25f; }
};

TEST(TextLayout, EachRunStartsWhereTheWholeRunBeforeItEnds) {
    InkMeasurer m;
    TextLayoutSettings s;
    s.fontSize = 20;
    s.alignment = TextAnchor::MiddleCenter;
    const auto r = LayoutText(ParseRichText("ab cd <color=#ff0000>ef</color> gh"), s, {400, 100}, m);
    ASSERT_EQ(r.runs.size(), 3u);
    // Adding up single words would start the next run too early, over the end of the one before.
    // The check therefore measures each run's text whole, as it is drawn.
    for (std::size_t i = 0; i + 1 < r.runs.size(); ++i)
        EXPECT_FLOAT_EQ(r.runs[i + 1].position.x, r.runs[i].position.x + m.Width(r.runs[i].text, false, 20));
    const float drawn =
        r.runs.back().position.x + m.Width(r.runs.back().text, false, 20) - r.runs[0].position.x;
    EXPECT_FLOAT_EQ(r.runs[0].position.x, (400 - drawn) / 2); // centred on what is drawn
}

// Spaces measured on their own (between two styled runs) keep their advance, so "a <b>b</b>" reads "a b".
TEST(Fonts, SpacesMeasuredAloneKeepTheirAdvance) {
    Font font;
    ASSERT_TRUE(Fonts::Available(font, false));
    const float space = Fonts::Width(font, false, 40, " ");
    EXPECT_GT(space, 5);
    // The bounds leave a pixel or two for rounding, far less than the space itself, so a space
    // that lost its advance would be noticed.
    EXPECT_NEAR(Fonts::Width(font, false, 40, "  "), 2 * space, 1);
    EXPECT_NEAR(Fonts::Width(font, false, 40, "ab "), Fonts::Width(font, false, 40, "ab") + space, 2);
}

namespace {

// A glyph's edges to a fraction of a pixel: its outermost inked column, as far in as that column is covered.
float Coverage(const GlyphBitmap& b, int x) {
    // The strongest alpha in the column, from 0 to 1. A column with no ink gives 0, which the two
    // edge functions take as blank.
    std::uint32_t most = 0;
    for (int y = 0; y < b.height; ++y)
        most = std::max(most, b.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(b.width) +
                                       static_cast<std::size_t>(x)] >>
                                  24);
    return static_cast<float>(most) / 255;
}
// Searches from the right for the first column with ink and adds how far it is covered: column 9
// gives 10 when fully covered and 9.5 when half covered. A bitmap without ink gives 0.
float RightEdge(const GlyphBitmap& b) {
    for (int x = b.width - 1; x >= 0; --x)
        if (const float c = Coverage(b, x); c > 0) return static_cast<float>(x) + c;
    return 0;
}
// The mirror of RightEdge: column 5 gives 5 when fully covered and 5.5 when half covered. The
// search starts at a given column, so the ink of glyphs further left can be passed over. Without
// ink from there on, the result is the bitmap's width.
float LeftEdge(const GlyphBitmap& b, int from) {
    for (int x = from; x < b.width; ++x)
        if (const float c = Coverage(b, x); c > 0) return static_cast<float>(x + 1) - c;
    return static_cast<float>(b.width);
}

} // namespace

// Quicksand's "4" has side bearings twice those of its neighbours, which read "2541" as "25 41": every two
// figures stand equally far apart at every size, give or take their edges' pixels, and a number measures
// what its figures measure, as it is drawn.
TEST(Fonts, EveryTwoFiguresStandEquallyFarApart) {
    Font font;
    ASSERT_TRUE(Fonts::Available(font, false));
    for (bool bold : {false, true})
        for (int size : {17, 23, 34, 51, 68}) {
            std::string narrowest;
            std::string widest;
            float least = 1e9f;
            float most = -1;
            for (char a = '0'; a <= '9'; ++a)
                for (char b = '0'; b <= '9'; ++b) {
                    // All 100 pairs are tried in each weight and size, since any figure may follow
                    // any other in a number.
                    const std::string pair{a, b};
                    const std::string first = pair.substr(0, 1);
                    // The first figure's end is measured on its own, where no second figure can be
                    // mistaken for it. In the pair the search begins at the next whole column, 12
                    // for an end at 11.4, and finds the second figure's ink. This relies on the
                    // first figure being drawn at the same place in both bitmaps.
                    const float end = RightEdge(Fonts::Render(font, bold, size, first));
                    const float gap =
                        LeftEdge(Fonts::Render(font, bold, size, pair), static_cast<int>(std::ceil(end))) -
                        end;
                    // The gap can't be negative, as the search starts at or after the first
                    // figure's end, so the first pair replaces both starting values. The pairs are
                    // kept for the message, to name the two that differ most.
                    if (gap < least) least = gap, narrowest = pair;
                    if (gap > most) most = gap, widest = pair;
                    // A pair must measure the sum of its figures; any closing up or spreading
                    // between the two would show here.
                    EXPECT_NEAR(Fonts::Width(font, bold, size, pair),
                                Fonts::Width(font, bold, size, first) +
                                    Fonts::Width(font, bold, size, pair.substr(1)),
                                0.01f);
                }
            EXPECT_LE(most - least, 2.f) << (bold ? "bold, " : "") << size << " px: " << widest << " " << most
                                         << " px apart, " << narrowest << " " << least;
        }
}

// A range's dash ("Levels 7 - 16") stands midway between its numbers: a glyph after a run's first is set up
// to a pixel early, which put the dash nearer the first number on the whole. Each size rounds its own way,
// so the test holds the mean over sizes and every size to its edges' pixels.
TEST(Fonts, ARangesDashStandsMidwayBetweenItsNumbers) {
    Font font;
    ASSERT_TRUE(Fonts::Available(font, false));
    for (bool bold : {false, true})
        for (const auto& [first, last] : {std::pair{"1", "6"}, {"7", "16"}, {"29", "42"}, {"80", "103"}}) {
            float lean = 0;
            int sizes = 0;
            // These are 29 sizes. The counter goes up with them and gives the divisor for the
            // mean.
            for (int size = 16; size <= 72; size += 2, ++sizes) {
                // Three strings that each continue the one before, such as "7", "7 -" and "7 -
                // 16", are rendered so that each edge can be found where its glyph is the last or
                // the first one after a known end.
                const std::string before = std::string(first) + " -";
                const float end = RightEdge(Fonts::Render(font, bold, size, first));
                const float dashEnd = RightEdge(Fonts::Render(font, bold, size, before));
                const float dash =
                    LeftEdge(Fonts::Render(font, bold, size, before), static_cast<int>(std::ceil(end)));
                // Starts past the dash, whose end comes from the string without the last number,
                // so the first ink found is that number's.
                const float next = LeftEdge(Fonts::Render(font, bold, size, before + " " + last),
                                            static_cast<int>(std::ceil(dashEnd)));
                const float gapBefore = dash - end;
                const float gapAfter = next - dashEnd;
                EXPECT_NEAR(gapBefore, gapAfter, 2.f) << first << " - " << last << " at " << size;
                // The sign is kept: positive means the dash is nearer the first number. Roundings
                // that go either way cancel out over the sizes, while a steady lean adds up.
                lean += gapAfter - gapBefore;
            }
            // The mean is held to a quarter pixel, much closer than the 2 pixels each size is
            // allowed, so a small lean to one side at every size still fails.
            EXPECT_NEAR(lean / static_cast<float>(sizes), 0.f, 0.25f)
                << (bold ? "bold " : "") << first << " - " << last << ": the dash leans on average";
        }
}
