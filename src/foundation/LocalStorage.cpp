/*
 * Keeps preference values in a settings store and texts, JSON documents, images and binary objects
 * in files below one data folder. Initialize fills a single process-wide State with borrowed
 * pointers and derived paths, and the storage operations reach it through Bound, which throws
 * until both pointers are set. Saves and loads build a relative path from a bare name and run
 * inside Guard, which turns file errors into LocalStorageError. Image loads go through ReadTexture
 * instead, which turns a file or decoding error into a named failure that is logged. Binary
 * objects carry a short header that LoadBinary checks before handing the bytes back.
 */
#include "foundation/LocalStorage.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/LocalStorageJson.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "platform/content/ImageDecoder.h"
#include "platform/content/Texture.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"

namespace foundation {
namespace internal {
// These definitions pair with the extern template declarations in LocalStorage.h. A type declared
// there but not instantiated here leaves code that includes only that header with an unresolved
// symbol at link time.
template struct PrefCodec<bool>;
template struct PrefCodec<int>;
template struct PrefCodec<std::int64_t>;
template struct PrefCodec<float>;
template struct PrefCodec<double>;
template struct PrefCodec<std::string>;
template struct PrefCodec<std::vector<std::string>>;
template struct PrefCodec<std::vector<int>>;
template struct PrefCodec<std::vector<std::int64_t>>;
template struct PrefCodec<std::set<std::string>>;
template struct PrefCodec<std::map<std::string, std::string>>;
template struct PrefCodec<std::map<std::string, std::int64_t>>;
template struct PrefCodec<nlohmann::ordered_json>;
}  // namespace internal

namespace {

using platform::storage::FileError;
using platform::storage::Files;

// Relative to the data folder and without a leading slash, because file operations take relative
// paths. Initialize derives the absolute forms from the same constants, so both stay in step.
constexpr std::string_view kImagesFolder = "Cache/Images";
constexpr std::string_view kSavesFolder = "Saves";
// Binary object files: magic, one type byte, then the object's bytes.
constexpr std::string_view kBinaryMagic = "CBIN";
// The type byte follows the magic, so the text "hi" is stored as the seven bytes CBINThi. Changing
// either letter makes LoadBinary reject files that are already on the device.
constexpr char kBinaryText = 'T';
constexpr char kBinaryBytes = 'B';

// The pointers are borrowed and never deleted here. The strings are computed only by Initialize
// and handed out by reference, so a caller that holds such a reference sees new text after a
// rebind.
struct State {
    platform::storage::SettingsStore* store = nullptr;
    const platform::storage::Folder* folder = nullptr;
    std::string root;
    std::string cachedImagesPath;
    std::string saveFolder;
};

// The function-local static is built on the first call, so use from another file's static
// initialiser does not depend on initialisation order.
State& S() {
    static State state;
    return state;
}

// Both pointers are needed even by a call that uses just one of them, so a half-bound state counts
// as not initialized.
State& Bound() {
    State& state = S();
    if (!state.store || !state.folder) {
        throw std::logic_error("LocalStorage is used before LocalStorage::Initialize");
    }
    return state;
}

const platform::storage::Folder& Data() {
    return *Bound().folder;
}

// Runs a file operation; file system failures leave as LocalStorageError.
template <class F>
auto Guard(std::string_view what, std::string_view fileName, F&& operation) {
    // Only FileError is translated. The std::logic_error that Bound throws from inside an
    // operation passes through unchanged, which keeps a wrong call order distinct from a failed
    // file operation.
    try {
        return operation();
    } catch (const FileError& e) {
        throw LocalStorageError(std::string(what) + " '" + std::string(fileName) +
                                "' failed: " + e.what());
    }
}

// Callers run this inside Guard or a try block of their own, so that a FileError raised while the
// path is built is handled like one raised by the file access itself.
std::string InFolder(std::string_view folder, std::string_view fileName, std::string_view ext) {
    return Files::Join(folder, std::string(fileName) + std::string(ext));
}

void SaveRefusable(std::string_view content, std::string_view fileName, std::string_view ext,
                   bool overwrite) {
    Guard("Saving", fileName, [&] {
        const std::string path = InFolder(kSavesFolder, fileName, ext);
        // A refused overwrite returns normally after the error line. The caller gets no exception
        // and no result, and the old file keeps its content.
        if (!overwrite && Data().Exists(path)) {
            Log::Error("File \"" + std::string(fileName) + "\" already exists!");
            return;
        }
        Data().WriteText(path, content);
    });
}

// Gives nullopt only for a missing file. Other file errors leave as FileError, so callers wrap
// this in Guard to have them translated.
std::optional<std::string> ReadIfPresent(const std::string& path) {
    if (!Data().Exists(path)) {
        return std::nullopt;
    }
    try {
        return Data().ReadText(path);
    } catch (const FileError& e) {
        // The file can disappear between the Exists check and the read, and that is treated as if
        // it had never been there.
        if (e.GetKind() == FileError::Kind::NotFound) {
            return std::nullopt;
        }
        throw;
    }
}

// Builds header and payload in one buffer, so the file is written with a single call. An empty
// payload still produces the five header bytes, which LoadBinary reads back as an empty value.
void SaveBinary(char type, std::span<const std::uint8_t> bytes, std::string_view fileName) {
    std::vector<std::uint8_t> content(kBinaryMagic.begin(), kBinaryMagic.end());
    content.push_back(static_cast<std::uint8_t>(type));
    content.insert(content.end(), bytes.begin(), bytes.end());
    Guard("Saving", fileName, [&] { Data().WriteBytes(InFolder("", fileName, ".bin"), content); });
}

// The absolute path, used for log lines and URLs. Reads and writes go through the data folder with
// a relative path from InFolder instead.
std::string ImagePath(std::string_view fileName) {
    return LocalStorage::CachedImagesPath() + "/" + std::string(fileName) + ".bin";
}

struct TextureResult {
    std::shared_ptr<platform::content::Texture> texture;
    std::string failure;  // the request result's name when there is no texture
};

// Does not let a FileError out: the caller receives either a texture or the name of the failure. A
// file that cannot be read gives ConnectionError, and bytes that do not decode give
// DataProcessingError.
TextureResult ReadTexture(std::string_view fileName) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = Data().ReadBytes(InFolder(kImagesFolder, fileName, ".bin"));
    } catch (const FileError&) {
        return {nullptr, "ConnectionError"};
    }
    auto image = platform::content::DecodeImage(bytes);
    if (!image) {
        return {nullptr, "DataProcessingError"};
    }
    return {platform::content::MakeTexture(std::string(fileName), std::move(*image)), {}};
}

