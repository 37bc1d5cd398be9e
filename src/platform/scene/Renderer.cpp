#include "platform/scene/Renderer.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Textures.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <tuple>

namespace Morvane::Platform {

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex), "DrawVertex must match SDL_Vertex");
static_assert(offsetof(DrawVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, uv) == offsetof(SDL_Vertex, tex_coord));

namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
// Corners a rounding error off one line are put on it.
constexpr float kSnap = 0.02f;
constexpr float kGrid = 256.f;
// Clear pixels round an upright picture, so its turned edges blend out smoothly.
constexpr int kRim = 1;
// SDL turns a picture's whole bounds, which for one as big as the level-complete rays cost twice the triangle
// blit at some angles; so big and soft, they show no steps worth that, and keep the blit.
constexpr int kMaxTurnedPixels = 512 * 512;

using Corners = std::array<DrawVertex, 4>;

// One upright quad of a command, as a rectangle copy from part of its texture.
struct Copy {
    SDL_Rect from{};
    SDL_Rect to{};
    int flip = SDL_FLIP_NONE;
    glm::u8vec4 color{255};
    bool operator==(const Copy& o) const {
        const auto same = [](const SDL_Rect& a, const SDL_Rect& b) {
            return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
        };
        return same(from, o.from) && same(to, o.to) && flip == o.flip && color == o.color;
    }
};

// The four corners of two triangles sharing a diagonal, or none.
std::optional<Corners> QuadCorners(std::span<const DrawVertex> v, std::span<const int> six) {
    std::array<int, 4> corners{};
    std::size_t count = 0;
    for (int i : six)
        if (std::find(corners.begin(), corners.begin() + count, i) == corners.begin() + count) {
            if (count == 4) return std::nullopt;
            corners[count++] = i;
        }
    if (count != 4) return std::nullopt;
    return Corners{v[corners[0]], v[corners[1]], v[corners[2]], v[corners[3]]};
}

// The software renderer's triangle blit does not map texels evenly (a column comes twice, another is lost,
// and a sliced sprite's small corners come out cut straight), so a command made only of upright quads,
// as a DrawContext lays them out, is copied quad by quad as rectangles instead.
std::optional<Copy> AsCopy(const Corners& corners, glm::ivec2 texture) {
    // Each x with one u and each y with one v.
    const auto flat = [&](auto along) {
        return std::ranges::all_of(corners,
                                   [&](const DrawVertex& c) { return along(c) == along(corners[0]); });
    };
    // A slice with no area (a pill's empty middle row) draws nothing.
    if (flat([](const DrawVertex& c) { return c.pixelPos.x; }) ||
        flat([](const DrawVertex& c) { return c.pixelPos.y; }))
        return Copy{};
    const DrawVertex& low = corners[0];
    const DrawVertex* high = nullptr;
    int lowXs = 0, lowYs = 0;
    for (const DrawVertex& c : corners) {
        const bool sameX = c.pixelPos.x == low.pixelPos.x, sameY = c.pixelPos.y == low.pixelPos.y;
        lowXs += sameX ? 1 : 0;
        lowYs += sameY ? 1 : 0;
        if (!sameX && !sameY) {
            if (high) return std::nullopt;
            high = &c;
        }
    }
    if (!high || lowXs != 2 || lowYs != 2) return std::nullopt;
    for (const DrawVertex& c : corners) {
        const bool x = c.pixelPos.x == low.pixelPos.x
                           ? c.uv.x == low.uv.x
                           : c.pixelPos.x == high->pixelPos.x && c.uv.x == high->uv.x;
        const bool y = c.pixelPos.y == low.pixelPos.y
                           ? c.uv.y == low.uv.y
                           : c.pixelPos.y == high->pixelPos.y && c.uv.y == high->uv.y;
        if (!x || !y || c.color != low.color) return std::nullopt;
    }
    const auto span = [](float a, float b, float scale) {
        const int from = static_cast<int>(std::lround(std::min(a, b) * scale));
        return std::pair{from, static_cast<int>(std::lround(std::max(a, b) * scale)) - from};
    };
    Copy copy;
    std::tie(copy.to.x, copy.to.w) = span(low.pixelPos.x, high->pixelPos.x, 1.f);
    std::tie(copy.to.y, copy.to.h) = span(low.pixelPos.y, high->pixelPos.y, 1.f);
    const glm::vec2 a = glm::clamp(low.uv, 0.f, 1.f), b = glm::clamp(high->uv, 0.f, 1.f);
    std::tie(copy.from.x, copy.from.w) = span(a.x, b.x, static_cast<float>(texture.x));
    std::tie(copy.from.y, copy.from.h) = span(a.y, b.y, static_cast<float>(texture.y));
    // A slice over no texels (the middle of a sprite that is all corners) stretches the texels at its line.
    const auto widen = [](int& from, int& size, int whole) {
        if (size > 0) return;
        size = 1;
        from = std::clamp(from, 0, std::max(whole - 1, 0));
    };
    widen(copy.from.x, copy.from.w, texture.x);
    widen(copy.from.y, copy.from.h, texture.y);
    if ((low.uv.x < high->uv.x) != (low.pixelPos.x < high->pixelPos.x)) copy.flip |= SDL_FLIP_HORIZONTAL;
    if ((low.uv.y < high->uv.y) != (low.pixelPos.y < high->pixelPos.y)) copy.flip |= SDL_FLIP_VERTICAL;
    copy.color = low.color;
    return copy;
}

