// The seam to OpenGL: clip space agrees with the camera's own projection, and effect geometry faces the eye.
#include <gtest/gtest.h>

#include <cmath>

#include "app/EffectGeometry.h"
#include "app/ViewMatrices.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::Vector3;
using engine::Vector4;

class ViewMatricesTest : public ::testing::Test {
protected:
    engine::testing::World world;
    engine::Camera* camera = nullptr;
    void SetUp() override {
        engine::Screen::SetSize(1280, 720);
        auto* go = engine::GameObject::Create("Cam");
        go->transform().SetPosition(Vector3(2, 3, -8));
        go->transform().SetRotation(engine::Quaternion::Euler(15, 30, 5));
        camera = go->AddComponent<engine::Camera>();
    }
};

TEST_F(ViewMatricesTest, ClipSpaceLandsWhereTheCameraSaysOnScreen) {
    for (const bool ortho : {false, true}) {
        camera->orthographic = ortho;
        const app::ViewMatrices m = app::MatricesFor(*camera);
        for (const Vector3 local : {Vector3(0, 0, 10), Vector3(-2, 1, 5), Vector3(3, -2, 40), Vector3(0.5f, 0.5f, 1)}) {
            const Vector3 point = camera->transform().TransformPoint(local);
            const Vector4 clip = m.viewProjection * Vector4(point.x, point.y, point.z, 1.0f);
            ASSERT_GT(clip.w, 0.0f);
            const Vector3 vp = camera->WorldToViewportPoint(point);
            EXPECT_NEAR((clip.x / clip.w + 1) * 0.5f, vp.x, 1e-3f) << ortho;
            EXPECT_NEAR((clip.y / clip.w + 1) * 0.5f, vp.y, 1e-3f) << ortho;
            const float depth = clip.z / clip.w;
            EXPECT_GT(depth, -1.0f);
            EXPECT_LT(depth, 1.0f);
        }
        // Nearer is smaller depth, as GL's default depth test wants.
        auto depthAt = [&](float z) {
            const Vector3 w = camera->transform().TransformPoint(Vector3(0, 0, z));
            const Vector4 c = m.viewProjection * Vector4(w.x, w.y, w.z, 1.0f);
            return c.z / c.w;
        };
        EXPECT_LT(depthAt(2), depthAt(20));
    }
}

TEST_F(ViewMatricesTest, ViewportFollowsTheCameraRectInPixels) {
    camera->rect = engine::Rect(0.5f, 0.0f, 0.5f, 0.5f);
    const engine::Rect r = app::PixelViewport(*camera, 1280, 720);
    EXPECT_FLOAT_EQ(r.x, 640);
    EXPECT_FLOAT_EQ(r.y, 0);
    EXPECT_FLOAT_EQ(r.width, 640);
    EXPECT_FLOAT_EQ(r.height, 360);
}

TEST(EffectGeometryTest, StripsFaceTheEyeWithTheirWidthsAndSkipRepeatedPoints) {
    std::vector<app::EffectVertex> out;
    const std::vector<app::StripPoint> pts = {
        {{0, 0, 0}, 2.0f, engine::Color::red}, {{0, 0, 0}, 2.0f, engine::Color::red}, {{10, 0, 0}, 1.0f, engine::Color::blue}};
    const Vector3 eye(5, 0, -10);
    app::AppendStrip(pts, eye, false, out);
    ASSERT_EQ(out.size(), 6u);  // one segment: the repeated point adds nothing
    for (const auto& v : out) {
        // Sides lie in the plane facing the eye: offsets are along Y here.
        EXPECT_NEAR(v.position.z, 0.0f, 1e-5f);
        const float half = v.position.x < 5 ? 1.0f : 0.5f;
        EXPECT_NEAR(std::fabs(v.position.y), half, 1e-5f);
    }
    out.clear();
    app::AppendStrip({pts[0]}, eye, false, out);
    EXPECT_TRUE(out.empty());
}

TEST(EffectGeometryTest, BillboardsAreSquaresInTheCameraPlane) {
    std::vector<app::EffectVertex> out;
    app::AppendBillboard({1, 2, 3}, 2.0f, engine::Color::white, Vector3::right, Vector3::up, out);
    ASSERT_EQ(out.size(), 6u);
    for (const auto& v : out) {
        EXPECT_FLOAT_EQ(v.position.z, 3.0f);
        EXPECT_FLOAT_EQ(std::fabs(v.position.x - 1.0f), 1.0f);
        EXPECT_FLOAT_EQ(std::fabs(v.position.y - 2.0f), 1.0f);
    }
}

}  // namespace
