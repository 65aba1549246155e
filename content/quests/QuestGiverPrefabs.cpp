// "OpenWorldQuestGiver": a giver standing in the city who offers the open world's next quest: a figure, the
// trigger round it that brings up the start pop-up, its quest icon far below on the map plane and the world
// text that names a failed quest over its head.
#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "content/quests/QuestBrowser.h"
#include "content/quests/QuestMaps.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/FigureBuilder.h"
#include "engine/render/FigurePose.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "quests/MapIcon_Quest.h"
#include "quests/QuestGiverTrigger.h"
#include "quests/ShowTextOnQuestAborted.h"

namespace content::quests {
namespace {

using namespace engine;

constexpr int kIgnoreRaycastLayer = 2;

void BuildGiver(GameObject& root) {
    Transform& t = root.transform();
    GameObject* body = GameObject::Create("Body", &t);
    BuildFigure(*body, FigureModel::Load("models/pedestrian_broad"));
    body->AddComponent<FigurePose>();
    root.AddComponent<Animator>("animators/conversation");

    // The trigger stands in front of the giver, across the hero's way.
    GameObject* trigger = GameObject::Create("GiverTrigger", &t);
    trigger->SetLayer(kIgnoreRaycastLayer);
    trigger->transform().SetLocalPosition({0, 1.5f, 1.5f});
    auto* box = trigger->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({6, 3, 3});
    trigger->AddComponent<QuestGiverTrigger>();

    // The failed-quest text over the giver's head.
    GameObject* sign = GameObject::CreateWith<ui::RectTransform>("AbortSign", &t);
    sign->AddComponent<ui::Canvas>()->renderMode = ui::RenderMode::WorldSpace;
    sign->transform().SetLocalPosition({0, 2.6f, 0});
    sign->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    ui::Text& text = kit::MakeLabel("Text", sign->transform(), "", {0, 0}, {600, 60}, 40);
    text.color = Color(1.0f, 0.25f, 0.2f, 1);
    text.raycastTarget = false;
    text.gameObject().SetActive(false);
    root.AddComponent<ShowTextOnQuestAborted>()->textToShow = &text;

    AddQuestIcon(root, Color(1.0f, 0.55f, 0.1f, 1));
}

const bool giverPrefab = ContentRegistry::AddPrefab({std::string(kOpenWorldGiverPrefab), BuildGiver});

}  // namespace

MapIcon_Quest& AddQuestIcon(GameObject& giver, const Color& badge) {
    GameObject* go = GameObject::Create("QuestIcon", &giver.transform());
    // The icon's own scale follows the map's zoom; the disc under it gives the picture its size on the map.
    GameObject* picture = GameObject::Create("Icon", &go->transform());
    GameObject* disc = GameObject::Create("Disc", &picture->transform());
    disc->transform().SetLocalScale({40, 1, 40});
    AddPrimitiveMesh(*disc, PrimitiveType::Cylinder);
    if (auto* renderer = disc->GetComponent<MeshRenderer>()) {
        renderer->shadowCastingMode = ShadowCastingMode::Off;
        renderer->material().SetColor(Color::white);
    }
    GameObject* mark = GameObject::Create("Badge", &disc->transform());
    mark->transform().SetLocalPosition({0, 1.5f, 0});  // above the disc, which the map sees from above
    mark->transform().SetLocalScale({0.6f, 0.5f, 0.6f});
    AddPrimitiveMesh(*mark, PrimitiveType::Cylinder);
    if (auto* renderer = mark->GetComponent<MeshRenderer>()) {
        renderer->shadowCastingMode = ShadowCastingMode::Off;
        renderer->material().SetColor(badge);
    }
    // The tap is read on the big map, whose open state lets queries hit triggers.
    auto* box = disc->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({1, 2, 1});
    auto* icon = go->AddComponent<MapIcon_Quest>();
    icon->iconTransform = &picture->transform();
    icon->iconSpriteRenderer = disc->GetComponent<MeshRenderer>();
    return *icon;
}

void PutIconOnMapPlane(MapIcon_Quest& icon) {
    const Vector3 at = icon.transform().parent() ? icon.transform().parent()->position() : icon.transform().position();
    icon.transform().SetPosition({at.x, kMapPlaneHeight + 4.0f, at.z});
}

}  // namespace content::quests