// The load runs over frames on its host, so a destroyed host never hears back.
platform::engine::Routine LoadTextureOverFrames(std::string fileName, std::string url,
                                                LocalStorage::TextureLoaded onLoaded) {
    // The file is read only after this wait, so one deleted since LoadTextureAsync checked for it
    // ends here as a ConnectionError. The parameters are taken by value because the routine
    // continues after its caller has returned.
    co_await platform::engine::WaitFrames{1};
    TextureResult result = ReadTexture(fileName);
    if (result.texture) {
        Log::Print("Texture Loaded from " + url, foundation::LogChannel::RemoteAsset);
    } else {
        Log::Error("Texture load error: " + result.failure + " " + url,
                   foundation::LogChannel::RemoteAsset);
    }
    if (onLoaded) {
        onLoaded(std::move(result.texture));
    }
}

// "file:///" + the path without one leading "/".
std::string FileUrl(std::string path) {
    if (!path.empty() && path.front() == '/') {
        path.erase(0, 1);
    }
    return "file:///" + path;
}

}  // namespace

void LocalStorage::Initialize(platform::storage::SettingsStore& store,
                              const platform::storage::Folder& dataFolder) {
    State& state = S();
    state.store = &store;
    state.folder = &dataFolder;
    state.root = dataFolder.Path().generic_string();
    // A root of "/data/app/" becomes "/data/app", so the paths joined below get no double slash.
    // The size check keeps a root of "/" from being emptied.
    while (state.root.size() > 1 && state.root.back() == '/') {
        state.root.pop_back();
    }
    state.cachedImagesPath = state.root + "/" + std::string(kImagesFolder);
    state.saveFolder = state.root + "/" + std::string(kSavesFolder);
    // The binding is complete before the folders are created. If creation throws, the pointers and
    // paths stay set and IsInitialized returns true.
    Guard("Creating", kImagesFolder, [&] { dataFolder.CreateFolder(kImagesFolder); });
    Guard("Creating", kSavesFolder, [&] { dataFolder.CreateFolder(kSavesFolder); });
}

