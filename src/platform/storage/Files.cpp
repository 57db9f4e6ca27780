/*
 * Reads, writes, lists and deletes files by relative name below a Folder, and reports failures as
 * FileError. Names go through Resolve, which checks them before any disk access and joins them to
 * the folder's path. Writes then pass through WriteFile, which makes the parent folders and calls
 * ReplaceFile; reads pass through ReadFile, which translates system errors. Files sets up an
 * owner-only data folder and an ordinary cache folder, and a folder's access mode carries over to
 * what is written below it.
 */
#include "platform/storage/Files.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "platform/storage/internal/FileOps.h"

namespace platform::storage {
namespace {

namespace fs = std::filesystem;

// Returns the first reason to refuse a path, or nothing for a good one. The reasons are string
// literals, so the returned view stays valid. It judges the text alone, without touching the disk.
std::optional<std::string_view> RelativePathProblem(std::string_view path) {
    if (path.empty()) {
        return "empty name";
    }
    if (path.find('\0') != std::string_view::npos) {
        return "NUL character";
    }
    if (path.front() == '/') {
        return "absolute path";
    }
    if (path.find('\\') != std::string_view::npos) {
        return "backslash";
    }
    std::size_t start = 0;
    // The test is <= so that a trailing slash is caught: for "a/" the second round starts at 2,
    // which is the size, and finds an empty part. For "a/b" the parts are a and b, and start ends
    // at 4, past the size of 3.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty()) {
            return "empty part";
        }
        if (part == "." || part == "..") {
            return "\".\" or \"..\" part";
        }
        start = end + 1;
    }
    return std::nullopt;
}

std::optional<std::string_view> FileNameProblem(std::string_view name) {
    // Asked first so that "/a" is reported as holding a separator, not as an absolute path.
    if (name.find('/') != std::string_view::npos) {
        return "separator in a file name";
    }
    return RelativePathProblem(name);
}

// Spells out a NUL, which would otherwise cut the message short for anyone reading what() as a C
// string.
std::string Printable(std::string_view name) {
    std::string out;
    for (const char c : name) {
        if (c == '\0') {
            out += "\\0";
        } else {
            out += c;
        }
    }
    return out;
}

[[noreturn]] void ThrowInvalidName(std::string_view name, std::string_view problem) {
    throw FileError(FileError::Kind::InvalidName,
                    "invalid name \"" + Printable(name) + "\": " + std::string(problem));
}

[[noreturn]] void ThrowIo(std::string_view action, const fs::path& path, std::error_code ec) {
    const auto kind = ec == std::errc::no_such_file_or_directory ? FileError::Kind::NotFound
                                                                 : FileError::Kind::Io;
    throw FileError(kind, std::string(action) + " '" + path.string() + "': " + ec.message());
}

[[noreturn]] void ThrowNotFound(std::string_view what, const fs::path& path) {
    throw FileError(FileError::Kind::NotFound,
                    std::string(what) + " '" + path.string() + "' does not exist");
}

// The status of a path, with "missing" as a normal answer and anything else an Io error.
fs::file_status StatusOf(const fs::path& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a link counts as itself: a dangling one exists, and
    // one that points to a folder is not a folder to DeleteFolder or List.
    const fs::file_status status = fs::symlink_status(path, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) {
        ThrowIo("cannot inspect", path, ec);
    }
    return status;
}

