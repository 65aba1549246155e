/*
 * Drives three lamps from one endless coroutine that Start launches; with the default times a
 * round takes 25 s.
 */
#include "city/TrafficLights.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& lamp, bool on) {
    if (lamp) lamp->SetActive(on);
}
bool Lit(const engine::Ref<engine::GameObject>& lamp) { return lamp && lamp->activeSelf(); }
}  // namespace

void TrafficLights::Start() {
    Show(Red, true);
    Show(Yellow, false);
    Show(Green, false);
    StartCoroutine(Cycle());
}

engine::Coroutine TrafficLights::Cycle() {
    for (;;) {
        Show(Red, true);
        co_await engine::WaitForSeconds(RedTime);
        Show(Red, false);
        Show(Yellow, true);
        co_await engine::WaitForSeconds(DelayTime);
        Show(Yellow, false);
        Show(Green, true);
        co_await engine::WaitForSeconds(GreenTime);
        for (int step = 0; step < 4; ++step) {
            // Steps 0 and 2 are dark, 1 and 3 lit.
            Show(Green, step % 2 == 1);
            co_await engine::WaitForSeconds(DelayTime);
        }
        // The last blink step leaves green lit, so it must go dark before red returns.
        Show(Green, false);
    }
}

std::string TrafficLights::Phase() const {
    if (Lit(Red)) return "red";
    if (Lit(Yellow)) return "yellow";
    // Also the answer during a lit blink step.
    if (Lit(Green)) return "green";
    return "off";
}
