#pragma once
// SIGINT and SIGTERM ask the game to quit the way its own quit does: the frame finishes, the quit path saves and
// the dump is written. A second signal, when that quit is stuck or too slow for the sender, ends the process at
// once (exit 128 + signal). The handlers are the process's while an instance lives.
namespace app {

class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // The first signal received, or 0.
    static int received();
};

}  // namespace app
