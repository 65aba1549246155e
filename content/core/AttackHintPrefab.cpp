#include "content/core/AttackHintPrefab.h"

#include "content/ContentRegistry.h"
#include "core/AttackHintTrigger.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace content::core {
namespace {

using namespace engine;

// A strip across the walk from the start to the practice range.
const bool registered = ContentRegistry::AddPrefab({std::string(kAttackHintPrefab), [](GameObject& root) {
                                                        auto* box = root.AddComponent<BoxCollider>();
                                                        box->SetIsTrigger(true);
                                                        box->SetSize({12.0f, 4.0f, 3.0f});
                                                        root.AddComponent<AttackHintTrigger>();
                                                    }});

}  // namespace
}  // namespace content::core
