#pragma once
// ContentOptions: where a ContentSystem finds and keeps content.
//
//   ContentOptions options;
//   options.contentRoot = dataFolder / "content";
//   options.cacheRoot = cacheFolder / "content";
//   options.remoteCatalogUrls = {cdn + "/content/catalog.json"};
//   ContentSystem content(options);
//
// Defaults: the repository's content/ folder, a "casino-content" folder in the system's
// temporary directory, no remote catalogues, 60 s per download (15 s to connect), 10 s per
// catalogue or hash file (5 s to connect; a start waits on them), packs of at most 128 MiB,
// catalogues and hash files of at most 4 MiB, entries of at most 64 MB inside packs. A pack
// that comes slower than 1 KiB a second for 10 s ends as a time-out (a stalled download).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform::content {

std::filesystem::path DefaultContentRoot();
std::filesystem::path DefaultCacheRoot();

struct ContentOptions {
    std::filesystem::path contentRoot = DefaultContentRoot();
    std::filesystem::path cacheRoot = DefaultCacheRoot();
    // Loaded by InitializeAsync, in this order.
    std::vector<std::string> remoteCatalogUrls;
    double requestTimeoutSeconds = 60;
    double connectTimeoutSeconds = 15;
    double catalogTimeoutSeconds = 10;
    double catalogConnectTimeoutSeconds = 5;
    std::uint64_t maxEntryBytes = 64ULL * 1024 * 1024;
    // A longer answer fails as a transport error and is not kept: packs, then catalogues
    // and hash files.
    std::size_t maxBodyBytes = 128ULL * 1024 * 1024;
    std::size_t maxCatalogBytes = 4ULL * 1024 * 1024;
    long stallBytesPerSecond = 1024;
    long stallSeconds = 10;
};

}  // namespace platform::content
