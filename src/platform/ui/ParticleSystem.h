#pragma once

#include "platform/core/Random.h"
#include "platform/scene/Graphic.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace Morvane::Platform {

// Sprite particles in the object's own units: emitted in a cone at a rate and in bursts, falling
// with gravity, sizing and colouring over their life. Each system draws from its own generator,
// seeded from the general random source when it is made, so a seeded run looks the same.
class ParticleSystem : public Cloneable<ParticleSystem, Graphic> {
public:
    struct Burst {
        float time = 0; // seconds into each emission cycle
        int count = 0;
    };
    struct Particle {
        glm::vec2 position{0.f};
        glm::vec2 velocity{0.f};
        float age = 0;
        float lifetime = 1;
        float size = 1;
    };

    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);

    // Emission.
    float duration = 1; // one emission cycle, seconds
    bool looping = false;
    bool playOnEnable = false;
    float rate = 0; // particles per second while emitting
    std::vector<Burst> bursts;
    int maxParticles = 100;
    bool ignoreTimeScale = false;
    // Each particle, drawn within [min, max] (x, y).
    glm::vec2 lifetime{1.f, 1.f};
    glm::vec2 speed{100.f, 100.f};
    glm::vec2 startSize{20.f, 20.f};
    float direction = 90; // degrees, counter-clockwise from +x
    float spread = 30;    // half-angle of the cone, degrees
    glm::vec2 gravity{0.f};
    // Over each life: size multiplies from 1 to endSize; colour goes from startColor to endColor
    // (multiplied by the graphic's colour).
    float endSize = 1;
    glm::vec4 startColor{1.f};
    glm::vec4 endColor{1.f};
    // Empty: plain squares.
    std::string sprite;

    // Starts a new emission cycle (with child systems); particles already flying stay.
    void Play(bool withChildren = true);
    // Stops emitting; `clear` also removes the particles in flight.
    void Stop(bool clear = false, bool withChildren = true);
    // Emits at once, up to the maximum count.
    void Emit(int count);
    // Emitting, or particles still alive.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    bool IsEmitting() const { return emitting_; }
    float Duration() const { return duration; }
    int MaxParticles() const { return maxParticles; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }

    // Advances by `seconds` (the frame's Update does this with the clock's delta).
    void Simulate(float seconds);

    void OnEnable() override;
    void Update() override;
    void Draw(DrawContext& ctx) const override;

private:
    void Spawn();
    void Emitting(float from, float to);

    Random random_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float rateCarry_ = 0;
};

} // namespace Morvane::Platform
