/*
 * Assembles the common start of a street scene from registered prefabs and returns handles to its
 * main objects. The order matters: the streets come before the hero, whose position is read from
 * their layout, and the camera and gameplay canvas exist before the hero, popups and weapon
 * buttons are wired to them.
 */
#include "content/city/DemoStreet.h"

#include "content/ContentRegistry.h"
#include "content/city/CityMap.h"
#include "content/core/PersistentManagers.h"
#include "content/hero/HeroControlsPrefab.h"
#include "content/hero/HeroPrefab.h"
#include "content/hero/PlayerManagerPrefab.h"
#include "content/hero/WeaponsPrefab.h"
#include "core/TextPopupController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace content::city {

using namespace engine;

DemoStreet PlaceDemoStreet(const std::string& streetsPrefab) {
    core::EnsurePersistentManagers();
    GameObject& camera = Place(std::string(hero::kHeroCameraPrefab));
    camera.SetName("Main Camera");
    Place("Directional Light");
    Place("EventSystem");

    GameObject& streets = Place(streetsPrefab);
    // The prefab must carry a CityMap, as the result is used unchecked. The returned layout is a
    // reference into that component, so it must not outlive the streets object.
    const CityLayout& layout = streets.GetComponent<CityMap>()->layout;
    const Vector3 home = layout.landmarks.home.position;

    GameObject& player = Place(std::string(hero::kHeroPrefab));
    player.transform().SetPosition(home);
    hero::WireHeroCamera(player, camera);
    Place("LocalGameManager");
    Place("FloatingTexts").GetComponent<TextPopupController>()->mainCam = camera.GetComponent<Camera>();
    GameObject& gameplay = Place("GameplayCanvas");
    hero::WireWeaponButtons(player, Place(std::string(hero::kWeaponButtonsPrefab), &gameplay.transform()));

    Place(std::string(hero::kTweenerPrefab));
    GameObject& playerManager = Place(std::string(hero::kPlayerManagerPrefab));
    return {camera, streets, layout, home, player, gameplay, playerManager};
}

}  // namespace content::city
