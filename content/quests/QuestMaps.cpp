/*
 * Builds a flat, coloured copy of the city at the map height and films it from above with two
 * orthographic cameras, one for the minimap and one for the big map. `PlaceQuestMaps` puts the
 * plane, icons and cameras under one inactive root, places the two UI panels on the map canvas,
 * and hands all of it to `GameUI`, which opens and closes the big map. The root is activated only
 * when everything is connected. The minimap camera and its frame share one viewport constant, so
 * they stay aligned.
 */
#include "content/quests/QuestMaps.h"

#include <string>

#include "content/ContentRegistry.h"
#include "content/city/CityLayout.h"
#include "content/city/MergedBoxes.h"
#include "content/kit/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "quests/CameraZoomPinch.h"
#include "quests/GameUI.h"
#include "quests/MapIconSetting.h"
#include "quests/MoveMap.h"
#include "quests/SimpleNonInteractableIcon.h"

namespace content::quests {
namespace {

using namespace engine;
using city::CityLayout;
using city::MergedBoxes;

constexpr float kMiniMapSize = -70.0f;    // negative like the big map's: the player's heading points up
constexpr float kBigMapStartSize = -810.0f;
// With its far clip of 40, the camera at this height sees down to 15 below the plane. Icons must
// stay between the camera and the plane to show.
constexpr float kBigMapCameraHeight = kMapPlaneHeight + 25.0f;
// The minimap's place on the screen, as a viewport and as its frame on the 1280x720 canvas.
const Rect kMiniMapViewport{0.015f, 0.40f, 0.15f, 0.26f};

// Makes a new material on each call, so no two layers share a colour.
std::shared_ptr<Material> Flat(const char* name, const Color& color) {
    auto m = std::make_shared<Material>();
    m->name = name;
    m->SetColor(color);
    return m;
}

// Position and scale are local, so a shape under a scaled parent grows with it.
void Shape(const char* name, Transform& parent, PrimitiveType type, const Vector3& position, const Vector3& scale,
           const Color& color) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(position);
    go->transform().SetLocalScale(scale);
    AddPrimitiveMesh(*go, type);
    if (auto* renderer = go->GetComponent<MeshRenderer>()) {
        renderer->material().SetColor(color);
        renderer->shadowCastingMode = ShadowCastingMode::Off;
    }
}

// The player icon, drawn as a sprite in its x-y plane (the map turns it flat): an arrow pointing along +y,
// with its outline (child 0) shown only on the big map.
const Prefab kPlayerIcon{"MapPlayerIcon", [](GameObject& root) {
    GameObject* outline = GameObject::Create("Outline", &root.transform());
    Shape("Ring", outline->transform(), PrimitiveType::Cube, {0, 0, 0.3f}, {26, 34, 0.2f}, Color::white);
    outline->SetActive(false);
    // The body covers y -11 to 5 and the tip 4 to 12. The overlap of one unit keeps the arrow in
    // one piece.
    Shape("Body", root.transform(), PrimitiveType::Cube, {0, -3, 0}, {12, 16, 0.5f}, Color(0.95f, 0.2f, 0.15f, 1));
    Shape("Tip", root.transform(), PrimitiveType::Cube, {0, 8, 0}, {6, 8, 0.5f}, Color(1.0f, 0.85f, 0.2f, 1));
}};

void BuildMapPlane(GameObject& plane, const CityLayout& layout) {
    const city::Rect& b = layout.bounds;
    // x and z stay at 0, so city coordinates serve as local coordinates on the plane.
    plane.transform().SetPosition({0, kMapPlaneHeight, 0});
    auto* collider = plane.AddComponent<BoxCollider>();
    // One unit thick and centred half a unit down, so the top face lies exactly at the map height.
    // The extra 400 is 200 on each side, the same margin as the "Ground" layer.
    collider->SetCenter({b.center().x, -0.5f, b.center().z});
    collider->SetSize({b.width() + 400.0f, 1.0f, b.depth() + 400.0f});
    // The flat copy: ground, water, parks, roads and building footprints, a hand's breadth apart.
    const auto layer = [&](const char* name, float top, const Color& color, auto fill) {
        MergedBoxes boxes;
        fill(boxes, top - 0.2f, top);  // under the plane, which stands at the map height
        // A city without parks, for example, gets no "Parks" object.
        if (boxes.empty()) return;
        GameObject* go = GameObject::Create(name, &plane.transform());
        boxes.AttachLook(*go, Flat(name, color));
    };
    // The tops rise by 0.2 from one layer to the next, from 0 to 1.0. Seen from above, a later
    // layer covers an earlier one, so a new layer's height decides what it hides.
    layer("Ground", 0.0f, Color(0.16f, 0.2f, 0.18f, 1), [&](MergedBoxes& m, float lo, float hi) {
        m.Add({b.minX - 200, b.minZ - 200, b.maxX + 200, b.maxZ + 200}, lo, hi);
    });
    layer("Water", 0.2f, Color(0.15f, 0.35f, 0.6f, 1),
          [&](MergedBoxes& m, float lo, float hi) { m.Add(layout.landmarks.water, lo, hi); });
    layer("Blocks", 0.4f, Color(0.28f, 0.32f, 0.3f, 1), [&](MergedBoxes& m, float lo, float hi) {
        for (const auto& block : layout.blocks) m.Add(block.area, lo, hi);
    });
    layer("Parks", 0.6f, Color(0.2f, 0.5f, 0.25f, 1), [&](MergedBoxes& m, float lo, float hi) {
        for (const auto& block : layout.blocks)
            if (block.park) m.Add(block.inner, lo, hi);
    });
    layer("Roads", 0.8f, Color(0.55f, 0.56f, 0.58f, 1), [&](MergedBoxes& m, float lo, float hi) {
        for (const auto& road : layout.roads) m.Add(road, lo, hi);
    });
    layer("Buildings", 1.0f, Color(0.78f, 0.74f, 0.66f, 1), [&](MergedBoxes& m, float lo, float hi) {
        for (const auto& building : layout.buildings) m.Add(building.footprint, lo, hi);
    });
}

void PlaceIcon(Transform& icons, const std::string& name, const Vector3& at, const Color& badge,
               std::shared_ptr<const MapIconSetting> settings) {
    GameObject* go = GameObject::Create(name, &icons);
    // The place's own height is dropped. At 3 above the plane the icon clears the highest layer,
    // whose top is at 1.0, and stays below both cameras.
    go->transform().SetPosition({at.x, kMapPlaneHeight + 3.0f, at.z});
    GameObject* picture = GameObject::Create("Icon", &go->transform());
    Shape("Badge", picture->transform(), PrimitiveType::Cylinder, {0, 0.5f, 0}, {0.6f, 0.5f, 0.6f}, badge);
    // The badge is a child of the picture and scales with it: 0.6 * 40 makes it 24 wide on a disc
    // of 40.
    picture->transform().SetLocalScale({40, 1, 40});
    AddPrimitiveMesh(*picture, PrimitiveType::Cylinder);
    picture->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;
    auto* icon = go->AddComponent<SimpleNonInteractableIcon>();
    icon->iconSettings = std::move(settings);
    // The script gets the inner picture, while the outer object holds the place on the map.
    icon->iconTransform = &picture->transform();
    icon->iconSpriteRenderer = picture->GetComponent<MeshRenderer>();
}

// Holds the settings both map cameras share; callers set the pose and viewport on the returned
// camera. The higher depth draws later, so the big map at 30 covers the minimap at 20.
Camera& MapCamera(const char* name, Transform& parent, float size, float farClip, int depth) {
    GameObject* go = GameObject::Create(name, &parent);
    auto* camera = go->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = size;
    camera->nearClipPlane = 0.3f;
    camera->farClipPlane = farClip;
    camera->depth = static_cast<float>(depth);
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.1f, 0.12f, 0.12f, 1);
    return *camera;
}

