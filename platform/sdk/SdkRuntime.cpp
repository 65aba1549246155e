/*
 * Loads the settings at construction and answers each chance roll from one seeded generator.
 */
#include "platform/sdk/SdkRuntime.h"

#include <algorithm>

namespace platform {

SdkRuntime::SdkRuntime(engine::Engine&)
    : settings(SdkSettings::Load()), random_(kSeed) {}

bool SdkRuntime::Roll(double chance) {
    chance = std::clamp(chance, 0.0, 1.0);
    // Certain outcomes return without a draw, so they leave the sequence that later rolls see
    // where it was.
    if (chance >= 1.0) return true;
    if (chance <= 0.0) return false;
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < chance;
}

}  // namespace platform
