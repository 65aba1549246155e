#pragma once
// Whole-file reads and atomic writes for save files and settings.
//
// A missing file is an expected miss: reads answer nullopt without a log line (a first run has no saves). A file
// that exists but cannot be read is logged. Writes go to a hidden temporary file in the target's folder, are
// flushed and fsynced, then renamed over the target, so a crash or a failed write never leaves a half-written
// file: the old one stays as it was. Writes do not create missing folders; use Directory::CreateDirectory.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class File {
public:
    static std::optional<std::string> ReadAllText(const std::string& path);
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::string& path);

    static bool WriteAllTextAtomic(const std::string& path, std::string_view text);
    static bool WriteAllBytesAtomic(const std::string& path, std::span<const std::uint8_t> bytes);

    // True for an existing regular file.
    static bool Exists(const std::string& path);
    // True when nothing is at `path` or it is a regular file itself (a symlink, device, FIFO or folder is not).
    static bool IsRegularOrAbsent(const std::string& path);

    // Appends to a log-like file without following a symlink at `path`. When the file has reached
    // `rotateAtBytes` it is first renamed to `path` + ".1" (replacing an older one), so it never grows without
    // bound. False (logged) when the file cannot be opened or written.
    static bool AppendRotating(const std::string& path, std::string_view text, std::uint64_t rotateAtBytes);

    // Removes the temporary files that atomic writes in `folder` left behind when the program was killed
    // mid-save: those whose writing process is no longer running. Answers how many were removed.
    static int RemoveStaleTemporaries(const std::string& folder);
    // True when the file is gone afterwards (removed, or was never there).
    static bool Delete(const std::string& path);

    // Fault injection for tests.
    struct testing {
        // Stop an atomic write after the temporary file is written and synced, before the rename,
        // as a crash at the worst moment would.
        static inline bool failBeforeRename = false;
    };
};

class Directory {
public:
    // Creates the folder and its parents; true when it exists afterwards.
    static bool CreateDirectory(const std::string& path);
    static bool Exists(const std::string& path);
};

class Path {
public:
    // Joins with the platform separator; a rooted `b` replaces `a`, as std::filesystem does.
    static std::string Combine(std::string_view a, std::string_view b);
    static std::string Combine(std::string_view a, std::string_view b, std::string_view c);
};

}  // namespace engine
