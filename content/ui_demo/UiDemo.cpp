// A small UI scene: a panel with a button, a toggle and a slider, and a joystick that drives a marker.
// Tapping the button punches the panel; the toggle hides the marker; the slider scales it.
#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace content {
namespace {

using namespace engine;
using namespace engine::ui;

// Moves its object along the joystick's axes.
class MarkerMover : public MonoBehaviour {
public:
    // Local units per second at full deflection: an axis value of 1 over a 0.02 s frame moves the
    // object 200 * 0.02 = 4 units.
    float speed = 200.0f;
    void Update() override {
        const Vector3 step(Input::GetAxis("Horizontal"), Input::GetAxis("Vertical"), 0.0f);
        // The step is added in the parent's space, so under a canvas the distance is in canvas
        // units.
        transform().SetLocalPosition(transform().localPosition() + step * (speed * Time::deltaTime()));
    }
};

// Adds centred text that fills `parent`. The rect is made with zero size because StretchToParent
// then ties it to the parent's size.
Text* Label(Transform& parent, const char* text) {
    RectTransform* rt = &kit::MakeRect("Label", parent, {0, 0}, {0, 0});
    rt->StretchToParent();
    auto* label = rt->gameObject().AddComponent<Text>();
    label->text = text;
    label->fontSize = 24;
    label->alignment = TextAnchor::MiddleCenter;
    // Keeps the text out of pointer hit tests, so a tap lands on the graphic of the control
    // underneath.
    label->raycastTarget = false;
    return label;
}

void BuildUiDemo() {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Transform& canvas = CreateScreenCanvas("Canvas").transform();

    RectTransform* panel = &kit::MakeRect("Panel", canvas, {300, 0}, {400, 420});
    panel->gameObject().AddComponent<Image>()->color = Color(0.1f, 0.1f, 0.15f, 0.85f);

    RectTransform* okRect = &kit::MakeRect("OkButton", *panel, {0, 140}, {240, 70});
    okRect->gameObject().AddComponent<Image>()->color = Color(0.2f, 0.6f, 0.9f, 1.0f);
    auto* ok = okRect->gameObject().AddComponent<Button>();
    Label(*okRect, "OK");

    RectTransform* toggleRect = &kit::MakeRect("ShowMarker", *panel, {0, 40}, {60, 60});
    toggleRect->gameObject().AddComponent<Image>();
    auto* toggle = toggleRect->gameObject().AddComponent<Toggle>();
    RectTransform* check = &kit::MakeRect("Checkmark", *toggleRect, {0, 0}, {40, 40});
    auto* checkImage = check->gameObject().AddComponent<Image>();
    checkImage->color = Color::green;
    checkImage->raycastTarget = false;
    // Set before the toggle is switched on below, so the toggle already has its checkmark by then.
    toggle->graphic = checkImage;
    // Starts on to match the marker, which is created visible.
    toggle->SetIsOnWithoutNotify(true);

    RectTransform* sliderRect = &kit::MakeRect("Size", *panel, {0, -80}, {300, 30});
    sliderRect->gameObject().AddComponent<Image>()->color = Color::gray;
    auto* slider = sliderRect->gameObject().AddComponent<Slider>();
    RectTransform* fill = &kit::MakeRect("Fill", *sliderRect, {0, 0}, {0, 0});
    fill->gameObject().AddComponent<Image>()->raycastTarget = false;
    // With the pivot on the left edge, a change of width extends the fill to the right only.
    fill->SetPivot({0, 0.5f});
    slider->fillRect = fill;
    // The limits come before the value, so that 1.0 is set against the final range. It is the
    // marker's unscaled size and lies a third of the way along: (1.0 - 0.5) / (2.0 - 0.5).
    slider->SetMinValue(0.5f);
    slider->SetMaxValue(2.0f);
    slider->SetValueWithoutNotify(1.0f);

    RectTransform* stickBase = &kit::MakeRect("StickBase", canvas, {-450, -200}, {200, 200});
    stickBase->gameObject().AddComponent<Image>()->color = Color(1, 1, 1, 0.3f);
    RectTransform* stick = &kit::MakeRect("Stick", *stickBase, {0, 0}, {90, 90});
    stick->gameObject().AddComponent<Image>();
    stick->gameObject().AddComponent<Joystick>()->movementRange = 80.0f;

    RectTransform* marker = &kit::MakeRect("Marker", canvas, {-150, 100}, {50, 50});
    marker->gameObject().AddComponent<Image>()->color = Color::yellow;
    marker->gameObject().AddComponent<MarkerMover>();

    ok->onClick.AddListener([panel] {
        // Ends a punch that is still running, so a second tap within 0.4 s does not start from a
        // half-swung scale.
        Tweens::Kill(*panel, true);
        Tweens::PunchScale(*panel, Vector3(0.1f, 0.1f, 0.0f), 0.4f, 6);
    });
    GameObject* markerGo = &marker->gameObject();
    // The marker hangs under the canvas, not the panel, so the listeners hold a Ref and test it on
    // each call.
    Ref<GameObject> markerRef(markerGo);
    toggle->onValueChanged.AddListener([markerRef](bool on) {
        // An inactive marker gets no Update either, so it does not drift while hidden and comes
        // back where it was.
        if (markerRef) markerRef->SetActive(on);
    });
    slider->onValueChanged.AddListener([markerRef](float v) {
        // The slider's value is the target scale itself: the 50-unit marker shows at 25 units for
        // 0.5 and at 100 for 2.0.
        if (markerRef) Tweens::Scale(markerRef->transform(), v, 0.2f).SetUpdate(true);
    });
}

// The constant exists for its initialiser, which hands the builder to the registry during static
// initialisation.
const bool registered = ContentRegistry::AddScene(order::kDemos + 20, "UiDemo", BuildUiDemo);

}  // namespace
}  // namespace content
