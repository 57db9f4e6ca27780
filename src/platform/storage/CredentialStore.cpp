/*
 * Keeps named secrets in one encrypted vault file, sealed with a random key held in a second file
 * beside it. The constructor prepares libsodium, the folder and the key, and sets the ready flag
 * that Load checks first. Put and Delete load the whole map, change it and hand it to Store, while
 * Read loads it and copies one value out. SealEntry and OpenVault are the two halves of the file
 * format, so a change to one needs a matching change in the other.
 */
#include "platform/storage/CredentialStore.h"

#include <sodium.h>
#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <system_error>
#include <vector>

#include "platform/engine/PlatformLog.h"
#include "platform/storage/internal/FileOps.h"

namespace platform::storage {
namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::PlatformLog;

constexpr std::string_view kMagic = "CSVAULT1";
// Sealed entries are padded to this size so the vault does not tell a value's length.
constexpr std::size_t kPadBlock = 64;
constexpr std::size_t kLengthBytes = 4;

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;
using Bytes = std::vector<unsigned char>;

// Buffers that held plain secrets are wiped before their memory is given back.
struct SecretBytes {
    Bytes bytes;
    SecretBytes() = default;
    explicit SecretBytes(std::size_t size) : bytes(size) {}
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;
    // sodium_memzero is not optimised away, as a plain memset before a free could be. It covers
    // size() bytes, not capacity, so the vector must not shrink while it holds a secret.
    ~SecretBytes() { sodium_memzero(bytes.data(), bytes.size()); }
};

// The decrypted vault in memory. Copying is off so that values do not multiply unseen; moving
// stays so that Load can return the map inside an optional.
struct Entries {
    std::map<std::string, std::string, std::less<>> values;
    Entries() = default;
    Entries(const Entries&) = delete;
    Entries& operator=(const Entries&) = delete;
    Entries(Entries&&) = default;
    ~Entries() {
        for (auto& [name, value] : values) {
            sodium_memzero(value.data(), value.size());
        }
    }
};

// Writes the low 32 bits, lowest byte first, whatever the machine's byte order: 300 is 0x12C and
// becomes 2C 01 00 00. Lengths must therefore stay below 4 GiB.
void AppendLength(Bytes& out, std::size_t length) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<unsigned char>((length >> shift) & 0xff));
    }
}

// Reverses AppendLength, starting from the highest byte. It reads 4 bytes unchecked, so the caller
// must first make sure they are there.
std::uint32_t ReadLength(const unsigned char* in) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | in[i];
    }
    return value;
}

std::span<const std::byte> AsBytes(const Bytes& bytes) {
    return std::as_bytes(std::span(bytes.data(), bytes.size()));
}

// One entry: nonce, sealed length, sealed (name length, name, value, padding).
void SealEntry(Bytes& out, const Key& key, std::string_view name, std::string_view value) {
    const std::size_t plainSize = kLengthBytes + name.size() + value.size();
    SecretBytes plain;
    // Reserved up front: a reallocation would leave an unwiped copy behind.
    plain.bytes.reserve(plainSize + kPadBlock);
    AppendLength(plain.bytes, name.size());
    plain.bytes.insert(plain.bytes.end(), name.begin(), name.end());
    plain.bytes.insert(plain.bytes.end(), value.begin(), value.end());
    plain.bytes.resize(plainSize + kPadBlock);
    std::size_t paddedSize = 0;
    // A 16-byte name and a 10-byte value make 4 + 16 + 10 = 30 plain bytes, padded to 64. Exactly
    // 64 plain bytes grow to 128, because at least one padding byte is needed to find the end
    // again.
    sodium_pad(&paddedSize, plain.bytes.data(), plainSize, kPadBlock, plain.bytes.size());

    std::array<unsigned char, crypto_secretbox_NONCEBYTES> nonce{};
    // A nonce must not repeat under the same key; at 24 random bytes a repeat is negligible, so no
    // counter has to be stored.
    randombytes_buf(nonce.data(), nonce.size());
    Bytes sealed(paddedSize + crypto_secretbox_MACBYTES);
    crypto_secretbox_easy(sealed.data(), plain.bytes.data(), paddedSize, nonce.data(), key.data());

    out.insert(out.end(), nonce.begin(), nonce.end());
    AppendLength(out, sealed.size());
    out.insert(out.end(), sealed.begin(), sealed.end());
}

