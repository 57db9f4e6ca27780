#pragma once
// PackArchive: read access to one pack (a zip file) held in memory or in the cache.
//
//   PackArchive archive = PackArchive::FromBytes(std::move(body));   // throws ContentError
//   archive.VerifyAll(limit);            // every entry readable, every CRC right
//   std::string manifest = archive.Read("manifest.json", limit);
//
// Nothing is ever extracted to disk; entry names are only looked up, so names such as
// "../x" in a hostile zip reach nothing. Entries larger than the limit are refused before
// they are inflated. Rules: one thread at a time; move-only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::content::internal {

class PackArchive {
public:
    static PackArchive FromBytes(std::string bytes);
    static PackArchive FromFile(const std::filesystem::path& path);

    PackArchive(PackArchive&& other) noexcept;
    PackArchive& operator=(PackArchive&& other) noexcept;
    PackArchive(const PackArchive&) = delete;
    PackArchive& operator=(const PackArchive&) = delete;
    ~PackArchive();

    bool Has(std::string_view name) const;
    std::vector<std::string> Names() const;
    std::string Read(std::string_view name, std::uint64_t maxBytes) const;
    void VerifyAll(std::uint64_t maxBytes) const;

private:
    struct Impl;
    explicit PackArchive(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform::content::internal
