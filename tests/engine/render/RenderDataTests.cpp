/*
 * Tests the data behind rendering: built-in and parsed meshes, materials, renderer bounds, lines,
 * trails, the collected frame, fog and quality levels. Tests that touch scene objects or the log
 * open a testing::World first, then create objects and read results back through their components
 * or through Debug's captured text. RenderWorld::Collect gathers the scene into a RenderFrame, so
 * a change to an object shows in the next frame collected, not in one already held. Where time
 * matters, as with trails and delayed destruction, the world must be stepped before the result is
 * read.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/testing/World.h"

namespace engine {
namespace {

// Each built-in, and the coarse version of the round ones (drawn where they are a few pixels across), must be
// a valid mesh of the same size whose triangles face their normals; the coarse one for at most half the
// vertices.
TEST(MeshTest, PrimitivesAreValidSizedAndFaceTheirNormals) {
    struct Case {
        PrimitiveType type;
        Vector3 size;
        // True where a coarse version must exist; for the other shapes the lookup has to give
        // null.
        bool round;
    };
    const Case cases[] = {{PrimitiveType::Cube, {1, 1, 1}, false},    {PrimitiveType::Sphere, {1, 1, 1}, true},
                          {PrimitiveType::Capsule, {1, 2, 1}, true},  {PrimitiveType::Cylinder, {1, 2, 1}, true},
                          {PrimitiveType::Plane, {10, 0, 10}, false}, {PrimitiveType::Quad, {1, 1, 0}, false}};
    // Run on the full mesh and again on its coarse version, so both meet the same size, centring
    // and winding rules.
    const auto check = [](const Mesh& mesh, const Vector3& expected) {
        std::string problem;
        EXPECT_TRUE(mesh.Validate(&problem)) << problem;
        EXPECT_FALSE(mesh.triangles.empty());
        const Vector3 size = mesh.bounds().size();
        EXPECT_NEAR(size.x, expected.x, 1e-3f);
        EXPECT_NEAR(size.y, expected.y, 1e-3f);
        EXPECT_NEAR(size.z, expected.z, 1e-3f);
        EXPECT_EQ(mesh.bounds().center, Vector3::zero);
        int backwards = 0;
        // The index list holds three entries per triangle, hence the step of three.
        for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
            const auto a = mesh.triangles[i], b = mesh.triangles[i + 1], t = mesh.triangles[i + 2];
            // The cross product of two edges gives the side the winding faces. With a at the
            // origin, b at (0,1,0) and t at (1,0,0) it is (0,0,-1), so that triangle faces back
            // along Z.
            const Vector3 face = Vector3::Cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[t] - mesh.vertices[a]);
            // A triangle with no area has a zero cross product and is counted as backwards too.
            // Only the normal at the first corner is compared.
            if (Vector3::Dot(face, mesh.normals[a]) <= 0.0f) ++backwards;
        }
        EXPECT_EQ(backwards, 0);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(PrimitiveName(c.type)));
        const auto mesh = Mesh::Primitive(c.type);
        check(*mesh, c.size);
        const Mesh* coarse = Mesh::CoarseVersion(mesh.get());
        // A mismatch here ends the whole test, so the shapes after the failing one are not checked
        // in that run.
        ASSERT_EQ(coarse != nullptr, c.round);
        if (!coarse) continue;
        SCOPED_TRACE("coarse");
        check(*coarse, c.size);
        EXPECT_EQ(coarse->name, mesh->name);
        // Doubling the coarse count avoids the rounding that halving an odd full count would
        // bring.
        EXPECT_LE(coarse->vertexCount() * 2, mesh->vertexCount());
        // The lookup goes one step only: a coarse mesh has no coarser one of its own.
        EXPECT_EQ(Mesh::CoarseVersion(coarse), nullptr);
    }
    // Only the shared built-ins have one: an edited copy of a sphere is drawn as it is.
    const auto copy = std::make_shared<Mesh>(*Mesh::Primitive(PrimitiveType::Sphere));
    EXPECT_EQ(Mesh::CoarseVersion(copy.get()), nullptr);
    // A null mesh is a valid argument and gives null back.
    EXPECT_EQ(Mesh::CoarseVersion(nullptr), nullptr);
    // The quad faces a default camera looking down +Z.
    EXPECT_EQ(Mesh::Primitive(PrimitiveType::Quad)->normals.front(), Vector3::back);
}

TEST(MeshTest, ObjAssetsParseAndBadFilesFallBack) {
    testing::World world;
    // The first corner carries a texture index and the other three do not, so both forms have to
    // parse within one face.
    const auto mesh = Mesh::ParseObj("v 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 1 0\nvt 0 0\nf 1/1 2 3 4\n", "quad");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->triangles.size(), 6u);  // the quad is fanned
    // The two triangles share corners: four vertices serve six indices.
    EXPECT_EQ(mesh->vertexCount(), 4);
    EXPECT_TRUE(mesh->Validate());
    EXPECT_FLOAT_EQ(mesh->bounds().min().x, -1.0f);  // X is mirrored into our handedness

    // The face names vertices 2 and 3 while only one exists. The parser returns null for the whole
    // text instead of a mesh with the face left out, and logs the reason.
    EXPECT_EQ(Mesh::ParseObj("v 0 0 0\nf 1 2 3\n", "bad"), nullptr);
    EXPECT_TRUE(Debug::CapturedContains("bad face index"));
    // Unlike ParseObj, LoadObj does not return null on failure. It hands back the built-in cube
    // and logs, so a caller still has something to draw.
    EXPECT_EQ(Mesh::LoadObj("meshes/none"), Mesh::Primitive(PrimitiveType::Cube));
    EXPECT_TRUE(Debug::CapturedContains("could not be loaded"));
}

TEST(MaterialTest, PropertiesDefaultAndInstancesAreCopies) {
    testing::World world;
    Material m;
    EXPECT_EQ(m.color(), Color::white);
    // A float property that was never set reads as 0.
    EXPECT_FLOAT_EQ(m.GetFloat("_Glossiness"), 0.0f);
    EXPECT_EQ(m.mainTextureScale(), Vector2::one);
    m.SetFloat("_Glossiness", 0.5f);
    m.SetMainTexture("bricks");
    m.SetMainTextureOffset(Vector2(0.25f, 0));
    m.EnableKeyword("_EMISSION");
    EXPECT_FLOAT_EQ(m.GetFloat("_Glossiness"), 0.5f);
    EXPECT_EQ(m.mainTexture(), "bricks");
    EXPECT_EQ(m.mainTextureOffset(), Vector2(0.25f, 0));
    EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));
    EXPECT_TRUE(m.HasProperty("_MainTex"));

    GameObject* a = CreatePrimitive(PrimitiveType::Cube, "A");
    GameObject* b = CreatePrimitive(PrimitiveType::Cube, "B");
    auto* ra = a->GetComponent<MeshRenderer>();
    auto* rb = b->GetComponent<MeshRenderer>();
    // Both cubes start out on one shared material, which is what makes the copy below matter.
    EXPECT_EQ(ra->sharedMaterial(), rb->sharedMaterial());
    // Calling material() gives this renderer its own copy before the colour is set. Writing
    // through sharedMaterial() instead would recolour every object that uses it.
    ra->material().SetColor(Color::red);
    // The second call must return the same copy; a fresh one each time would have lost the red.
    EXPECT_EQ(ra->material().color(), Color::red);
    EXPECT_EQ(rb->sharedMaterial()->color(), Color::white);
    EXPECT_NE(ra->sharedMaterial(), rb->sharedMaterial());
}

// The unit cube is stretched to 2 along its own x, then turned 90 degrees about y, so the long
// side ends up along world z. The box around it is therefore 1 wide in x and 2 deep in z. The
// sizes get a small tolerance because the rotation goes through floating-point trigonometry.
TEST(RendererTest, BoundsFollowTheTransform) {
    testing::World world;
    GameObject* go = CreatePrimitive(PrimitiveType::Cube);
    go->transform().SetPosition(Vector3(5, 0, 0));
    go->transform().SetLocalScale(Vector3(2, 1, 1));
    go->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    const Bounds b = go->GetComponent<MeshRenderer>()->bounds();
    EXPECT_EQ(b.center, Vector3(5, 0, 0));
    EXPECT_NEAR(b.size().x, 1.0f, 1e-4f);
    EXPECT_NEAR(b.size().z, 2.0f, 1e-4f);
}

TEST(LineRendererTest, LocalPointsFollowTheObjectAndBadIndicesAreRefused) {
    testing::World world;
    GameObject* go = GameObject::Create("Rope");
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(1, Vector3(0, 0, 1));
    // With two positions the valid indices are 0 and 1. Index 5 is logged and ignored, and the
    // count checked below is still 2.
    line->SetPosition(5, Vector3::one);
    EXPECT_TRUE(Debug::CapturedContains("out of bounds"));
    // With world space off, points are relative to the object: (0,0,1) on an object at (0,3,0)
    // comes out as (0,3,1).
    line->useWorldSpace = false;
    go->transform().SetPosition(Vector3(0, 3, 0));
    const auto world_points = line->WorldPositions();
    ASSERT_EQ(world_points.size(), 2u);
    EXPECT_EQ(world_points[1], Vector3(0, 3, 1));
}

TEST(LineRendererTest, SimplifyKeepsTheEndsAndTheCornersBeyondTheTolerance) {
    testing::World world;
    auto* line = GameObject::Create("Route")->AddComponent<LineRenderer>();
    // A straight run with a small wobble, then a right-angle turn and a second straight run.
    line->SetPositions({{0, 0, 0}, {10, 0, 1}, {20, 0, 0}, {30, 0, -1}, {40, 0, 0}, {40, 0, 20}, {40, 0, 40}});
    // The wobble strays 1 unit from the line between (0,0,0) and (40,0,0), well under 5, so it
    // goes. The corner lies about 28 units from the straight line between the two ends, so it
    // stays. The point (40,0,20) lies exactly on the second run and goes.
    line->Simplify(5.0f);
    EXPECT_EQ(line->positions(), (std::vector<Vector3>{{0, 0, 0}, {40, 0, 0}, {40, 0, 40}}));
    line->SetPositions({{0, 0, 0}, {10, 0, 1}, {20, 0, 0}});
    // The same 1 unit wobble now exceeds the tolerance of 0.5.
    line->Simplify(0.5f);
    EXPECT_EQ(line->positionCount(), 3) << "a wobble past the tolerance stays";
    // Covers no points, one point and two points. The tolerance of 100 is far more than the 7 or
    // so units between the two points, yet neither may be merged away.
    for (const std::vector<Vector3>& few : {std::vector<Vector3>{}, {{1, 2, 3}}, {{0, 0, 0}, {5, 0, 5}}}) {
        line->SetPositions(few);
        line->Simplify(100.0f);
        EXPECT_EQ(line->positions(), few) << "two points or fewer are kept as they are";
    }
}

TEST(TrailRendererTest, PointsFollowTheMoverAndAgeOut) {
    testing::World world;
    GameObject* go = GameObject::Create("Hero");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.1f;
    for (int i = 0; i < 30; ++i) {
        // Each move of 0.2 is longer than minVertexDistance, so the distance rule does not hold
        // back a point in any frame.
        go->transform().Translate(Vector3(0.2f, 0, 0), Space::World);
        world.StepFrames(1);
    }
    // A range and not an exact count, which leaves a few points of slack around the 30 moves.
    EXPECT_GE(trail->positionCount(), 28);
    EXPECT_LE(trail->positionCount(), 31);
    // The newest point is last in the list and sits at the mover's current position.
    EXPECT_EQ(trail->GetPosition(trail->positionCount() - 1), go->transform().position());
    // No new points are added from here on, and 0.6 seconds is longer than the 0.5 a point lives,
    // so the trail must run empty.
    trail->emitting = false;
    world.AdvanceSeconds(0.6f);
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST(RenderWorldTest, CollectListsOnlyWhatIsActiveAndEnabled) {
    testing::World world;
    GameObject::Create("Cam")->AddComponent<Camera>();
    CreatePrimitive(PrimitiveType::Sphere, "Ball");
    GameObject* hidden = CreatePrimitive(PrimitiveType::Cube, "Hidden");
    // Two separate ways to drop out of the frame: this object is inactive as a whole, while the
    // next one stays active and only its renderer is disabled.
    hidden->SetActive(false);
    GameObject* off = CreatePrimitive(PrimitiveType::Cube, "Off");
    off->GetComponent<MeshRenderer>()->SetEnabled(false);
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>()->type = LightType::Directional;
    // This line is given no positions, yet it is still listed in the frame.
    GameObject::Create("Line")->AddComponent<LineRenderer>();
    RenderSettings::SetFog(true);

    const RenderFrame frame = RenderWorld::Get().Collect();
    EXPECT_EQ(frame.cameras.size(), 1u);
    ASSERT_EQ(frame.meshes.size(), 1u);
    EXPECT_EQ(frame.meshes[0].renderer->name(), "Ball");
    EXPECT_EQ(frame.meshes[0].mesh, Mesh::Primitive(PrimitiveType::Sphere).get());
    EXPECT_EQ(frame.lights.size(), 1u);
    EXPECT_EQ(frame.lines.size(), 1u);
    EXPECT_TRUE(frame.settings.fog);
}

TEST(RenderWorldTest, CollectFollowsRenderersSwitchedOffAndOnInCreationOrder) {
    testing::World world;
    GameObject* a = CreatePrimitive(PrimitiveType::Cube, "A");
    GameObject* parent = GameObject::Create("Parent");
    GameObject* b = CreatePrimitive(PrimitiveType::Cube, "B");
    b->transform().SetParent(&parent->transform());
    GameObject* c = CreatePrimitive(PrimitiveType::Cube, "C");
    // Collects a new frame on every call, so each check sees the state at that moment.
    auto names = [] {
        std::vector<std::string> out;
        for (const MeshDraw& d : RenderWorld::Get().Collect().meshes) out.push_back(d.renderer->name());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C"}));
    a->GetComponent<MeshRenderer>()->SetEnabled(false);
    // B is hidden only through its parent; its own renderer stays enabled.
    parent->SetActive(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"C"}));
    parent->SetActive(true);
    // B comes back before A here, so a list that simply appended returning renderers would read C,
    // B, A. The order has to follow creation instead.
    a->GetComponent<MeshRenderer>()->SetEnabled(true);
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C"}));
    // The bounds a frame carries are the renderer's own, under a moved, turned and scaled parent too.
    parent->transform().SetPosition(Vector3(3, -1, 7));
    parent->transform().SetRotation(Quaternion::Euler(20, 45, 10));
    parent->transform().SetLocalScale(Vector3(2, 1, 0.5f));
    b->transform().SetLocalPosition(Vector3(1, 2, 0));
    for (const MeshDraw& d : RenderWorld::Get().Collect().meshes) {
        const Bounds expected = d.renderer->bounds();
        EXPECT_LT(Vector3::Distance(d.bounds.center, expected.center), 1e-4f) << d.renderer->name();
        EXPECT_LT(Vector3::Distance(d.bounds.extents, expected.extents), 1e-4f) << d.renderer->name();
    }
    // Removes just the component; C itself lives on but must no longer be drawn.
    DestroyImmediate(c->GetComponent<MeshRenderer>());
    Destroy(a);
    // Destroy is given a frame to take effect before the names are read again.
    world.StepFrames(1);
    EXPECT_EQ(names(), (std::vector<std::string>{"B"}));
}

TEST(RenderSettingsTest, FogFactorsAndPerRunDefaults) {
    {
        // This world closes at the end of the block, before the next one opens, so the fog
        // switched on here must not carry over.
        testing::World world;
        EXPECT_FLOAT_EQ(RenderSettings::FogFactor(100.0f), 1.0f);  // fog off
        RenderSettings::SetFog(true);
        RenderSettings::SetFogMode(FogMode::Linear);
        RenderSettings::SetFogStartDistance(10.0f);
        RenderSettings::SetFogEndDistance(110.0f);
        // A factor of 1 means no fog and 0 means full fog. Linear fog gives (110 - 60) / (110 -
        // 10) = 0.5 at 60. At 5 the same sum gives 1.05 and at 500 it gives -3.9, so both are
        // clamped.
        EXPECT_FLOAT_EQ(RenderSettings::FogFactor(5.0f), 1.0f);
        EXPECT_FLOAT_EQ(RenderSettings::FogFactor(60.0f), 0.5f);
        EXPECT_FLOAT_EQ(RenderSettings::FogFactor(500.0f), 0.0f);
        RenderSettings::SetFogMode(FogMode::Exponential);
        RenderSettings::SetFogDensity(0.1f);
        // Density 0.1 times distance 10 gives an exponent of -1, a factor of about 0.37.
        EXPECT_NEAR(RenderSettings::FogFactor(10.0f), std::exp(-1.0f), 1e-6f);
    }
    testing::World next;
    EXPECT_FALSE(RenderSettings::fog());
}

TEST(QualitySettingsTest, LevelsApplyTheirPresetAndClamp) {
    testing::World world;
    const auto names = QualitySettings::names();
    // Must hold before the current level is used as an index into the names.
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(names[QualitySettings::GetQualityLevel()], "High");
    QualitySettings::SetQualityLevel(0);
    EXPECT_FALSE(QualitySettings::shadows());
    EXPECT_FLOAT_EQ(QualitySettings::shadowDistance(), 15.0f);
    // A single setting can be overridden after a level has applied its preset.
    QualitySettings::SetShadowDistance(99.0f);
    EXPECT_FLOAT_EQ(QualitySettings::shadowDistance(), 99.0f);
    // Six levels mean indices 0 to 5, so 42 ends up at 5 and the log says it was clamped.
    QualitySettings::SetQualityLevel(42, false);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
    EXPECT_EQ(QualitySettings::antiAliasing(), 8);
    EXPECT_TRUE(Debug::CapturedContains("clamped"));
}

}  // namespace
}  // namespace engine
