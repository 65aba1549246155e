/*
 * Keeps a process-wide list of named sections and builds one JSON object from it. A DumpSection
 * adds its entry when constructed and takes it out when destroyed, and CollectAll calls the
 * functions in the order the sections were made.
 */
#include "engine/core/DumpSection.h"

#include <exception>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct Entry {
    std::uint64_t id;
    std::string name;
    DumpSection::Fill fill;
    DumpSection::Live live;
};

// Sections are made and dropped with scene objects on the main thread; the lock only guards a stray
// component built elsewhere.
std::mutex& Lock() {
    // Created on first use, so a section constructed during static initialisation finds it ready.
    static std::mutex m;
    return m;
}
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
std::uint64_t s_nextId = 1;

}  // namespace

DumpSection::DumpSection(std::string name, Fill fill, Live live) {
    std::lock_guard lock(Lock());
    id_ = s_nextId++;
    Entries().push_back({id_, std::move(name), std::move(fill), std::move(live)});
}

DumpSection::~DumpSection() {
    std::lock_guard lock(Lock());
    auto& entries = Entries();
    // Matched by id, not name: two sections may share a name, and the other one has to stay.
    std::erase_if(entries, [this](const Entry& e) { return e.id == id_; });
}

nlohmann::json DumpSection::CollectAll(const std::function<bool(const std::string&)>& reserved) {
    std::vector<Entry> entries;
    {
        std::lock_guard lock(Lock());
        // Works on a copy so that no lock is held while the functions run; one that makes or drops
        // a section would otherwise lock the same mutex twice.
        entries = Entries();
    }
    nlohmann::json out = nlohmann::json::object();
    for (const auto& e : entries) {
        // Tested before the name is looked at, so a section that is not live cannot take the name
        // from one that is.
        if (e.live && !e.live()) continue;
        if (reserved && reserved(e.name)) {
            Debug::LogWarning("[dump] section '" + e.name + "' clashes with a key of the dump itself; left out");
            continue;
        }
        if (out.contains(e.name)) {
            Debug::LogWarning("[dump] a second section named '" + e.name + "'; only the first is written");
            continue;
        }
        try {
            out[e.name] = e.fill ? e.fill() : nullptr;
        } catch (const std::exception& ex) {
            Debug::LogError("[dump] section '" + e.name + "' failed: " + ex.what());
            // The null also keeps the name taken, so a later section of that name is still left
            // out.
            out[e.name] = nullptr;
        } catch (...) {
            Debug::LogError("[dump] section '" + e.name + "' failed");
            out[e.name] = nullptr;
        }
    }
    return out;
}

}  // namespace engine
