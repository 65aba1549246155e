// Points and rewards float up from where they were earned. The scene gives the controller its camera.
#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "core/TextPopup.h"
#include "core/TextPopupController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace content::core {
namespace {

using namespace engine;

void BuildFloatingTexts(ui::CanvasGroup& canvas) {
    canvas.blocksRaycasts = false;
    auto* popups = canvas.gameObject().AddComponent<TextPopupController>();
    popups->parentObject = &canvas.transform();
    popups->labelTemplate = Prefab{"PointsLabel", [](GameObject& root) {
                                       root.AddComponent<TextPopup>()->textColor = Color(1.0f, 0.85f, 0.1f, 1.0f);
                                       kit::MakeLabel("Text", root.transform(), "", {0, 0}, {300, 60}, 34);
                                   }};
}

const bool registered = ContentRegistry::AddPrefab(kit::CanvasPrefab("FloatingTexts", 20, BuildFloatingTexts));

}  // namespace
}  // namespace content::core
