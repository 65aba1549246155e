// prefs.db as any bytes: opening never crashes, a damaged file is set aside, and what opens can be saved and
// opened again with the saved values.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/PrefsStore.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
// Made on the first call and kept for the process. The process id in the name keeps parallel fuzz
// jobs out of each other's files.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        auto dir = base / ("rooftop-prefs-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir;
    }();
    return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = fuzz::QuietLog();
    (void)quiet;
    std::error_code ec;
    // Files left by the previous input would make the result depend on more than the current
    // bytes.
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec)) std::filesystem::remove_all(entry, ec);
    const std::string path = (Folder() / "prefs.db").string();
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before Open reads it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    engine::PrefMap values;
    auto store = engine::PrefsStore::Open(path, values);
    if (!store) return 0;
    values.insert_or_assign("fuzz.counter", 42);
    values.insert_or_assign("fuzz.name", std::string("n\xff"));
    engine::PrefChanges changes;
    // A key can be listed as changed without a value in the map, as "absent" is unless the input
    // held it.
    changes.keys = {"fuzz.counter", "fuzz.name", "absent"};
    const bool saved = store->Save(values, changes);
    // The first store is released before the same path is opened again.
    store.reset();
    engine::PrefMap again;
    auto reopened = engine::PrefsStore::Open(path, again);
    if (saved && reopened) {
        const auto it = again.find("fuzz.counter");
        // A value of another type makes std::get throw, which also ends the run as a failure.
        if (it == again.end() || std::get<int>(it->second) != 42) __builtin_trap();
    }
    return 0;
}
