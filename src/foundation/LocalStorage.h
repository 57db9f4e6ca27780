#pragma once
// LocalStorage: small values and files kept on the device between runs (namespace foundation).
//
// Values live in the platform settings store, each as its JSON text in the text slot
// ("true", "42", "\"abc\"", "[\"a\",\"b\"]", "{...}"). Files live under the persistent data
// folder: saved texts (Saves/<name>.txt), JSON documents (Saves/<name>.json), cached images
// (Cache/Images/<name>.bin, the downloaded bytes, decoded when loaded) and binary objects
// (<name>.bin). Callers pass bare names, without folder or extension. Nothing here is
// encrypted: passwords and sign-in tokens belong in the credential store, never here.
//
//   LocalStorage::Initialize(settingsStore, files.Data());      // once, by the boot object
//   LocalStorage::SetPlayerPref("played_games_favorites", std::vector<std::string>{"a", "b"});
//   int starts = LocalStorage::GetPlayerPref("TotalAppStartsSinceInstall", 0);
//   LocalStorage::SaveAsJson(lastLogin, "LastLogin", true);
//   std::optional<nlohmann::ordered_json> saved = LocalStorage::LoadJson("LastLogin");
//
// Typed values. The value types below are compiled into the library; for any other type
// that the JSON library maps (to_json/from_json), include "foundation/LocalStorageJson.h".
// A read never fails: an absent key, an empty text, text that is no JSON or JSON of another
// type (an integer slot written directly, "abc" read as an integer, 1.5 or 99999999999 read
// as a 32-bit integer) reads as absent. JSON null reads as an empty text, list or map (and
// as a default-made record), but as absent for numbers and booleans.
//
// Failures. LoadText and LoadJson give std::nullopt, and LoadBinary a default value, only for
// a missing file. A file that cannot be read, a document that does not parse or is no JSON
// object, a binary file of another type, a refused name and any failed write throw
// LocalStorageError. Callers that must survive a damaged file catch it. Image loads never
// throw: they report a failure with an error line and no texture.
//
// Rules: main thread only. Every call before Initialize throws std::logic_error. The store
// and folder given to Initialize must outlive every later call; Initialize again rebinds.

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform::content {
class Texture;
}  // namespace platform::content
namespace platform::engine {
class Component;
}  // namespace platform::engine
namespace platform::storage {
class Folder;
class SettingsStore;
}  // namespace platform::storage

namespace foundation {

class LocalStorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace internal {
// JSON text of a value and back; the generic members live in LocalStorageJson.h.
template <class T>
struct PrefCodec {
    static std::string Encode(const T& value);
    // False when the text is no JSON of type T; then `value` is untouched.
    static bool Decode(std::string_view text, T& value);
};
}  // namespace internal

class LocalStorage {
public:
    // --- Binding
    static void Initialize(platform::storage::SettingsStore& store,
                           const platform::storage::Folder& dataFolder);
    static bool IsInitialized();

    // The folders, fixed by Initialize (absolute, joined with "/").
    static const std::string& Root();
    static const std::string& CachedImagesPath();  // Root + "/Cache/Images"
    static const std::string& SaveFolder();        // Root + "/Saves"

    // --- Settings store
    // Stores the JSON text of the value; it is on disk when the call returns.
    template <class T>
    static void SetPlayerPref(std::string_view key, const T& value) {
        WritePref(key, internal::PrefCodec<T>::Encode(value));
    }
    // True with the value when the key holds JSON of type T; else the default of T and false.
    template <class T>
    static bool TryGetPlayerPref(std::string_view key, T& value) {
        if (internal::PrefCodec<T>::Decode(ReadPref(key), value)) {
            return true;
        }
        value = T{};
        return false;
    }
    template <class T>
    static T GetPlayerPref(std::string_view key, T defaultValue) {
        T value{};
        return TryGetPlayerPref(key, value) ? value : defaultValue;
    }
    static std::string GetPlayerPref(std::string_view key, const char* defaultValue) {
        return GetPlayerPref<std::string>(key, defaultValue);
    }

    // --- Saved texts and JSON documents (SaveFolder)
    // With overwrite false an existing file is kept and an error logged.
    static void SaveAsText(std::string_view saveString, std::string_view fileName, bool overwrite);
    static std::optional<std::string> LoadText(std::string_view fileName);
    static void SaveAsJson(const nlohmann::ordered_json& jsonObject, std::string_view fileName,
                           bool overwrite);
    static std::optional<nlohmann::ordered_json> LoadJson(std::string_view fileName);

    // --- Cached images (CachedImagesPath), the downloaded bytes unchanged
    using TextureLoaded = std::function<void(std::shared_ptr<platform::content::Texture>)>;

    static void SaveTexture(std::span<const std::uint8_t> textureData, std::string_view fileName);
    static bool ImageFileExists(std::string_view fileName);
    // Loads a cached image over frames on the host and calls back on the main thread with the
    // texture, or with nullptr (after an error line on "remoteAsset") when the file is missing
    // or does not decode. Never called when the host is destroyed first; an inactive host
    // starts no load and is told nullptr at once.
    static void LoadTextureAsync(platform::engine::Component& host, std::string_view fileName,
                                 TextureLoaded onLoaded);
    // Reads and decodes a cached image at once; an empty (0 x 0) texture, after an error
    // line on "remoteAsset", when the file is missing or does not decode.
    static std::shared_ptr<platform::content::Texture> LoadTexture(std::string_view fileName);
    static void CreateCachedImagesDirectory();
    static void DeleteCachedImages();

    // --- Binary objects (Root): a text or a byte array, read back as the same type
    static void SaveAsBinary(std::string_view objectToSave, std::string_view fileName);
    static void SaveAsBinary(std::span<const std::uint8_t> objectToSave, std::string_view fileName);
    template <class T>
    requires std::same_as<T, std::string> || std::same_as<T, std::vector<std::uint8_t>>
    static T LoadBinary(std::string_view fileName);
    // Deletes Root/<name>.bin; a missing file is fine.
    static void Delete(std::string_view fileName);

private:
    static void WritePref(std::string_view key, const std::string& jsonText);
    static std::string ReadPref(std::string_view key);
};

// Value types compiled into the library.
namespace internal {
extern template struct PrefCodec<bool>;
extern template struct PrefCodec<int>;
extern template struct PrefCodec<std::int64_t>;
extern template struct PrefCodec<float>;
extern template struct PrefCodec<double>;
extern template struct PrefCodec<std::string>;
extern template struct PrefCodec<std::vector<std::string>>;
extern template struct PrefCodec<std::vector<int>>;
extern template struct PrefCodec<std::vector<std::int64_t>>;
extern template struct PrefCodec<std::set<std::string>>;
extern template struct PrefCodec<std::map<std::string, std::string>>;
extern template struct PrefCodec<std::map<std::string, std::int64_t>>;
extern template struct PrefCodec<nlohmann::ordered_json>;
}  // namespace internal

}  // namespace foundation
