#pragma once
// SettingsStore: the app's key/value store of small settings ("player prefs"). Each key
// holds one value in one of three slots: text, 64-bit integer or double.
//
//   SettingsStore prefs(files.DataPath());
//   prefs.SetInt("launches", prefs.GetInt("launches", 0) + 1);
//   double volume = prefs.GetFloat("volume", 1.0);
//
// Durability. The store is the SQLite database "settings.db" in the given folder (WAL journal,
// full sync). Every setter and delete is one transaction that is on the disk when the call
// returns, so a killed process loses nothing it was told was written. Save() exists for
// callers written against engines that buffer; here it has nothing left to do.
//
// Types. A key holds the slot it was last set with. Reading it through another slot (GetInt on
// a text, GetString on a float ...) returns the given default, as does reading a missing key;
// there is no conversion. HasKey is true whatever the slot.
//
// Failures never reach the caller. A database file that cannot be opened or read as ours
// (garbage, damaged, another schema) is renamed "settings.db.corrupt-<unix time>" with an
// error line in the platform log, and an empty store starts in its place. When even a new file
// cannot be made (the folder is not writable), the store keeps its values in memory for this
// run and says so in the log (IsPersistent() is false). A write that fails later is logged
// and the value is not kept; a read that fails gives the default.
//
// Rules: main thread only. Keys and values are any bytes (they are bound, never spliced into
// SQL). Not copyable; a moved-from store may only be destroyed or assigned to.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform::storage {

class SettingsStore {
public:
    // Opens or creates folder/"settings.db"; creates the folder when missing.
    explicit SettingsStore(const std::filesystem::path& folder);
    ~SettingsStore();
    SettingsStore(SettingsStore&&) noexcept;
    SettingsStore& operator=(SettingsStore&&) noexcept;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Typed slots.
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, std::int64_t value);
    std::int64_t GetInt(std::string_view key, std::int64_t defaultValue = 0) const;
    void SetFloat(std::string_view key, double value);
    double GetFloat(std::string_view key, double defaultValue = 0.0) const;

    // Keys.
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes are durable when they return; kept for callers that flush explicitly.
    void Save();

    // The database file, and whether values reach it (false after the in-memory fallback).
    const std::filesystem::path& FilePath() const;
    bool IsPersistent() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform::storage