// "MiniMap": the minimap's frame on the left of the HUD with the button that opens the big map;
// "BigMap": the big map's title and exit button over the big-map camera's picture (the centre takes no taps,
// so a drag reaches the map plane).
const bool miniMapFrame = ContentRegistry::AddPrefab(kit::UiPrefab("MiniMap", [](GameObject& root) {
    auto& rect = *root.GetComponent<ui::RectTransform>();
    const Vector2 size{kMiniMapViewport.width * 1280.0f, kMiniMapViewport.height * 720.0f};
    rect.SetSizeDelta(size);
    // A viewport counts from the lower left corner, the anchored position from the canvas centre.
    // For x, (0.015 + 0.075) * 1280 - 640 = -524.8; for y, (0.40 + 0.13) * 720 - 360 = 21.6.
    rect.SetAnchoredPosition({(kMiniMapViewport.x + kMiniMapViewport.width * 0.5f) * 1280.0f - 640.0f,
                              (kMiniMapViewport.y + kMiniMapViewport.height * 0.5f) * 720.0f - 360.0f});
    const Color edge(0.9f, 0.9f, 0.9f, 0.9f);
    const float w = 4.0f;
    // The top and bottom strips are longer than the frame by one line width, and the side strips
    // taller by the same, so the corners close.
    kit::MakePanel("Top", kit::MakeRect("TopEdge", root.transform(), {0, size.y * 0.5f}, {size.x + w, w}), edge);
    kit::MakePanel("Bottom", kit::MakeRect("BottomEdge", root.transform(), {0, -size.y * 0.5f}, {size.x + w, w}), edge);
    kit::MakePanel("Left", kit::MakeRect("LeftEdge", root.transform(), {-size.x * 0.5f, 0}, {w, size.y + w}), edge);
    kit::MakePanel("Right", kit::MakeRect("RightEdge", root.transform(), {size.x * 0.5f, 0}, {w, size.y + w}), edge);
    // The frame is 192 by 187.2, so the button's left side is 8 beyond the frame's right border
    // and its top is level with the frame's top.
    kit::MakeButton("OpenMap", root.transform(), "MAP", {size.x * 0.5f + 50.0f, size.y * 0.5f - 22.0f}, {84, 44}, {});
}));

