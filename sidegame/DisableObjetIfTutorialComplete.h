#pragma once
// A tutorial-only object: it switches itself off as it starts once the zombie tutorial is done.
#include "core/TQConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/storage/PlayerPrefs.h"

class DisableObjetIfTutorialComplete : public engine::MonoBehaviour {
public:
    void Start() override {
        if (engine::PlayerPrefs::GetInt(TQConstants::SNIPER_TUTORIAL_COMPLETE, 0) == 1) gameObject().SetActive(false);
    }
};
