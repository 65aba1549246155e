#pragma once
// The roof lights and siren of a police car: while active, a 12-step pattern at `time` steps a second
// (red, dark, red, dark, blue, dark, blue, dark, then four dark steps) with the siren on; inactive, all dark
// and silent. It turns itself active when it starts; the lights object is shown only in the chase.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"

class PoliceLights : public engine::MonoBehaviour {
public:
    enum class LightsMode { Active = 1, Inactive = 2 };
    static constexpr int kSteps = 12;

    std::vector<engine::Ref<engine::Light>> RedLights, BlueLights;
    bool active = false;
    float time = 20.0f;
    float timer = 0.0f;
    int lightNum = 0;
    LightsMode lightsMode = LightsMode::Inactive;
    engine::Ref<engine::AudioSource> audiosource;

    void Start() override;
    void FixedUpdate() override;
    void Active();

    // Which group a step lights: 1 red, 2 blue, 0 none.
    static int GroupOfStep(int step);

private:
    void Show(bool red, bool blue);
};
