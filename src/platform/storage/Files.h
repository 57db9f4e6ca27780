#pragma once
// Files: the program's own place on the device's disk. Under one root it keeps a persistent
// data folder (survives updates; saves, downloaded content) and a cache folder (may be
// cleared by the device at any time). Each is a Folder that resolves names relative to itself
// and never lets a name reach outside it.
//
//   Files files("/home/p/.local/share/casino-client");
//   files.Data().WriteText("Saves/profile.json", json);
//   std::string text = files.Data().ReadText("Saves/profile.json");
//   files.Cache().WriteBytes(Files::Join("Images", nameFromServer), bytes);
//
// Names. Every operation takes a relative path: parts separated by "/", none of them empty,
// "." or "..", no leading "/", no backslash, no NUL. Join(folder, fileName) adds one file
// name (a single part: no separator at all) to a relative folder; use it for names that come
// from outside input. Anything else is refused with FileError::Kind::InvalidName before the
// disk is touched.
//
// Writes. WriteText and WriteBytes create missing parent folders, write a temporary file in
// the target's folder, flush it and rename it over the target: after a crash the file holds
// either its old or its new content, never a mix. A crash between create and rename can leave
// a hidden temporary file (".<name>.tmp-xxxxxxxx"); it never replaces anything and List does
// not show it.
//
// Access. The data folder holds the player's sessions and logins: it and every folder made in
// it are created 0700 and every file written there 0600, whatever the umask (an existing
// data folder is narrowed to 0700 when Files opens it). The cache folder keeps the defaults.
//
// Errors. Every failure throws FileError (and nothing else): Kind::InvalidName for a refused
// name, Kind::NotFound for a missing file or folder where one must exist, Kind::Io for any
// other failure of the file system. Its text names the path and the cause.
//
// Rules: main thread only. A Folder belongs to its Files and lives as long as it.

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::storage {

class FileError : public std::runtime_error {
public:
    enum class Kind { InvalidName, NotFound, Io };

    FileError(Kind kind, const std::string& message) : std::runtime_error(message), _kind(kind) {}

    Kind GetKind() const { return _kind; }

private:
    Kind _kind;
};

class Folder {
public:
    // Shared: new files and folders as the umask gives them. OwnerOnly: 0600 and 0700.
    enum class Access { Shared, OwnerOnly };

    explicit Folder(std::filesystem::path path, Access access = Access::Shared)
        : _path(std::move(path)), _access(access) {}

    const std::filesystem::path& Path() const { return _path; }
    Access GetAccess() const { return _access; }

    // The absolute path of a relative path inside this folder (checked, not required to exist).
    std::filesystem::path Resolve(std::string_view relativePath) const;

    // Whether a file or folder of that name exists.
    bool Exists(std::string_view relativePath) const;

    // Creates the folder and its missing parents; an existing folder is fine.
    void CreateFolder(std::string_view relativePath) const;
    // Deletes the folder with everything in it. Returns false when it did not exist.
    bool DeleteFolder(std::string_view relativePath) const;

    // Names of the files and folders directly inside, sorted. Throws NotFound when the folder
    // does not exist.
    std::vector<std::string> List() const;
    std::vector<std::string> List(std::string_view relativeFolder) const;

    // The whole content. Throws NotFound when the file does not exist.
    std::string ReadText(std::string_view relativePath) const;
    std::vector<std::uint8_t> ReadBytes(std::string_view relativePath) const;

    // Creates or replaces the file with exactly this content (see "Writes" above).
    void WriteText(std::string_view relativePath, std::string_view text) const;
    void WriteBytes(std::string_view relativePath, std::span<const std::uint8_t> bytes) const;
    // As WriteBytes, without waiting for the disk: a running program still never sees a
    // partial file, but after a power loss the file may be missing or empty. For copies that
    // are fetched again when they do not read back (the downloaded images).
    void WriteBytesUnflushed(std::string_view relativePath,
                             std::span<const std::uint8_t> bytes) const;

    // Deletes one file. Returns false when it did not exist; a folder is not a file (Io).
    bool DeleteFile(std::string_view relativePath) const;

private:
    std::filesystem::path _path;
    Access _access;
};

class Files {
public:
    // Creates root/"data" and root/"cache" when missing. Throws FileError (Io) when it cannot.
    explicit Files(const std::filesystem::path& root);

    const std::filesystem::path& Root() const { return _root; }
    const std::filesystem::path& DataPath() const { return _data.Path(); }
    const std::filesystem::path& CachePath() const { return _cache.Path(); }

    const Folder& Data() const { return _data; }
    const Folder& Cache() const { return _cache; }

    // relativeFolder + "/" + fileName (just fileName when relativeFolder is empty), after
    // checking both names. Throws FileError (InvalidName) when either is refused.
    static std::string Join(std::string_view relativeFolder, std::string_view fileName);

    // The checks behind every operation, for callers that want to test a name first.
    static bool IsValidRelativePath(std::string_view relativePath);
    static bool IsValidFileName(std::string_view fileName);

private:
    std::filesystem::path _root;
    Folder _data;
    Folder _cache;
};

}  // namespace platform::storage
