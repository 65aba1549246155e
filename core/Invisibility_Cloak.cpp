/*
 * Swaps two models and lets one coroutine at a time step the shared tint once per frame. Toggle
 * flips `cloaked` at once, ahead of the fade, so a press in mid-fade reverses the direction.
 */
#include "core/Invisibility_Cloak.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"

void Invisibility_Cloak::Start() { ShowCloaked(false); }

void Invisibility_Cloak::Update() {
    if (engine::Input::GetButtonDown(kButton)) Toggle();
}

void Invisibility_Cloak::Toggle() {
    cloakChange = false;
    // These names must match the ones given to StartCoroutine below, or the old fade would keep
    // running.
    StopCoroutine("CloakCharacter");
    StopCoroutine("DeCloakCharacter");
    if (cloaked) {
        StartCoroutine("DeCloakCharacter", DeCloakCharacter());
        cloaked = false;
    } else {
        StartCoroutine("CloakCharacter", CloakCharacter());
        cloaked = true;
        cloakChange = true;
    }
}

engine::Coroutine Invisibility_Cloak::CloakCharacter() {
    PlayAudio();
    ShowCloaked(true);
    float fade = 1.0f;
    SetTint(fade);
    // The test precedes the step: 33 steps leave 0.505, so a 34th runs and ends at 0.49.
    while (fade >= 0.5f) {
        fade -= kStep;
        SetTint(fade);
        co_await engine::NextFrame{};
    }
}

engine::Coroutine Invisibility_Cloak::DeCloakCharacter() {
    PlayAudio();
    // Starts at 0.5 wherever the cloaking fade had got to, so an early press makes the tint jump.
    float fade = 0.5f;
    SetTint(fade);
    while (fade <= 1.0f) {
        fade += kStep;
        SetTint(fade);
        co_await engine::NextFrame{};
        if (fade >= 1.0f) ShowCloaked(false);
    }
}

void Invisibility_Cloak::SetTint(float value) {
    cloakColor.r = cloakColor.g = cloakColor.b = value;
    if (cloakMaterial) cloakMaterial->SetColor(kTintProperty, cloakColor);
}

void Invisibility_Cloak::ShowCloaked(bool cloakedModel) {
    if (auto* normal = characterGeometry.get()) normal->SetActive(!cloakedModel);
    if (auto* cloakedObject = characterCloaked.get()) cloakedObject->SetActive(cloakedModel);
}

void Invisibility_Cloak::PlayAudio() {
    if (auto* audio = cloakAudio.get()) audio->Play();
}