// Creates the folder and its missing parents; with owner-only access every folder it makes
// below `base` (and `base` itself) is 0700.
void EnsureFolder(const fs::path& path, Folder::Access access = Folder::Access::Shared,
                  const fs::path& base = {}) {
    std::error_code ec;
    if (access == Folder::Access::OwnerOnly) {
        fs::create_directories(base, ec);
        if (ec) {
            ThrowIo("cannot create folder", base, ec);
        }
        fs::path made = base;
        // With base root/data and path root/data/a/b the rest is a/b, so the loop visits
        // root/data/a and then root/data/a/b. When path equals base the rest is ".", which adds
        // nothing.
        const fs::path rest = path.lexically_relative(base);
        for (auto part = rest.begin(); part != rest.end(); ++part) {
            if (*part != ".") {
                made /= *part;
            }
            if (made.empty() || fs::exists(fs::symlink_status(made, ec))) {
                continue;
            }
            // Only a folder made by this call is restricted; one that appeared since the check
            // above gives false without an error and keeps its mode.
            if (fs::create_directory(made, ec)) {
                fs::permissions(made, fs::perms::owner_all, fs::perm_options::replace, ec);
            }
            if (ec) {
                ThrowIo("cannot create folder", made, ec);
            }
        }
    }
    fs::create_directories(path, ec);
    if (ec) {
        ThrowIo("cannot create folder", path, ec);
    }
    if (!fs::is_directory(path, ec)) {
        throw FileError(FileError::Kind::Io,
                        "cannot create folder '" + path.string() + "': a file is in the way");
    }
}

std::vector<std::byte> ReadFile(const fs::path& path) {
    try {
        return internal::ReadWholeFile(path);
    } catch (const std::system_error& e) {
        if (e.code() == std::errc::no_such_file_or_directory) {
            ThrowNotFound("file", path);
        }
        throw FileError(FileError::Kind::Io, e.what());
    }
}

void WriteFile(const Folder& folder, const fs::path& path, std::span<const std::byte> bytes,
               internal::Durability durability = internal::Durability::Flushed) {
    const bool ownerOnly = folder.GetAccess() == Folder::Access::OwnerOnly;
    // Stands outside the try block because EnsureFolder throws FileError itself. The parent must
    // exist before a file can be put in it.
    EnsureFolder(path.parent_path(), folder.GetAccess(), folder.Path());
    try {
        internal::ReplaceFile(
            path, bytes,
            ownerOnly ? internal::FileAccess::OwnerOnly : internal::FileAccess::Default,
            durability);
    } catch (const std::system_error& e) {
        throw FileError(FileError::Kind::Io, e.what());
    }
}

fs::path AbsoluteRoot(const fs::path& root) {
    std::error_code ec;
    // Made absolute once, so a later change of working directory does not move the folders.
    // Normalising works on the text alone: /srv/./app/../x becomes /srv/x.
    fs::path absolute = fs::absolute(root, ec);
    if (ec) {
        ThrowIo("cannot use root", root, ec);
    }
    return absolute.lexically_normal();
}

}  // namespace

fs::path Folder::Resolve(std::string_view relativePath) const {
    if (const auto problem = RelativePathProblem(relativePath)) {
        ThrowInvalidName(relativePath, *problem);
    }
    // Joining relies on the check above: with a leading slash, operator/ would drop _path and
    // return the given path alone.
    return _path / fs::path(std::string(relativePath));
}

bool Folder::Exists(std::string_view relativePath) const {
    return fs::exists(StatusOf(Resolve(relativePath)));
}

void Folder::CreateFolder(std::string_view relativePath) const {
    EnsureFolder(Resolve(relativePath), _access, _path);
}

bool Folder::DeleteFolder(std::string_view relativePath) const {
    const fs::path path = Resolve(relativePath);
    const fs::file_status status = StatusOf(path);
    if (!fs::exists(status)) {
        return false;
    }
    if (!fs::is_directory(status)) {
        throw FileError(FileError::Kind::Io, "'" + path.string() + "' is not a folder");
    }
    std::error_code ec;
    fs::remove_all(path, ec);
    if (ec) {
        ThrowIo("cannot delete folder", path, ec);
    }
    return true;
}

