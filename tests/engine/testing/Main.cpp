/*
 * Runs the linked gtest tests with log echo to stderr off.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::Debug::echoToStderr = false;
    return RUN_ALL_TESTS();
}
