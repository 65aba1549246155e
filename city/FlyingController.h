#pragma once
// Boarding the aeroplane (one per scene, static `instance`, the first to wake). Walking into a plane's trigger
// on foot remembers the plane and offers the get-in-plane button; `GetInPlane` seats and hides the hero,
// enables the plane's flight model, aims the flight camera at it, makes it the current player and tells the
// quest machine "In:Plane". There is no get-out: the quests put the plane away (`DisableCurrentPlane`).
// Choices: boarding also hides `getInPlaneMask` (left showing, it would sit over the flight controls, since the
// hidden hero never walks out of the trigger); a missing plane, camera or HUD skips the steps that need it.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class FlightSystem;
class PlaneTrigger;
namespace platform::flightcam {
class FlightCamera;
}

class FlyingController : public engine::MonoBehaviour {
public:
    static inline engine::Ref<FlyingController> instance;
    static constexpr const char* kInPlaneMessage = "In:Plane";

    // --- scene values ---
    engine::Ref<engine::GameObject> controllerObjects;
    engine::Ref<engine::GameObject> getInPlaneMask;
    engine::Ref<engine::ui::Button> getInPlaneButton;
    engine::Ref<platform::flightcam::FlightCamera> flightCamera;
    engine::Ref<FlightSystem> currentPlane;

    void Awake() override {
        if (!instance) instance = this;
    }
    void OnEnable() override;
    void OnDisable() override;

    void GetInPlane();
    void DisableCurrentPlane();
    void UpdateProminentObjects(PlaneTrigger* trigger, bool inside);
    void UpdateCamera(bool enabled);

private:
    engine::Subscription trigger_, flight_;
};
