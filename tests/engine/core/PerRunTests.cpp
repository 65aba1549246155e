/*
 * Checks that a PerRun value survives frames but returns to its default whenever the engine starts
 * anew, by restart or with a new World.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/PerRun.h"
#include "tests/engine/testing/World.h"

namespace {

struct Counters {
    int hits = 0;
    std::string note = "fresh";
};

TEST(PerRunTest, AValueLastsOneEngineRunAndTheNextStartsFromItsDefault) {
    static engine::PerRun<Counters> counters;
    auto world = std::make_unique<engine::testing::World>();
    counters.Get().hits = 3;
    counters.Get().note = "used";
    world->StepFrames(2);
    EXPECT_EQ(counters.Get().hits, 3) << "kept across frames of one run";

    world->Restart();
    EXPECT_EQ(counters.Get().hits, 0);
    EXPECT_EQ(counters.Get().note, "fresh");
    // Changes the value again, so the last check can tell a reset from a leftover.
    counters.Get().hits = 1;

    world.reset();
    engine::testing::World later;  // the next test in the same process
    EXPECT_EQ(counters.Get().hits, 0);
}

}  // namespace
