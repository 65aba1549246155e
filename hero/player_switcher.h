#pragma once
// Chooses the hero model from the preference "SelectedRobot" when it wakes (0 coat, 1 and 2 the hero models,
// 3 the spy; another value chooses none) and points the hero camera and the quests' dialogue-camera switcher at
// it. Nothing in the game writes the preference, so the first model plays unless the store holds another.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "hero/TaviroCamera.h"
#include "quests/EnableDialogueCamBasedOnQuest.h"

class player_switcher : public engine::MonoBehaviour {
public:
    static constexpr const char* kSelectedRobotKey = "SelectedRobot";
    static inline engine::Ref<player_switcher> instance;

    engine::Ref<engine::GameObject> coatPlayer, heroModel1, heroModel2, spy;
    engine::Ref<engine::GameObject> weaponCoatPlayer, weaponHeroModel1, weaponHeroModel2, weaponSpy;
    engine::Ref<engine::GameObject> coatDialogcam, heroModel1Dialogcam, heroModel2Dialogcam, spyDialogcam;
    engine::Ref<engine::GameObject> coatCarcam, heroModel1Carcam, heroModel2Carcam, spyCarcam;
    engine::Ref<QRV::TaviroCamera> taviroCam;
    engine::Ref<EnableDialogueCamBasedOnQuest> dialogcam;
    bool swith = false;
    engine::Ref<engine::GameObject> activePlayer;

    // The stored choice (0 when none is stored); a scene builder reads it to wire the model that will play,
    // since the switcher itself may wake only once the scene is built.
    static int SelectedIndex();

    void Awake() override;
    // Toggles between the coat model and the first hero model; bound in the scene, nothing calls it.
    void changePlayer();

private:
    void Retarget(engine::GameObject& model);
    void Choose(engine::GameObject* model, engine::GameObject* weapon, engine::GameObject* dialogue,
                engine::GameObject* car);
};
