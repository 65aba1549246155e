/*
 * Builds the open-world quests under the quest manager from the designer data and the city layout.
 * WireOpenWorldQuests wires the HUD, puts a trigger at each anchor, and then gives each quest a
 * giver, a narrator, a spawner and a data file name, appended together to the manager's four lists
 * so that one index means one quest. The quest objects themselves are not made here: QuestTemplate
 * returns a prefab whose build function creates them when it is run. The triggers have to exist
 * before the quests are read, because a quest with far places holds on to the trigger of its
 * anchor.
 */
#include "content/quests/OpenWorldQuests.h"

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ContentRegistry.h"
#include "content/city/CityLayout.h"
#include "content/quests/FadeOverlay.h"
#include "content/quests/NarrationClips.h"
#include "core/UIManager.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/quest/LocationTrigger.h"
#include "platform/quest/QuestGiver.h"
#include "platform/quest/QuestSpawner.h"
#include "quests/CallCancelScript.h"
#include "quests/DisableObjectIfLocationsNotFar.h"
#include "quests/QuestDialogueStrings.h"
#include "quests/QuestManagerScript.h"
#include "quests/QuestNarrator.h"
#include "quests/QuestPositions.h"
#include "quests/QuestScript.h"
#include "quests/UpdateQuestNearFarLocations.h"
#include "tutorials/EquipWeaponTask.h"

