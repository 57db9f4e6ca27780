/*
 * Writes, reads and sets aside whole files through POSIX calls, turning each failure into a
 * std::system_error that carries the errno value and the path. Both writers first fill a temporary
 * file in the target's own folder, because rename and link cannot cross file systems, and then
 * publish it under the target name in one step. IsReplaceTempName recognises the names WriteTemp
 * builds, so marker, suffix length and alphabet must stay in step between the two.
 */
#include "platform/storage/internal/FileOps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <random>
#include <system_error>

namespace platform::storage::internal {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTempMarker = ".tmp-";
constexpr std::size_t kTempSuffixLength = 8;
// Keeps "." + name + marker + suffix within the usual 255-byte name limit.
constexpr std::size_t kTempNameKeep = 200;

// The error is passed by value, so building the message cannot overwrite errno first.
[[noreturn]] void ThrowErrno(int error, std::string_view action, const fs::path& path) {
    throw std::system_error(error, std::generic_category(),
                            std::string(action) + " '" + path.string() + "'");
}

std::string RandomSuffix() {
    static constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::string suffix;
    for (std::size_t i = 0; i < kTempSuffixLength; ++i) {
        suffix.push_back(kAlphabet[pick(device)]);
    }
    return suffix;
}

// Owns one descriptor and closes it on every way out, exceptions included. A negative value stands
// for a failed open and is never closed. Copies are barred because two owners would close the same
// number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    int Get() const { return _fd; }
    // Closes now so that a failing close (a late write error on some file systems) is seen.
    int Close() {
        const int result = ::close(_fd);
        // Cleared even when the close failed, so the destructor cannot close a number that another
        // open may have received since.
        _fd = -1;
        return result;
    }

private:
    int _fd;
};

// write may take fewer bytes than asked: of 10 bytes it may accept 4, and the next round offers
// the remaining 6. An empty span leaves the file empty.
void WriteAll(int fd, std::span<const std::byte> bytes, const fs::path& path) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowErrno(errno, "cannot write", path);
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
}

void SyncFolder(const fs::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0) {
        ThrowErrno(errno, "cannot open folder", folder);
    }
    if (::fsync(fd.Get()) != 0) {
        ThrowErrno(errno, "cannot flush folder", folder);
    }
}

// A bare name such as "a.txt" has an empty parent, which open would reject, so the current folder
// is named explicitly.
fs::path FolderOf(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// Creates a new temporary file next to `target` holding `bytes`, flushed and closed.
fs::path WriteTemp(const fs::path& target, std::span<const std::byte> bytes, FileAccess access,
                   Durability durability = Durability::Flushed) {
    const fs::path folder = FolderOf(target);
    // Cut by bytes: a 250-byte name gives a temporary name of 1 + 200 + 5 + 8 = 214 bytes.
    const std::string name = target.filename().string().substr(0, kTempNameKeep);
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;

    fs::path temp;
    int raw = -1;
    // O_EXCL makes open fail with EEXIST on a taken name, and only that error earns another
    // suffix. After eight clashes the function gives up.
    for (int attempt = 0; attempt < 8 && raw < 0; ++attempt) {
        temp = folder / ("." + name + std::string(kTempMarker) + RandomSuffix());
        raw = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (raw < 0 && errno != EEXIST) {
            ThrowErrno(errno, "cannot create", temp);
        }
    }
    if (raw < 0) {
        ThrowErrno(EEXIST, "cannot create a temporary file for", target);
    }

    FileDescriptor fd(raw);
    // fd lives outside the try block, so a failure unlinks the file first and closes it while the
    // exception unwinds.
    try {
        // The umask may only take bits away; owner-only files must be exactly 0600.
        if (access == FileAccess::OwnerOnly && ::fchmod(fd.Get(), 0600) != 0) {
            ThrowErrno(errno, "cannot set the mode of", temp);
        }
        WriteAll(fd.Get(), bytes, temp);
        // Must come before the caller's rename or link, or a crash could leave the target name
        // pointing at content that never reached the disk.
        if (durability == Durability::Flushed && ::fsync(fd.Get()) != 0) {
            ThrowErrno(errno, "cannot flush", temp);
        }
        if (fd.Close() != 0) {
            ThrowErrno(errno, "cannot close", temp);
        }
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    return temp;
}

}  // namespace

void ReplaceFile(const fs::path& target, std::span<const std::byte> bytes, FileAccess access,
                 Durability durability) {
    const fs::path temp = WriteTemp(target, bytes, access, durability);
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        // Saved because unlink may overwrite errno.
        const int error = errno;
        ::unlink(temp.c_str());
        ThrowErrno(error, "cannot replace", target);
    }
    // The rename is recorded in the folder, so the folder needs its own flush. If this throws, the
    // target already has its new content.
    if (durability == Durability::Flushed) {
        SyncFolder(FolderOf(target));
    }
}

