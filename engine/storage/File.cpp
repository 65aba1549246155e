/*
 * Reads whole files, replaces them atomically, appends to rotating logs and wraps std::filesystem
 * for folders and paths. Both atomic writers go through WriteAtomic, which fills and syncs a
 * temporary, renames it over the target and then syncs the folder. The temporary's name carries
 * the process id, which RemoveStaleTemporaries reads back to tell a dead writer's leftovers from a
 * save in progress, so TemporaryPathFor and TemporaryWriter must agree on the format.
 */
#include "engine/storage/File.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// Closes a POSIX descriptor on every path out of a write.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    // A copy would close the same descriptor a second time.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closing can report a deferred write error, so the write path closes explicitly and checks.
    bool Close() {
        int fd = fd_;
        // Given up before the close, so the destructor does not close the number again even when
        // this close fails; by then it could belong to another open file.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Call this before anything else that may change errno.
std::string ErrnoText() { return std::strerror(errno); }

void LogWriteFailure(const std::string& path, std::string_view what, const std::string& reason) {
    Debug::LogError("[file] could not save '" + path + "' (" + std::string(what) + ": " + reason +
                    "); the previous file is kept");
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // A signal arrived before anything was written; try again from the same place.
            if (errno == EINTR) continue;
            return false;
        }
        // write may take fewer bytes than asked: if 4 of 10 are accepted, the next round starts at
        // offset 4 with 6 left.
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

constexpr std::string_view kTemporaryMark = ".tmp-";

std::string TemporaryPathFor(const fs::path& target) {
    // The counter separates saves within one process, the process id those of different processes.
    // The first save of "saves/a.dat" in process 123 uses "saves/.a.dat.tmp-123-0". Staying in the
    // target's folder lets the rename work, as it cannot cross filesystems.
    static std::atomic<unsigned> counter{0};
    fs::path folder = target.parent_path();
    std::string name = "." + target.filename().string() + std::string(kTemporaryMark) + std::to_string(::getpid()) +
                       "-" + std::to_string(counter.fetch_add(1));
    return (folder / name).string();
}

// The writer's process id of a temporary file name ".<target>.tmp-<pid>-<n>", or 0 when it is not one.
pid_t TemporaryWriter(const std::string& name) {
    if (name.size() < 2 || name[0] != '.') return 0;
    // The last mark counts, since the target's own name may contain ".tmp-" too. A mark before
    // index 2 leaves no target name after the leading dot.
    const auto mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark < 2) return 0;
    const std::string rest = name.substr(mark + kTemporaryMark.size());
    const auto dash = rest.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 >= rest.size()) return 0;
    long long pid = 0;
    // Apart from the first dash only digits are accepted: ".a.tmp-12-3" gives 12, ".a.tmp-12-3-4"
    // gives 0.
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (i == dash) continue;
        if (rest[i] < '0' || rest[i] > '9') return 0;
        if (i < dash) {
            pid = pid * 10 + (rest[i] - '0');
            // Checked after every digit, so a long run of digits is refused before pid can
            // overflow.
            if (pid > INT32_MAX) return 0;
        }
    }
    return static_cast<pid_t>(pid);
}

// Signal 0 delivers nothing and only tests for the process; EPERM means it exists but may not be
// signalled by us.
bool ProcessRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// Makes the rename itself durable. Best effort: some filesystems refuse fsync on folders.
void SyncFolder(const fs::path& folder) {
    FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) ::fsync(dir.get());
}

