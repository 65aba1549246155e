/*
 * Steps a counter through a fixed light pattern on the physics tick and switches two lamp groups
 * and a siren source to match.
 */
#include "city/PoliceLights.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

void PoliceLights::Start() {
    audiosource = GetComponent<engine::AudioSource>();
    if (!audiosource) audiosource = gameObject().AddComponent<engine::AudioSource>();
    Active();
}

void PoliceLights::Active() {
    // A toggle, not a setter: Start's call turns the default Inactive into Active, and another
    // call turns it back.
    lightsMode = lightsMode == LightsMode::Active ? LightsMode::Inactive : LightsMode::Active;
}

int PoliceLights::GroupOfStep(int step) {
    if (step == 1 || step == 3) return 1;
    if (step == 5 || step == 7) return 2;
    return 0;
}

void PoliceLights::Show(bool red, bool blue) {
    for (const auto& light : RedLights)
        if (light) light->SetEnabled(red);
    for (const auto& light : BlueLights)
        if (light) light->SetEnabled(blue);
}

void PoliceLights::FixedUpdate() {
    if (lightsMode != LightsMode::Active) {
        if (audiosource) audiosource->SetEnabled(false);
        Show(false, false);
        return;
    }
    // At time 20 and a 0.02 s tick the timer drops by 0.4, so 1 runs out on the third tick.
    timer = engine::Mathf::MoveTowards(timer, 0.0f, engine::Time::deltaTime() * time);
    if (audiosource) audiosource->SetEnabled(true);
    if (timer <= 0.0f) {
        timer = 1.0f;
        // Steps run 1 to 12 and wrap to 1; the initial 0 is left on the first active tick.
        lightNum = lightNum >= kSteps ? 1 : lightNum + 1;
    }
    const int group = GroupOfStep(lightNum);
    Show(group == 1, group == 2);
}