bool LocalStorage::IsInitialized() {
    return S().store && S().folder;
}

const std::string& LocalStorage::Root() {
    return Bound().root;
}

const std::string& LocalStorage::CachedImagesPath() {
    return Bound().cachedImagesPath;
}

const std::string& LocalStorage::SaveFolder() {
    return Bound().saveFolder;
}

void LocalStorage::WritePref(std::string_view key, const std::string& jsonText) {
    auto& store = *Bound().store;
    store.SetString(key, jsonText);
    // Saving after each value is what puts it on disk before SetPlayerPref returns, at the cost of
    // one save per value when many are written in a row.
    store.Save();
}

std::string LocalStorage::ReadPref(std::string_view key) {
    return Bound().store->GetString(key, "");
}

void LocalStorage::SaveAsText(std::string_view saveString, std::string_view fileName,
                              bool overwrite) {
    SaveRefusable(saveString, fileName, ".txt", overwrite);
}

std::optional<std::string> LocalStorage::LoadText(std::string_view fileName) {
    return Guard("Loading", fileName,
                 [&] { return ReadIfPresent(InFolder(kSavesFolder, fileName, ".txt")); });
}

void LocalStorage::SaveAsJson(const nlohmann::ordered_json& jsonObject, std::string_view fileName,
                              bool overwrite) {
    // LoadJson accepts nothing but an object, so an array or a bare number is refused before it
    // can replace a loadable file.
    if (!jsonObject.is_object()) {
        throw LocalStorageError("Saving '" + std::string(fileName) +
                                "' failed: the value is not a JSON object");
    }
    // The replace handler swaps invalid UTF-8 for the replacement character, where the default
    // handler would make dump throw. Other non-ASCII characters are written unescaped.
    SaveRefusable(jsonObject.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
                  fileName, ".json", overwrite);
}

std::optional<nlohmann::ordered_json> LocalStorage::LoadJson(std::string_view fileName) {
    auto text = Guard("Loading", fileName,
                      [&] { return ReadIfPresent(InFolder(kSavesFolder, fileName, ".json")); });
    if (!text) {
        return std::nullopt;
    }
    // With exceptions switched off, a syntax error comes back as a discarded value, so malformed
    // text and valid JSON of another kind share one error below.
    auto document = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        throw LocalStorageError("Loading '" + std::string(fileName) +
                                "' failed: the file holds no JSON object");
    }
    return document;
}

void LocalStorage::SaveTexture(std::span<const std::uint8_t> textureData,
                               std::string_view fileName) {
    // Logged before the write, so the line also appears when the write then fails.
    Log::Print(
        "Save Texture to cache: " + CachedImagesPath() + "/" + std::string(fileName) + ".bin",
        foundation::LogChannel::RemoteAsset);
    // Not flushed to the disk: an image that does not read back is removed from the cache
    // table and downloaded again.
    Guard("Saving", fileName, [&] {
        Data().WriteBytesUnflushed(InFolder(kImagesFolder, fileName, ".bin"), textureData);
    });
}

void LocalStorage::LoadTextureAsync(platform::engine::Component& host, std::string_view fileName,
                                    TextureLoaded onLoaded) {
    const std::string path = ImagePath(fileName);
    // A missing file is answered before this method returns, so onLoaded can run inside the
    // caller's own call and not just in a later frame.
    if (!ImageFileExists(fileName)) {
        Log::Error("Cache entry not found: " + path, foundation::LogChannel::RemoteAsset);
        if (onLoaded) {
            onLoaded(nullptr);
        }
        return;
    }
    // The routine receives its own copy of onLoaded, which leaves this one usable if the start is
    // refused. The name is copied too, since the view may not outlive this call.
    auto started =
        host.StartRoutine(LoadTextureOverFrames(std::string(fileName), FileUrl(path), onLoaded));
    if (!started && onLoaded) {
        onLoaded(nullptr);
    }
}

