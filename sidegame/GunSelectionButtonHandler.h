#pragma once
// A gun selection button of the store: shows its lock while the gun is not owned.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class GunSelectionButtonHandler : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> lockImage;

    void SetLock(bool locked) {
        if (lockImage) lockImage->SetActive(locked);
    }
};
