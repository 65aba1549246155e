// The signal head's lamp cycle in scaled time, and the texture scroll.
#include <string>

#include <gtest/gtest.h>

#include "city/TrafficLights.h"
#include "city/UVscroll.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;

// Builds a signal head with three child lamps, advances game time and reads which lamps are
// active, which fixes the order and length of the phases. ExpectLamps does this for a whole list
// of samples, with MakeSignal building the head and Lit turning its state into a short string. The
// remaining tests cover a paused clock and the texture offset that grows with game time. Each test
// creates its World before any object and advances time only through it.
struct SignalHead {
    TrafficLights* lights;
    GameObject* red;
    GameObject* yellow;
    GameObject* green;
};

// The delay and the lamps are set right after the component is added, before a caller steps the
// first frame.
SignalHead MakeSignal(float delay = 1.0f) {
    GameObject* head = GameObject::Create("SignalHead");
    auto* lights = head->AddComponent<TrafficLights>();
    lights->DelayTime = delay;
    SignalHead s{lights, GameObject::Create("Red", &head->transform()), GameObject::Create("Yellow", &head->transform()),
                 GameObject::Create("Green", &head->transform())};
    lights->Red = s.red;
    lights->Yellow = s.yellow;
    lights->Green = s.green;
    return s;
}

// Letters are added in a fixed order, so two lamps lit together give a string such as "RG" and
// fail against any single letter. All dark gives "-".
std::string Lit(const SignalHead& s) {
    std::string out;
    if (s.red->activeSelf()) out += "R";
    if (s.yellow->activeSelf()) out += "Y";
    if (s.green->activeSelf()) out += "G";
    return out.empty() ? "-" : out;
}

struct LampCase {
    // Seconds since the start of the cycle, not since the previous sample.
    float at;
    const char* lit;
};

// Each sample is taken well inside its phase, so frame rounding cannot flip it.
void ExpectLamps(float delay, std::initializer_list<LampCase> cases) {
    engine::testing::World world;
    SignalHead s = MakeSignal(delay);
    world.StepFrames(1);
    float elapsed = 0.0f;
    for (const LampCase& c : cases) {
        // Advances by the difference, so samples must be listed in rising time: going from 9.9 to
        // 10.5 advances 0.6 s.
        world.AdvanceSeconds(c.at - elapsed);
        elapsed = c.at;
        EXPECT_EQ(Lit(s), c.lit) << "at " << c.at << " s, delay " << delay;
    }
}

// Red lasts 10 s, yellow 1 s, green 10 s, then four blink steps of 1 s alternate dark and green:
// 10 + 1 + 10 + 4 = 25. The last two samples show the cycle starting over.
TEST(TrafficLights, DefaultCycleOfTwentyFiveSeconds) {
    ExpectLamps(1.0f, {{0.1f, "R"},
                       {9.9f, "R"},
                       {10.5f, "Y"},
                       {11.5f, "G"},
                       {21.5f, "-"},
                       {22.5f, "G"},
                       {23.5f, "-"},
                       {24.5f, "G"},
                       {25.5f, "R"},
                       {35.5f, "Y"}});
}

// Only yellow and the blink steps scale with the delay: 10 + 2 + 10 + 4 * 2 = 30. Red still ends
// at 10 s and steady green still lasts 10 s, from 12 to 22.
TEST(TrafficLights, LongerDelayStretchesYellowAndEachBlinkToAThirtySecondCycle) {
    ExpectLamps(2.0f, {{9.9f, "R"},
                       {11.0f, "Y"},
                       {11.9f, "Y"},
                       {12.5f, "G"},
                       {23.0f, "-"},
                       {25.0f, "G"},
                       {27.0f, "-"},
                       {29.0f, "G"},
                       {29.9f, "G"},
                       {30.5f, "R"},
                       {40.5f, "Y"}});
}

// Stops the clock half a second before red ends. Were the lamps to count unscaled time, the 5 s
// pause would bring them to 14.5 s, well into green.
TEST(TrafficLights, PausedGameHoldsTheLamps) {
    engine::testing::World world;
    SignalHead s = MakeSignal();
    world.StepFrames(1);
    world.AdvanceSeconds(9.5f);
    engine::Time::SetTimeScale(0.0f);
    world.AdvanceSeconds(5.0f);
    EXPECT_EQ(Lit(s), "R");
    EXPECT_EQ(s.lights->Phase(), "red");
    // The scale belongs to the whole engine, so it has to be restored before time counts again.
    // The next second then brings the cycle to 10.5 s, inside yellow.
    engine::Time::SetTimeScale(1.0f);
    world.AdvanceSeconds(1.0f);
    EXPECT_EQ(Lit(s), "Y");
}

TEST(UVscroll, OffsetIsGameTimeTimesSpeed) {
    engine::testing::World world;
    GameObject* strip = engine::CreatePrimitive(engine::PrimitiveType::Cube, "Strip");
    strip->AddComponent<UVscroll>();
    world.AdvanceSeconds(10.0f);
    const engine::Vector2 offset =
        strip->GetComponent<engine::MeshRenderer>()->sharedMaterials()[0]->mainTextureOffset();
    EXPECT_NEAR(offset.x, 5.0f, 0.02f);
    EXPECT_NEAR(offset.y, 5.0f, 0.02f);
}

// An index beyond the renderer's materials must be ignored without touching another one, so the
// first material keeps its zero offset.
TEST(UVscroll, MaterialIndexPastTheRendererDoesNothing) {
    engine::testing::World world;
    GameObject* strip = engine::CreatePrimitive(engine::PrimitiveType::Cube, "Strip");
    strip->AddComponent<UVscroll>()->materialId = 3;
    world.AdvanceSeconds(2.0f);
    const engine::Vector2 offset =
        strip->GetComponent<engine::MeshRenderer>()->sharedMaterials()[0]->mainTextureOffset();
    EXPECT_EQ(offset.x, 0.0f);
    EXPECT_EQ(offset.y, 0.0f);
}

}  // namespace