// Parses and opens a whole vault; on failure returns the reason and leaves `entries` partial.
std::optional<std::string> OpenVault(const Key& key, const std::vector<std::byte>& file,
                                     Entries& entries) {
    const auto* data = reinterpret_cast<const unsigned char*>(file.data());
    const std::size_t size = file.size();
    if (size < kMagic.size() || std::memcmp(data, kMagic.data(), kMagic.size()) != 0) {
        return "not a credential vault";
    }
    constexpr std::size_t kEntryHead = crypto_secretbox_NONCEBYTES + kLengthBytes;
    std::size_t at = kMagic.size();
    // Here `at` stands at the start of an entry and is below size, so size - at cannot wrap
    // around.
    while (at < size) {
        if (size - at < kEntryHead) {
            return "truncated entry";
        }
        const unsigned char* nonce = data + at;
        const std::size_t sealedSize = ReadLength(data + at + crypto_secretbox_NONCEBYTES);
        at += kEntryHead;
        // A smaller length would make the subtraction below wrap to a huge buffer size, and a
        // larger one would read past the file.
        if (sealedSize < crypto_secretbox_MACBYTES || sealedSize > size - at) {
            return "entry of impossible length";
        }
        SecretBytes plain(sealedSize - crypto_secretbox_MACBYTES);
        // Opening also verifies the authenticator, so a wrong key and altered bytes both end here
        // and cannot be told apart.
        if (crypto_secretbox_open_easy(plain.bytes.data(), data + at, sealedSize, nonce,
                                       key.data()) != 0) {
            return "an entry does not open with this key";
        }
        at += sealedSize;
        std::size_t plainSize = 0;
        // sodium_unpad refuses less than one block, so an entry with no text fails here. The
        // second test makes sure of the 4 bytes ReadLength needs and keeps the next subtraction
        // from wrapping.
        if (sodium_unpad(&plainSize, plain.bytes.data(), plain.bytes.size(), kPadBlock) != 0 ||
            plainSize < kLengthBytes) {
            return "bad padding";
        }
        const std::size_t nameSize = ReadLength(plain.bytes.data());
        if (nameSize > plainSize - kLengthBytes) {
            return "bad name length";
        }
        const char* text = reinterpret_cast<const char*>(plain.bytes.data()) + kLengthBytes;
        // The value is whatever follows the name, so it needs no length of its own: 30 plain bytes
        // with a 16-byte name leave 30 - 4 - 16 = 10. If a name occurs twice, the later entry
        // wins.
        entries.values.insert_or_assign(
            std::string(text, nameSize),
            std::string(text + nameSize, plainSize - kLengthBytes - nameSize));
    }
    return std::nullopt;
}

}  // namespace

struct CredentialStore::Impl {
    fs::path folder;
    fs::path keyPath;
    fs::path vaultPath;
    Key key{};
    // Stays false for the life of this Impl if the constructor fails, and Load then refuses every
    // call.
    bool ready = false;

    explicit Impl(const fs::path& where)
        : folder(where),
          keyPath(where / "credentials.key"),
          vaultPath(where / "credentials.vault") {
        // sodium_init returns 1 when an earlier store already ran it, so only a negative result is
        // a failure.
        if (sodium_init() < 0) {
            PlatformLog::Write(LogLevel::Error,
                               "Credential store cannot start its cipher; credentials are "
                               "unavailable");
            return;
        }
        std::error_code ec;
        if (fs::create_directories(folder, ec)) {
            fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
        }
        ready = LoadOrCreateKey();
    }

    ~Impl() { sodium_memzero(key.data(), key.size()); }

    void Unavailable(const std::string& reason) {
        PlatformLog::Write(LogLevel::Error, "Credential store cannot use its key file '" +
                                                keyPath.string() + "' (" + reason +
                                                "); credentials are unavailable");
    }

    bool LoadOrCreateKey() {
        // Two rounds: a second process may publish the key between our read and create.
        for (int round = 0; round < 2; ++round) {
            try {
                if (ReadKey()) {
                    return true;
                }
                Key fresh{};
                randombytes_buf(fresh.data(), fresh.size());
                const bool created = internal::CreateNewFile(
                    keyPath, std::as_bytes(std::span(fresh)), internal::FileAccess::OwnerOnly);
                if (created) {
                    // Taken over only once the file is made, so that key does not hold bytes that
                    // are missing from the disk.
                    key = fresh;
                }
                sodium_memzero(fresh.data(), fresh.size());
                if (created) {
                    return true;
                }
            } catch (const std::system_error& e) {
                Unavailable(e.what());
                return false;
            }
        }
        Unavailable("it keeps changing");
        return false;
    }

    // Reads an existing key. False when there is none (a key file of the wrong size is moved
    // aside first).
    bool ReadKey() {
        std::vector<std::byte> bytes;
        try {
            bytes = internal::ReadWholeFile(keyPath);
        } catch (const std::system_error& e) {
            if (e.code() == std::errc::no_such_file_or_directory) {
                return false;
            }
            // Other read errors go up to LoadOrCreateKey, which gives up. Treating them as a
            // missing key would lead to a new key, and the existing vault would not open with it.
            throw;
        }
        if (bytes.size() != key.size()) {
            const fs::path aside = internal::MoveAside(keyPath);
            PlatformLog::Write(LogLevel::Error, "Credential key file '" + keyPath.string() +
                                                    "' holds " + std::to_string(bytes.size()) +
                                                    " bytes instead of " +
                                                    std::to_string(key.size()) + "; moved it to '" +
                                                    aside.string() + "' and made a new key");
            return false;
        }
        std::memcpy(key.data(), bytes.data(), key.size());
        sodium_memzero(bytes.data(), bytes.size());
        struct stat info {};
        // Any group or other bit counts: 0644 & 077 is 044, so the mode is reset, while 0600 & 077
        // is 0. The warning is logged only if chmod succeeded.
        if (::stat(keyPath.c_str(), &info) == 0 && (info.st_mode & 077) != 0 &&
            ::chmod(keyPath.c_str(), 0600) == 0) {
            PlatformLog::Write(LogLevel::Warning, "Credential key file '" + keyPath.string() +
                                                      "' was open to other users; made it "
                                                      "owner-only");
        }
        return true;
    }