void Blit(SDL_Renderer* renderer, SDL_Texture* texture, const Copy& copy) {
    if (copy.to.w <= 0 || copy.to.h <= 0) return;
    SDL_SetTextureColorMod(texture, copy.color.r, copy.color.g, copy.color.b);
    SDL_SetTextureAlphaMod(texture, copy.color.a);
    if (copy.flip == SDL_FLIP_NONE)
        SDL_RenderCopy(renderer, texture, &copy.from, &copy.to);
    else
        SDL_RenderCopyEx(renderer, texture, &copy.from, &copy.to, 0, nullptr,
                         static_cast<SDL_RendererFlip>(copy.flip));
}

// A texture shared with geometry draws takes its tint from the vertices again.
void Untint(SDL_Texture* texture) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

glm::ivec2 SizeOf(SDL_Texture* texture) {
    glm::ivec2 size{};
    if (SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y) != 0) return {};
    return size;
}

bool DrawAsCopies(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const DrawVertex> v,
                  std::span<const int> indices) {
    const glm::ivec2 size = SizeOf(texture);
    if (indices.empty() || indices.size() % 6 != 0 || size.x <= 0) return false;
    std::vector<Copy> copies;
    copies.reserve(indices.size() / 6);
    for (std::size_t i = 0; i < indices.size(); i += 6) {
        const auto corners = QuadCorners(v, indices.subspan(i, 6));
        const auto copy = corners ? AsCopy(*corners, size) : std::nullopt;
        if (!copy) return false;
        copies.push_back(*copy);
    }
    for (const Copy& copy : copies)
        Blit(renderer, texture, copy);
    Untint(texture);
    return true;
}