namespace content::quests {
namespace {

using namespace engine;
using nlohmann::json;
using platform::quest::LocationTrigger;
using platform::quest::QuestGiver;
using platform::quest::QuestSpawner;

constexpr const char* kWeaponEquipPoint = "WeaponEquipPoint";
// The weapon-equip marker stands this far ahead of the start, on the way to the practice range.
constexpr float kWeaponEquipDistance = 7.0f;
// Halved for both the marker's local height and its Y scale, 1.5 each for 3, so the marker's base
// and top move together when this changes.
constexpr float kMarkerHeight = 3.0f;
constexpr int kIgnoreRaycastLayer = 2;

// What a quest's build function needs from the JSON. It is copied into that function, so it must
// own its strings and not point into the parsed document.
struct TemplateValues {
    std::string name, questName, description, afterCutsceneDialogue;
    int questNumber = 0, points = 1000;
    // Whether this is set decides if the quest gets any views. It is empty when the template has
    // no "cutscene" object, and the quest then has neither an opening view nor a step 0.
    std::optional<std::string> timeline;
    bool fadeIn = false, fadeOut = false;
    bool farPlaces = false;  // moves far away when the tuning asks for far locations
};

// One quest as read from the JSON. The giver string is both the name shown to the player and the
// key to the narration clips, so renaming a giver here also needs the same change in the narration
// document.
struct QuestEntry {
    std::string giver, quest, anchor;
    std::vector<std::string> lines;
    TemplateValues values;
};

// A missing key and a value of the wrong type are treated alike: both give the fallback. A key
// that holds an empty string counts as present and gives the empty string.
std::string Text(const json& doc, const char* key, const std::string& fallback = {}) {
    return doc.contains(key) && doc[key].is_string() ? doc[key].get<std::string>() : fallback;
}

QuestEntry ReadEntry(const json& doc) {
    QuestEntry entry;
    entry.giver = Text(doc, "giver", "Unknown caller");
    entry.quest = Text(doc, "quest");
    entry.anchor = Text(doc, "anchor");
    // Lines that are not strings are dropped and the rest close up, so a line's index can differ
    // from its place in the JSON.
    if (doc.contains("lines") && doc["lines"].is_array())
        for (const auto& line : doc["lines"])
            if (line.is_string()) entry.lines.push_back(line.get<std::string>());
    const json t = doc.value("template", json::object());
    TemplateValues& v = entry.values;
    // Without a name of its own, the template is named after the quest file: "heist" gives
    // "heistQuest".
    v.name = Text(t, "name", entry.quest + "Quest");
    v.questName = Text(t, "questName", "QUEST");
    v.description = Text(t, "description");
    v.afterCutsceneDialogue = Text(t, "afterCutsceneDialogue", "Reach the location!");
    v.questNumber = t.value("questNumber", 0);
    v.points = t.value("points", 1000);
    v.farPlaces = t.contains("farPlaces") && t["farPlaces"].is_boolean() && t["farPlaces"].get<bool>();
    if (t.contains("cutscene") && t["cutscene"].is_object()) {
        const json& c = t["cutscene"];
        v.timeline = Text(c, "timeline");
        v.fadeIn = c.value("fadeIn", false);
        v.fadeOut = c.value("fadeOut", false);
    }
    return entry;
}

// Used like the marker's height: half of it, 20, is both the beacon's local height and its Y
// scale.
constexpr float kBeaconHeight = 40.0f;
// 35 up and 45 to the south, which puts the camera about 57 units from the target, looking down at
// roughly 38 degrees. The near views and the far view share it, so a relocated opening keeps the
// same framing.
const Vector3 kViewOffset{0, 35, -45};

// Where a quest with far places goes when the tuning asks for far locations: its first place's trigger (which
// its definition waits for) and its target go there, its opening view looks at it from above, and a tall beacon
// shows the way (it is hidden while the locations stay near).
struct FarPlaces {
    // Position and yaw the quest's location takes when it goes far.
    city::Pose target;
    // The trigger of the quest's own anchor, made once in WireOpenWorldQuests and not per quest
    // instance. Quests on the same anchor therefore share it, and moving it moves it for all of
    // them.
    Ref<Transform> trigger;
};

// A view from above `target`, looking down at it from the south.
GameObject& CutsceneView(const char* name, Transform& parent, const Vector3& target, const std::string& timeline) {
    GameObject* view = GameObject::Create(name, &parent);
    view->transform().SetPosition(target + kViewOffset);
    view->transform().LookAt(target);
    auto* camera = view->AddComponent<Camera>();
    camera->depth = 10.0f;
    auto* director = view->AddComponent<PlayableDirector>();
    // A missing timeline only logs a warning. The view and its director still exist, so callers
    // can use the returned object and its PlayableDirector without a check.
    if (!director->LoadAsset("timelines/" + timeline)) Debug::LogWarning("[quest] no timeline " + timeline + " for " + name);
    // Left off so that its camera does not take part in rendering from the moment the quest is
    // built; the quest turns the view on when its turn comes.
    view->SetActive(false);
    return *view;
}

// The template of one quest: the quest instance with its location, its marker (shown once the dialogue after
// the opening closes) and, with a timeline, an opening view and a faded view of the next location.
void AddFarPlaces(GameObject& root, Transform& location, GameObject* openingView, const FarPlaces& far) {
    // Nothing is moved here. The location, trigger and opening view keep their near places, and
    // the far ones are recorded as empty objects for UpdateQuestNearFarLocations to work from.
    Transform& t = root.transform();
    // A child of the location, so it goes along when the location is moved and needs no far
    // position of its own.
    GameObject* beacon = GameObject::Create("FarBeacon", &location);
    beacon->transform().SetLocalPosition({0, kBeaconHeight * 0.5f, 0});
    beacon->transform().SetLocalScale({0.6f, kBeaconHeight * 0.5f, 0.6f});
    AddPrimitiveMesh(*beacon, PrimitiveType::Cylinder);
    if (auto* renderer = beacon->GetComponent<MeshRenderer>()) renderer->material().SetColor(Color(1.0f, 0.8f, 0.1f, 0.5f));
    beacon->AddComponent<DisableObjectIfLocationsNotFar>();

    GameObject* places = GameObject::Create("FarPlaces", &t);
    auto* positions = places->AddComponent<QuestPositions>();
    const auto place = [&](const char* name, const Vector3& at) {
        GameObject* go = GameObject::Create(name, &places->transform());
        // Set in world space, since the city's poses are world positions; the places are children
        // of the quest only so that they go away with it.
        go->transform().SetPosition(at);
        return &go->transform();
    };
    positions->targetLocationPos = place("Target", far.target.position);
    positions->targetLocationPos->SetRotation(Quaternion::Euler(0, far.target.yaw, 0));
    // Raised by the same 1.5 that PlaceTrigger uses, so the trigger's box, 3 high, still stands on
    // the ground after the move.
    positions->task1Transform = place("Trigger", far.target.position + Vector3(0, 1.5f, 0));
    // Repeats the placing done in CutsceneView. If one of them changes, the other has to follow,
    // or the far opening will be framed differently.
    positions->cutsceneTransform = place("View", far.target.position + kViewOffset);
    positions->cutsceneTransform->LookAt(far.target.position);

    auto* nearFar = root.AddComponent<UpdateQuestNearFarLocations>();
    nearFar->targetLocation = &location;
    nearFar->task1 = far.trigger;
    // A quest without a timeline has no opening view, and the field then keeps its default.
    if (openingView) nearFar->cutsceneToRelocate = &openingView->transform();
    nearFar->questPositionsFar = positions;
}

Prefab QuestTemplate(const TemplateValues& values, city::Pose location, std::optional<city::Pose> nextLocation,
                     std::optional<FarPlaces> far = std::nullopt) {
    // Everything is captured by value because the function is kept in the prefab and run later,
    // when the loop variables and the parsed JSON it was made from are gone. Each run builds a
    // separate quest instance from the same copies.
    return {values.name, [values, location, nextLocation, far](GameObject& root) {
                Transform& t = root.transform();
                GameObject* at = GameObject::Create("Location", &t);
                at->transform().SetPosition(location.position);
                at->transform().SetRotation(Quaternion::Euler(0, location.yaw, 0));
                GameObject* marker = GameObject::Create("Marker", &at->transform());
                marker->transform().SetLocalPosition({0, kMarkerHeight * 0.5f, 0});
                marker->transform().SetLocalScale({1.5f, kMarkerHeight * 0.5f, 1.5f});
                AddPrimitiveMesh(*marker, PrimitiveType::Cylinder);
                if (auto* renderer = marker->GetComponent<MeshRenderer>())
                    renderer->material().SetColor(Color(1.0f, 0.8f, 0.1f, 0.6f));
                marker->SetActive(false);

                auto* quest = root.AddComponent<QuestScript>();
                quest->questNumber = values.questNumber;
                // The quest number doubles as the quest's ID, and the browser's quest book fills
                // in the same pair, so both describe a quest by the same ID.
                quest->questInfo.questID = values.questNumber;
                quest->questName = values.questName;
                quest->questDescription = values.description;
                quest->questPoints = values.points;
                quest->dialogueStringAfterCutscene = values.afterCutsceneDialogue;
                quest->enableLocationAfterCutscene = true;
                // The location is both the place of the quest and the end of the navigation route.
                // The marker hangs below it, so moving this one transform takes place, route and
                // marker along.
                quest->questLocation = &at->transform();
                quest->navmeshEndingTarget = &at->transform();
                quest->questTargetLocation = marker;
                GameObject* openingView = values.timeline
                                              ? &CutsceneView("OpeningView", t, location.position, *values.timeline)
                                              : nullptr;
                // Must come before the return below, or a quest with far places but no cut-scene
                // would lose them.
                if (far) AddFarPlaces(root, at->transform(), openingView, *far);
                // Without a timeline the quest ends up with no cut-scenes and an empty list of
                // state events.
                if (!values.timeline) return;
                QuestCutsceneObject opening;
                opening.cutscene = openingView;
                opening.timeLine = opening.cutscene->GetComponent<PlayableDirector>();
                opening.enableDialogueWhenDisabled = true;
                quest->questCutscenesList.push_back(opening);
                // The weapon-equip quest leaves here: it has an opening at most, and its own event
                // 0 is added by its wrapper.
                if (!nextLocation) return;
                QuestCutsceneObject faded;
                // The same timeline plays at the next anchor's location. It has to be pushed after
                // the opening, since the step below asks for the cut-scene at index 1.
                faded.cutscene = &CutsceneView("NextView", t, nextLocation->position, *values.timeline);
                faded.timeLine = faded.cutscene->GetComponent<PlayableDirector>();
                using Transition = QuestCutsceneObject::CutsceneTransition;
                // The fades are chosen separately: fadeIn true with fadeOut false fades at the
                // start and cuts at the end.
                faded.startingTransition = values.fadeIn ? Transition::FADEINOUT : Transition::NONE;
                faded.endingTransition = values.fadeOut ? Transition::FADEINOUT : Transition::NONE;
                quest->questCutscenesList.push_back(faded);
                // Step 0 of the quest ("Enable"/"EventIndex" 0) plays the faded view.
                ActiveStateEvents step;
                // Holds a Ref, tested on each call, so an event that fires after the quest is gone
                // does nothing.
                step.eventOnActive.AddListener([ref = Ref<QuestScript>(quest)] {
                    if (ref) ref->EnableCutsceneAtIndex(1);
                });
                quest->questStateEvents.push_back(std::move(step));
            }};
}

// Makes an invisible box that reports arrivals at a place. It has no parent, so it belongs to the
// scene and not to a quest, and it bears the name of the place.
GameObject& PlaceTrigger(const std::string& name, const Vector3& position) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(kIgnoreRaycastLayer);  // shots and the camera pass through the trigger
    // Half the box's height of 3, so the box reaches from the ground at `position` to 3 above it.
    go->transform().SetPosition(position + Vector3(0, 1.5f, 0));
    auto* box = go->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({6, 3, 6});
    go->AddComponent<LocationTrigger>();
    return *go;
}

// The giver's display name is written to both components, because the call and the dialogue each
// read their own copy.
GameObject& MakeGiver(const std::string& name, Transform& parent, const QuestEntry& entry) {
    GameObject* go = GameObject::Create("Giver " + name, &parent);
    auto* giver = go->AddComponent<QuestGiver>();
    giver->displayName = entry.giver;
    giver->questFile = entry.quest;
    auto* lines = go->AddComponent<QuestDialogueStrings>();
    lines->questGiverName = entry.giver;
    lines->questStartingDialogues = entry.lines;
    return *go;
}

// The spawner gets exactly one template, so whichever entry it picks is the quest of its index.
QuestSpawner& MakeSpawner(const std::string& name, Transform& parent, Prefab questTemplate) {
    auto* spawner = GameObject::Create(name, &parent)->AddComponent<QuestSpawner>();
    spawner->templates.push_back(std::move(questTemplate));
    return *spawner;
}

QuestNarrator& MakeNarrator(const std::string& name, Transform& parent, const std::string& giver) {
    GameObject* go = GameObject::Create("Narrator " + name, &parent);
    // Switched off before the narrator is added, so the clips are in place by the time it can
    // first be active.
    go->SetActive(false);
    auto* narrator = go->AddComponent<QuestNarrator>();
    // Looked up by the giver's display name. A giver unknown to the narration document gets an
    // empty list, which is not an error here.
    narrator->narrationAudioClips = NarrationClipsFor(giver);
    return *narrator;
}

// The far place of a quest: the giver spot of the anchor farthest from its own place (the mission givers leave
// those spots in free play).
city::Pose FarthestGiverSpot(const city::CityLayout& layout, const Vector3& from) {
    // Only returned when the layout has no anchors: the quest then stays where it is.
    city::Pose best{from, 0.0f};
    // Below any real distance, so the first anchor is taken even at distance 0. The strict
    // comparison keeps the earlier of two equals: distances of 40, 90 and 90 pick the second
    // anchor.
    float farthest = -1.0f;
    for (const auto& anchor : layout.anchors) {
        const float d = (anchor.giver.position - from).magnitude();
        if (d > farthest) {
            farthest = d;
            best = anchor.giver;
        }
    }
    return best;
}

// Returns a pointer into the layout's own list, or null when no name matches. The caller relies on
// that address to find the anchor's index, so this must not return a copy.
const city::QuestAnchor* FindAnchor(const city::CityLayout& layout, const std::string& name) {
    for (const auto& anchor : layout.anchors)
        if (anchor.name == name) return &anchor;
    return nullptr;
}

void WireHud(QuestManagerScript& manager, const QuestHudCanvases& canvases) {
    QuestRelatedUI& ui = manager.questUI;
    // Null runs through all three helpers: a missing canvas, path or component leaves just the
    // fields that depend on it null, and the rest of the HUD is still wired.
    auto find = [](GameObject* root, const char* path) -> GameObject* {
        if (!root) return nullptr;
        Transform* t = root->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    };
    auto text = [&](GameObject* root, const char* path) -> ui::Text* {
        GameObject* go = find(root, path);
        return go ? go->GetComponent<ui::Text>() : nullptr;
    };
    auto button = [&](GameObject* root, const char* path) -> ui::Button* {
        GameObject* go = find(root, path);
        return go ? go->GetComponent<ui::Button>() : nullptr;
    };
    GameObject* call = canvases.questCanvas ? &Place("QuestCallAndDialogue", &canvases.questCanvas->transform())
                                            : nullptr;
    GameObject* status = canvases.questManagerCanvas
                             ? &Place("QuestStatus", &canvases.questManagerCanvas->transform())
                             : nullptr;
    GameObject* skip = canvases.hudCanvas ? &Place("QuestSkipCutscene", &canvases.hudCanvas->transform()) : nullptr;
    ui.callUIParent = find(call, "CallPanel");
    ui.callerNameText = text(call, "CallPanel/Caller");
    ui.pickCallButton = button(call, "CallPanel/Answer");
    ui.dialogueParent = find(call, "Dialogue");
    ui.questGiverNameText = text(call, "Dialogue/Speaker");
    ui.dialogueText = text(call, "Dialogue/Line");
    ui.dialogueContinueButton = button(call, "Dialogue/Continue");
    ui.headingText = text(status, "Heading");
    ui.nextQuestParent = find(status, "NextQuest");
    ui.nextQuestText = text(status, "NextQuest/Countdown");
    ui.skipCutsceneButton = button(skip, "Skip");
    // Declining the call: the panel naming the quest, with its button to start it by hand.
    if (auto* decline = manager.gameObject().GetComponent<CallCancelScript>()) {
        decline->callCancelButton = button(call, "CallPanel/Decline");
        decline->cancelledMissionDetails = find(call, "CancelledMission");
        decline->missionNameText = text(call, "CancelledMission/Name");
        decline->missionAvailableText = text(call, "CancelledMission/Available");
        // Replaces the whole list, and only when the button exists, so the list never receives a
        // null entry from here.
        if (ui::Button* start = button(call, "CancelledMission/Start")) decline->startQuestManuallyButton = {start};
    }
    if (UIManager* hud = UIManager::instance.get()) {
        ui.inOutVehicleBtn = hud->getInOutCarBtn ? hud->getInOutCarBtn->GetComponent<ui::Button>() : nullptr;
        // The check keeps a second wiring from adding another overlay to the same image.
        if (GameObject* fade = hud->fadeImage.get())
            if (!fade->GetComponent<FadeOverlay>()) fade->AddComponent<FadeOverlay>();
    }
}

}  // namespace

