/*
 * Checks how a camera maps between world, viewport and screen, which camera counts as the main
 * one, and what it can see. The fixture fixes the screen size and gives the camera a turned,
 * off-origin pose; tests that need easy numbers put it back at the origin looking along +z.
 * Mappings are checked mostly by going there and back or against a second route to the same
 * answer, such as a ray or the projection matrix. Visibility is asked both of a renderer and of
 * the camera itself.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "tests/engine/testing/World.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class CameraTest : public ::testing::Test {
protected:
    // Declared first so that it is constructed before the object and camera below, whose
    // initialisers run in declaration order.
    testing::World world;
    GameObject* camObject = GameObject::Create("Main Camera");
    Camera* camera = camObject->AddComponent<Camera>();

    void SetUp() override {
        // The screen size gives the expected values in the tests: a centre of (640, 360) and a
        // default aspect of 1280 / 720.
        Screen::SetSize(1280, 720);
        camObject->SetTag("MainCamera");
        camObject->transform().SetPositionAndRotation(Vector3(1, 2, -10), Quaternion::Euler(10, 30, 0));
    }
};

TEST_F(CameraTest, CentreOfViewIsTheMiddleOfTheScreenAtItsDistance) {
    // The third component of a viewport or screen point is the distance along the camera's
    // forward, in world units, so 7 comes back unchanged.
    const Vector3 ahead = camObject->transform().position() + camObject->transform().forward() * 7.0f;
    ExpectNear(camera->WorldToViewportPoint(ahead), Vector3(0.5f, 0.5f, 7.0f), 1e-4f);
    ExpectNear(camera->WorldToScreenPoint(ahead), Vector3(640, 360, 7.0f), 1e-2f);
    // Right of the camera is right on screen, up is up.
    const Vector3 rightUp = ahead + camObject->transform().right() + camObject->transform().up();
    const Vector3 s = camera->WorldToScreenPoint(rightUp);
    EXPECT_GT(s.x, 640.0f);
    EXPECT_GT(s.y, 360.0f);
}

TEST_F(CameraTest, ScreenPointsAndRaysRoundTrip) {
    struct Case {
        bool orthographic;
        Vector3 world;
    };
    const Case cases[] = {{false, {0, 0, 0}},    {false, {3, -1, 5}},   {false, {-4, 6, 20}},
                          {true, {0, 0, 0}},     {true, {3, -1, 5}},    {true, {-2, 2, 40}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orthographic);
        camera->orthographic = c.orthographic;
        // The screen point keeps its depth in z. ScreenToWorldPoint needs it to find the way back,
        // since x and y alone fix only a line.
        const Vector3 screen = camera->WorldToScreenPoint(c.world);
        ExpectNear(camera->ScreenToWorldPoint(screen), c.world, 1e-3f);
        const Ray ray = camera->ScreenPointToRay(screen);
        // The ray passes through the point: the closest approach is (nearly) zero.
        const Vector3 toPoint = c.world - ray.origin;
        // This dot product is the distance along the ray only if the direction has unit length, so
        // GetPoint landing on the point checks the direction's length as well.
        const float along = Vector3::Dot(toPoint, ray.direction);
        EXPECT_GT(along, 0.0f);
        ExpectNear(ray.GetPoint(along), c.world, 1e-3f);
        // Rays start on the near plane.
        EXPECT_NEAR(Vector3::Dot(ray.origin - camObject->transform().position(), camObject->transform().forward()),
                    camera->nearClipPlane, 1e-4f);
    }
}

TEST_F(CameraTest, ViewportFollowsFieldOfViewAndAspect) {
    camObject->transform().SetPositionAndRotation(Vector3::zero, Quaternion::identity);
    camera->fieldOfView = 90.0f;  // at depth 1 the view spans y -1..1
    ExpectNear(camera->WorldToViewportPoint(Vector3(0, 1, 1)), Vector3(0.5f, 1.0f, 1.0f), 1e-5f);
    // At depth 1 the view reaches 1 up and, with aspect 2, 2 to the side, so x = 2 falls on the
    // right edge at 1.0.
    camera->SetAspect(2.0f);
    ExpectNear(camera->WorldToViewportPoint(Vector3(2, 0, 1)), Vector3(1.0f, 0.5f, 1.0f), 1e-5f);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 1280.0f / 720.0f);
    // The field of view is vertical, so the change of aspect leaves the height alone: at 90
    // degrees and depth 3 the top edge is at y = 3.
    ExpectNear(camera->ViewportToWorldPoint(Vector3(0.5f, 1.0f, 3.0f)), Vector3(0, 3, 3), 1e-4f);
}

TEST_F(CameraTest, MainIsTheTaggedEnabledCamera) {
    GameObject* other = GameObject::Create("Other");
    Camera* second = other->AddComponent<Camera>();
    second->depth = -1.0f;
    EXPECT_EQ(Camera::main(), camera);
    camera->SetEnabled(false);
    // With the tagged camera disabled, main falls back to an enabled camera that has no tag.
    EXPECT_EQ(Camera::main(), second);
    camera->SetEnabled(true);
    const auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all.front(), second);  // lower depth first
    // Deactivating the object takes its camera off the list, although the component itself was not
    // disabled.
    other->SetActive(false);
    EXPECT_EQ(Camera::allCamerasCount(), 1);
}

TEST_F(CameraTest, VisibilityNeedsAnEnabledCameraThatSeesTheBounds) {
    camObject->transform().SetPositionAndRotation(Vector3::zero, Quaternion::identity);
    GameObject* cube = CreatePrimitive(PrimitiveType::Cube);
    auto* renderer = cube->GetComponent<MeshRenderer>();
    struct Case {
        const char* name;
        Vector3 position;
        bool visible;
    };
    // The straddling and left-edge cases pass only if a partial overlap of the bounds with the
    // view counts as visible.
    const Case cases[] = {
        {"in front", {0, 0, 10}, true},
        {"behind", {0, 0, -10}, false},
        {"just behind, straddling the near plane", {0, 0, 0.5f}, true},
        {"far off to the side", {50, 0, 10}, false},
        {"partly inside the left edge", {-10.5f, 0, 10}, true},
        {"past the far plane", {0, 0, 2000}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cube->transform().SetPosition(c.position);
        EXPECT_EQ(renderer->isVisible(), c.visible);
    }
    cube->transform().SetPosition(Vector3(0, 0, 10));
    cube->SetLayer(5);
    // Clears the bit of layer 5, the cube's layer, and leaves the others set. The cube was put
    // back in front of the camera first, so the mask is the sole reason it is hidden.
    camera->cullingMask = ~(1 << 5);
    EXPECT_FALSE(renderer->isVisible());
    camera->cullingMask = ~0;
    renderer->SetEnabled(false);
    EXPECT_FALSE(renderer->isVisible());
    // Turned back on so that the last check depends on the disabled camera alone.
    renderer->SetEnabled(true);
    camera->SetEnabled(false);
    EXPECT_FALSE(renderer->isVisible());
}

TEST_F(CameraTest, ANegativeOrthographicSizeMirrorsTheViewAndStillSees) {
    // Looking straight down, as the map cameras do.
    camObject->transform().SetPositionAndRotation(Vector3(0, 50, 0), Quaternion::Euler(90, 0, 0));
    camera->orthographic = true;
    const Vector3 points[] = {{10, 0, 5}, {-30, 0, 12}, {0, 0, 0}};
    for (const Vector3& p : points) {
        camera->orthographicSize = 40.0f;
        const Vector3 upright = camera->WorldToViewportPoint(p);
        // A negative size flips both axes about the centre and leaves depth alone: a point at x
        // 0.6 upright shows at 0.4. The size stays at -40 from here, so the round trip below and
        // the CanSee checks after the loop run on the mirrored view.
        camera->orthographicSize = -40.0f;
        const Vector3 mirrored = camera->WorldToViewportPoint(p);
        EXPECT_NEAR(mirrored.x, 1.0f - upright.x, 1e-4f);
        EXPECT_NEAR(mirrored.y, 1.0f - upright.y, 1e-4f);
        EXPECT_NEAR(mirrored.z, upright.z, 1e-4f);
        ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p)), p, 1e-3f);
    }
    const Bounds inView(Vector3(10, 0, 5), Vector3(2, 2, 2));
    const Bounds outOfView(Vector3(200, 0, 0), Vector3(2, 2, 2));
    EXPECT_TRUE(camera->CanSee(inView)) << "the mirrored view is the same box";
    EXPECT_FALSE(camera->CanSee(outOfView));
}

TEST_F(CameraTest, ProjectionMatrixMapsNearAndFarToTheDepthRange) {
    camObject->transform().SetPositionAndRotation(Vector3::zero, Quaternion::identity);
    const Matrix4x4 p = camera->projectionMatrix();
    // Points given to this matrix have +z ahead of the camera: the near distance goes in as
    // positive z and comes out at depth -1, the far distance at 1.
    const Vector3 nearPoint = p.MultiplyPoint(Vector3(0, 0, camera->nearClipPlane));
    const Vector3 farPoint = p.MultiplyPoint(Vector3(0, 0, camera->farClipPlane));
    EXPECT_NEAR(nearPoint.z, -1.0f, 1e-4f);
    EXPECT_NEAR(farPoint.z, 1.0f, 1e-3f);
    // The same x and y as the viewport mapping.
    const Vector3 point{2, 1, 10};
    // The matrix route ends in -1..1, so (v + 1) * 0.5 brings it to the viewport's 0..1 before
    // comparing.
    const Vector3 ndc = p.MultiplyPoint(camera->worldToCameraMatrix().MultiplyPoint3x4(point));
    const Vector3 vp = camera->WorldToViewportPoint(point);
    EXPECT_NEAR((ndc.x + 1) * 0.5f, vp.x, 1e-5f);
    EXPECT_NEAR((ndc.y + 1) * 0.5f, vp.y, 1e-5f);
}

}  // namespace
}  // namespace engine
