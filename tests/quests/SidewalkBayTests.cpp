// Where the intro parks its cars: on the sidewalk beside a kerb spot, clear of the street dressing and the
// corners, and out of every traffic lane in generated cities.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "content/city/CityGenerator.h"
#include "content/city/KerbSpots.h"
#include "content/quests/SidewalkBay.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"

namespace {

using content::city::CityLayout;
using content::city::CityPoint;
using content::city::Pose;
using content::quests::SidewalkBayNear;
using engine::Vector3;

// One block east of a road running along z; a kerb spot in the road's east kerb lane faces +z.
CityLayout OneBlock(std::initializer_list<float> treesAtZ) {
    CityLayout layout;
    content::city::CityBlock block;
    block.area = {0, 0, 60, 60};
    layout.blocks.push_back(block);
    for (float z : treesAtZ) layout.points.push_back(CityPoint{"Tree", {{0.6f, 0.15f, z}, 90.0f}, ""});
    layout.points.push_back(CityPoint{"Building", {{20.0f, 0.0f, 30.0f}, 0.0f}, ""});  // inside the block: no matter
    layout.points.push_back(CityPoint{"PoliceSpawnPoint", {{-5.0f, 0.0f, 30.0f}, 0.0f}, ""});  // in the road
    return layout;
}

TEST(SidewalkBayTest, SlidesAlongTheKerbPastWhatStandsThere) {
    struct Case {
        const char* name;
        std::initializer_list<float> trees;
        float spotZ;
        std::optional<float> bayZ;
        float clearBehind = content::quests::kBayHalfLength, clearAhead = content::quests::kBayHalfLength;
    };
    for (const Case& c : {Case{"a clear stretch", {}, 30.0f, 30.0f},
                          Case{"a tree at the spot", {30.0f}, 30.0f, 33.5f},
                          Case{"trees each side leave a gap between", {25.0f, 38.0f}, 26.0f, 28.5f},
                          Case{"kept off the corner's crossing", {}, 5.0f, 11.5f},
                          Case{"no gap anywhere", {10, 15, 20, 25, 30, 35, 40, 45, 50}, 30.0f, std::nullopt},
                          Case{"room to pull out ahead", {30.0f, 40.0f}, 30.0f, 21.0f, 3.5f, 9.0f},
                          Case{"room to pull in behind", {30.0f, 20.0f}, 30.0f, 39.0f, 9.0f, 3.5f}}) {
        SCOPED_TRACE(c.name);
        const CityLayout layout = OneBlock(c.trees);
        const auto bay = SidewalkBayNear(layout, {{-1.6f, 0.0f, c.spotZ}, 0.0f}, c.clearBehind, c.clearAhead);
        ASSERT_EQ(bay.has_value(), c.bayZ.has_value());
        if (!bay) continue;
        EXPECT_NEAR(bay->position.x, content::quests::kBayInset, 1e-4f);  // up on the sidewalk, off the road
        EXPECT_NEAR(bay->position.z, *c.bayZ, 1e-4f);
        EXPECT_FLOAT_EQ(bay->yaw, 0.0f);
    }
}

TEST(SidewalkBayTest, AKerbSpotWithNoBlockBesideItHasNoBay) {
    CityLayout layout = OneBlock({});
    // Facing -z in the west kerb lane: its kerb, on its right, is the road's west side, where no block stands.
    EXPECT_FALSE(SidewalkBayNear(layout, {{-12.4f, 0.0f, 30.0f}, 180.0f}).has_value());
}

float DistanceToSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    const float len2 = dx * dx + dz * dz;
    const float t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.z - a.z) * dz) / len2, 0.0f, 1.0f) : 0.0f;
    const float x = a.x + t * dx - p.x, z = a.z + t * dz - p.z;
    return std::sqrt(x * x + z * z);
}

// The intro's two bays in cities of several seeds: the car standing there is further from every lane's
// middle line than a traffic car's half width and some room, so traffic passes it by.
TEST(SidewalkBayTest, TheIntrosBaysLieOutOfEveryTrafficLane) {
    for (int seed : {1, 7, 23, 99}) {
        SCOPED_TRACE(seed);
        content::city::CitySettings settings;
        settings.seed = seed;
        settings.Clamp();
        engine::Debug::BeginCapture();
        const CityLayout layout = content::city::CityGenerator::Generate(settings);
        engine::Debug::EndCapture();
        const auto homeKerb = content::city::KerbSpotNear(layout, layout.landmarks.home.position);
        ASSERT_TRUE(homeKerb.has_value());
        const Vector3 back =
            homeKerb->position - engine::Quaternion::Euler(0, homeKerb->yaw, 0) * Vector3(0, 0, 60.0f);
        const auto kerb = content::city::KerbSpotNear(layout, back);
        ASSERT_TRUE(kerb.has_value());
        const auto start = SidewalkBayNear(layout, *kerb, content::quests::kBayHalfLength, content::quests::kBayPullOut);
        ASSERT_TRUE(start.has_value());
        const Vector3 ahead = start->position + engine::Quaternion::Euler(0, start->yaw, 0) * Vector3(0, 0, 60.0f);
        const auto meetKerb = content::city::KerbSpotNear(layout, ahead);
        ASSERT_TRUE(meetKerb.has_value());
        const auto meet = SidewalkBayNear(layout, *meetKerb, content::quests::kBayPullOut, content::quests::kBayHalfLength);
        ASSERT_TRUE(meet.has_value());
        for (const Pose& bay : {*start, *meet}) {
            const engine::Quaternion q = engine::Quaternion::Euler(0, bay.yaw, 0);
            float nearest = 1e9f;
            for (float across : {-0.95f, 0.95f})
                for (float along : {-2.25f, 2.25f}) {
                    const Vector3 corner = bay.position + q * Vector3(across, 0, along);
                    for (const auto& node : layout.laneNodes)
                        for (int next : node.next)
                            nearest = std::min(nearest, DistanceToSegment(corner, node.position,
                                                                          layout.laneNodes[static_cast<std::size_t>(next)].position));
                    for (const CityPoint& p : layout.points) {
                        const Vector3 local = engine::Quaternion::Inverse(q) * (p.pose.position - bay.position);
                        EXPECT_FALSE(std::fabs(local.x) < 0.95f && std::fabs(local.z) < 2.25f) << p.kind << " under the car";
                    }
                }
            EXPECT_GT(nearest, 1.5f) << "bay at " << bay.position.x << ", " << bay.position.z;
        }
    }
}

}  // namespace
