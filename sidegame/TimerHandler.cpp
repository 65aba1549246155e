/*
 * Takes the frame's scaled delta off totalTime while startTime is set, and redraws the text on
 * those frames alone. Start can replace totalTime but does not begin the count; StartTime does
 * both.
 */
#include "sidegame/TimerHandler.h"

#include <cmath>
#include <cstdio>

#include "core/GlobalGameManager.h"
#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

void TimerHandler::Awake() {
    if (timer) timer->gameObject().SetActive(false);
}

void TimerHandler::Start() {
    if (!setTimeFromServer) return;
    const GlobalGameManager* global = Singleton<GlobalGameManager>::Instance();
    totalTime = global ? global->m_JsonData.zombieLevelTime : JsonGameData{}.zombieLevelTime;
}

void TimerHandler::StartTime(float time) {
    totalTime = time;
    startTime = true;
}

void TimerHandler::Update() {
    if (!startTime) return;
    totalTime -= engine::Time::deltaTime();
    if (totalTime <= 0.0f) {
        // The flag and the total are settled before the event, so a listener that calls StartTime
        // keeps its new countdown.
        startTime = false;
        totalTime = 0.0f;
        TimeEnd();
    }
    Show(totalTime);
}

std::string TimerHandler::Format(float seconds) {
    int minutes = static_cast<int>(std::floor(seconds / 60.0f));
    int rest = static_cast<int>(std::nearbyint(std::fmod(seconds, 60.0f)));  // ties to even
    // Rounding can reach 60: 119.7 s gives 1 minute and 59.7, rounded to 60, which carries to
    // 02:00.
    if (rest == 60) {
        rest = 0;
        ++minutes;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, rest);
    return text;
}

void TimerHandler::Show(float seconds) {
    if (!timer) return;
    timer->text = Format(seconds);
    timer->gameObject().SetActive(true);
}
