#pragma once
// Low-level file steps shared by the storage types: crash-safe replacement of a file and
// moving a damaged file out of the way. POSIX only.
//
// Failures throw std::system_error whose text names the path; the public types turn that
// into their own documented error form.

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::storage::internal {

enum class FileAccess {
    Default,    // 0666 less the process umask, like any new file
    OwnerOnly,  // exactly 0600
};

enum class Durability {
    Flushed,    // on the disk when the call returns
    Unflushed,  // left to the system's write-back: a power loss may lose or empty the file
};

// Writes `bytes` to a new temporary file next to `target`, flushes it to the disk and renames
// it over `target`, then flushes the folder. A crash at any point leaves either the old or
// the new content, never a mix. The temporary file is removed when a step fails. Unflushed
// skips both flushes: only a crash of the program, not of the system, keeps that promise.
void ReplaceFile(const std::filesystem::path& target, std::span<const std::byte> bytes,
                 FileAccess access, Durability durability = Durability::Flushed);

// Makes `target` with this content only when no file of that name exists: the content is
// written and flushed under a temporary name first and then linked in place, so nobody ever
// sees a partial file. Returns false (and leaves the existing file alone) when `target`
// exists already.
bool CreateNewFile(const std::filesystem::path& target, std::span<const std::byte> bytes,
                   FileAccess access);

// Whether `name` has the form of the temporary files ReplaceFile makes (a leftover of a
// crash between create and rename).
bool IsReplaceTempName(std::string_view name);

// Reads the whole file. Throws std::system_error (errc::no_such_file_or_directory when it
// does not exist).
std::vector<std::byte> ReadWholeFile(const std::filesystem::path& path);

// Renames `path` to `path` + ".corrupt-<unix time>" (a "-N" suffix is added when that
// name is taken) and returns the new path. Throws std::system_error when the rename fails.
std::filesystem::path MoveAside(const std::filesystem::path& path);

}  // namespace platform::storage::internal
