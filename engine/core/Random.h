#pragma once
// Game-wide pseudo-random numbers, deterministic for a seed on every platform (the generator and every
// mapping to ranges are our own code, not the standard library's distributions).
// Choices worth knowing:
// - The stream starts as if InitState(0) had been called; `--seed N` and tests call InitState themselves.
// - Range(int, int) excludes max and answers min when max <= min; Range(float, float) includes both ends.
// - value() is in [0, 1], both ends included.
// - rotation() is quick (random Euler angles, not uniform over rotations); rotationUniform() is uniform.
// - One stream on the main thread; not thread-safe.
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

namespace engine {

class Random {
public:
    static void InitState(int seed);
    // The seed given to the last InitState.
    static int seed();

    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();

    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Vector2 insideUnitCircle();
    static Quaternion rotation();
    static Quaternion rotationUniform();
    // Uniform hue, saturation, value and alpha within the given ranges (all 0..1).
    static Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f,
                          float saturationMax = 1.0f, float valueMin = 0.0f, float valueMax = 1.0f,
                          float alphaMin = 1.0f, float alphaMax = 1.0f);
};

}  // namespace engine