glm::vec2 Turned(glm::vec2 p, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

// The quad's turn in radians, clockwise on screen: the way its u grows, else the way its v grows less a
// quarter turn. None for a quad over no texels.
std::optional<float> TurnOf(const Corners& corners) {
    for (int byV = 0; byV < 2; ++byV)
        for (const DrawVertex& a : corners)
            for (const DrawVertex& b : corners) {
                const glm::vec2 along = b.pixelPos - a.pixelPos;
                const bool grows =
                    byV ? a.uv.x == b.uv.x && a.uv.y < b.uv.y : a.uv.y == b.uv.y && a.uv.x < b.uv.x;
                if (grows && glm::dot(along, along) > kSnap * kSnap)
                    return std::atan2(along.y, along.x) - (byV ? kQuarterTurn : 0.f);
            }
    return std::nullopt;
}

// The corners turned back by the angle about the pivot, each pair that should share a line put on it; none
// when the quad is not a rectangle at that angle.
std::optional<Corners> Unturned(Corners corners, float angle, glm::vec2 pivot) {
    // On a fine grid, so a line that slices share (often half way between pixels) rounds the same way in
    // each.
    for (DrawVertex& c : corners)
        c.pixelPos = glm::round(Turned(c.pixelPos - pivot, -angle) * kGrid) / kGrid;
    for (int axis = 0; axis < 2; ++axis) {
        std::array<DrawVertex*, 4> order{&corners[0], &corners[1], &corners[2], &corners[3]};
        std::ranges::sort(order, {}, [axis](const DrawVertex* c) { return c->pixelPos[axis]; });
        for (int side = 0; side < 4; side += 2) {
            float& a = order[side]->pixelPos[axis];
            float& b = order[side + 1]->pixelPos[axis];
            if (b - a > kSnap) return std::nullopt;
            a = b = (a + b) * 0.5f;
        }
    }
    return corners;
}

struct Bounds {
    glm::vec2 low{1e30f}, high{-1e30f};
    void Add(const Corners& corners) {
        for (const DrawVertex& c : corners) {
            low = glm::min(low, c.pixelPos);
            high = glm::max(high, c.pixelPos);
        }
    }
};

// Quads of a command drawn the same way: upright ones straight to the screen, turned ones (corners upright
// about the pivot) as one picture.
struct Run {
    std::optional<float> turn;
    glm::vec2 pivot{0};
    std::vector<Corners> quads;
    std::vector<Bounds> bounds;

    // Copied upright, the quads may not overlap: each replaces what is under it.
    bool Overlaps(const Corners& corners) const {
        Bounds b;
        b.Add(corners);
        return std::ranges::any_of(bounds, [&](const Bounds& o) {
            const glm::vec2 shared = glm::min(o.high, b.high) - glm::max(o.low, b.low);
            return shared.x > 0.5f && shared.y > 0.5f;
        });
    }
    void Add(const Corners& corners) {
        quads.push_back(corners);
        bounds.emplace_back().Add(corners);
    }
};

float Area(std::span<const DrawVertex> v, std::span<const int> six) {
    float twice = 0;
    for (std::size_t t = 0; t < six.size(); t += 3) {
        const glm::vec2 a = v[six[t]].pixelPos, b = v[six[t + 1]].pixelPos, c = v[six[t + 2]].pixelPos;
        twice += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    }
    return twice * 0.5f;
}

// The command's quads in runs; none when one of them is neither upright nor a turned rectangle.
std::optional<std::vector<Run>> Runs(std::span<const DrawVertex> v, std::span<const int> indices,
                                     glm::ivec2 size) {
    if (indices.empty() || indices.size() % 6 != 0) return std::nullopt;
    std::vector<Run> runs;
    for (std::size_t i = 0; i < indices.size(); i += 6) {
        const auto six = indices.subspan(i, 6);
        const auto corners = QuadCorners(v, six);
        if (!corners) return std::nullopt;
        // A slice with no area (a turned pill's empty middle) draws nothing and keeps the run whole.
        if (Area(v, six) < kSnap) continue;
        if (AsCopy(*corners, size)) {
            if (runs.empty() || runs.back().turn) runs.emplace_back();
            runs.back().Add(*corners);
            continue;
        }
        if (!runs.empty() && runs.back().turn) {
            Run& run = runs.back();
            const auto upright = Unturned(*corners, *run.turn, run.pivot);
            if (upright && AsCopy(*upright, size) && !run.Overlaps(*upright)) {
                run.Add(*upright);
                continue;
            }
        }
        const auto turn = TurnOf(*corners);
        if (!turn) return std::nullopt;
        Bounds b;
        b.Add(*corners);
        const glm::vec2 pivot = (b.low + b.high) * 0.5f;
        const auto upright = Unturned(*corners, *turn, pivot);
        if (!upright || !AsCopy(*upright, size)) return std::nullopt;
        Run& run = runs.emplace_back(Run{turn, pivot, {}, {}});
        run.Add(*upright);
    }
    return runs;
}

// Where a part of an upright picture goes once turned about the picture's centre.
struct Placement {
    SDL_Rect from{};
    SDL_FRect to{};
};

// Only the part of the picture that lands in the visible rect is turned: a big turning picture, such as the
// level-complete rays, lies mostly off screen.
Placement Visible(glm::ivec2 size, glm::vec2 centre, float turn, const SDL_Rect& visible) {
    const glm::vec2 half = glm::vec2(size) * 0.5f;
    Bounds seen;
    const glm::vec2 low{static_cast<float>(visible.x), static_cast<float>(visible.y)};
    const glm::vec2 high = low + glm::vec2{static_cast<float>(visible.w), static_cast<float>(visible.h)};
    for (const glm::vec2 corner : {low, high, glm::vec2{low.x, high.y}, glm::vec2{high.x, low.y}}) {
        seen.low = glm::min(seen.low, Turned(corner - centre, -turn) + half);
        seen.high = glm::max(seen.high, Turned(corner - centre, -turn) + half);
    }
    // A little more each way, so the cut edges stay out of sight.
    const glm::ivec2 first = glm::clamp(glm::ivec2(glm::floor(seen.low)) - 2, glm::ivec2(0), size);
    const glm::ivec2 last = glm::clamp(glm::ivec2(glm::ceil(seen.high)) + 2, glm::ivec2(0), size);
    const glm::vec2 part{last - first};
    const glm::vec2 at = centre + Turned((glm::vec2(first) + glm::vec2(last)) * 0.5f - half, turn);
    return {{first.x, first.y, last.x - first.x, last.y - first.y},
            {at.x - part.x * 0.5f, at.y - part.y * 0.5f, part.x, part.y}};
}

} // namespace

