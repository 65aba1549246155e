/*
 * Follows TimeManager's static events to show the secret mode's countdown and, once it is
 * available, its play buttons. Start may hide the whole parent object; while enabled, two
 * subscriptions feed UpdateText and DisablePlayButtons.
 */
#include "sidegame/SecretModeTimer.h"

#include "core/GlobalGameManager.h"
#include "core/HelperFunctionsTQ.h"
#include "core/TQConstants.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sidegame/TimeManager.h"

void SecretModeTimer::Awake() { timeText = gameObject().GetComponent<engine::ui::Text>(); }

void SecretModeTimer::Start() {
    const GlobalGameManager* global = Singleton<GlobalGameManager>::Instance();
    const bool played = engine::PlayerPrefs::GetInt(TQConstants::zombieModePlayed, 0) == 1;
    // Any one of the three reasons is enough: already played, time reserved for the career, or
    // switched off globally.
    if ((played || TimeManager::ReservedForCareer() || (global && global->disableZombieMode)) && parentUIObject)
        parentUIObject->SetActive(false);
}

void SecretModeTimer::OnEnable() {
    // Both callbacks hold a plain this, so OnDisable has to give the subscriptions up.
    timeSub_ = TimeManager::calculatingTimeEvent.Subscribe(
        [this](const TimeClass& t, bool calculating) { UpdateText(t, calculating); });
    buttonsSub_ = TimeManager::DisablePlayButtonsEvent.Subscribe([this] { DisablePlayButtons(); });
}

void SecretModeTimer::OnDisable() {
    timeSub_ = {};
    buttonsSub_ = {};
}

// While counting, minutes "4" and seconds "07" show as 4:07 after the prefix. Otherwise a running
// quest with the mode available shows the available text, and no running quest hides the parent; a
// quest without the mode available changes nothing.
void SecretModeTimer::UpdateText(const TimeClass& timeClass, bool isCalculatingTime) {
    if (isCalculatingTime) {
        if (timeText) timeText->text = kCountingPrefix + timeClass.minutes + ":" + timeClass.seconds;
        return;
    }
    const TimeManager* timer = TimeManager::instance.get();
    // A missing TimeManager counts as no running quest, which leads to the hiding branch.
    const bool questRuns = timer && timer->isQuestInProgress;
    if (questRuns && timer->isSecretModeAvailable) {
        if (timeText) timeText->text = kAvailableText;
        if (HelperFunctionsTQ::IsGamplaySceneLoaded()) {
            for (auto& button : playButtons)
                if (button && !button->gameObject().activeInHierarchy()) button->gameObject().SetActive(true);
            // Raised each time this branch runs in the gameplay scene, even if the buttons were
            // already visible, so listeners must tolerate repeats.
            onBtnsEnabledEvent.Invoke();
        }
    } else if (!questRuns && parentUIObject) {
        parentUIObject->SetActive(false);
    }
}

void SecretModeTimer::DisablePlayButtons() {
    for (auto& button : playButtons)
        if (button) button->gameObject().SetActive(false);
}

// The dialogue belongs to TimeManager; without either of them the call does nothing.
void SecretModeTimer::EnableDialogue() {
    if (TimeManager::instance && TimeManager::instance->secretModeAfterQuestDialogue)
        TimeManager::instance->secretModeAfterQuestDialogue->SetActive(true);
}
