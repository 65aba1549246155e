/*
 * Wires the career's quests into a built city from quests/career.json and the layout's anchors.
 * WireCareerQuests first sets up the HUD, the manager switch and the prompts and only then reads
 * the JSON, so a broken file leaves those in place and returns null. A mission entry whose anchor
 * exists becomes a giver spot under CareerModeMissionManager plus a quest giver, a narrator and a
 * spawner on the career manager, pushed together so that one index fits these lists. The spawner
 * holds a prefab from CareerTemplate, whose builder makes the quest, its marker and its optional
 * car from copied values.
 */
#include "content/quests/CareerQuests.h"

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ContentRegistry.h"
#include "content/city/CityLayout.h"
#include "content/city/KerbSpots.h"
#include "content/city/RewardVehiclePrefabs.h"
#include "content/quests/NarrationClips.h"
#include "city/QuestDriveableVehicle.h"
#include "quests/InvokeGivenEventWhenInCar.h"
#include "engine/audio/AudioClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/quest/LocationTrigger.h"
#include "platform/quest/QuestGiver.h"
#include "platform/quest/QuestSpawner.h"
#include "quests/CareerModeMission.h"
#include "quests/CareerModeMissionManager.h"
#include "quests/EnableQuestManagerBasedOnMode.h"
#include "quests/EnableQuestManagerBasedOnSelectedMode.h"
#include "quests/FlyingToRobotTransformButton.h"
#include "quests/PromptToGoInRobotModeOnLocationReached.h"
#include "quests/QuestDialogueStrings.h"
#include "quests/QuestManagerScript.h"
#include "quests/QuestManagerScriptCareerMode.h"
#include "quests/QuestNarrator.h"
#include "quests/QuestScript.h"

