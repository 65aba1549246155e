#pragma once
// Simple CPU particles: emitted at the object (in a cone around its forward axis, or a sphere), moving with a
// start speed under optional gravity, fading size and colour towards end values over their life. The window
// draws them as camera-facing quads with `material`.
//
// Choices worth knowing:
// - Particles live in world space. They advance in the Animation phase on scaled time (unscaled when
//   main.useUnscaledTime) times main.simulationSpeed.
// - Play starts (or resumes) a cycle; a non-looping system stops emitting after main.duration and stops
//   playing once its last particle dies. Stop stops emitting at once and, by default, lets live particles
//   finish (isPlaying false, IsAlive true until they are gone); StopEmittingAndClear also removes them.
// - main.playOnAwake plays when the component is enabled.
// - Each system has its own random stream (seeded by randomSeed), so effects never disturb the game's.
// - maxParticles caps the live count; emissions past it are dropped.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

namespace engine {

class Material;

enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };
enum class ParticleShape { Cone, Sphere, Point };

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float startSize = 1.0f;
    float size = 1.0f;
    Color startColor = Color::white;
    Color color = Color::white;

    float remainingLifetime() const { return lifetime - age; }
};

class ParticleSystem : public MonoBehaviour {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        float startDelay = 0.0f;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        Color startColor = Color::white;
        float gravityModifier = 0.0f;
        int maxParticles = 1000;
        float simulationSpeed = 1.0f;
        bool playOnAwake = true;
        bool useUnscaledTime = false;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;  // particles per second
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleShape shape = ParticleShape::Cone;
        float angle = 25.0f;  // cone half-angle, degrees
        float radius = 1.0f;
    };
    struct LifetimeModule {
        bool enabled = false;
        Color endColor = Color(1, 1, 1, 0);
        float endSizeMultiplier = 1.0f;
    };

    ParticleSystem();
    ~ParticleSystem() override;

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    LifetimeModule overLifetime;
    std::shared_ptr<Material> material;
    std::uint32_t randomSeed = 1;

    void Play();
    void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause();
    void Clear() { particles_.clear(); }
    // Emits n particles now, playing or not.
    void Emit(int count);
    // Advances by t seconds as if time had passed (restart first to simulate from the beginning).
    void Simulate(float t, bool restart = false);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    bool isEmitting() const { return emitting_ && !paused_; }
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }
    Bounds bounds() const;

    void OnEnable() override;
    // Engine side: advances by deltaTime seconds (before simulationSpeed).
    void Tick(float deltaTime);

private:
    float NextFloat();
    Vector3 RandomDirection();
    void Spawn();
    void Step(float dt);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;
    float delayLeft_ = 0.0f;
    float emitDebt_ = 0.0f;
    std::uint32_t rng_ = 1;
};

}  // namespace engine
