/*
 * Pins the animator parameter hash to known FNV-1a results, and checks that differently named
 * constants still hash the animator's own names.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "core/AnimHash.h"
#include "core/TQConstants.h"

namespace {

TEST(TQConstantsTest, AnimationHashesAreThirtyTwoBitFnv1aOfTheParameterName) {
    struct Case {
        const char* name;
        std::uint32_t fnv1a;
    };
    const Case cases[] = {{"", 0x811c9dc5u}, {"a", 0xe40c292cu}, {"foobar", 0xbf9cf968u}};
    // These hashes exceed the largest int, so the expected value is cast to the signed form.
    for (const Case& c : cases) EXPECT_EQ(AnimHash(c.name), static_cast<int>(c.fnv1a)) << '"' << c.name << '"';
    // Parameters whose constant is named differently from the animator's parameter.
    EXPECT_EQ(TQConstants::isDropPressed, AnimHash("Drop"));
    EXPECT_EQ(TQConstants::playAdditionalFlyAnimations, AnimHash("PlayAdditional"));
    EXPECT_EQ(TQConstants::ShootingAnimCrossHair, AnimHash("Shooting"));
}

}  // namespace
