// Kerb spots for cars: on the nearest straight road, against the kerb on the asker's side, heading along it.
#include <gtest/gtest.h>

#include "content/city/KerbSpots.h"

namespace {

using content::city::CityLayout;
using content::city::KerbSpotNear;
using content::city::Rect;

TEST(KerbSpotsTest, ParksOnTheNearestStraightRoadOnTheAskersSide) {
    CityLayout layout;
    layout.roads = {Rect{0, 0, 14, 14},      // an intersection square: no kerb to park at
                    Rect{0, 14, 14, 100},    // a road along z
                    Rect{14, 0, 100, 14}};   // a road along x
    struct Case {
        const char* name;
        engine::Vector3 near;
        float along;
        float x, z, yaw;
    };
    for (const Case c : {Case{"east of the z road", {20, 0, 50}, 0, 12.4f, 50, 0},
                         Case{"west of the z road", {-5, 0, 50}, 0, 1.6f, 50, 180},
                         Case{"down the road", {20, 0, 50}, 10, 12.4f, 60, 0},
                         Case{"not past its end", {20, 0, 95}, 10, 12.4f, 96, 0},
                         Case{"north of the x road", {60, 0, 30}, 0, 60, 12.4f, 270}}) {
        SCOPED_TRACE(c.name);
        const auto spot = KerbSpotNear(layout, c.near, c.along);
        ASSERT_TRUE(spot.has_value());
        EXPECT_NEAR(spot->position.x, c.x, 1e-3f);
        EXPECT_NEAR(spot->position.z, c.z, 1e-3f);
        EXPECT_FLOAT_EQ(spot->yaw, c.yaw);
    }
}

TEST(KerbSpotsTest, NoStraightRoadGivesNoSpot) {
    CityLayout layout;
    layout.roads = {Rect{0, 0, 14, 14}};
    EXPECT_FALSE(KerbSpotNear(layout, {3, 0, 3}).has_value());
}

}  // namespace
