#include "content/core/AttackHintPrefab.h"

#include "content/ContentRegistry.h"
#include "core/AttackHintTrigger.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace content::core {
namespace {

using namespace engine;

constexpr int kIgnoreRaycastLayer = 2;

// A strip across the walk from the start to the practice range, out of the way of the shots fired at it.
const bool registered = ContentRegistry::AddPrefab({std::string(kAttackHintPrefab), [](GameObject& root) {
                                                        root.SetLayer(kIgnoreRaycastLayer);
                                                        auto* box = root.AddComponent<BoxCollider>();
                                                        box->SetIsTrigger(true);
                                                        box->SetSize({12.0f, 4.0f, 3.0f});
                                                        root.AddComponent<AttackHintTrigger>();
                                                    }});

}  // namespace
}  // namespace content::core