// link refuses an existing target where rename would replace it, so checking and creating are one
// step. The temporary name is removed either way; after a successful link the content lives on
// under the target name. Returns false when the name is taken.
bool CreateNewFile(const fs::path& target, std::span<const std::byte> bytes, FileAccess access) {
    const fs::path temp = WriteTemp(target, bytes, access);
    const int linked = ::link(temp.c_str(), target.c_str());
    const int error = errno;
    ::unlink(temp.c_str());
    if (linked != 0) {
        if (error == EEXIST) {
            return false;
        }
        ThrowErrno(error, "cannot create", target);
    }
    SyncFolder(FolderOf(target));
    return true;
}

bool IsReplaceTempName(std::string_view name) {
    // At least 1 + 5 + 8 = 14 bytes: ".a.tmp-0k3x9z2b" has 15 and passes, while ".tmp-0k3x9z2b"
    // has 13 and does not.
    if (name.size() < 1 + kTempMarker.size() + kTempSuffixLength || name.front() != '.') {
        return false;
    }
    const std::string_view tail = name.substr(name.size() - kTempSuffixLength);
    const std::string_view marker =
        name.substr(name.size() - kTempSuffixLength - kTempMarker.size(), kTempMarker.size());
    if (marker != kTempMarker) {
        return false;
    }
    for (const char c : tail) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) {
            return false;
        }
    }
    return true;
}

std::vector<std::byte> ReadWholeFile(const fs::path& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        ThrowErrno(errno, "cannot open", path);
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        ThrowErrno(errno, "cannot inspect", path);
    }
    // Opening a folder read-only succeeds, so it has to be turned away here.
    if (S_ISDIR(info.st_mode)) {
        ThrowErrno(EISDIR, "cannot read", path);
    }
    std::vector<std::byte> content;
    // The size is only a hint for the allocation; the loop reads until end of file, so a file that
    // grows meanwhile is still read on.
    content.reserve(static_cast<std::size_t>(info.st_size));
    std::array<std::byte, 64 * 1024> chunk{};
    for (;;) {
        const ssize_t got = ::read(fd.Get(), chunk.data(), chunk.size());
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowErrno(errno, "cannot read", path);
        }
        if (got == 0) {
            break;
        }
        content.insert(content.end(), chunk.begin(), chunk.begin() + got);
    }
    return content;
}

fs::path MoveAside(const fs::path& path) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::string base =
        path.string() + ".corrupt-" +
        std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
    fs::path aside = base;
    std::error_code ec;
    // rename would silently replace an existing file, so taken names get "-1", "-2" and so on.
    // symlink_status does not follow links, so a dangling link also counts as taken.
    for (int n = 1; fs::exists(fs::symlink_status(aside, ec)); ++n) {
        aside = base + "-" + std::to_string(n);
    }
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        ThrowErrno(errno, "cannot move aside", path);
    }
    return aside;
}

}  // namespace platform::storage::internal
