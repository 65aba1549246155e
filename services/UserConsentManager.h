#pragma once
// The consent scene's terms panel: accept records the consent ("userConsent" and "TermsShown", saved together at
// once) and closes the panel; the privacy button opens the privacy-policy page. When the scene starts it sends
// "VelkordamGameStart" to the second analytics service 4 s later (scaled time), again 4 s after an accept in the
// consent scene, and tweens the loading bar from 0 to 0.8 over 13 s. Leaving the scene is the start-up's work.
//
// Choice recorded here: the scene leaves the engine log on. The program's default output (warnings, errors and
// scene loads) already keeps the detail off the console, and switching the log off whole would also silence
// the warnings that bad input must get.
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
}

class UserConsentManager : public engine::MonoBehaviour {
public:
    static constexpr float kBarTarget = 0.8f;
    static constexpr float kBarSeconds = 13.0f;
    static constexpr float kStartEventDelay = 4.0f;

    engine::Ref<engine::GameObject> TermsPanel;
    engine::Ref<engine::ui::Image> loadingFillImage;
    bool userConsent = false;

    void Start() override;
    void OnClickYes();
    void OnClickNo();

private:
    engine::Coroutine StartEvent();
};
