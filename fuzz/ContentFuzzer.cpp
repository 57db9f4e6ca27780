// Feeds arbitrary bytes to the readers of downloaded content: zip packs and what they hold
// (manifest, texts, JSON, PNG/JPEG pictures, sprite sheets), pictures alone, skeleton data,
// the pack catalogue "Catalog.json" with its versions, the content system's catalogue, index
// and hash files, and content URLs. Besides crashes it checks that a pack either loads or is
// refused with its ContentError, and that what each reader accepts keeps its promises.
//
// Input: [reader][bytes...].

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <span>
#include <string>
#include <string_view>

#include "foundation/assets/BundleCatalog.h"
#include "foundation/assets/ContentUrl.h"
#include "platform/content/ContentCatalog.h"
#include "platform/content/ImageDecoder.h"
#include "platform/content/ResourceLocation.h"
#include "platform/content/internal/AssetDecoder.h"
#include "platform/content/internal/CatalogFiles.h"
#include "platform/content/internal/ContentError.h"
#include "platform/content/internal/PackArchive.h"
#include "platform/device/animation/SkeletonData.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/PlatformLog.h"

using namespace platform::content;
using internal::ContentError;

namespace {

// 1 << 20 is 1,048,576 bytes, passed as the limit wherever an entry is verified or read, so a
// small pack cannot demand huge amounts of memory.
constexpr std::uint64_t kEntryLimit = 1 << 20;

// Aborts by itself instead of using assert, so the checks also hold in builds that define NDEBUG.
void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// Loads a pack as the content system does: every entry checked, the manifest read, every
// entry of the manifest decoded as its type. Anything but ContentError escapes.
void LoadPack(std::string bytes) {
    // One try block covers all steps, because a pack may be refused at any of them: opening,
    // verifying, reading the manifest or decoding an asset.
    try {
        auto archive = internal::PackArchive::FromBytes(std::move(bytes));
        archive.VerifyAll(kEntryLimit);
        const auto manifest =
            internal::ParseManifest(archive.Read(internal::kManifestFileName, kEntryLimit));
        // Lets an asset's decoder fetch files by name from the same archive under the same limit.
        // It refers to the archive, which outlives the loop below.
        const auto reader = [&archive](const std::string& file) {
            return archive.Read(file, kEntryLimit);
        };
        for (const auto& location : internal::LocalLocations(manifest.entries, "")) {
            // A decoder has two ways to end: return an asset or throw ContentError. A null result
            // breaks that rule.
            Check(internal::DecodeAsset(location->resourceType, *location, reader) != nullptr);
        }
    } catch (const ContentError& e) {
        Check(std::string_view(e.what()).size() > 0);  // refused, with its reason
    }
}

// A refused picture must come with an error text. An accepted one must have a size within the
// limits and a pixel buffer that matches it.
void DecodePicture(std::string_view bytes) {
    const auto span = std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    std::string error;
    const auto image = DecodeImage(span, &error);
    if (!image) {
        Check(!error.empty());
        return;
    }
    // The quick format test must not reject anything the decoder accepts.
    Check(LooksLikeImage(span));
    Check(image->width > 0 && image->height > 0 && image->width <= kMaxImageSide &&
          image->height <= kMaxImageSide);
    // Four bytes per pixel, so a 2 by 3 picture needs exactly 24. The sides are widened before
    // multiplying, so the product is not computed in a narrower type.
    Check(image->rgba.size() == std::size_t(image->width) * std::size_t(image->height) * 4);
}

void ReadSkeleton(std::string_view text) {
    const auto data = platform::device::SkeletonData::Parse(text);
    if (!data) {
        return;
    }
    for (const auto& name : data->AnimationNames()) {
        const auto* animation = data->Find(name);
        // Each listed name must lead back to its animation. The pointer is tested first because
        // the duration is read through it.
        Check(animation && !name.empty() && animation->duration >= 0);
        // Starting at 0 also rules out negative event times. With a duration of 0.5, events at
        // 0.2, 0.2 and 0.5 pass, while 0.5 followed by 0.2 fails.
        double last = 0;
        for (const auto& event : animation->events) {
            Check(!event.name.empty() && event.time >= last && event.time <= animation->duration);
            last = event.time;
        }
    }
}

void ReadBundleCatalog(std::string_view text) {
    foundation::BundleCatalog catalog;
    try {
        catalog = foundation::BundleCatalog::Parse(text);
    } catch (const foundation::BundleCatalogError&) {
        return;
    }
    for (const auto& bundle : catalog.bundles) {
        // Inside the loop, so a version that cannot be compared ends the checks for its own bundle
        // and the next bundle is still examined.
        try {
            const auto latest = catalog.GetLatestVersionForDLC(bundle.address);
            // Only a bundle without versions may lack a latest one. This also protects the loop
            // below, which dereferences the result and runs only when there are versions.
            Check(latest.has_value() || bundle.versions.empty());
            for (const auto& build : bundle.versions) {
                // Comparing is antisymmetric, and nothing is newer than the latest.
                Check(foundation::CompareBundleVersions(build.version, *latest) <= 0);
                Check(foundation::CompareBundleVersions(*latest, build.version) >= 0);
            }
        } catch (const foundation::BundleVersionError&) {
        }
    }
}

// Offers the same text to three readers, each in its own try block, so a refusal by one does not
// keep the text from the next.
void ReadContentCatalog(std::string_view text) {
    try {
        const auto catalog = internal::ParseCatalog(text, "http://127.0.0.1:9/cdn/catalog.json");
        ContentCatalog content;
        content.SetSource("remote", internal::CatalogLocations(catalog, "remote"));
        for (const auto& location : content.All()) {
            // Every location the catalogue lists must be found again under its own primary key.
            Check(!content.Locate(location->primaryKey).empty());
        }
    } catch (const ContentError&) {
    }
    try {
        internal::LocalLocations(internal::ParseIndex(text), "fuzz");
    } catch (const ContentError&) {
    }
    try {
        const std::string hash = internal::ParseHash(text);
        // An accepted hash is a single non-empty line, so line ends in the file must not become
        // part of it.
        Check(!hash.empty() && hash.find_first_of("\r\n") == std::string::npos);
    } catch (const ContentError&) {
    }
}

void ReadUrl(std::string_view url) {
    namespace ContentUrl = foundation::ContentUrl;
    const auto parts = ContentUrl::Parse(url);
    // Two separate functions decide whether a URL is absolute, and they must agree on every input.
    Check(parts.has_value() == ContentUrl::IsAbsolute(url));
    if (!parts) {
        // For anything that is not absolute, the helpers return empty texts instead of a partial
        // result.
        Check(ContentUrl::AbsolutePath(url).empty() && ContentUrl::Host(url).empty());
        return;
    }
    Check(parts->path.starts_with('/') && ContentUrl::AbsolutePath(url) == parts->path);
    // Adding a version must be recognised by the matching test afterwards and must leave the host
    // as it was, whatever query or fragment the URL already has.
    const std::string tagged = ContentUrl::AddContentVersion(url, "7");
    Check(ContentUrl::HasContentVersion(tagged));
    Check(ContentUrl::Host(tagged) == parts->host);
    // The result is not compared with anything; the call is there to run the decoder on malformed
    // escapes.
    ContentUrl::Unescape(url);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        // Drops all log output, which malformed content could otherwise produce for a great many
        // inputs. Set once per process.
        platform::engine::PlatformLog::SetSink([](platform::engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    if (size < 1) {
        return 0;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    // Declared before the loop that is built on it, so it is destroyed after the loop.
    platform::engine::ManualClock clock;
    platform::engine::Loop loop(clock);
    switch (data[0] % 6) {
        case 0:
            // The pack reader takes ownership of its bytes and so gets a copy. The other readers
            // work on a view of the fuzzer's buffer.
            LoadPack(std::string(bytes));
            break;
        case 1:
            DecodePicture(bytes);
            break;
        case 2:
            ReadSkeleton(bytes);
            break;
        case 3:
            ReadBundleCatalog(bytes);
            break;
        case 4:
            ReadContentCatalog(bytes);
            break;
        default:
            ReadUrl(bytes);
            break;
    }
    return 0;
}