namespace content::quests {
namespace {

using namespace engine;
using nlohmann::json;
using platform::quest::LocationTrigger;
using platform::quest::QuestGiver;
using platform::quest::QuestSpawner;

// The object name under which LocationTrigger::Find looks for a trigger that already stands there,
// so both modes have to use the same string.
constexpr const char* kWeaponEquipPoint = "WeaponEquipPoint";
constexpr float kWeaponEquipDistance = 7.0f;  // as the open world's marker: on the way to the practice range
constexpr float kMarkerHeight = 3.0f;
constexpr int kIgnoreRaycastLayer = 2;
// Along the world's X axis, whatever way the plane faces: a stand at x = 100 puts the target at x
// = 88.
constexpr float kAirfieldTargetOffset = -12.0f;

// A missing key and a value of another type both give the fallback. contains() is false for a
// non-object as well, so doc[key] is read only where the key exists, which the const operator[]
// requires.
std::string Text(const json& doc, const char* key, const std::string& fallback = {}) {
    return doc.contains(key) && doc[key].is_string() ? doc[key].get<std::string>() : fallback;
}

// Entries that are not strings are dropped and later lines move up, so the result can be shorter
// than the array; a missing key gives an empty list.
std::vector<std::string> Lines(const json& doc, const char* key) {
    std::vector<std::string> lines;
    if (doc.contains(key) && doc[key].is_array())
        for (const auto& line : doc[key])
            if (line.is_string()) lines.push_back(line.get<std::string>());
    return lines;
}

struct TemplateValues {
    std::string name, questName, description, afterDialogue;
    int questNumber = 0, points = 1000;
};

// Text copes with a "template" that is not an object, but json::value throws on one, hence the
// is_object() checks. With "template": 5 the quest is called "QUEST" and gets number 0 and 1000
// points.
TemplateValues ReadTemplate(const json& doc, const std::string& fallbackName) {
    const json t = doc.value("template", json::object());
    TemplateValues v;
    v.name = Text(t, "name", fallbackName);
    v.questName = Text(t, "questName", "QUEST");
    v.description = Text(t, "description");
    v.afterDialogue = Text(t, "afterCutsceneDialogue", "Reach the location!");
    v.questNumber = t.is_object() ? t.value("questNumber", 0) : 0;
    v.points = t.is_object() ? t.value("points", 1000) : 1000;
    return v;
}

// World positions. An empty optional switches its part of CareerTemplate off: no car and no first
// step, or no place for the hero afterwards.
struct QuestPlaces {
    Vector3 location;
    std::optional<city::Pose> questCar;     // a quest car by the kerb, enabled by the quest's step 0
    std::optional<Vector3> afterQuest;  // where the hero is put when the quest completes in the open world
};

// The template of a career quest: the quest instance with its location and marker, and a quest car when asked.
Prefab CareerTemplate(const TemplateValues& values, const QuestPlaces& places) {
    // Captured by copy because the builder is kept in a spawner's templates and can run long after
    // the caller's temporaries are gone.
    return {values.name, [values, places](GameObject& root) {
                Transform& t = root.transform();
                GameObject* at = GameObject::Create("Location", &t);
                // Set in world space after parenting, so the target stays at the mission's
                // location wherever the quest's root is put.
                at->transform().SetPosition(places.location);
                GameObject* marker = GameObject::Create("Marker", &at->transform());
                // The lift and the vertical scale are both half of kMarkerHeight, 1.5, so changing
                // the constant moves the two together.
                marker->transform().SetLocalPosition({0, kMarkerHeight * 0.5f, 0});
                marker->transform().SetLocalScale({1.5f, kMarkerHeight * 0.5f, 1.5f});
                AddPrimitiveMesh(*marker, PrimitiveType::Cylinder);
                if (auto* renderer = marker->GetComponent<MeshRenderer>())
                    renderer->material().SetColor(Color(1.0f, 0.8f, 0.1f, 0.6f));
                // Only the marker starts hidden; its parent "Location" stays active and serves as
                // the quest's location and navigation target.
                marker->SetActive(false);

                auto* quest = root.AddComponent<QuestScript>();
                quest->questNumber = values.questNumber;
                // The id is the same number as questNumber, so entries that leave the number out
                // share id 0.
                quest->questInfo.questID = values.questNumber;
                quest->questName = values.questName;
                quest->questDescription = values.description;
                quest->questPoints = values.points;
                quest->dialogueStringAfterCutscene = values.afterDialogue;
                quest->enableLocationAfterCutscene = true;
                quest->questLocation = &at->transform();
                quest->navmeshEndingTarget = &at->transform();
                quest->questTargetLocation = marker;
                quest->questMode = SelectedQuestMode::CAREER;
                // Without a place the quest's field keeps its default, so nothing here moves the
                // hero on completion.
                if (places.afterQuest) {
                    GameObject* after = GameObject::Create("AfterQuest", &t);
                    after->transform().SetPosition(*places.afterQuest);
                    quest->playerLocationAfterCMQuestComplete = &after->transform();
                }
                // What follows is for quests with a car. A step meant for quests without one has
                // to be added above this return.
                if (!places.questCar) return;
                GameObject& car = Place(city::kQuestCarPrefab, &t, "QuestCar");
                car.transform().SetPositionAndRotation(places.questCar->position,
                                                       Quaternion::Euler(0, places.questCar->yaw, 0));
                car.SetActive(false);
                car.AddComponent<InvokeGivenEventWhenInCar>();  // tells the quest when the hero sits in it
                quest->questVehicle = car.GetComponent<QuestDriveableVehicle>();
                // Step 0 ("Enable"/"EventIndex" 0) brings the car out and makes it stand out.
                ActiveStateEvents step;
                // The listener holds a Ref and tests it, since the event may fire after the quest
                // is destroyed; a captured raw pointer would dangle.
                step.eventOnActive.AddListener([ref = Ref<QuestScript>(quest)] {
                    if (!ref) return;
                    ref->EnableDriveableVehicle();
                    ref->MakeCarProminent(true);
                });
                // Has to be the first entry pushed here, because the position in the list is the
                // step's index.
                quest->questStateEvents.push_back(std::move(step));
            }};
}

// The object's name is the trigger's identity, and the object goes to the scene's top level with
// no parent, so it does not depend on a giver being active.
void PlaceTrigger(const std::string& name, const Vector3& position) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(kIgnoreRaycastLayer);
    // Raised by half the box's height so that it rests on the position: at ground height 0 it
    // spans 0 to 3, reaching 3 units to each side in X and Z.
    go->transform().SetPosition(position + Vector3(0, 1.5f, 0));
    auto* box = go->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({6, 3, 6});
    go->AddComponent<LocationTrigger>();
}

// The result points into layout.anchors and is valid only while that list lives unchanged. With
// duplicate names the first one wins; an unknown name gives null.
const city::QuestAnchor* FindAnchor(const city::CityLayout& layout, const std::string& name) {
    for (const auto& anchor : layout.anchors)
        if (anchor.name == name) return &anchor;
    return nullptr;
}

// Accepts a null root, so a canvas that was not given turns into null UI fields instead of a crash
// in WireHud.
GameObject* Find(GameObject* root, const char* path) {
    if (!root) return nullptr;
    Transform* t = root->transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}
// Null when the root, the path or the component is absent; the caller cannot tell which.
template <class T>
T* FindComponent(GameObject* root, const char* path) {
    GameObject* go = Find(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}

// The two career panels that WireCareerQuests later hands to the manager switch; either is null
// when its canvas is.
struct CareerHud {
    GameObject* callAndDialogue = nullptr;
    GameObject* status = nullptr;
};

// Places the career's own copies of the HUD prefabs and fills manager.questUI by child paths.
// Renaming a child in those prefabs leaves its field null here without a message.
CareerHud WireHud(QuestManagerScriptCareerMode& manager, const CareerCanvases& canvases) {
    CareerHud hud;
    // Placed under another name because the open world's copy is later looked up on this same
    // canvas as "QuestCallAndDialogue"; with equal names the switch could get the career's panel
    // instead.
    if (canvases.questCanvas)
        hud.callAndDialogue = &Place("QuestCallAndDialogue", &canvases.questCanvas->transform(), "CareerCallAndDialogue");
    if (canvases.questManagerCanvasCM) hud.status = &Place("QuestStatus", &canvases.questManagerCanvasCM->transform());
    GameObject* skip = canvases.hudCanvas ? &Place("QuestSkipCutscene", &canvases.hudCanvas->transform(),
                                                   "CareerSkipCutscene")
                                          : nullptr;
    QuestRelatedUI& ui = manager.questUI;
    GameObject* call = hud.callAndDialogue;
    ui.callUIParent = Find(call, "CallPanel");
    ui.callerNameText = FindComponent<ui::Text>(call, "CallPanel/Caller");
    ui.pickCallButton = FindComponent<ui::Button>(call, "CallPanel/Answer");
    ui.dialogueParent = Find(call, "Dialogue");
    ui.questGiverNameText = FindComponent<ui::Text>(call, "Dialogue/Speaker");
    ui.dialogueText = FindComponent<ui::Text>(call, "Dialogue/Line");
    ui.dialogueContinueButton = FindComponent<ui::Button>(call, "Dialogue/Continue");
    ui.headingText = FindComponent<ui::Text>(hud.status, "Heading");
    ui.nextQuestParent = Find(hud.status, "NextQuest");
    ui.nextQuestText = FindComponent<ui::Text>(hud.status, "NextQuest/Countdown");
    ui.skipCutsceneButton = FindComponent<ui::Button>(skip, "Skip");
    // The one button taken from the gameplay canvas rather than from a placed prefab; WirePrompts
    // adds its own listener to the same button.
    ui.inOutVehicleBtn = FindComponent<ui::Button>(canvases.gameplayCanvas, "GetOutOfCar");
    return hud;
}

// The display name goes to both components, the giver and its dialogue strings. The lines may be
// empty, as they are for missions, whose conversation is kept on CareerModeMission.
GameObject& MakeGiver(const std::string& name, Transform& parent, const std::string& displayName,
                      const std::string& questFile, const std::vector<std::string>& lines) {
    GameObject* go = GameObject::Create("Giver " + name, &parent);
    auto* giver = go->AddComponent<QuestGiver>();
    giver->displayName = displayName;
    giver->questFile = questFile;
    auto* strings = go->AddComponent<QuestDialogueStrings>();
    strings->questGiverName = displayName;
    strings->questStartingDialogues = lines;
    return *go;
}

// The object is switched off before the narrator is added and is left off; nothing in this wiring
// turns it on.
QuestNarrator& MakeNarrator(const std::string& name, Transform& parent, const std::string& voice) {
    GameObject* go = GameObject::Create("Narrator " + name, &parent);
    go->SetActive(false);
    auto* narrator = go->AddComponent<QuestNarrator>();
    narrator->narrationAudioClips = NarrationClipsFor(voice);
    return *narrator;
}

// Each spawner gets exactly one template, so a spawner stands for one quest.
QuestSpawner& MakeSpawner(const std::string& name, Transform& parent, Prefab questTemplate) {
    auto* spawner = GameObject::Create(name, &parent)->AddComponent<QuestSpawner>();
    spawner->templates.push_back(std::move(questTemplate));
    return *spawner;
}

// An index past the end, or a voice without clips, gives a null clip.
std::shared_ptr<const AudioClip> FirstClip(const std::string& voice, std::size_t index = 0) {
    const auto clips = NarrationClipsFor(voice);
    return index < clips.size() ? clips[index] : nullptr;
}

// Where a mission's quest leads, from its `target` entry.
std::optional<Vector3> TargetOf(const json& mission, const city::CityLayout& layout, const Transform& giver) {
    // The first usable form wins, in the order near, anchor, airfield. An anchor name that is not
    // in the layout falls through to the airfield check and then to no target.
    const json target = mission.value("target", json::object());
    // Measured behind the giver, whose local front is +X: at (10, 0, 5) with yaw 0, "near": 20
    // gives (-10, 0, 5). The giver must already be placed and turned.
    if (target.contains("near") && target["near"].is_number())
        return giver.TransformPoint(Vector3(-target["near"].get<float>(), 0, 0));
    if (target.contains("anchor") && target["anchor"].is_string()) {
        const city::QuestAnchor* anchor = FindAnchor(layout, target["anchor"].get<std::string>());
        if (anchor) return anchor->location.position;
    }
    if (target.value("airfield", false))
        return layout.landmarks.planeStand.position + Vector3(kAirfieldTargetOffset, 0, 0);
    return std::nullopt;
}

// Without a HUD canvas the screen's fields stay null, but the camera and the dummy hero are placed
// all the same, under the missions object.
void WireMissionManager(CareerModeMissionManager& missions, const CareerCanvases& canvases) {
    CareerModeMissionUI& ui = missions.missionUI;
    if (canvases.hudCanvas) {
        GameObject& screen = Place("CareerConversation", &canvases.hudCanvas->transform());
        ui.missionStartUIParent = &screen;
        ui.questGiverDialogue = Find(&screen, "GiverLine");
        ui.playerDialogue = Find(&screen, "PlayerLine");
        ui.questGiverDialogueText = FindComponent<ui::Text>(&screen, "GiverLine/Line");
        ui.playerDialogueText = FindComponent<ui::Text>(&screen, "PlayerLine/Line");
        ui.missionNameText = FindComponent<ui::Text>(&screen, "MissionName");
        ui.skipButton = FindComponent<ui::Button>(&screen, "Skip");
    }
    GameObject& camera = Place("ConversationCamera", &missions.transform());
    ui.dialogueCam = &camera.transform();
    GameObject& dummy = Place("ConversationDummyHero", &missions.transform());
    ui.dummyPlayer = &dummy;
    // The figure's animator sits on the prefab's root, not on its "Body" child, so no path is
    // needed.
    ui.playerAnimator = dummy.GetComponent<Animator>();
}

void WirePrompts(const CareerCanvases& canvases) {
    GameObject& prompts = Place("QuestPrompts");
    auto* location = prompts.GetComponent<PromptToGoInRobotModeOnLocationReached>();
    const auto clips = NarrationClipsFor("Prompts");
    // The clips are told apart by position: car, bike, then transform. With fewer than three, none
    // is assigned, so that no prompt gets a wrong one.
    if (clips.size() >= 3) {
        location->getOffCarClip = clips[0];
        location->getOffBikeClip = clips[1];
        location->transformToRobotClip = clips[2];
    }
    // The buttons that make the player the hero on foot finish a location prompt.
    for (const char* path : {"FlyingToRobot", "BikeToRobot", "GetOutOfCar"}) {
        auto* button = FindComponent<ui::Button>(canvases.gameplayCanvas, path);
        // A missing button costs only its own way of finishing the prompt; the loop goes on with
        // the others.
        if (!button) {
            Debug::LogWarning(std::string("[quest] no ") + path + " button for the location prompt");
            continue;
        }
        // The relay lives on the button's own object, and the listener checks its Ref before use
        // in case the component is removed first.
        auto* relay = button->gameObject().AddComponent<FlyingToRobotTransformButton>();
        relay->promptScript = location;
        button->onClick.AddListener([ref = Ref<FlyingToRobotTransformButton>(relay)] {
            if (ref) ref->ButtonClicked();
        });
    }
}

}  // namespace

// Null means there is no career manager or no readable JSON; a readable file without missions
// still returns a manager, with an empty list. The layout is only read, and anchor pointers into
// it are not kept after the call.
CareerModeMissionManager* WireCareerQuests(GameObject& openWorldMode, GameObject& careerMode, const city::CityLayout& layout,
                      Vector3 home, const CareerCanvases& canvases) {
    Transform* managerObject = careerMode.transform().Find("QuestManagerCareer");
    auto* manager = managerObject ? managerObject->gameObject().GetComponent<QuestManagerScriptCareerMode>() : nullptr;
    if (!manager) {
        Debug::LogError("[quest] CareerMode has no QuestManagerCareer; no career quests");
        return nullptr;
    }
    const CareerHud hud = WireHud(*manager, canvases);
    manager->meetAgentAudioClip = FirstClip("Meet Agent");

    // Which manager runs: by the mode when the scene wakes, and while a quest runs.
    Transform* openWorldManager = openWorldMode.transform().Find("QuestManager");
    GameObject& switches = Place("QuestManagerSwitch");
    auto* bySelectedMode = switches.GetComponent<EnableQuestManagerBasedOnSelectedMode>();
    // The open world's panels must already be on their canvases under these names, or the entries
    // are null.
    bySelectedMode->questManagerOpenWorld = {Find(canvases.questCanvas, "QuestCallAndDialogue"),
                                             Find(canvases.questManagerCanvas, "QuestStatus")};
    bySelectedMode->questManagerCareerMode = {hud.callAndDialogue, hud.status};
    auto* byMode = switches.GetComponent<EnableQuestManagerBasedOnMode>();
    byMode->owQuestManager = openWorldManager ? openWorldManager->gameObject().GetComponent<QuestManagerScript>() : nullptr;
    byMode->cmQuestManager = manager;
    // The prefab comes inactive so that its two components wake only now, with their lists and
    // managers filled in. Switching it on earlier would let them wake with empty fields.
    switches.SetActive(true);

    WirePrompts(canvases);

    std::optional<std::string> text = Resources::LoadText("quests/career.json");
    // With exceptions turned off, a parse error gives a discarded value and a missing file a null
    // one. Neither is an object, so the one check below catches both.
    const json doc = text ? json::parse(*text, nullptr, false) : json();
    if (!doc.is_object()) {
        Debug::LogError("[quest] quests/career.json is missing or does not parse; no career quests");
        return nullptr;
    }
    Transform& root = managerObject->transform();

    // The weapon-equip call of a first play: the open world's quest at the same marker.
    if (doc.contains("weaponEquip") && doc["weaponEquip"].is_object()) {
        const json& entry = doc["weaponEquip"];
        const std::string giver = Text(entry, "giver", "Commander");
        manager->weaponEquipQuestGiver =
            MakeGiver("WeaponEquip", root, giver, Text(entry, "quest"), Lines(entry, "lines")).GetComponent<QuestGiver>();
        // The giver's name doubles as the voice, so a new name in the JSON also needs clips under
        // that name.
        manager->weaponEquipQuestNarrator = &MakeNarrator("WeaponEquip", root, giver);
        const Vector3 weaponPoint = home + Vector3(0, 0, kWeaponEquipDistance);
        // A second trigger of the same name would make the lookup ambiguous, so the open world's
        // is reused if it exists.
        if (!LocationTrigger::Find(kWeaponEquipPoint)) PlaceTrigger(kWeaponEquipPoint, weaponPoint);
        // This spawner is left out of spawnerList, which keeps that list in step with the mission
        // givers and narrators.
        MakeSpawner("WeaponEquipSpawner", root, CareerTemplate(ReadTemplate(entry, "WeaponEquipQuest"), {weaponPoint, std::nullopt, std::nullopt}));
    }

    GameObject* missionsObject = GameObject::Create("CareerMissions");
    auto* missions = missionsObject->AddComponent<CareerModeMissionManager>();
    WireMissionManager(*missions, canvases);
    const json list = doc.value("missions", json::array());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        const std::string index = std::to_string(i);
        // Checked before anything is created, so a skipped mission leaves no half-made objects and
        // no gap in the lists. Object names keep the JSON index: if entry 1 is skipped, entry 2
        // takes the next slot but is still "MissionGiver 2".
        const city::QuestAnchor* anchor = FindAnchor(layout, Text(entry, "anchor"));
        if (!anchor) {
            Debug::LogError("[quest] quests/career.json: mission " + index + " names no anchor \"" +
                            Text(entry, "anchor") + "\"; skipped");
            continue;
        }
        GameObject& giverSpot = Place("CareerMissionGiver", &missionsObject->transform(), "MissionGiver " + index);
        // Has to come before the poses are moved and before TargetOf, since both work from the
        // giver's world transform.
        giverSpot.transform().SetPositionAndRotation(anchor->giver.position, Quaternion::Euler(0, anchor->giver.yaw, 0));
        auto* mission = giverSpot.GetComponent<CareerModeMission>();
        // The hero and the conversation take a pose's own angles as their rotation: the poses hang under the
        // unrotated missions root.
        for (Transform* pose : {mission->playerStartingPosition.get(), mission->dummyPlayerDialoguePosition.get(),
                                mission->dialogueCameraPosition.get()})
            if (pose) pose->SetParent(&missionsObject->transform(), true);
        // Without a name in the JSON the mission keeps the one it was built with.
        mission->missionName = Text(entry, "missionName", mission->missionName);
        mission->missionStartingDialogues = Lines(entry, "conversation");
        mission->narratorDialogues = NarrationClipsFor(Text(entry, "voice"));
        const std::optional<Vector3> target = TargetOf(entry, layout, giverSpot.transform());
        if (!target) Debug::LogError("[quest] quests/career.json: mission " + index + " has no target");
        // A mission without a target is kept and leads to its anchor's own location. The marker,
        // the trigger and the quest template below share this value, so they coincide.
        const Vector3 location = target.value_or(anchor->location.position);
        // Replaces the prefab's local offset of -12; the marker is a child and moves along.
        if (mission->targetLocationTransform) mission->targetLocationTransform->SetPosition(location);
        PlaceTrigger("CareerTarget" + index, location);
        // Also switches off the start trigger beneath it. The poses were moved out before and stay
        // active.
        giverSpot.SetActive(false);
        missions->missions.emplace_back(mission);

        const std::string giverName = Text(entry, "giver", "Agent");
        manager->questUI.questGiversList.push_back(
            MakeGiver(index, root, giverName, Text(entry, "quest"), {}).GetComponent<QuestGiver>());
        // Replaces the first word of the name with "Agent": "Captain Fox" gives "Agent Fox".
        // Without a space find() returns npos, and npos + 1 wraps to 0, so "Fox" is kept whole and
        // also gives "Agent Fox".
        manager->questNarratorsList.push_back(&MakeNarrator(index, root, "Agent " + giverName.substr(giverName.find(' ') + 1)));
        // The third value sends the hero back to the giver's spot when the quest completes.
        QuestPlaces places{location, std::nullopt, anchor->giver.position};
        // If no kerb spot is found near the giver, the quest is built without a car, just as if
        // none had been asked for.
        if (entry.value("questCar", false))
            if (std::optional<city::Pose> spot = city::KerbSpotNear(layout, anchor->giver.position)) places.questCar = spot;
        manager->spawnerList.push_back(
            &MakeSpawner("CareerSpawner" + index, root, CareerTemplate(ReadTemplate(entry, "CareerQuest" + index), places)));
    }
    return missions;
}

}  // namespace content::quests