    // The vault's entries: empty when there is no vault or it had to be moved aside;
    // std::nullopt when the store cannot work at all.
    std::optional<Entries> Load() {
        if (!ready) {
            return std::nullopt;
        }
        Entries entries;
        std::string problem;
        try {
            std::vector<std::byte> file = internal::ReadWholeFile(vaultPath);
            auto reason = OpenVault(key, file, entries);
            if (!reason) {
                return entries;
            }
            problem = *reason;
        } catch (const std::system_error& e) {
            if (e.code() == std::errc::no_such_file_or_directory) {
                return entries;
            }
            problem = e.what();
        }
        // OpenVault may have filled in entries before it met the bad one; a damaged vault gives
        // none rather than some.
        entries.values.clear();
        try {
            const fs::path aside = internal::MoveAside(vaultPath);
            PlatformLog::Write(LogLevel::Error, "Credential vault '" + vaultPath.string() +
                                                    "' could not be read (" + problem +
                                                    "); moved it to '" + aside.string() +
                                                    "' and started empty");
        } catch (const std::system_error& e) {
            // Writing over a vault we could not move would destroy it; stay unusable instead.
            PlatformLog::Write(LogLevel::Error, "Credential vault '" + vaultPath.string() +
                                                    "' could not be read (" + problem +
                                                    ") nor moved aside (" + e.what() + ")");
            return std::nullopt;
        }
        return entries;
    }

    // Writes exactly the entries it is given, so callers must pass the full map from Load:
    // whatever is left out is gone from the vault. Each save seals every entry afresh, in name
    // order.
    bool Store(const Entries& entries) {
        Bytes file(kMagic.begin(), kMagic.end());
        for (const auto& [name, value] : entries.values) {
            SealEntry(file, key, name, value);
        }
        try {
            internal::ReplaceFile(vaultPath, AsBytes(file), internal::FileAccess::OwnerOnly);
        } catch (const std::system_error& e) {
            PlatformLog::Write(LogLevel::Error,
                               std::string("Credential store could not save (") + e.what() + ")");
            return false;
        }
        return true;
    }
};

CredentialStore::CredentialStore(const fs::path& folder) : _impl(std::make_unique<Impl>(folder)) {}
// Defaulted here, where Impl is complete, because unique_ptr needs the full type to delete it.
CredentialStore::~CredentialStore() = default;
CredentialStore::CredentialStore(CredentialStore&&) noexcept = default;
CredentialStore& CredentialStore::operator=(CredentialStore&&) noexcept = default;

bool CredentialStore::Put(std::string_view key, std::string_view value) {
    std::optional<Entries> entries = _impl->Load();
    if (!entries) {
        return false;
    }
    // try_emplace keeps an existing value or adds an empty one, so one path serves new and
    // replaced names. The old value is wiped first because the assignment may free its buffer.
    const auto it = entries->values.try_emplace(std::string(key)).first;
    sodium_memzero(it->second.data(), it->second.size());
    it->second = std::string(value);
    return _impl->Store(*entries);
}

// Despite const, this can change the disk, since Load moves an unreadable vault aside. The result
// is a copy made before the loaded map is wiped, and wiping that copy is up to the caller.
std::optional<std::string> CredentialStore::Read(std::string_view key) const {
    std::optional<Entries> entries = _impl->Load();
    if (!entries) {
        return std::nullopt;
    }
    const auto it = entries->values.find(key);
    if (it == entries->values.end()) {
        return std::nullopt;
    }
    return it->second;
}

bool CredentialStore::Delete(std::string_view key) {
    std::optional<Entries> entries = _impl->Load();
    if (!entries) {
        return false;
    }
    const auto it = entries->values.find(key);
    if (it == entries->values.end()) {
        // Nothing changed, so the vault is not rewritten.
        return true;
    }
    // Erasing frees the string, so its bytes must be overwritten before that.
    sodium_memzero(it->second.data(), it->second.size());
    entries->values.erase(it);
    return _impl->Store(*entries);
}

const fs::path& CredentialStore::KeyPath() const {
    return _impl->keyPath;
}

const fs::path& CredentialStore::VaultPath() const {
    return _impl->vaultPath;
}

}  // namespace platform::storage