struct Renderer::Upright {
    glm::ivec2 size{0};
    std::vector<Copy> copies;
    bool operator==(const Upright&) const = default;
};

struct Renderer::Kept {
    TextureId source = 0;
    Upright upright;
    SDL_Texture* target = nullptr;
    std::uint64_t used = 0;
};

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    const bool known = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0;
    software_ = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    targets_ = known && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

Renderer::~Renderer() {
    for (const Kept& kept : kept_)
        SDL_DestroyTexture(kept.target);
}

SDL_Texture* Renderer::UprightTexture(TextureId source, SDL_Texture* texture, const Upright& upright) {
    for (Kept& kept : kept_)
        if (kept.source == source && kept.upright == upright) {
            kept.used = renders_;
            return kept.target;
        }
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                            upright.size.x, upright.size.y);
    if (!target) return nullptr;
    SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, target) != 0) {
        SDL_DestroyTexture(target);
        return nullptr;
    }
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(target, SDL_ScaleModeLinear);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // Copied, not blended, so the picture keeps its texels' own colours and alpha. The clear rim round each
    // quad takes its edge's colours first: turning blends the edges into it, and black would darken them.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    for (Copy rim : upright.copies) {
        rim.to = {rim.to.x - kRim, rim.to.y - kRim, rim.to.w + 2 * kRim, rim.to.h + 2 * kRim};
        rim.color.a = 0;
        Blit(renderer_, texture, rim);
    }
    for (const Copy& copy : upright.copies)
        Blit(renderer_, texture, copy);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    Untint(texture);
    SDL_SetRenderTarget(renderer_, screen);
    kept_.push_back({source, upright, target, renders_});
    return target;
}

