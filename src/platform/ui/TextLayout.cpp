/*
 * Turns styled spans into positioned runs of text. Tokenise cuts the spans into words, spaces and
 * newlines once; LayoutAtSize then feeds these atoms to a LineBuilder, which measures them at one
 * font size and gathers them into lines. Best fit repeats that step at several sizes without
 * building runs, and a last pass at the chosen size places them. Widths come from the caller's
 * TextMeasurer, so the results are in its units. SanitizeUtf8 stands apart and is not called by
 * the layout.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Morvane::Platform {

std::size_t Utf8SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::string SanitizeUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        auto lead = static_cast<unsigned char>(bytes[i]);
        // C0 and C1 could only begin overlong forms, and bytes above F4 would pass U+10FFFF. They
        // get length 0, as do stray continuation bytes, and count as malformed.
        std::size_t n = lead < 0x80 ? 1 : (lead >= 0xC2 && lead <= 0xF4) ? Utf8SequenceLength(lead) : 0;
        bool ok = n > 0 && i + n <= bytes.size();
        for (std::size_t k = 1; ok && k < n; ++k)
            ok = (static_cast<unsigned char>(bytes[i + k]) & 0xC0) == 0x80;
        if (ok && n == 3) {
            auto b1 = static_cast<unsigned char>(bytes[i + 1]);
            ok = !(lead == 0xE0 && b1 < 0xA0) && !(lead == 0xED && b1 >= 0xA0); // overlong, surrogates
        }
        if (ok && n == 4) {
            auto b1 = static_cast<unsigned char>(bytes[i + 1]);
            // After F0 a second byte below 90 is an overlong form; after F4 one of 90 or more lies
            // beyond U+10FFFF.
            ok = !(lead == 0xF0 && b1 < 0x90) && !(lead == 0xF4 && b1 >= 0x90);
        }
        if (ok) {
            out.append(bytes.substr(i, n));
            i += n;
        } else {
            out += "\xEF\xBF\xBD";
            // Only one byte is skipped, so a good character right after a broken lead survives: E2
            // 41 gives U+FFFD and then "A".
            ++i;
        }
    }
    return out;
}

namespace {

// Absorbs float rounding, so text exactly as wide or high as its rect still fits.
constexpr float Slack = 0.01f;

struct Piece {
    std::string text;
    // Points into the caller's spans, which must stay in place until the layout is finished.
    const TextSpan* style = nullptr;
    float width = 0;
};

enum class AtomKind { Word, Space, Newline };

struct Atom {
    AtomKind kind;
    std::vector<Piece> pieces;
};

struct Line {
    std::vector<Piece> pieces;
    float width = 0;
};

// Words may cross style boundaries ("<b>He</b>llo" is one word), so atoms collect pieces of several spans.
std::vector<Atom> Tokenise(const std::vector<TextSpan>& spans) {
    std::vector<Atom> atoms;
    auto add = [&](AtomKind kind, const TextSpan& span, std::string_view text) {
        if (kind == AtomKind::Newline) {
            // Each newline is an atom of its own, so two in a row leave a blank line between them.
            atoms.push_back({kind, {}});
            return;
        }
        if (atoms.empty() || atoms.back().kind != kind) atoms.push_back({kind, {}});
        std::vector<Piece>& pieces = atoms.back().pieces;
        if (!pieces.empty() && pieces.back().style == &span)
            pieces.back().text += text;
        else
            pieces.push_back({std::string(text), &span, 0});
    };
    for (const TextSpan& span : spans) {
        std::string_view text = span.text;
        std::size_t i = 0;
        while (i < text.size()) {
            char c = text[i];
            AtomKind kind = c == '\n'                 ? AtomKind::Newline
                            : (c == ' ' || c == '\t') ? AtomKind::Space
                                                      : AtomKind::Word;
            std::size_t j = i + 1;
            if (kind != AtomKind::Newline) {
                while (j < text.size() && text[j] != '\n' &&
                       ((text[j] == ' ' || text[j] == '\t') == (kind == AtomKind::Space)))
                    ++j;
            }
            add(kind, span, text.substr(i, j - i));
            i = j;
        }
    }
    return atoms;
}

class LineBuilder {
public:
    LineBuilder(const TextLayoutSettings& settings, int size, float maxWidth, const TextMeasurer& measurer)
        : settings_(settings), size_(size), maxWidth_(maxWidth), measurer_(measurer) {}

    // Takes a copy, because the widths written here hold for one font size only and best fit uses
    // the same atoms again at other sizes.
    void Add(Atom atom) {
        for (Piece& piece : atom.pieces)
            piece.width = Measure(piece);
        switch (atom.kind) {
        case AtomKind::Newline:
            Finish();
            break;
        case AtomKind::Space:
            // Spaces wait for the next word, which decides whether they are drawn or dropped.
            // Those before a newline or at the end of the text are dropped by Finish.
            for (Piece& piece : atom.pieces)
                pendingSpaces_.push_back(std::move(piece));
            break;
        case AtomKind::Word:
            AddWord(std::move(atom.pieces));
            break;
        }
    }

    std::vector<Line> Done() {
        Finish();
        return std::move(lines_);
    }
    bool BrokeWord() const { return brokeWord_; }

private:
    float Measure(const Piece& piece) const { return measurer_.Width(piece.text, Bold(piece), size_); }
    bool Bold(const Piece& piece) const { return settings_.bold || piece.style->bold; }

    static float Width(const std::vector<Piece>& pieces) {
        float width = 0;
        for (const Piece& piece : pieces)
            width += piece.width;
        return width;
    }

    void AddWord(std::vector<Piece> word) {
        float wordWidth = Width(word);
        float spaces = Width(pendingSpaces_);
        // With a width of 100, a line at 60, a space of 5 and a word of 40 make 105, so the word
        // opens the next line. An empty line is never finished here, which would put a blank line
        // before a wide word.
        if (settings_.wrap && !current_.pieces.empty() &&
            current_.width + spaces + wordWidth > maxWidth_ + Slack) {
            Finish(); // spaces at a wrap point vanish
        } else {
            Append(std::move(pendingSpaces_));
        }
        pendingSpaces_.clear();
        if (settings_.wrap && wordWidth > maxWidth_ + Slack) {
            BreakWord(std::move(word));
            return;
        }
        Append(std::move(word));
    }

    // A word wider than the rect is cut between letters, as many letters per line as fit (at least one).
    void BreakWord(std::vector<Piece> word) {
        brokeWord_ = true;
        for (Piece& piece : word) {
            std::size_t start = 0;
            while (start < piece.text.size()) {
                std::size_t end = start;
                std::size_t fitEnd = start;
                while (end < piece.text.size()) {
                    // Steps by whole UTF-8 sequences, so a cut never falls inside a character.
                    std::size_t next = end + Utf8SequenceLength(static_cast<unsigned char>(piece.text[end]));
                    Piece probe{piece.text.substr(start, next - start), piece.style, 0};
                    probe.width = Measure(probe);
                    // The exception lets the first letter onto an empty line even when it is too
                    // wide. Without it a very narrow rect would loop forever.
                    if (current_.width + probe.width > maxWidth_ + Slack &&
                        !(current_.pieces.empty() && fitEnd == start))
                        break;
                    fitEnd = next;
                    end = next;
                }
                // Reached only when the line already holds something, such as the word's previous
                // piece. The next round starts on an empty line and is sure to take a letter.
                if (fitEnd == start) { // nothing more fits on this line
                    Finish();
                    continue;
                }
                Piece part{piece.text.substr(start, fitEnd - start), piece.style, 0};
                part.width = Measure(part);
                Append({part});
                start = fitEnd;
                // The last part leaves its line open, so the next piece or word can follow it
                // there.
                if (start < piece.text.size()) Finish();
            }
        }
    }

    void Append(std::vector<Piece> pieces) {
        for (Piece& piece : pieces) {
            current_.width += piece.width;
            current_.pieces.push_back(std::move(piece));
        }
    }

    // Stores the line even when it is empty, which is how blank lines arise; text ending in '\n'
    // therefore counts one more line.
    void Finish() {
        pendingSpaces_.clear();
        lines_.push_back(std::move(current_));
        // Moving leaves the old width in place, so the line has to be reset.
        current_ = {};
    }

    const TextLayoutSettings& settings_;
    int size_;
    float maxWidth_;
    const TextMeasurer& measurer_;
    std::vector<Line> lines_;
    Line current_;
    std::vector<Piece> pendingSpaces_;
    bool brokeWord_ = false;
};

// The share of the free width that goes to the left of a line.
float AlignFactorX(TextAnchor a) {
    switch (a) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
        return 0.5f;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
        return 1.0f;
    default:
        return 0.0f;
    }
}

float AlignFactorY(TextAnchor a) {
    switch (a) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
        return 0.5f;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
        return 1.0f;
    default:
        return 0.0f;
    }
}

// Lays the atoms out at one size. With forFit it stops once the measurements are known and leaves
// the runs empty.
TextLayoutResult LayoutAtSize(const std::vector<Atom>& atoms, const TextLayoutSettings& settings, int size,
                              glm::vec2 rectSize, const TextMeasurer& measurer, bool forFit) {
    float maxWidth = settings.wrap ? std::max(rectSize.x, 0.0f) : std::numeric_limits<float>::infinity();
    LineBuilder builder(settings, size, maxWidth, measurer);
    for (const Atom& atom : atoms)
        builder.Add(atom);
    // Done would return one blank line even for no text, so no atoms must mean no lines.
    std::vector<Line> lines = atoms.empty() ? std::vector<Line>{} : builder.Done();

    TextLayoutResult result;
    result.fontSize = size;
    result.lineHeight = measurer.LineHeight(size) * settings.lineSpacing;
    for (const Line& line : lines)
        result.extent.x = std::max(result.extent.x, line.width);
    result.extent.y = result.lineHeight * static_cast<float>(lines.size());
    // Judged before truncation, so it speaks for the whole text. For best fit, a size that has to
    // cut a word is refused even if the cut lines would fit.
    result.fits = result.extent.x <= rectSize.x + Slack && result.extent.y <= rectSize.y + Slack &&
                  !(forFit && builder.BrokeWord());
    if (settings.truncateVertical) {
        std::size_t keep = 0;
        // Keeps whole lines only: at line height 20 in a rect 50 high, two stay, since a third
        // would need 60.
        while (keep < lines.size() && result.lineHeight * static_cast<float>(keep + 1) <= rectSize.y + Slack)
            ++keep;
        lines.resize(keep);
    }
    result.lineCount = static_cast<int>(lines.size());
    if (forFit) return result;

    float shownHeight = result.lineHeight * static_cast<float>(lines.size());
    // Text taller than the rect makes this negative: centred text then sticks out equally above
    // and below, and lower text only above.
    float top = (rectSize.y - shownHeight) * AlignFactorY(settings.alignment);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Marks where this line's runs begin, so that pieces are not merged into a run of the line
        // before.
        const std::size_t first = result.runs.size();
        const float y = top + result.lineHeight * static_cast<float>(i);
        for (const Piece& piece : lines[i].pieces) {
            const TextSpan& style = *piece.style;
            bool bold = settings.bold || style.bold;
            if (result.runs.size() > first && result.runs.back().bold == bold &&
                result.runs.back().color == style.color)
                result.runs.back().text += piece.text;
            else
                result.runs.push_back({piece.text, style.color, bold, {0, y}, 0});
        }
        // A run is drawn whole, so it is measured whole: words measured one by one add up to less than
        // the drawn run, which would eat the space before the next run.
        float width = 0;
        for (std::size_t r = first; r < result.runs.size(); ++r) {
            TextRun& run = result.runs[r];
            run.width = measurer.Width(run.text, run.bold, size);
            run.position.x = width;
            width += run.width;
        }
        const float x = (rectSize.x - width) * AlignFactorX(settings.alignment);
        for (std::size_t r = first; r < result.runs.size(); ++r)
            result.runs[r].position.x += x;
    }
    return result;
}

} // namespace

TextLayoutResult LayoutText(const std::vector<TextSpan>& spans, const TextLayoutSettings& settings,
                            glm::vec2 rectSize, const TextMeasurer& measurer) {
    std::vector<Atom> atoms = Tokenise(spans);
    int size = settings.fontSize;
    if (settings.bestFit) {
        // Keeps both bounds at 1 or more. If the minimum is above the maximum, the search is left
        // with the maximum alone.
        int lo = std::max(1, std::min(settings.minSize, settings.maxSize));
        int hi = std::max(lo, settings.maxSize);
        // Stays the answer when no size fits.
        size = lo;
        while (lo <= hi) {
            // Halving search, which counts on smaller sizes fitting wherever a larger one does.
            // From 10 to 40 it tries 25; if that fits it tries 33, and if that fails, 29.
            int mid = lo + (hi - lo) / 2;
            if (LayoutAtSize(atoms, settings, mid, rectSize, measurer, true).fits) {
                size = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    return LayoutAtSize(atoms, settings, std::max(size, 1), rectSize, measurer, false);
}

glm::vec2 PreferredTextSize(const std::vector<TextSpan>& spans, const TextLayoutSettings& settings,
                            const TextMeasurer& measurer) {
    TextLayoutSettings unwrapped = settings;
    unwrapped.wrap = false;
    unwrapped.bestFit = false;
    unwrapped.truncateVertical = false;
    std::vector<Atom> atoms = Tokenise(spans);
    // The empty rect has no effect here: without wrapping the width is unlimited, and only the
    // extent is used.
    return LayoutAtSize(atoms, unwrapped, std::max(settings.fontSize, 1), {0, 0}, measurer, true).extent;
}

} // namespace Morvane::Platform
