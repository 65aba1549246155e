// The seam to OpenGL: clip space agrees with the camera's own projection, and effect geometry faces the eye.
#include <gtest/gtest.h>

#include <cmath>

#include "app/EffectGeometry.h"
#include "app/ShadowPass.h"
#include "app/SurfaceColor.h"
#include "app/ViewMatrices.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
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

// The detail a mesh is drawn at follows its size on screen: the pixel radius must match where the camera puts
// the top of the bounds, near and far, in either projection.
TEST_F(ViewMatricesTest, PixelRadiusIsTheBoundsRadiusAsTheCameraShowsIt) {
    camera->transform().SetRotation(engine::Quaternion());
    for (const bool ortho : {false, true}) {
        camera->orthographic = ortho;
        const app::ViewMatrices m = app::MatricesFor(*camera);
        for (const float distance : {3.0f, 30.0f, 300.0f}) {
            const engine::Bounds b(camera->transform().position() + Vector3(0, 0, distance), Vector3(1, 2, 2));
            const float radius = b.extents.magnitude();
            const float onScreen = camera->WorldToScreenPoint(b.center + Vector3(0, radius, 0)).y -
                                   camera->WorldToScreenPoint(b.center).y;
            EXPECT_NEAR(app::PixelRadius(m, ortho, 720.0f, b), onScreen, onScreen * 0.01f) << ortho << " " << distance;
        }
    }
    // Half the viewport, half the pixels.
    camera->orthographic = false;
    const engine::Bounds b(camera->transform().position() + Vector3(0, 0, 10), Vector3(1, 1, 1));
    const app::ViewMatrices m = app::MatricesFor(*camera);
    EXPECT_NEAR(app::PixelRadius(m, false, 360.0f, b), 0.5f * app::PixelRadius(m, false, 720.0f, b), 1e-3f);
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

// Where a world point lands in the shadow map's clip space.
Vector3 InLight(const app::LightView& v, const Vector3& p) {
    const float* m = v.matrix;
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

TEST(ShadowFitTest, TheMapCoversTheViewAheadAndOrdersDepthAlongTheSun) {
    const Vector3 sun = engine::Quaternion::Euler(50, -30, 0) * Vector3::forward;
    const app::LightView v = app::FitLightView({10, 2, 5}, Vector3::forward, sun, 60.0f, 1024);
    // Points on the ground within the shadow distance ahead of the camera fall inside the map.
    for (const Vector3& p : {Vector3(10, 0, 5), Vector3(10, 0, 60), Vector3(-15, 0, 35), Vector3(35, 0, 35)}) {
        const Vector3 c = InLight(v, p);
        EXPECT_LE(std::fabs(c.x), 1.0f) << p.x << "," << p.z;
        EXPECT_LE(std::fabs(c.y), 1.0f) << p.x << "," << p.z;
        EXPECT_LE(std::fabs(c.z), 1.0f) << p.x << "," << p.z;
    }
    // A roof between the sun and the ground is nearer the sun in depth, even 100 m up.
    const Vector3 ground(10, 0, 30);
    EXPECT_LT(InLight(v, ground - sun * 120.0f).z, InLight(v, ground).z);
    EXPECT_GE(InLight(v, ground - sun * 120.0f).z, -1.0f);
    // Far behind the camera is outside, and boxes are kept when they reach the square.
    EXPECT_GT(std::fabs(InLight(v, {10, 0, -200}).x) + std::fabs(InLight(v, {10, 0, -200}).y), 1.0f);
    EXPECT_TRUE(v.Reaches(engine::Bounds({10, 1, 30}, {2, 2, 2})));
    EXPECT_FALSE(v.Reaches(engine::Bounds({10, 1, -300}, {2, 2, 2})));
    EXPECT_TRUE(v.Reaches(engine::Bounds({10, 1, -300}, {700, 2, 700})));
}

TEST(ShadowFitTest, SmallCameraMovesKeepTheMapOnWholeTexels) {
    const Vector3 sun = engine::Quaternion::Euler(50, -30, 0) * Vector3::forward;
    const app::LightView a = app::FitLightView({0, 2, 0}, Vector3::forward, sun, 60.0f, 1024);
    const app::LightView b = app::FitLightView({0.013f, 2, 0.007f}, Vector3::forward, sun, 60.0f, 1024);
    // A fixed point moves across the map by whole texels (2 / resolution in clip units) or not at all.
    const Vector3 p(3, 0, 20);
    for (int axis = 0; axis < 2; ++axis) {
        const float shift = (axis == 0 ? InLight(a, p).x - InLight(b, p).x : InLight(a, p).y - InLight(b, p).y) * 512.0f;
        EXPECT_NEAR(shift, std::round(shift), 1e-2f) << axis;
    }
}

}  // namespace

TEST(SurfaceColorTest, TheCloaksTintDarkensTheMainColourAndIsOptional) {
    engine::Material plain;
    plain.SetColor(engine::Color(0.4f, 0.6f, 0.8f, 1.0f));
    EXPECT_EQ(app::SurfaceColor(plain), engine::Color(0.4f, 0.6f, 0.8f, 1.0f));
    engine::Material cloak = plain;
    cloak.SetColor("_Tint", engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    const engine::Color c = app::SurfaceColor(cloak);
    EXPECT_FLOAT_EQ(c.r, 0.2f);
    EXPECT_FLOAT_EQ(c.g, 0.3f);
    EXPECT_FLOAT_EQ(c.b, 0.4f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
}
