// Puts the side quests along the street by the start and wires them to the hero, the HUD and each other.
#include <cmath>
#include <optional>
#include <string>

#include "city/GetInOutVehicleManager.h"
#include "content/ContentRegistry.h"
#include "content/city/CityLayout.h"
#include "content/city/KerbSpots.h"
#include "content/kit/UiKit.h"
#include "content/quests/SideQuests.h"
#include "content/quests/SidewalkBay.h"
#include "core/GamePlayManager.h"
#include "core/NewArrow.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/FigureBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/camerarig/FreeLookCamera.h"
#include "platform/minimap/MapItem.h"
#include "platform/shooterkit/HelicopterController.h"
#include "quests/Checkpoints.h"
#include "quests/DeathArea.h"
#include "quests/IntroQuestCarCheckpoint.h"
#include "quests/IntroQuestCheckpoint.h"
#include "quests/MostWantedQuestTrigger.h"
#include "quests/OW_Water.h"
#include "quests/QuestObject.h"
#include "quests/QuestObjects.h"
#include "quests/QuestsManager.h"

namespace content::quests {
namespace {

using namespace engine;
using city::Pose;

constexpr float kIntroCarBehind = 60.0f;  // a stretch back from the start, over a corner
constexpr float kDestinationAhead = 60.0f;  // over the corner again, back by the start
constexpr float kSpeedMarkerAlong = 52.0f;
constexpr float kRouteMarkerAlong = -12.0f;
constexpr float kRouteSpacing = 45.0f;
constexpr float kIntoTheLane = 3.2f;
constexpr float kCopAhead = 14.0f;
constexpr float kGetOutInset = 1.0f;   // the get-out trigger's middle from the bay's (2.5 m from the kerb)
constexpr float kCallerInset = 1.4f;   // caller at the sidewalk's inner edge (2.9 m from the kerb)
constexpr float kCallerAhead = 5.0f;   // just past the parked car's nose
constexpr float kPlayerBesideCar = 1.4f;  // from the car's middle: on the kerb at its door
constexpr float kHeliHeight = 18.0f;
constexpr float kVoiceSeconds[kCallerLines] = {14.0f, 17.0f, 8.0f};

Vector3 Forward(float yaw) { return Quaternion::Euler(0, yaw, 0) * Vector3(0, 0, 1); }
Vector3 Right(float yaw) { return Quaternion::Euler(0, yaw, 0) * Vector3(1, 0, 0); }

void Put(Transform& t, Vector3 position, float yaw) {
    t.SetPositionAndRotation(position, Quaternion::Euler(0, yaw, 0));
}

Pose Spot(const city::CityLayout& layout, Vector3 near, float along, Pose fallback) {
    std::optional<Pose> spot = city::KerbSpotNear(layout, near, along);
    return spot ? *spot : fallback;
}

GameObject* Child(GameObject& root, const char* path) {
    Transform* t = root.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}
template <class T>
T* ChildComponent(GameObject& root, const char* path) {
    GameObject* go = Child(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}

GameObject* FindDeep(Transform& t, const std::string& name) {
    if (t.gameObject().name() == name) return &t.gameObject();
    for (int i = 0; i < t.childCount(); ++i)
        if (GameObject* found = FindDeep(*t.GetChild(i), name)) return found;
    return nullptr;
}

void Bind(GameObject* button, std::function<void()> fn) {
    if (auto* b = button ? button->GetComponent<ui::Button>() : nullptr) b->onClick.AddListener(std::move(fn));
}

void WireHud(QuestsManager& m, GameObject& hud, const SideQuestWiring& w) {
    m.InstructionsPanel = Child(hud, "Instructions");
    m.InstructionsText = ChildComponent<ui::Text>(hud, "Instructions/Text");
    m.QuestCompletePanel = Child(hud, "QuestComplete");
    m.QuestFailedPanel = Child(hud, "QuestFailed");
    m.TimeBar = Child(hud, "TimeBar");
    m.TimeFill = ChildComponent<ui::Image>(hud, "TimeBar/Bar/Fill");
    m.StatsObject = Child(hud, "Stats");
    m.StatsText = ChildComponent<ui::Text>(hud, "Stats/Text");
    m.DeathPanel = Child(hud, "Death");
    m.DeathText = ChildComponent<ui::Text>(hud, "Death/Text");
    m.LoadingPanel = Child(hud, "Loading");
    m.LoadingBarFG = ChildComponent<ui::Image>(hud, "Loading/Bar/Fill");
    m.EnterHelicopterBtn = Child(hud, "EnterHelicopter");
    m.HelicopterCanvas = Child(hud, "HelicopterHud");
    m.incomingCall = Child(hud, "IncomingCall");
    m.mobileBtn = Child(hud, "Phone/MobileBtn");
    m.fadeInFadeOutImage = Child(hud, "Fade");
    for (int i = 0; i < kObjectiveCount; ++i) m.objectivePanels.emplace_back(Child(hud, ("Objective" + std::to_string(i)).c_str()));
    for (int i = 0; i < kCallerLines; ++i) m.callerSubtitles.emplace_back(Child(hud, ("CallerLine" + std::to_string(i)).c_str()));
    m.playerVoiceTexts.emplace_back(Child(hud, "PlayerLine"));
    Ref<QuestsManager> ref = &m;
    auto call = [ref](void (QuestsManager::*fn)()) {
        return [ref, fn] {
            if (QuestsManager* q = ref.get()) (q->*fn)();
        };
    };
    Bind(Child(hud, "Death/Retry"), call(&QuestsManager::BtnRetry));
    Bind(Child(hud, "EnterHelicopter"), call(&QuestsManager::BtnEnterHelicopter));
    Bind(Child(hud, "HelicopterHud/ExitHelicopter"), call(&QuestsManager::BtnExitHelicopter));
    Bind(Child(hud, "IncomingCall/Accept"), call(&QuestsManager::BtnAcceptIntroQuest));
    Bind(Child(hud, "IncomingCall/Reject"), call(&QuestsManager::RejectCall));
    m.Player_ = w.hero;
    m.player = w.hero;
    m.PlayerCamera_ = w.heroCamera;
    m.PlayerCanvas = w.gameplayCanvas;
    m.controlsCanvas = w.gameplayCanvas;
    m.vehicleDriverObject = w.hero;
}

}  // namespace

void PlaceSideQuests(GameObject& openWorldMode, const city::CityLayout& layout, Vector3 home, float homeYaw,
                     const SideQuestWiring& w) {
    GameObject& hud = Place(kSideQuestHudPrefab, w.questCanvas ? &w.questCanvas->transform() : nullptr);
    GameObject& sideQuests = Place(kSideQuestsPrefab, &openWorldMode.transform());
    auto& m = *sideQuests.GetComponent<QuestsManager>();
    WireHud(m, hud, w);
    auto* markers = ChildComponent<QuestObjects>(sideQuests, "QuestObjects");
    markers->newQuest = Child(hud, "NewQuest");

    // The street by the start: start markers out in the lane, the speed zone ahead, the car route behind.
    const Pose homePose{home, homeYaw};
    const Pose speed = Spot(layout, home, kSpeedMarkerAlong, homePose);
    const Vector3 speedLane = speed.position - Right(speed.yaw) * kIntoTheLane;
    Put(*sideQuests.transform().Find("QuestObjects/StartSpeedQ"), speedLane, speed.yaw);
    Put(*sideQuests.transform().Find("QuestSpeedQ"), speedLane, speed.yaw);
    const Pose route = Spot(layout, home, kRouteMarkerAlong, homePose);
    Put(*sideQuests.transform().Find("QuestObjects/StartCheckpointQ"), route.position - Right(route.yaw) * kIntoTheLane,
        route.yaw + 180.0f);
    auto* carRoute = ChildComponent<Checkpoints>(sideQuests, "QuestCheckpointQ");
    for (std::size_t i = 0; i < carRoute->Points.size(); ++i) {
        const Pose p = Spot(layout, route.position - Forward(route.yaw) * (kRouteSpacing * static_cast<float>(i + 1)),
                            0.0f, route);
        Put(*carRoute->Points[i], p.position - Right(p.yaw) * kIntoTheLane, p.yaw);
    }
    if (w.hero) {
        Transform& arrow = *sideQuests.transform().Find("GuideArrow");
        arrow.SetParent(&w.hero->transform(), false);
        arrow.SetLocalPosition({0.0f, 2.8f, 0.0f});
    }

    // The quest helicopter in the park, its route over the park and the streets beside it.
    GameObject& heli = Place(kQuestHelicopterPrefab);
    const Vector3 park = layout.landmarks.park.center(0.0f);
    Put(heli.transform(), park, 0.0f);
    auto* heliRoute = ChildComponent<Checkpoints>(sideQuests, "QuestHelicopterQ");
    for (std::size_t i = 0; i < heliRoute->Points.size(); ++i) {
        const float angle = 90.0f * static_cast<float>(i);
        Put(*heliRoute->Points[i], park + Forward(angle) * 70.0f + Vector3(0, kHeliHeight + 4.0f * static_cast<float>(i), 0), 0.0f);
    }
    m.HelicopterCamera = heli.GetComponentInChildren<platform::camerarig::FreeLookCamera>(true);

    // The most-wanted start behind the start point, with police at the station carrying map markers.
    GameObject* wanted = GameObject::Create("MostWantedTrigger", &openWorldMode.transform());
    Put(wanted->transform(), home - Forward(homeYaw) * 8.0f, homeYaw);
    auto* wantedBox = wanted->AddComponent<BoxCollider>();
    wantedBox->SetIsTrigger(true);
    wantedBox->SetSize({3.0f, 3.0f, 3.0f});
    wantedBox->SetCenter({0, 1.5f, 0});
    wanted->SetLayer(2);
    GameObject* beam = GameObject::Create("Beam", &wanted->transform());
    beam->transform().SetLocalPosition({0, 1.5f, 0});
    beam->transform().SetLocalScale({2.5f, 1.5f, 2.5f});
    AddPrimitiveMesh(*beam, PrimitiveType::Cylinder);
    if (auto* r = beam->GetComponent<MeshRenderer>()) r->material().SetColor(Color(0.9f, 0.15f, 0.15f, 0.5f));
    Ref<QuestsManager> mref = &m;
    wanted->AddComponent<MostWantedQuestTrigger>()->TriggerEvent.AddListener([mref] {
        if (mref) mref->StartMostWantedQuest();
    });
    const Vector3 station = layout.landmarks.policeStation.center(0.0f);
    for (int i = 0; i < 3; ++i) {
        GameObject* cop = GameObject::Create("QuestCop " + std::to_string(i), &openWorldMode.transform());
        Put(cop->transform(), station + Vector3(3.0f * static_cast<float>(i - 1), 0.0f, 0.0f), 180.0f);
        BuildFigure(*cop, FigureModel::Load("models/police_officer"));
        auto* marker = GameObject::Create("MapMarker", &cop->transform())->AddComponent<platform::minimap::MapItem>();
        marker->color = Color(0.2f, 0.4f, 1.0f, 1.0f);
        marker->SetEnabled(false);
        m.otherCops.emplace_back(cop);
    }

    // Water and falls end in the death panel.
    if (w.environment)
        if (GameObject* water = FindDeep(w.environment->transform(), "Water")) {
            auto* surface = water->AddComponent<OW_Water>();
            surface->rend = water->GetComponent<MeshRenderer>();
        }
    GameObject* fall = GameObject::Create("FallArea", &openWorldMode.transform());
    const city::Rect& b = layout.bounds;
    fall->transform().SetPosition({(b.minX + b.maxX) * 0.5f, -30.0f, (b.minZ + b.maxZ) * 0.5f});
    auto* fallBox = fall->AddComponent<BoxCollider>();
    fallBox->SetIsTrigger(true);
    fallBox->SetSize({b.width() + 400.0f, 10.0f, b.depth() + 400.0f});
    fall->AddComponent<DeathArea>();

    // The intro: the starting car parked on the sidewalk a stretch behind the start, the meeting point's bay
    // back by the start (short of the city's own cars at the kerb ahead of it), the caller and the policeman on
    // the sidewalk there. Both bays are off the traffic lanes, so traffic cannot hit the car standing in either.
    GameObject& intro = Place(kIntroQuestPrefab, &openWorldMode.transform());
    const Pose homeKerb = Spot(layout, home, 0.0f, homePose);
    const Vector3 back = homeKerb.position - Forward(homeKerb.yaw) * kIntroCarBehind;
    const Pose carKerb = Spot(layout, back, 0.0f, {back, homeKerb.yaw});
    const Pose carSpot = SidewalkBayNear(layout, carKerb, kBayHalfLength, kBayPullOut).value_or(carKerb);
    const Vector3 f = Forward(carSpot.yaw), r = Right(carSpot.yaw);
    GameObject& car = Place("ParkedTaxi", &openWorldMode.transform(), "IntroQuestCar");
    Put(car.transform(), carSpot.position, carSpot.yaw);
    m.startingCar = &car;
    const Pose meetKerb = Spot(layout, carSpot.position + f * kDestinationAhead, 0.0f,
                               {carSpot.position + f * kDestinationAhead, carSpot.yaw});
    const Pose meet = SidewalkBayNear(layout, meetKerb, kBayPullOut, kBayHalfLength).value_or(meetKerb);
    // From here on `mr` points from the road into the block (a kerb spot's kerb is on its right).
    const Vector3 mf = Forward(meet.yaw), mr = Right(meet.yaw);
    Transform& cps = *intro.transform().Find("Checkpoints");
    Put(*cps.Find("Destination"), meet.position, meet.yaw);
    // The car stops once it is well up on the sidewalk, clear of the kerb lane.
    Put(*cps.Find("Destination/GetOutCarTrigger"), meet.position + mr * kGetOutInset, meet.yaw);
    Put(*cps.Find("Destination/CallerTrigger"), meet.position, meet.yaw);
    const Vector3 callerAt = meet.position + mr * kCallerInset + mf * kCallerAhead;
    const Vector3 copAt = callerAt + mf * kCopAhead;
    Put(*cps.Find("CopArea"), copAt, meet.yaw);
    // The on-foot triggers reach across the street, so the player finds them walking either side of it.
    Put(*cps.Find("CopArea/CopTrigger"), copAt - mr * 4.5f, meet.yaw);
    Put(*cps.Find("BackAtCaller/PaidTrigger"), callerAt - mr * 4.5f, meet.yaw);
    Put(*cps.Find("AtCar"), carSpot.position, carSpot.yaw);
    Put(*cps.Find("AtCar/CarTrigger"), carSpot.position, carSpot.yaw);
    GameObject* caller = Child(intro, "Caller");
    Put(caller->transform(), callerAt, meet.yaw - 90.0f);
    GameObject* cop = Child(intro, "IntroCop");
    Put(cop->transform(), copAt, meet.yaw + 180.0f);
    m.caller = caller;
    m.introQuestCop = cop;
    for (const char* name : {"Destination", "CopArea", "BackAtCaller", "AtCar"})
        m.checkpoints.emplace_back(&cps.Find(name)->gameObject());
    const Vector3 markerAt[5] = {carSpot.position, meet.position, copAt, callerAt, callerAt};
    for (int i = 0; i < 5; ++i) {
        GameObject* marker = Child(intro, ("NavMarker" + std::to_string(i)).c_str());
        marker->transform().SetPosition(markerAt[i] + Vector3(0, 2.0f, 0));
        m.navigationIndicators.emplace_back(marker);
    }
    // The player answers at the kerb by the driver's door.
    Transform& newPos = *intro.transform().Find("PlayerNewPos");
    Put(newPos, carSpot.position - r * kPlayerBesideCar, carSpot.yaw);
    if (w.gamePlayManager)
        if (auto* gameplay = w.gamePlayManager->GetComponent<GamePlayManager>()) {
            gameplay->PlayerNewPos = &newPos;
            // The intro clears the street of traffic when it moves the player to the car.
            if (w.traffic) gameplay->EnvCars = w.traffic;
            if (!gameplay->playerTransform && w.hero) gameplay->playerTransform = &w.hero->transform();
        }
    for (auto* trigger : intro.GetComponentsInChildren<IntroQuestCheckpoint>(true))
        if (w.hero) trigger->playerObjectName = w.hero->name();

    // Arrows over the hero: to the next person or car, and to the meeting point while driving.
    GameObject& playerArrow = Place(kGuideArrowPrefab, w.hero ? &w.hero->transform() : nullptr, "PlayerNavigationArrow");
    playerArrow.transform().SetLocalPosition({0, 2.6f, 0});
    playerArrow.AddComponent<NewArrow>();
    playerArrow.SetActive(false);
    m.playerNavigationArrow = &playerArrow;
    GameObject& carArrow = Place(kGuideArrowPrefab, w.hero ? &w.hero->transform() : nullptr, "CarNavigationArrow");
    carArrow.transform().SetLocalPosition({0, 3.2f, 0});
    carArrow.AddComponent<NewArrow>()->target = &cps.Find("Destination")->transform();
    carArrow.SetActive(false);
    m.carNavigationArrow = &carArrow;

    // The voices: a phone ring, the caller's three lines and the player's answer.
    m.incomingCallRingtone = GameObject::Create("Ringtone", &sideQuests.transform())->AddComponent<AudioSource>();
    m.incomingCallRingtone->clip = AudioClip::Load("phone_ring");
    m.incomingCallRingtone->loop = true;
    m.incomingCallRingtone->playOnAwake = false;
    for (int i = 0; i < kCallerLines; ++i) {
        auto* voice = GameObject::Create("CallerVoice" + std::to_string(i), &sideQuests.transform())->AddComponent<AudioSource>();
        voice->clip = AudioClip::Create("caller_line_" + std::to_string(i), kVoiceSeconds[i]);
        voice->playOnAwake = false;
        m.callerVoiceSources.emplace_back(voice);
    }
    auto* answer = GameObject::Create("PlayerVoice", &sideQuests.transform())->AddComponent<AudioSource>();
    answer->clip = AudioClip::Create("player_line", 3.0f);
    answer->playOnAwake = false;
    m.playerVoiceSources.emplace_back(answer);

    if (w.vehicleHud)
        if (auto* hand = w.vehicleHud->GetComponent<GetInOutVehicleManager>()) {
            m.carGetOutButton = hand->m_inOutVehicleUI.getOutVehicleBtn ? &hand->m_inOutVehicleUI.getOutVehicleBtn->gameObject() : nullptr;
            if (auto* carTrigger = intro.GetComponentInChildren<IntroQuestCarCheckpoint>(true))
                carTrigger->carDoorOpen = hand->m_inOutVehicleUI.getInVehicleBtn ? &hand->m_inOutVehicleUI.getInVehicleBtn->gameObject() : nullptr;
        }
    // The speed readout sits with the car controls, so it shows only while driving.
    if (Transform* controls = w.vehicleHud ? w.vehicleHud->transform().Find("CarControls") : nullptr)
        m.SpeedText = &kit::MakeLabel("SpeedText", *controls, "", {470, 30}, {220, 44}, 30);
}

}  // namespace content::quests
