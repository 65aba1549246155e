// The tutorial's step controller with the hero hooks and the fire-shield car's driver on one object; the
// steps, references and bindings come from WireTutorial.
#include "content/ContentRegistry.h"
#include "content/tutorials/TutorialPrefabs.h"
#include "engine/core/GameObject.h"
#include "tutorials/CarMoveTowardsPlayer.h"
#include "tutorials/TutorialCallBacks.h"
#include "tutorials/TutorialController.h"

namespace content::tutorials {
namespace {

void BuildController(engine::GameObject& root) {
    root.AddComponent<TutorialController>();
    root.AddComponent<QRV::TutorialCallBacks>();
    root.AddComponent<QRV::CarMoveTowardsPlayer>();
}

const bool registered = ContentRegistry::AddPrefab({std::string(kControllerPrefab), BuildController});

}  // namespace
}  // namespace content::tutorials
