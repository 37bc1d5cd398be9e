#include "platform/ui/ParticleSystem.h"

#include "platform/core/Clock.h"
#include "platform/scene/Object.h"
#include "platform/scene/Textures.h"
#include "platform/ui/UIImage.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>
#include <limits>

namespace Morvane::Platform {

namespace {

std::uint64_t NewSeed() {
    return static_cast<std::uint64_t>(Random::General().Range(0, std::numeric_limits<int>::max()));
}

float Between(Random& random, glm::vec2 range) {
    return random.Range(std::min(range.x, range.y), std::max(range.x, range.y));
}

} // namespace

ParticleSystem::ParticleSystem() : random_(NewSeed()) {
    raycastTarget = false;
}

// A copy takes the settings, not the particles, and draws its own seed.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Cloneable(other), duration(other.duration), looping(other.looping), playOnEnable(other.playOnEnable),
      rate(other.rate), bursts(other.bursts), maxParticles(other.maxParticles),
      ignoreTimeScale(other.ignoreTimeScale), lifetime(other.lifetime), speed(other.speed),
      startSize(other.startSize), direction(other.direction), spread(other.spread), gravity(other.gravity),
      endSize(other.endSize), startColor(other.startColor), endColor(other.endColor), sprite(other.sprite),
      random_(NewSeed()) {}

void ParticleSystem::Play(bool withChildren) {
    emitting_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
    // Bursts at time 0 go out at once, so a burst is visible in the frame that plays it.
    Emitting(-1, 0);
    if (!withChildren || !HasObject()) return;
    for (ParticleSystem* child : GetObject().GetComponentsInChildren<ParticleSystem>(true))
        if (child != this) child->Play(false);
}

void ParticleSystem::Stop(bool clear, bool withChildren) {
    emitting_ = false;
    if (clear) particles_.clear();
    if (!withChildren || !HasObject()) return;
    for (ParticleSystem* child : GetObject().GetComponentsInChildren<ParticleSystem>(true))
        if (child != this) child->Stop(clear, false);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i)
        Spawn();
}

void ParticleSystem::Spawn() {
    Particle p;
    const float angle = glm::radians(direction + random_.Range(-std::abs(spread), std::abs(spread)));
    p.velocity = Between(random_, speed) * glm::vec2(std::cos(angle), std::sin(angle));
    p.lifetime = std::max(1e-3f, Between(random_, lifetime));
    p.size = Between(random_, startSize);
    particles_.push_back(p);
}

// Emission for the cycle time span (from, to]: bursts whose time falls in it, and the rate.
void ParticleSystem::Emitting(float from, float to) {
    for (const Burst& b : bursts)
        if (b.time > from && b.time <= to) Emit(b.count);
    if (rate > 0 && std::isfinite(rate) && to > from && from >= 0) {
        rateCarry_ += rate * (to - from);
        const float whole = std::floor(rateCarry_);
        rateCarry_ -= whole;
        // More than the maximum could never fit; the cap also keeps the count within an int.
        Emit(static_cast<int>(std::min(whole, static_cast<float>(std::max(0, maxParticles)))));
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (!(seconds > 0)) return;
    // Age and move what flies; constant gravity integrates exactly.
    for (Particle& p : particles_) {
        p.age += seconds;
        p.position += p.velocity * seconds + 0.5f * gravity * seconds * seconds;
        p.velocity += gravity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!emitting_) return;
    const float cycle = std::max(duration, 1e-3f);
    float from = cycleTime_;
    float left = seconds;
    // Each pass either ends inside the cycle or uses up the rest of it, so the walk always ends.
    while (emitting_) {
        const float room = cycle - from;
        if (left < room) {
            Emitting(from, from + left);
            from += left;
            break;
        }
        Emitting(from, cycle);
        left -= room;
        if (!looping) {
            emitting_ = false;
            break;
        }
        from = 0;
        Emitting(-1, 0); // the next cycle's bursts at time 0
        if (left <= 0) break;
    }
    cycleTime_ = from;
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play(false);
}

void ParticleSystem::Update() {
    const Clock& clock = Clock::Instance();
    Simulate(ignoreTimeScale ? clock.UnscaledDeltaTime() : clock.DeltaTime());
}

void ParticleSystem::Draw(DrawContext& ctx) const {
    if (particles_.empty()) return;
    TextureId texture = 0;
    if (!sprite.empty()) {
        const float largest = std::max(startSize.x, startSize.y) * std::max(1.f, endSize);
        texture = Textures::Sprite(sprite, UIImage::RasterSize(ctx.PixelScale() * largest));
    }
    for (const Particle& p : particles_) {
        const float life = std::clamp(p.age / p.lifetime, 0.f, 1.f);
        const float half = 0.5f * p.size * glm::mix(1.f, endSize, life);
        const glm::vec4 tint = color * glm::mix(startColor, endColor, life);
        ctx.AddQuad({p.position - half, p.position + half}, tint, texture);
    }
}

} // namespace Morvane::Platform
