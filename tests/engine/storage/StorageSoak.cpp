// A stand-in for a long play session, for the kill -9 test (kill_test.sh): it keeps changing preferences and a
// save file, as the game does, and reports each completed save on stdout.
//   storage_soak run DIR     opens DIR like the game does at start, then counts up for ever
//   storage_soak check DIR   opens DIR and prints the stored counters ("prefs N save M")
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/File.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

constexpr const char* kCounterKey = "soak.counter";
constexpr const char* kSaveFile = "soak.sav";

int SavedCounter(const std::string& dir) {
    const auto text = engine::File::ReadAllText(engine::Path::Combine(dir, kSaveFile));
    if (!text || text->empty()) return 0;
    try {
        return std::stoi(*text);
    } catch (...) {
        return -1;  // a torn save file: the check fails
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: storage_soak run|check DIR\n");
        return 2;
    }
    const std::string mode = argv[1];
    const std::string dir = argv[2];
    engine::Debug::echoToStderr = mode != "run";
    if (!engine::PlayerPrefs::Open(dir)) {
        std::fprintf(stderr, "storage_soak: the store in %s did not open\n", dir.c_str());
        return 1;
    }
    int counter = engine::PlayerPrefs::GetInt(kCounterKey, 0);
    if (mode == "check") {
        std::printf("prefs %d save %d\n", counter, SavedCounter(dir));
        engine::PlayerPrefs::ResetForTests();
        return 0;
    }
    // A bigger value too, so a kill lands inside a write more often.
    const std::string filler(64 * 1024, 'x');
    for (;;) {
        ++counter;
        engine::PlayerPrefs::SetInt(kCounterKey, counter);
        engine::PlayerPrefs::SetString("soak.filler", filler + std::to_string(counter));
        if (!engine::PlayerPrefs::Save()) return 1;
        const std::string save = std::to_string(counter) + "\n" + filler;
        if (!engine::File::WriteAllTextAtomic(engine::Path::Combine(dir, kSaveFile), save)) return 1;
        std::printf("saved %d\n", counter);
        std::fflush(stdout);
    }
}
