/*
 * Selects the playable hero model on waking and can swap two of them later. Awake reads the stored
 * index and either sets up the coat model directly or calls Choose, which redirects the cameras
 * and then exchanges the active models and weapons. changePlayer uses `swith` to know which way to
 * toggle, and both paths aim the hero camera through Retarget.
 */
#include "hero/player_switcher.h"

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "hero/TaviroController.h"

namespace {

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

int player_switcher::SelectedIndex() { return engine::PlayerPrefs::GetInt(kSelectedRobotKey, 0); }

void player_switcher::Awake() {
    instance = this;
    // True makes the next changePlayer go from the coat model to the first hero model; each call
    // flips it.
    swith = true;
    switch (SelectedIndex()) {
    case 0:
        // The coat model is the starting arrangement, so only its dialogue and vehicle cameras are
        // assigned; the hero camera and the active flags stay as the scene has them.
        activePlayer = coatPlayer;
        if (dialogcam) {
            dialogcam->playerDialogueCamera = coatDialogcam;
            dialogcam->vehicleCamera = coatCarcam;
        }
        break;
    case 1: Choose(heroModel1.get(), weaponHeroModel1.get(), heroModel1Dialogcam.get(), heroModel1Carcam.get()); break;
    case 2: Choose(heroModel2.get(), weaponHeroModel2.get(), heroModel2Dialogcam.get(), heroModel2Carcam.get()); break;
    case 3: Choose(spy.get(), weaponSpy.get(), spyDialogcam.get(), spyCarcam.get()); break;
    default: engine::Debug::LogWarning("[hero] \"SelectedRobot\" names no hero model; none is chosen"); break;
    }
}

void player_switcher::Retarget(engine::GameObject& model) {
    if (!taviroCam) return;
    taviroCam->target = &model.transform();
    taviroCam->taviro = model.GetComponent<QRV::TaviroController>();
    // Runs last, once the target and the controller both belong to the new model.
    taviroCam->Init();
}

void player_switcher::Choose(engine::GameObject* model, engine::GameObject* weapon, engine::GameObject* dialogue,
                             engine::GameObject* car) {
    // Checked before anything is switched off, so a missing model cannot leave the scene without a
    // hero.
    if (!model) {
        engine::Debug::LogWarning("[hero] the chosen hero model is not in the scene; the first one stays");
        activePlayer = coatPlayer;
        return;
    }
    Retarget(*model);
    if (dialogcam) {
        dialogcam->playerDialogueCamera = dialogue;
        dialogcam->vehicleCamera = car;
    }
    SetActive(weaponCoatPlayer.get(), false);
    SetActive(weapon, true);
    SetActive(coatPlayer.get(), false);
    model->SetActive(true);
    activePlayer = model;
}

void player_switcher::changePlayer() {
    engine::GameObject* to = swith ? heroModel1.get() : coatPlayer.get();
    engine::GameObject* from = swith ? coatPlayer.get() : heroModel1.get();
    if (to) Retarget(*to);
    SetActive(swith ? weaponCoatPlayer.get() : weaponHeroModel1.get(), false);
    SetActive(from, false);
    SetActive(swith ? weaponHeroModel1.get() : weaponCoatPlayer.get(), true);
    SetActive(to, true);
    swith = !swith;
}