// The result is never a null pointer. Callers recognise a failure by the 0 x 0 size, unlike with
// LoadTextureAsync, which passes nullptr.
std::shared_ptr<platform::content::Texture> LocalStorage::LoadTexture(std::string_view fileName) {
    const std::string path = ImagePath(fileName);
    if (!ImageFileExists(fileName)) {
        Log::Error("Cache entry not found: " + path, foundation::LogChannel::RemoteAsset);
        return std::make_shared<platform::content::Texture>(std::string(fileName), 0, 0,
                                                            std::vector<std::uint8_t>{},
                                                            platform::content::ImageFormat::Png);
    }
    TextureResult result = ReadTexture(fileName);
    if (!result.texture) {
        Log::Error("Texture load error: " + result.failure + " " + FileUrl(path),
                   foundation::LogChannel::RemoteAsset);
        return std::make_shared<platform::content::Texture>(std::string(fileName), 0, 0,
                                                            std::vector<std::uint8_t>{},
                                                            platform::content::ImageFormat::Png);
    }
    return result.texture;
}

bool LocalStorage::ImageFileExists(std::string_view fileName) {
    const std::string name = std::string(fileName) + ".bin";
    // The name is checked with its extension and before the join, so an invalid name simply counts
    // as not present.
    return Files::IsValidFileName(name) && Data().Exists(Files::Join(kImagesFolder, name));
}

void LocalStorage::CreateCachedImagesDirectory() {
    Guard("Creating", kImagesFolder, [&] { Data().CreateFolder(kImagesFolder); });
}

void LocalStorage::DeleteCachedImages() {
    // This targets the folder itself, not just the images in it. CreateCachedImagesDirectory or
    // another Initialize creates it again.
    Guard("Deleting", kImagesFolder, [&] { Data().DeleteFolder(kImagesFolder); });
}

void LocalStorage::SaveAsBinary(std::string_view objectToSave, std::string_view fileName) {
    // The length comes from the view and not from a terminator, so zero bytes inside the text are
    // kept.
    SaveBinary(kBinaryText,
               std::span<const std::uint8_t>(
                   reinterpret_cast<const std::uint8_t*>(objectToSave.data()), objectToSave.size()),
               fileName);
}

void LocalStorage::SaveAsBinary(std::span<const std::uint8_t> objectToSave,
                                std::string_view fileName) {
    SaveBinary(kBinaryBytes, objectToSave, fileName);
}

template <class T>
requires std::same_as<T, std::string> || std::same_as<T, std::vector<std::uint8_t>> T
LocalStorage::LoadBinary(std::string_view fileName) {
    constexpr char expected = std::is_same_v<T, std::string> ? kBinaryText : kBinaryBytes;
    // The path is built under Guard, but the read below has its own handler, because a missing
    // file must yield an empty T and not an error.
    const std::string path =
        Guard("Loading", fileName, [&] { return InFolder("", fileName, ".bin"); });
    std::vector<std::uint8_t> content;
    try {
        content = Data().ReadBytes(path);
    } catch (const FileError& e) {
        if (e.GetKind() == FileError::Kind::NotFound) {
            return T{};
        }
        throw LocalStorageError("Loading '" + std::string(fileName) + "' failed: " + e.what());
    }
    const std::size_t header = kBinaryMagic.size() + 1;
    // The length test must come first, since std::equal would otherwise read past the end of a
    // short file. Exactly five bytes are enough and mean an empty object.
    if (content.size() < header ||
        !std::equal(kBinaryMagic.begin(), kBinaryMagic.end(), content.begin())) {
        throw LocalStorageError("Loading '" + std::string(fileName) +
                                "' failed: the file holds no binary object");
    }
    // A file saved from a byte array has 'B' here, so loading it as std::string throws and does
    // not pass the bytes off as text.
    if (static_cast<char>(content[kBinaryMagic.size()]) != expected) {
        throw LocalStorageError("Loading '" + std::string(fileName) + "' failed: the object is " +
                                (expected == kBinaryText ? "no text" : "no byte array"));
    }
    return T(content.begin() + static_cast<std::ptrdiff_t>(header), content.end());
}

// The template body is in this source file, so other files can link only against these two
// instantiations, the same two types that the requires clause admits.
template std::string LocalStorage::LoadBinary<std::string>(std::string_view);
template std::vector<std::uint8_t> LocalStorage::LoadBinary<std::vector<std::uint8_t>>(
    std::string_view);

void LocalStorage::Delete(std::string_view fileName) {
    // Removes binary objects only. A saved text or JSON document of the same name lies in the
    // Saves folder and stays.
    Guard("Deleting", fileName, [&] { Data().DeleteFile(InFolder("", fileName, ".bin")); });
}

}  // namespace foundation