bool WriteAtomic(const std::string& path, const std::uint8_t* data, std::size_t size) {
    const fs::path target(path);
    // A path such as "saves/" ends in a separator and names no file to replace.
    if (target.filename().empty()) {
        LogWriteFailure(path, "path", "no file name");
        return false;
    }
    const std::string temp = TemporaryPathFor(target);
    // O_EXCL makes the open fail if the name is already taken, so an existing file or link is not
    // written through.
    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!fd.valid()) {
        LogWriteFailure(path, "create temporary", ErrnoText());
        return false;
    }
    // The reason is passed in as text because logging and unlink may change errno.
    auto fail = [&](std::string_view what, const std::string& reason) {
        LogWriteFailure(path, what, reason);
        ::unlink(temp.c_str());
        return false;
    };
    if (!WriteAll(fd.get(), data, size)) return fail("write", ErrnoText());
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (::fsync(fd.get()) != 0) return fail("sync", ErrnoText());
    if (!fd.Close()) return fail("close", ErrnoText());
    if (File::testing::failBeforeRename) return fail("rename", "interrupted by test hook");
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename", ErrnoText());
    // The new content is already in place here, so a folder that cannot be synced does not turn
    // the save into a failure.
    SyncFolder(target.parent_path());
    return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> File::ReadAllBytes(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // Tested before ec, which may be set for a missing file as well.
    if (status.type() == fs::file_type::not_found) return std::nullopt;
    if (ec || status.type() != fs::file_type::regular) {
        Debug::LogError("[file] '" + path + "' is not a readable file");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("[file] could not open '" + path + "': " + ErrnoText());
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Debug::LogError("[file] read error in '" + path + "'");
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> File::ReadAllText(const std::string& path) {
    auto bytes = ReadAllBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool File::WriteAllTextAtomic(const std::string& path, std::string_view text) {
    return WriteAtomic(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

bool File::WriteAllBytesAtomic(const std::string& path, std::span<const std::uint8_t> bytes) {
    return WriteAtomic(path, bytes.data(), bytes.size());
}

bool File::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool File::IsRegularOrAbsent(const std::string& path) {
    struct stat info {};
    // lstat looks at the link itself, so even a dangling symlink counts as present. Errors other
    // than ENOENT answer false.
    if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT;
    return S_ISREG(info.st_mode);
}

bool File::AppendRotating(const std::string& path, std::string_view text, std::uint64_t rotateAtBytes) {
    struct stat info {};
    // The size is tested before appending: with a limit of 100, a file of 99 bytes still takes the
    // whole text and the next call rotates it. A failed rename only warns, and the append goes on.
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::uint64_t>(info.st_size) >= rotateAtBytes) {
        if (::rename(path.c_str(), (path + ".1").c_str()) != 0)
            Debug::LogWarning("[file] could not rotate '" + path + "': " + ErrnoText());
    }
    // O_NONBLOCK keeps the open from waiting on a FIFO without a reader. The type is then checked
    // on the descriptor, so it concerns the very file that will be written.
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644));
    if (!fd.valid()) {
        Debug::LogError("[file] could not open '" + path + "' to append: " + ErrnoText());
        return false;
    }
    // O_NOFOLLOW stops a symlink; a FIFO or device node opened here would block or write elsewhere.
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        Debug::LogError("[file] '" + path + "' is not a regular file; nothing appended");
        return false;
    }
    if (!WriteAll(fd.get(), reinterpret_cast<const std::uint8_t*>(text.data()), text.size())) {
        Debug::LogError("[file] could not append to '" + path + "': " + ErrnoText());
        return false;
    }
    return true;
}

int File::RemoveStaleTemporaries(const std::string& folder) {
    std::error_code ec;
    int removed = 0;
    // A folder that cannot be opened sets ec, which skips the loop and answers 0.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const pid_t writer = TemporaryWriter(name);
        // Our own id is skipped because another thread may be saving right now. Id 0 must not
        // reach kill, where it means the whole process group.
        if (writer <= 0 || writer == ::getpid() || ProcessRunning(writer)) continue;
        std::error_code typeError;
        // is_regular_file follows links, so a link to a regular file has to be excluded
        // separately.
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) ++removed;
        else Debug::LogWarning("[file] could not remove the stale temporary '" + it->path().string() + "'");
    }
    if (removed > 0)
        Debug::Log("[file] removed " + std::to_string(removed) + " temporary files left by an interrupted save in '" +
                   folder + "'");
    return removed;
}

bool File::Delete(const std::string& path) {
    std::error_code ec;
    // Removing a missing file returns false without setting ec, so ec alone decides.
    fs::remove(path, ec);
    if (ec) {
        Debug::LogError("[file] could not delete '" + path + "': " + ec.message());
        return false;
    }
    return true;
}

bool Directory::CreateDirectory(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    std::error_code statusError;
    // The folder's presence decides, since create_directories also returns false when it already
    // existed.
    if (fs::is_directory(path, statusError)) return true;
    Debug::LogError("[file] could not create '" + path + "': " + (ec ? ec.message() : "not a folder"));
    return false;
}

bool Directory::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// Combine("saves", "a.dat") gives "saves/a.dat"; an empty b leaves a trailing separator.
std::string Path::Combine(std::string_view a, std::string_view b) { return (fs::path(a) / fs::path(b)).string(); }

std::string Path::Combine(std::string_view a, std::string_view b, std::string_view c) {
    return (fs::path(a) / fs::path(b) / fs::path(c)).string();
}

}  // namespace engine
