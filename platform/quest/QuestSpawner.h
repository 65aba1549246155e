#pragma once
// A spawner of the quest package: it holds the quest's templates, each also built once as an inactive child so
// the game can read the first template's components before the quest runs. `Spawn` builds every template afresh
// at the scene root; a spawned object keeps its template's name exactly (no suffix): the name is part of the
// cut-scene played keys the game saves. `DespawnAll` destroys what this spawner spawned.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace platform::quest {

class QuestSpawner : public engine::MonoBehaviour {
public:
    // The name quest definitions use; the object's name when left empty.
    std::string spawnerName;
    std::vector<engine::Prefab> templates;

    void Awake() override;
    void OnDestroy() override;
    const std::string& Name() const;

    // The inactive template objects, in order (built when the spawner wakes).
    const std::vector<engine::Ref<engine::GameObject>>& TemplateObjects() const { return templateObjects_; }
    engine::GameObject* FirstTemplate() const;

    void Spawn();
    void DespawnAll();
    const std::vector<engine::Ref<engine::GameObject>>& Spawned() const { return spawned_; }

    static QuestSpawner* Find(const std::string& name);

private:
    std::vector<engine::Ref<engine::GameObject>> templateObjects_;
    std::vector<engine::Ref<engine::GameObject>> spawned_;
};

}  // namespace platform::quest
