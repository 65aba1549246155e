/*
 * Runs a CPU particle system as a small state machine around a vector of live particles. Tick
 * scales the frame time and passes it to Step, which ages and moves particles, removes the dead,
 * emits new ones and then ends a finished cycle. Play, Stop and Pause only set the flags, clock,
 * delay and random state that Tick and Step read. Stopping emission leaves live particles in the
 * vector, and Step goes on moving them.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderWorld.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

}  // namespace

ParticleSystem::ParticleSystem() { RenderWorld::Get().Add(*this); }

ParticleSystem::~ParticleSystem() {
    // Find can answer null, in which case there is no list to leave.
    if (RenderWorld* world = RenderWorld::Find()) world->Remove(*this);
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake && !playing_) Play();
}

float ParticleSystem::NextFloat() {
    // xorshift32: small, fast and the same on every platform.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // Keeps the top 24 bits, as many as a float holds exactly, so the result is in [0, 1) and
    // never rounds up to 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

Vector3 ParticleSystem::RandomDirection() {
    const Vector3 forward = transform().forward();
    if (!shape.enabled || shape.shape == ParticleShape::Point) return forward;
    if (shape.shape == ParticleShape::Sphere) {
        // An even height plus an even angle spreads directions evenly over the sphere; drawing two
        // even angles would crowd the poles.
        const float z = NextFloat() * 2.0f - 1.0f;
        const float a = NextFloat() * 2.0f * Mathf::PI;
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        return {r * std::cos(a), r * std::sin(a), z};
    }
    // Cone: uniform over the spherical cap around local +Z.
    const float cosMax = std::cos(Mathf::Clamp(shape.angle, 0.0f, 90.0f) * Mathf::Deg2Rad);
    // The cosine, not the angle, is drawn evenly. At 25 degrees cosMax is about 0.906, so a draw
    // of 0.5 gives 0.953, about 17.6 degrees off the axis.
    const float cosT = 1.0f - NextFloat() * (1.0f - cosMax);
    const float sinT = std::sqrt(std::max(0.0f, 1.0f - cosT * cosT));
    const float a = NextFloat() * 2.0f * Mathf::PI;
    return transform().rotation() * Vector3(sinT * std::cos(a), sinT * std::sin(a), cosT);
}

void ParticleSystem::Spawn() {
    if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
    Particle p;
    const Vector3 dir = RandomDirection();
    p.position = transform().position();
    if (shape.enabled && shape.shape == ParticleShape::Sphere) p.position += dir * (shape.radius * NextFloat());
    p.velocity = dir * main.startSpeed;
    // Step divides age by lifetime, so it must stay above zero.
    p.lifetime = std::max(0.0001f, main.startLifetime);
    p.startSize = p.size = main.startSize;
    p.startColor = p.color = main.startColor;
    particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Play() {
    // Resuming returns early and keeps the clock, delay and emission debt where they were.
    if (paused_) {
        paused_ = false;
        return;
    }
    if (playing_) return;
    // Only a cycle starting from time zero reseeds, so a replay after Stop repeats the same
    // stream. A seed of 0 becomes 1 because xorshift can never leave zero.
    if (time_ == 0.0f) rng_ = randomSeed ? randomSeed : 1;
    playing_ = true;
    emitting_ = true;
    delayLeft_ = main.startDelay;
    emitDebt_ = 0.0f;
}

void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
    playing_ = false;
    paused_ = false;
    emitting_ = false;
    time_ = 0.0f;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
}

void ParticleSystem::Pause() {
    if (playing_ || !particles_.empty()) paused_ = true;
}

void ParticleSystem::Simulate(float t, bool restart) {
    if (restart) {
        // Stop has to come first, since Play returns early on a playing or paused system.
        Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
        Play();
    }
    // Calls Step directly, so neither the pause flag nor simulationSpeed affects t.
    Step(t);
}

void ParticleSystem::Tick(float deltaTime) {
    if (paused_) return;
    const float dt = (main.useUnscaledTime ? Time::unscaledDeltaTime() : deltaTime) * main.simulationSpeed;
    Step(dt);
}

void ParticleSystem::Step(float dt) {
    if (dt <= 0.0f) return;
    const Vector3 gravity = Vector3::down * (kGravity * main.gravityModifier);
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so gravity already counts in this step's move.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        if (overLifetime.enabled) {
            const float k = Mathf::Clamp01(p.age / p.lifetime);
            p.color = Color::Lerp(p.startColor, overLifetime.endColor, k);
            p.size = p.startSize * Mathf::Lerp(1.0f, overLifetime.endSizeMultiplier, k);
        }
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (emitting_) {
        float active = dt;
        if (delayLeft_ > 0.0f) {
            // The delay uses up part of the step: 0.3 s left in a 0.5 s step leaves 0.2 s to emit
            // in.
            const float used = std::min(delayLeft_, active);
            delayLeft_ -= used;
            active -= used;
        }
        if (active > 0.0f) {
            float emitTime = active;
            // Emission stops exactly at duration: at 4.9 s of 5, a 0.3 s step emits for only 0.1
            // s.
            if (!main.loop) emitTime = std::min(active, std::max(0.0f, main.duration - time_));
            time_ += active;
            if (main.loop && main.duration > 0.0f) time_ = std::fmod(time_, main.duration);
            if (emission.enabled) {
                // Carries the fraction of a particle between steps. At 10 per second and 0.016 s
                // steps, the debt reaches 1.12 on the seventh step, which emits one and keeps
                // 0.12.
                emitDebt_ += emission.rateOverTime * emitTime;
                const int n = static_cast<int>(emitDebt_);
                emitDebt_ -= static_cast<float>(n);
                Emit(n);
            }
            if (!main.loop && time_ >= main.duration) emitting_ = false;
        }
    }
    // A cycle ends only when its last particle is gone; the zeroed clock lets the next Play
    // reseed.
    if (playing_ && !emitting_ && particles_.empty()) {
        playing_ = false;
        time_ = 0.0f;
    }
}

Bounds ParticleSystem::bounds() const {
    Bounds b(transform().position(), Vector3::zero);
    float largest = 0.0f;
    for (const Particle& p : particles_) {
        b.Encapsulate(p.position);
        largest = std::max(largest, p.size);
    }
    // The box holds particle centres only, so it grows by the largest size to take in the drawn
    // quads.
    b.Expand(largest);
    return b;
}

}  // namespace engine
