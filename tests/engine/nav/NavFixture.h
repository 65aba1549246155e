/*
 * Gives navigation tests a small scene whose mesh is already built when the test body starts, with
 * helpers to add more geometry and measure paths. Sources added later take effect only after
 * another NavMesh::Build.
 */
#pragma once
// A 40 x 40 m walkable ground with a 6 x 6 m building in the middle, baked for 0.5 m agents.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "tests/engine/testing/World.h"

namespace engine::testing {

class NavTest : public ::testing::Test {
protected:
    World world;
    void SetUp() override {
        // The box is centred at y = -0.5 and 1 high, so its top, the walking surface, lies at y =
        // 0.
        Source("Ground", {0, -0.5f, 0}, {40, 1, 40}, NavAreas::kWalkable);
        Source("Building", {0, 5, 0}, {6, 10, 6}, NavAreas::kNotWalkable);
        ASSERT_TRUE(NavMesh::Build());
    }
    static GameObject* Source(const std::string& name, const Vector3& pos, const Vector3& size, int area) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(pos);
        go->AddComponent<BoxCollider>()->SetSize(size);
        go->AddComponent<NavMeshSource>()->area = area;
        return go;
    }
    static float Length(const std::vector<Vector3>& corners) {
        // Sums the straight pieces between neighbouring corners; an empty list or a single corner
        // gives 0.
        float total = 0.0f;
        for (std::size_t i = 1; i < corners.size(); ++i) total += Vector3::Distance(corners[i - 1], corners[i]);
        return total;
    }
};

}  // namespace engine::testing
