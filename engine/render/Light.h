#pragma once
// A light as data for the window: directional lights shine along the transform's forward axis; point and
// spot lights sit at its position with a range (spots open spotAngle degrees around forward).
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

class Light : public Behaviour {
public:
    Light();
    ~Light() override;

    LightType type = LightType::Point;
    Color color = Color::white;
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    int cullingMask = ~0;
};

}  // namespace engine
