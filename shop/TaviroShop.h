#pragma once
// The persistent shop. Until the shop subsystem lands, only what the scenes call: the static `Instance` (set
// when it wakes; a second copy destroys itself) and the continue-button switch of the in-game and menu shops.
#include "engine/core/ObjectApi.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class TaviroShop : public engine::MonoBehaviour {
public:
    static inline engine::Ref<TaviroShop> Instance;

    // The shop UI's continue button; the in-game shop shows none.
    engine::Ref<engine::GameObject> continueButton;

    void Awake() override {
        if (Instance && Instance.get() != this) {
            engine::Destroy(&gameObject());
            return;
        }
        Instance = this;
    }
    void UpdateButtonsGP() { SetContinue(false); }
    void UpdateButtonsTextMM() { SetContinue(true); }

private:
    void SetContinue(bool show) {
        if (continueButton) continueButton->SetActive(show);
    }
};