bool Renderer::DrawTurned(const DrawCommand& command, SDL_Texture* texture,
                          std::span<const DrawVertex> vertices, std::span<const int> indices) {
    const glm::ivec2 size = SizeOf(texture);
    if (!targets_ || size.x <= 0) return false;
    const auto runs = Runs(vertices, indices, size);
    if (!runs) return false;
    // Every upright picture first: making one leaves the screen as the target, without its clip.
    struct Picture {
        SDL_Texture* target = nullptr;
        SDL_Rect from{};
        SDL_FRect to{};
        float degrees = 0;
    };
    std::vector<Picture> pictures;
    SDL_Rect visible{0, 0, 0, 0};
    if (command.clip)
        visible = {command.clip->x, command.clip->y, command.clip->w, command.clip->h};
    else if (SDL_GetRendererOutputSize(renderer_, &visible.w, &visible.h) != 0)
        return false;
    for (const Run& run : *runs) {
        if (!run.turn) continue;
        Bounds all;
        for (const Corners& quad : run.quads)
            all.Add(quad);
        const glm::vec2 middle = (all.low + all.high) * 0.5f;
        Upright upright;
        upright.size = glm::ivec2(glm::ceil(all.high - all.low - kSnap)) + 2 * kRim;
        if (upright.size.x * upright.size.y > kMaxTurnedPixels) return false;
        const glm::vec2 shift = glm::vec2(upright.size) * 0.5f - middle;
        for (Corners quad : run.quads) {
            for (DrawVertex& c : quad)
                c.pixelPos += shift;
            if (const auto copy = AsCopy(quad, size)) upright.copies.push_back(*copy);
        }
        SDL_Texture* target = UprightTexture(command.texture, texture, upright);
        if (!target) return false;
        const Placement placement =
            Visible(upright.size, run.pivot + Turned(middle, *run.turn), *run.turn, visible);
        pictures.push_back(
            {target, placement.from, placement.to, *run.turn * 180.f / std::numbers::pi_v<float>});
    }
    SetClip(command);
    auto picture = pictures.begin();
    for (const Run& run : *runs) {
        if (run.turn) {
            if (picture->from.w > 0 && picture->from.h > 0)
                SDL_RenderCopyExF(renderer_, picture->target, &picture->from, &picture->to, picture->degrees,
                                  nullptr, SDL_FLIP_NONE);
            ++picture;
            continue;
        }
        for (const Corners& quad : run.quads)
            Blit(renderer_, texture, *AsCopy(quad, size));
    }
    Untint(texture);
    return true;
}

bool Renderer::Draw(const DrawList& list, bool present) {
    if (hasLast_ && list == last_) return false;
    Render(list);
    if (present) SDL_RenderPresent(renderer_);
    last_ = list;
    hasLast_ = true;
    return true;
}

void Renderer::Render(const DrawList& list) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(clearColor.r * 255),
                           static_cast<Uint8>(clearColor.g * 255), static_cast<Uint8>(clearColor.b * 255),
                           static_cast<Uint8>(clearColor.a * 255));
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ++renders_;
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices.data());
    for (const DrawCommand& command : list.commands) {
        SetClip(command);
        SDL_Texture* texture = command.texture ? Textures::Native(command.texture) : nullptr;
        const SDL_Vertex* first = vertices + command.firstVertex;
        const auto own = std::span(list.vertices).subspan(command.firstVertex, command.vertexCount);
        const auto indices = std::span(list.indices).subspan(command.firstIndex, command.indexCount);
        if (software_ && texture &&
            (DrawAsCopies(renderer_, texture, own, indices) || DrawTurned(command, texture, own, indices)))
            continue;
        const glm::ivec2 size = software_ && texture ? SizeOf(texture) : glm::ivec2{0};
        if (size.x > 2 && size.y > 2) {
            inset_.assign(own.begin(), own.end());
            const glm::vec2 texel = 1.f / glm::vec2(size);
            for (DrawVertex& v : inset_)
                v.uv = texel + v.uv * (1.f - 2.f * texel);
            first = reinterpret_cast<const SDL_Vertex*>(inset_.data());
        }
        SDL_RenderGeometry(renderer_, texture, first, static_cast<int>(command.vertexCount),
                           list.indices.data() + command.firstIndex, static_cast<int>(command.indexCount));
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Pictures of quads no longer drawn (a turn that ended, a tile that grew) are let go.
    std::erase_if(kept_, [this](const Kept& kept) {
        if (kept.used == renders_) return false;
        SDL_DestroyTexture(kept.target);
        return true;
    });
}

void Renderer::SetClip(const DrawCommand& command) {
    if (command.clip) {
        const SDL_Rect clip{command.clip->x, command.clip->y, command.clip->w, command.clip->h};
        SDL_RenderSetClipRect(renderer_, &clip);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

std::optional<Image> Renderer::Capture() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return std::nullopt;
    if (hasLast_) Render(last_);
    Image image;
    image.width = w;
    image.height = h;
    image.rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, image.rgba.data(), w * 4) != 0)
        return std::nullopt;
    return image;
}

} // namespace Morvane::Platform