const bool bigMapPanel = ContentRegistry::AddPrefab(kit::UiPrefab("BigMap", [](GameObject& root) {
    kit::MakeLabel("Title", root.transform(), "CITY MAP", {0, 320}, {400, 44}, 30);
    kit::MakeLabel("Hint", root.transform(), "DRAG TO MOVE, PINCH TO ZOOM", {0, -330}, {600, 30}, 18);
    // `PlaceQuestMaps` finds this button, and "OpenMap" on the minimap, by name; a renamed button
    // would no longer be connected.
    kit::MakeButton("Exit", root.transform(), "X", {580, 310}, {70, 70}, {});
    root.SetActive(false);
}));

}  // namespace

GameObject& PlaceQuestMaps(const CityLayout& layout, GameObject& mapCanvas, std::vector<ui::CanvasGroup*> hudCanvases) {
    GameObject& root = *GameObject::Create("Maps");
    root.SetActive(false);
    // Loaded once and shared by all the icons placed here.
    const auto settings = MapIconSetting::Load();

    GameObject* plane = GameObject::Create("MapPlane", &root.transform());
    BuildMapPlane(*plane, layout);
    GameObject* icons = GameObject::Create("AllIcons", &root.transform());
    for (const auto& anchor : layout.anchors)
        PlaceIcon(icons->transform(), "Icon " + anchor.name, anchor.location.position, Color(1.0f, 0.8f, 0.1f, 1), settings);
    const auto rectIcon = [&](const char* name, const city::Rect& area, const Color& badge) {
        // A landmark with no width is not in this city and gets no icon.
        if (area.width() > 0.0f) PlaceIcon(icons->transform(), name, area.center(), badge, settings);
    };
    rectIcon("Icon Hospital", layout.landmarks.hospital, Color(0.9f, 0.1f, 0.1f, 1));
    rectIcon("Icon PoliceStation", layout.landmarks.policeStation, Color(0.15f, 0.3f, 0.9f, 1));
    rectIcon("Icon Bank", layout.landmarks.bank, Color(0.2f, 0.7f, 0.3f, 1));

    Camera& mini = MapCamera("MiniMapCamera", root.transform(), kMiniMapSize, 30.0f, 20);
    mini.rect = kMiniMapViewport;
    mini.transform().SetPosition({0, kMapPlaneHeight + 10.0f, 0});
    // The half turn and the negative size each turn the picture by 180 degrees, so they cancel
    // out. Changing one without the other would put the map upside down.
    mini.transform().SetEulerAngles({90, 180, 0});
    // The big map's camera sits on a rig at the origin, so its local position is its place over the map.
    GameObject* rig = GameObject::Create("BigMapRig", &root.transform());
    Camera& big = MapCamera("BigMapCamera", rig->transform(), kBigMapStartSize, 40.0f, 30);
    big.transform().SetLocalPosition({layout.bounds.center().x, kBigMapCameraHeight, layout.bounds.center().z});
    big.transform().SetLocalEulerAngles({90, 180, 0});
    // The big map starts closed, so its camera, pinch and `MoveMap` all start disabled, in step
    // with the hidden panel.
    big.SetEnabled(false);
    // The plain pinch on the big-map camera, made before the plane's `MoveMap` so it runs first in a frame and
    // the plane's clamp has the last word on the size. Both run only while the big map is open.
    auto* pinch = big.gameObject().AddComponent<CameraZoomPinch>();
    pinch->mapCamera = &big;
    pinch->SetEnabled(false);

    Transform& canvas = mapCanvas.transform();
    GameObject& miniFrame = Place("MiniMap", &canvas);
    GameObject& bigPanel = Place("BigMap", &canvas);

    auto* move = plane->AddComponent<MoveMap>();
    move->bigMap = &bigPanel;
    move->bigMapView = &big;
    // Limits the view to the city bounds, not to the wider plane: with bounds from -500 to 500 the
    // plane reaches 700, but the range ends at 500.
    move->horizontalRange = {layout.bounds.minX, layout.bounds.maxX};
    move->verticalRange = {layout.bounds.minZ, layout.bounds.maxZ};
    move->SetEnabled(false);

    auto* maps = root.AddComponent<GameUI>();
    maps->panels.miniMap = &miniFrame;
    maps->panels.bigMap = &bigPanel;
    maps->mapUI.playerIcon = kPlayerIcon;
    maps->mapUI.miniMapView = &mini;
    maps->mapUI.bigMapView = &big;
    maps->mapUI.mapPlane = &plane->transform();
    maps->mapUI.allIcons = icons;
    if (Transform* exit = bigPanel.transform().Find("Exit")) maps->exitBigMapButton = &exit->gameObject();
    for (ui::CanvasGroup* group : hudCanvases) maps->canvasesToDisable.emplace_back(group);
    // Makes a click handler that opens or closes the big map. The buttons live on the canvas,
    // outside this root, so the handler holds a `Ref` and does nothing once the `GameUI` is gone.
    const auto open = [ref = Ref<GameUI>(maps)](bool show) {
        return [ref, show] {
            if (ref) ref->ShowBigMap(show);
        };
    };
    if (Transform* t = miniFrame.transform().Find("OpenMap")) t->gameObject().GetComponent<ui::Button>()->onClick.AddListener(open(true));
    if (Transform* t = bigPanel.transform().Find("Exit")) t->gameObject().GetComponent<ui::Button>()->onClick.AddListener(open(false));
    // The map canvas shows from the start: the minimap is part of the HUD.
    if (auto* group = mapCanvas.GetComponent<ui::CanvasGroup>()) group->SetAlpha(1.0f);
    // Must follow all the wiring above, so that `GameUI` and the icons start with their fields
    // set.
    root.SetActive(true);
    return root;
}

}  // namespace content::quests
