/*
 * Gives read-only access to a zip through libzip, opened either from bytes in memory or from a
 * path. Both factories ask for consistency checks and put the open handle into an Impl, which
 * closes it when the archive object dies. Reading finds an entry by name, holds its recorded size
 * against the caller's limit, inflates it into a string and then reads on to the end of the entry.
 * The check of a whole archive runs that same read over the listed names and drops the data.
 */
#include "platform/content/internal/PackArchive.h"

#include <zip.h>

#include "platform/content/internal/ContentError.h"

namespace platform::content::internal {

struct PackArchive::Impl {
    // libzip reads from this buffer for as long as the archive is open.
    std::string bytes;
    zip_t* archive = nullptr;

    // zip_discard closes without writing anything back. It runs before the members are destroyed,
    // so the buffer outlives the archive that reads from it.
    ~Impl() {
        if (archive) {
            zip_discard(archive);
        }
    }
};

namespace {

// zip_open reports a bare code, which needs a zip_error_t to become text. The text belongs to that
// error, so it is copied before zip_error_fini.
std::string PackArchiveErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

PackArchive::PackArchive(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
// A move hands over only the pointer, so the buffer keeps its address. The moved-from object has
// no Impl left and may only be assigned to or destroyed.
PackArchive::PackArchive(PackArchive&& other) noexcept = default;
PackArchive& PackArchive::operator=(PackArchive&& other) noexcept = default;
PackArchive::~PackArchive() = default;

PackArchive PackArchive::FromBytes(std::string bytes) {
    auto impl = std::make_unique<Impl>();
    // The bytes reach their final place before libzip is given their address: a short string
    // stores its characters inside itself, so moving it later would change data().
    impl->bytes = std::move(bytes);
    if (impl->bytes.empty()) {
        throw ContentError("not a zip file: it is empty");
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source =
        zip_source_buffer_create(impl->bytes.data(), impl->bytes.size(), 0, &error);
    if (!source) {
        std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw ContentError("cannot read the zip: " + text);
    }
    impl->archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!impl->archive) {
        std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        // Opening takes over the source only on success; after a failure it is still ours to free.
        zip_source_free(source);
        throw ContentError("not a valid zip file: " + text);
    }
    zip_error_fini(&error);
    return PackArchive(std::move(impl));
}

PackArchive PackArchive::FromFile(const std::filesystem::path& path) {
    auto impl = std::make_unique<Impl>();
    int code = 0;
    impl->archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!impl->archive) {
        throw ContentError("cannot open the cached pack '" + path.string() +
                           "': " + PackArchiveErrorText(code));
    }
    return PackArchive(std::move(impl));
}

bool PackArchive::Has(std::string_view name) const {
    return zip_name_locate(_impl->archive, std::string(name).c_str(), 0) >= 0;
}

std::vector<std::string> PackArchive::Names() const {
    std::vector<std::string> names;
    const zip_int64_t count = zip_get_num_entries(_impl->archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        if (const char* name = zip_get_name(_impl->archive, static_cast<zip_uint64_t>(i), 0)) {
            names.emplace_back(name);
        }
    }
    return names;
}

std::string PackArchive::Read(std::string_view name, std::uint64_t maxBytes) const {
    const std::string entry(name);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(_impl->archive, entry.c_str(), 0, &stat) != 0) {
        throw ContentError("the pack has no entry '" + entry + "'");
    }
    // An entry that records no size is refused too. A size equal to the limit passes: with a limit
    // of 100, 100 bytes are read and 101 are not.
    if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > maxBytes) {
        throw ContentError("entry '" + entry + "' is larger than " + std::to_string(maxBytes) +
                           " bytes");
    }
    zip_file_t* file = zip_fopen(_impl->archive, entry.c_str(), 0);
    if (!file) {
        throw ContentError("cannot open entry '" + entry + "': " + zip_strerror(_impl->archive));
    }
    std::string data(static_cast<std::size_t>(stat.size), '\0');
    zip_uint64_t done = 0;
    while (done < stat.size) {
        const zip_int64_t got = zip_fread(file, data.data() + done, stat.size - done);
        if (got < 0) {
            std::string text = zip_file_strerror(file);
            zip_fclose(file);
            throw ContentError("entry '" + entry + "' is damaged: " + text);
        }
        // The entry ended before its recorded size; the check after the loop reports it as
        // damaged.
        if (got == 0) {
            break;
        }
        done += static_cast<zip_uint64_t>(got);
    }
    // A read to the end is what makes libzip check the CRC; one more byte must be EOF.
    char extra = 0;
    // For 10 recorded bytes this read must return 0: a 1 means there is more data than recorded, a
    // negative value a read error.
    const zip_int64_t tail = done == stat.size ? zip_fread(file, &extra, 1) : -1;
    std::string tailError = tail < 0 ? zip_file_strerror(file) : "";
    zip_fclose(file);
    if (done != stat.size || tail != 0) {
        throw ContentError("entry '" + entry + "' is damaged" +
                           (tailError.empty() ? std::string() : ": " + tailError));
    }
    return data;
}

void PackArchive::VerifyAll(std::uint64_t maxBytes) const {
    for (const auto& name : Names()) {
        if (!name.empty() && name.back() == '/') {
            continue;  // a folder entry
        }
        // The limit holds for each entry by itself, not for their sum.
        static_cast<void>(Read(name, maxBytes));
    }
}

}  // namespace platform::content::internal