void WireOpenWorldQuests(GameObject& openWorldMode, const city::CityLayout& layout, Vector3 home,
                         const QuestHudCanvases& canvases) {
    Transform* managerObject = openWorldMode.transform().Find("QuestManager");
    auto* manager = managerObject ? managerObject->gameObject().GetComponent<QuestManagerScript>() : nullptr;
    if (!manager) {
        Debug::LogError("[quest] OpenWorldMode has no QuestManager; no open-world quests");
        return;
    }
    // The HUD and the giver's spot are set before the quest file is read, so they stay wired even
    // if the file turns out unusable.
    WireHud(*manager, canvases);
    Transform& root = managerObject->transform();
    GameObject* giverSpot = GameObject::Create("QuestGiverLocation", &root);
    giverSpot->transform().SetPosition(home);
    manager->openWorldQuestGiverLocation = &giverSpot->transform();

    std::optional<std::string> text = Resources::LoadText("quests/openworld.json");
    const json doc = text ? json::parse(*text, nullptr, false) : json();
    if (!doc.is_object()) {
        Debug::LogError("[quest] quests/openworld.json is missing or does not parse; no open-world quests");
        return;
    }
    // Runs parallel to layout.anchors: entry a is the trigger of anchor a, which the loop below
    // depends on. Anchors that no quest uses get a trigger too.
    std::vector<Ref<Transform>> triggers;
    for (const auto& anchor : layout.anchors) triggers.emplace_back(&PlaceTrigger(anchor.name, anchor.location.position).transform());

    // The weapon-equip quest: its marker stands just ahead of the start.
    const Vector3 weaponPoint = home + Vector3(0, 0, kWeaponEquipDistance);
    // At 7 ahead with a box 6 deep, the trigger covers 4 to 10 units in front of the start, so a
    // player standing at home is not already inside it.
    PlaceTrigger(kWeaponEquipPoint, weaponPoint);
    if (doc.contains("weaponEquip") && doc["weaponEquip"].is_object()) {
        const QuestEntry entry = ReadEntry(doc["weaponEquip"]);
        manager->weaponEquipQuestGiver = MakeGiver("WeaponEquip", root, entry).GetComponent<QuestGiver>();
        manager->weaponEquipQuestNarrator = &MakeNarrator("WeaponEquip", root, entry.giver);
        // At the marker the quest's event 0 wakes its task, which starts the shop lesson; the quest ends when the
        // lesson reports back.
        Prefab weaponTemplate = QuestTemplate(entry.values, {weaponPoint, 0.0f}, std::nullopt);
        // Wraps the build function in a larger one. The capture copies the old function before the
        // assignment replaces it; calling weaponTemplate.build from inside instead would not reach
        // the original.
        weaponTemplate.build = [build = weaponTemplate.build](GameObject& questRoot) {
            build(questRoot);
            GameObject* task = GameObject::Create("EquipWeaponTask", &questRoot.transform());
            // Off until event 0 wakes it, so the lesson cannot begin as soon as the quest is
            // built.
            task->SetActive(false);
            task->AddComponent<EquipWeaponTask>();
            ActiveStateEvents step;
            step.eventOnActive.AddListener([ref = Ref<GameObject>(task)] {
                if (ref) ref->SetActive(true);
            });
            // This becomes event 0 only because the wrapped template was given no next location
            // and so added no step. Passing one would push this to index 1.
            if (auto* quest = questRoot.GetComponent<QuestScript>()) quest->questStateEvents.push_back(std::move(step));
        };
        manager->weaponequipSpawner = &MakeSpawner("WeaponEquipSpawner", root, std::move(weaponTemplate));
    }
    const json quests = doc.value("quests", json::array());
    for (std::size_t i = 0; i < quests.size(); ++i) {
        const QuestEntry entry = ReadEntry(quests[i]);
        const city::QuestAnchor* anchor = FindAnchor(layout, entry.anchor);
        if (!anchor) {
            Debug::LogError("[quest] quests/openworld.json: quest " + std::to_string(i) + " names no anchor \"" +
                            entry.anchor + "\"; skipped");
            // Skipped before anything is appended, so the manager's four lists stay in step.
            continue;
        }
        std::optional<city::Pose> nextLocation;
        std::optional<FarPlaces> far;
        for (std::size_t a = 0; a < layout.anchors.size(); ++a) {
            // Compares addresses, not names, so with duplicate names the index still belongs to
            // the anchor FindAnchor returned.
            if (&layout.anchors[a] != anchor) continue;
            // Wraps round at the end: with 5 anchors, the one at index 4 is followed by index 0. A
            // lone anchor is its own next location.
            nextLocation = layout.anchors[(a + 1) % layout.anchors.size()].location;
            // The distance is measured from the anchor's quest location, while the result is a
            // giver's spot, possibly that of the same anchor.
            if (entry.values.farPlaces) far = FarPlaces{FarthestGiverSpot(layout, anchor->location.position), triggers[a]};
        }
        // Taken from the list's size and not from i, so names match list positions: if quest 1 is
        // skipped, quest 2 is named "1".
        const std::string index = std::to_string(manager->questUI.questGiversList.size());
        manager->questUI.questGiversList.push_back(MakeGiver(index, root, entry).GetComponent<QuestGiver>());
        manager->questNarratorsList.push_back(&MakeNarrator(index, root, entry.giver));
        manager->spawnerList.push_back(
            &MakeSpawner("QuestSpawner" + index, root, QuestTemplate(entry.values, anchor->location, nextLocation, far)));
        manager->questDataFiles.push_back(entry.quest);
    }
}

}  // namespace content::quests
