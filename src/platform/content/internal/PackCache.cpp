/*
 * Keeps packs and catalogues as files whose paths are derived from their URL. The cache object
 * stores nothing but its root, so whether something is cached is decided by what is on disk at the
 * time of the call. Storing goes through WriteFileAtomically, which throws when it fails, while
 * lookups answer a missing file with false or nullopt.
 */
#include "platform/content/internal/PackCache.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "platform/content/internal/ContentError.h"

namespace platform::content::internal {
namespace {

// 64-bit FNV-1a, where the product wraps modulo 2^64. The cast keeps bytes above 127 from being
// sign-extended. The result names folders on disk, so changing it would orphan existing entries.
std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

// The URL's last path segment, reduced to characters every file system takes.
std::string SafeName(std::string_view url) {
    // A missing mark gives npos, the largest value, so the minimum cuts at whichever mark comes
    // first, or nowhere. "a/b c.zip?v=2" becomes "b c.zip" below and ends as "b_c.zip".
    std::string_view path = url.substr(0, std::min(url.find('?'), url.find('#')));
    const auto slash = path.rfind('/');
    if (slash != std::string_view::npos) {
        path = path.substr(slash + 1);
    }
    std::string name;
    for (const char c : path.substr(0, 48)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        name += plain ? c : '_';
    }
    // Prevents an empty name, a hidden file and the special names "." and "..": ".." becomes
    // "p..".
    if (name.empty() || name.front() == '.') {
        name.insert(name.begin(), 'p');
    }
    return name;
}

std::string Key(std::string_view url) {
    // 16 digits and the terminating null. The hash covers the query that SafeName drops, so
    // "a.zip?v=1" and "a.zip?v=2" share the readable part but differ in the digits.
    char hex[17];
    std::snprintf(hex, sizeof(hex), "%016llx", static_cast<unsigned long long>(Fnv1a(url)));
    return SafeName(url) + "-" + hex;
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    static std::atomic<std::uint64_t> counter{0};
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    if (ec) {
        throw ContentError("cannot create the folder '" + target.parent_path().string() +
                           "': " + ec.message());
    }
    // The temporary file sits beside the target because a rename cannot cross file systems. The
    // counter keeps names apart within this process.
    const auto temp = target.parent_path() /
                      ("." + target.filename().string() + ".tmp-" + std::to_string(counter++));
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing brings out errors of buffered data before the state is tested. The block then
        // closes the stream, so the file is no longer open when it is renamed.
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(temp, ec);
            throw ContentError("cannot write '" + temp.string() + "'");
        }
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        // A second error code, so that the cleanup does not overwrite the reason the rename
        // failed.
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        throw ContentError("cannot move '" + temp.string() + "' into place: " + ec.message());
    }
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // An empty file gives an empty string, not nullopt.
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return data;
}

PackCache::PackCache(std::filesystem::path root) : _root(std::move(root)) {}

std::filesystem::path PackCache::PackFolder(std::string_view url) const {
    return _root / "packs" / Key(url);
}

std::filesystem::path PackCache::PackPath(std::string_view url, std::string_view version) const {
    return PackFolder(url) / (std::string(version) + ".zip");
}

bool PackCache::HasPack(std::string_view url, std::string_view version) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(PackPath(url, version), ec);
}

void PackCache::StorePack(std::string_view url, std::string_view version,
                          std::string_view bytes) const {
    const auto target = PackPath(url, version);
    WriteFileAtomically(target, bytes);
    std::error_code ec;
    // Cleanup comes after the new file is in place, so a failed write leaves the older versions
    // usable. It also sweeps up leftover temporary files; what cannot be removed stays without an
    // error.
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), ec)) {
        if (entry.path() != target) {
            std::error_code ignored;
            std::filesystem::remove_all(entry.path(), ignored);
        }
    }
}

bool PackCache::RemovePack(std::string_view url) const {
    std::error_code ec;
    return std::filesystem::remove_all(PackFolder(url), ec) > 0;
}

std::filesystem::path PackCache::CatalogBase(std::string_view url) const {
    return _root / "catalogs" / Key(url);
}

void PackCache::StoreCatalog(std::string_view url, std::string_view json,
                             std::string_view hash) const {
    // The suffixes are appended as text because replace_extension would cut "list.json-<key>" at
    // its dot and lose the key.
    auto base = CatalogBase(url);
    // The hash goes last: a copy whose hash is missing is never taken as current.
    std::error_code ec;
    // Were the old hash still there, a stop between the two writes would leave the new text paired
    // with it.
    std::filesystem::remove(base.string() + ".hash", ec);
    WriteFileAtomically(base.string() + ".json", json);
    WriteFileAtomically(base.string() + ".hash", hash);
}

std::optional<std::pair<std::string, std::string>> PackCache::LoadCatalog(
    std::string_view url) const {
    const auto base = CatalogBase(url);
    auto hash = ReadWholeFile(base.string() + ".hash");
    auto json = ReadWholeFile(base.string() + ".json");
    if (!hash || !json) {
        return std::nullopt;
    }
    return std::make_pair(std::move(*json), std::move(*hash));
}

}  // namespace platform::content::internal
