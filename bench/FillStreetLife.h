#pragma once
// The spawner fills the city's streets over a minute of play; a benchmark of the city's frame places them all
// at once, so what it times is the full city and not one still filling up.
namespace engine::testing {
class World;
}

// Cars, pedestrians and street enemies up to what the traffic settings ask, then one frame.
void FillStreetLife(engine::testing::World& world);
