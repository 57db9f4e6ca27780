#pragma once
// CredentialStore: the device's secure place for secrets (passwords, sign-in tokens,
// migration tokens). Secrets never go into the settings store or a plain file; they go here.
//
//   CredentialStore credentials(files.DataPath() / "credentials");
//   credentials.Put("session.password", password);
//   std::optional<std::string> token = credentials.Read("signin.token");
//   credentials.Delete("session.password");
//
// On disk. The folder holds two files, both mode 0600: "credentials.key", 32 random bytes
// made on first use, and "credentials.vault", every entry sealed with that key (libsodium
// secretbox, XSalsa20-Poly1305, a fresh random nonce per entry on every write). An entry seals
// its key name together with its value, padded to a block size, so the vault shows neither
// names nor exact lengths. The vault is rewritten whole through a temporary file and a rename,
// so a crash leaves the old or the new vault.
//
// State. Nothing is cached: every call reads the vault, so a second store on the same folder
// (or the next run) sees what the first wrote.
//
// Failures never throw. A vault that cannot be read, opened or parsed (damaged, written with
// another key) is logged as an error, renamed "credentials.vault.corrupt-<unix time>", and the
// store starts empty. A key file of the wrong size is moved aside the same way and a new key
// made (the old vault then follows it aside). Put and Delete return false, with an error line,
// when the vault could not be written. Neither secrets nor key names appear in log lines.
//
// Rules: main thread only. Not copyable; a moved-from store may only be destroyed or assigned
// to. The key is wiped from memory when the store is destroyed.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform::storage {

class CredentialStore {
public:
    // Uses (and creates, mode 0700, when missing) `folder`; makes the key file when missing.
    explicit CredentialStore(const std::filesystem::path& folder);
    ~CredentialStore();
    CredentialStore(CredentialStore&&) noexcept;
    CredentialStore& operator=(CredentialStore&&) noexcept;
    CredentialStore(const CredentialStore&) = delete;
    CredentialStore& operator=(const CredentialStore&) = delete;

    // Stores `value` under `key`, replacing an earlier one. False when it could not be saved.
    bool Put(std::string_view key, std::string_view value);
    // The value under `key`; std::nullopt when there is none (or the store cannot be read).
    std::optional<std::string> Read(std::string_view key) const;
    // Removes `key`; an absent key is fine. False when the change could not be saved.
    bool Delete(std::string_view key);

    const std::filesystem::path& KeyPath() const;
    const std::filesystem::path& VaultPath() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform::storage