std::vector<std::string> Folder::List() const {
    const fs::file_status status = StatusOf(_path);
    if (!fs::exists(status)) {
        ThrowNotFound("folder", _path);
    }
    if (!fs::is_directory(status)) {
        throw FileError(FileError::Kind::Io, "'" + _path.string() + "' is not a folder");
    }
    std::vector<std::string> names;
    std::error_code ec;
    // An error ends the loop with ec set, and the check after it then throws rather than return a
    // partial list.
    for (fs::directory_iterator it(_path, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (!internal::IsReplaceTempName(name)) {
            names.push_back(std::move(name));
        }
    }
    if (ec) {
        ThrowIo("cannot list", _path, ec);
    }
    // Directory order is unspecified, so sorting gives callers a stable result.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> Folder::List(std::string_view relativeFolder) const {
    // Resolve refuses an empty relativeFolder; List() without an argument is the way to list the
    // folder itself.
    return Folder(Resolve(relativeFolder), _access).List();
}

std::string Folder::ReadText(std::string_view relativePath) const {
    const std::vector<std::byte> bytes = ReadFile(Resolve(relativePath));
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::vector<std::uint8_t> Folder::ReadBytes(std::string_view relativePath) const {
    const std::vector<std::byte> bytes = ReadFile(Resolve(relativePath));
    std::vector<std::uint8_t> out(bytes.size());
    std::transform(bytes.begin(), bytes.end(), out.begin(),
                   [](std::byte b) { return static_cast<std::uint8_t>(b); });
    return out;
}

void Folder::WriteText(std::string_view relativePath, std::string_view text) const {
    WriteFile(*this, Resolve(relativePath), std::as_bytes(std::span(text.data(), text.size())));
}

void Folder::WriteBytes(std::string_view relativePath, std::span<const std::uint8_t> bytes) const {
    WriteFile(*this, Resolve(relativePath), std::as_bytes(bytes));
}

void Folder::WriteBytesUnflushed(std::string_view relativePath,
                                 std::span<const std::uint8_t> bytes) const {
    WriteFile(*this, Resolve(relativePath), std::as_bytes(bytes), internal::Durability::Unflushed);
}

bool Folder::DeleteFile(std::string_view relativePath) const {
    const fs::path path = Resolve(relativePath);
    const fs::file_status status = StatusOf(path);
    if (!fs::exists(status)) {
        return false;
    }
    if (fs::is_directory(status)) {
        throw FileError(FileError::Kind::Io, "'" + path.string() + "' is a folder, not a file");
    }
    std::error_code ec;
    // Removes a link itself, not its target. If the file vanished since the check, remove reports
    // no error and the answer is still true.
    fs::remove(path, ec);
    if (ec) {
        ThrowIo("cannot delete", path, ec);
    }
    return true;
}

// Members are initialised in declaration order, so _root must be declared before _data and _cache,
// whose paths are built from it.
Files::Files(const fs::path& root)
    : _root(AbsoluteRoot(root)),
      _data(_root / "data", Folder::Access::OwnerOnly),
      _cache(_root / "cache") {
    EnsureFolder(_data.Path(), Folder::Access::OwnerOnly, _root);
    std::error_code ec;
    // EnsureFolder leaves an existing folder's mode alone, so a data folder from an earlier run
    // with a wider mode is narrowed here. A failure stops construction.
    fs::permissions(_data.Path(), fs::perms::owner_all, fs::perm_options::replace, ec);
    if (ec) {
        ThrowIo("cannot restrict folder", _data.Path(), ec);
    }
    EnsureFolder(_cache.Path());
}

// Checks both parts, so the result passes Resolve: "saves/1" and "a.txt" give "saves/1/a.txt". An
// empty folder means the top level and gives just "a.txt".
std::string Files::Join(std::string_view relativeFolder, std::string_view fileName) {
    if (const auto problem = FileNameProblem(fileName)) {
        ThrowInvalidName(fileName, *problem);
    }
    if (relativeFolder.empty()) {
        return std::string(fileName);
    }
    if (const auto problem = RelativePathProblem(relativeFolder)) {
        ThrowInvalidName(relativeFolder, *problem);
    }
    return std::string(relativeFolder) + "/" + std::string(fileName);
}

bool Files::IsValidRelativePath(std::string_view relativePath) {
    return !RelativePathProblem(relativePath).has_value();
}

bool Files::IsValidFileName(std::string_view fileName) {
    return !FileNameProblem(fileName).has_value();
}

}  // namespace platform::storage
