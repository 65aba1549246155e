#pragma once
// The object calls game code makes: destroy, keep across loads, find by type, instantiate a prefab.
// Game code includes this, not Engine.h; the loop and its services stay with the engine and the program.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"

namespace engine {

class Object;

void Destroy(Object* object, float delay = 0.0f);
inline void Destroy(Object& object, float delay = 0.0f) { Destroy(&object, delay); }
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(Object* object);
std::vector<SceneData*> LoadedScenes();

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (SceneData* scene : LoadedScenes())
        for (const auto& go : scene->objects) {
            if (!go || go->destroyRequested()) continue;
            if (!includeInactive && !go->activeInHierarchy()) continue;
            for (const auto& c : go->components())
                if (T* t = ComponentCast<T>(c.get())) out.push_back(t);
        }
    return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (SceneData* scene : LoadedScenes())
        for (const auto& go : scene->objects) {
            if (!go || go->destroyRequested()) continue;
            if (!includeInactive && !go->activeInHierarchy()) continue;
            for (const auto& c : go->components())
                if (T* t = ComponentCast<T>(c.get())) return t;
        }
    return nullptr;
}

}  // namespace engine
