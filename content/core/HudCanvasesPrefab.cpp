// The HUD's other canvases: the quest state, the two quest managers', the map, the secret-mode timer and the
// tutorial. Each is an empty canvas the HUD manager shows and hides; their owners fill them.
#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "engine/ui/CanvasGroup.h"

namespace content::core {
namespace {

using content::kit::CanvasPrefab;

void Hidden(engine::ui::CanvasGroup& canvas) { canvas.SetAlpha(0.0f); }

const bool quest = ContentRegistry::AddPrefab(CanvasPrefab("QuestCanvas", 1, nullptr));
const bool questManager = ContentRegistry::AddPrefab(CanvasPrefab("QuestManagerCanvas", 1, nullptr));
const bool questManagerCareer = ContentRegistry::AddPrefab(CanvasPrefab("QuestManagerCanvasCM", 1, nullptr));
const bool map = ContentRegistry::AddPrefab(CanvasPrefab("MapCanvas", 2, Hidden));
const bool secretMode = ContentRegistry::AddPrefab(CanvasPrefab("SecretModeCanvas", 2, Hidden));
const bool tutorial = ContentRegistry::AddPrefab(CanvasPrefab("TutorialCanvas", 5, nullptr));

}  // namespace
}  // namespace content::core
