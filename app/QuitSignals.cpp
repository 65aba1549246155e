/*
 * Installs one handler for SIGINT and SIGTERM for the life of a QuitSignals object, keeps the
 * first signal for received() to report, and restores the previous handlers on destruction.
 */
#include "app/QuitSignals.h"

#include <csignal>

#include <unistd.h>

namespace app {

namespace {

volatile std::sig_atomic_t g_received = 0;
struct sigaction g_oldInt {};
struct sigaction g_oldTerm {};

extern "C" void OnQuitSignal(int sig) {
    // Only async-signal-safe calls here.
    if (g_received != 0) ::_exit(128 + sig);
    g_received = sig;
}

}  // namespace

QuitSignals::QuitSignals() {
    // Cleared before the handlers go in, so a signal kept from an earlier instance does not count.
    g_received = 0;
    struct sigaction sa {};
    sa.sa_handler = OnQuitSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGINT, &sa, &g_oldInt);
    sigaction(SIGTERM, &sa, &g_oldTerm);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &g_oldInt, nullptr);
    sigaction(SIGTERM, &g_oldTerm, nullptr);
}

int QuitSignals::received() { return g_received; }

}  // namespace app
