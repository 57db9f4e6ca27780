#pragma once
// PackCache: the downloaded packs and catalogues on disk, under one cache folder.
//
//   <root>/packs/<name>-<key>/<version>.zip     one folder per pack URL, one file per version
//   <root>/catalogs/<name>-<key>.json / .hash   the last good copy of each catalogue
//
// <name> is the URL's file name made safe, <key> 16 hex digits of a hash of the whole URL,
// so two URLs never share a folder. Files are written to a temporary name in the same folder
// and renamed into place once complete: a cache entry is either whole or absent. Storing a
// new version of a pack removes its older versions.
//
// Rules: main thread only. I/O failures throw ContentError.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform::content::internal {

class PackCache {
public:
    explicit PackCache(std::filesystem::path root);

    const std::filesystem::path& Root() const { return _root; }

    std::filesystem::path PackPath(std::string_view url, std::string_view version) const;
    bool HasPack(std::string_view url, std::string_view version) const;
    void StorePack(std::string_view url, std::string_view version, std::string_view bytes) const;
    // Removes every cached version of the URL's pack. Returns whether anything was removed.
    bool RemovePack(std::string_view url) const;

    void StoreCatalog(std::string_view url, std::string_view json, std::string_view hash) const;
    // The cached copy (text, hash), or nullopt.
    std::optional<std::pair<std::string, std::string>> LoadCatalog(std::string_view url) const;

private:
    std::filesystem::path PackFolder(std::string_view url) const;
    std::filesystem::path CatalogBase(std::string_view url) const;

    std::filesystem::path _root;
};

// Writes `bytes` to `target` through a temporary file in its folder and a rename.
void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);
// The whole file, or nullopt when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace platform::content::internal
