/*
 * Finds an active object by a slash-separated name path and can tap it with a synthetic pointer.
 * FindUiByPath matches the first name against root objects, then Descend matches one name per
 * level below. TapPath sends the tap through UiService, so it hits whatever is on top at that
 * point.
 */
#include "engine/ui/UiPath.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"

namespace engine::ui {

namespace {

// Tries the next sibling when a matching child does not lead to the whole path: for "Panel/Ok"
// with two children named Panel, the second is used if the first has no active Ok. An empty rest
// means the path is used up at this object.
GameObject* Descend(Transform& t, std::string_view rest) {
    if (rest.empty()) return &t.gameObject();
    const auto slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    const std::string_view tail = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    for (Transform* child : t.children()) {
        GameObject& go = child->gameObject();
        if (go.name() != part || !go.activeInHierarchy() || go.destroyRequested()) continue;
        if (GameObject* found = Descend(*child, tail)) return found;
    }
    return nullptr;
}

}  // namespace

GameObject* FindUiByPath(std::string_view path) {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty() || !Engine::Exists()) return nullptr;
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view tail = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (SceneData* scene : LoadedScenes())
        for (const auto& go : scene->objects) {
            if (!go || go->destroyRequested() || !go->activeInHierarchy() || go->transform().parent()) continue;
            if (go->name() != rootName) continue;
            if (GameObject* found = Descend(go->transform(), tail)) return found;
        }
    return nullptr;
}

bool TapPath(std::string_view path) {
    GameObject* go = FindUiByPath(path);
    auto* rt = go ? dynamic_cast<RectTransform*>(&go->transform()) : nullptr;
    if (!rt) {
        Debug::LogWarning("[ui] tap: no active UI object at '" + std::string(path) + "'");
        return false;
    }
    UiService& ui = Engine::Current().Service<UiService>();
    // Canvases and layouts are brought up to date first, so the corners show where the object is
    // now.
    ui.Refresh();
    const auto c = rt->GetWorldCorners();
    // Corners 0 and 2 are opposite, so their midpoint is the centre even of a rotated rect.
    const Vector2 centre((c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f);
    // Drops state left by an earlier tap. The release after the up sends the hover exits and
    // erases the entry, so two quick taps do not count as a double click.
    ui.ReleasePointer(kScriptPointerId);
    ui.PointerDown(kScriptPointerId, centre);
    ui.PointerUp(kScriptPointerId, centre);
    ui.ReleasePointer(kScriptPointerId);
    return true;
}

}  // namespace engine::ui
