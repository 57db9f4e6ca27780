#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FoundationFixture.h"
#include "foundation/Encryption.h"
#include "foundation/LocalStorageJson.h"
#include "platform/content/Texture.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"

namespace foundationtest {

struct Consent {
    bool tracking = false;
    int version = 0;
    friend bool operator==(const Consent&, const Consent&) = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Consent, tracking, version)

namespace {

using foundation::LocalStorage;
using foundation::LocalStorageError;
using Json = nlohmann::ordered_json;

// A 2 x 1 PNG: one opaque red pixel, one half-transparent blue one.
const std::vector<std::uint8_t> kPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4,
    0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00, 0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
    0xcf, 0xc0, 0x00, 0x42, 0x0d, 0x00, 0x0f, 0x7a, 0x03, 0x7e, 0x77, 0xe9, 0x7f, 0x97, 0x00,
    0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// LocalStorage bound to a fresh store and data folder, on a frame loop.
class LocalStorageTest : public LoopTest {
protected:
    TempFolder temp;
    platform::storage::Files files{temp.Path()};
    platform::storage::SettingsStore store{temp.Path() / "prefs"};

    void SetUp() override { LocalStorage::Initialize(store, files.Data()); }

    std::filesystem::path Data(const std::string& relative) const {
        return files.DataPath() / relative;
    }
    void WriteRaw(const std::string& relative, const std::string& content) const {
        std::filesystem::create_directories(Data(relative).parent_path());
        std::ofstream(Data(relative), std::ios::binary) << content;
    }
};

TEST_F(LocalStorageTest, FoldersAreFixedAndCreated) {
    const std::string root = files.DataPath().generic_string();
    EXPECT_EQ(LocalStorage::Root(), root);
    EXPECT_EQ(LocalStorage::CachedImagesPath(), root + "/Cache/Images");
    EXPECT_EQ(LocalStorage::SaveFolder(), root + "/Saves");
    EXPECT_TRUE(std::filesystem::is_directory(Data("Cache/Images")));
    EXPECT_TRUE(std::filesystem::is_directory(Data("Saves")));
}

// --- Typed values

struct RoundTrip {
    const char* name;
    std::function<void()> write;
    const char* storedText;
    std::function<bool()> readsBack;
};

void PrintTo(const RoundTrip& c, std::ostream* out) {
    *out << c.name;
}

template <class T>
RoundTrip Case(const char* name, T value, const char* storedText) {
    return {name, [=] { LocalStorage::SetPlayerPref("key", value); }, storedText,
            [=] {
                T read{};
                return LocalStorage::TryGetPlayerPref("key", read) && read == value;
            }};
}

class LocalStorageRoundTrip : public LocalStorageTest,
                              public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(LocalStorageRoundTrip, StoresCompactJsonAndReadsItBack) {
    GetParam().write();
    EXPECT_EQ(store.GetString("key"), GetParam().storedText);
    EXPECT_TRUE(GetParam().readsBack());
}

INSTANTIATE_TEST_SUITE_P(
    Values, LocalStorageRoundTrip,
    ::testing::Values(
        Case("True", true, "true"), Case("Int", 42, "42"), Case("NegativeInt", -7, "-7"),
        Case("Int64", std::int64_t{99999999999}, "99999999999"), Case("Float", 0.1f, "0.1"),
        Case("Double", 2.5, "2.5"), Case("Text", std::string("a \"b\""), "\"a \\\"b\\\"\""),
        Case("TextList", std::vector<std::string>{"slot-a", "slot-b"}, "[\"slot-a\",\"slot-b\"]"),
        Case("IntList", std::vector<int>{1, 2}, "[1,2]"),
        Case("TextSet", std::set<std::string>{"b", "a"}, "[\"a\",\"b\"]"),
        Case("TextMap", std::map<std::string, std::string>{{"k", "v"}}, "{\"k\":\"v\"}"),
        Case("Int64Map", std::map<std::string, std::int64_t>{{"n", 5}}, "{\"n\":5}"),
        Case("Record", Consent{true, 3}, "{\"tracking\":true,\"version\":3}")),
    [](const auto& param) { return std::string(param.param.name); });

// Texts that must read as absent for the asked type.
struct Undecodable {
    const char* name;
    std::function<void(platform::storage::SettingsStore&)> store;
    std::function<bool()> readSucceeds;
};

void PrintTo(const Undecodable& c, std::ostream* out) {
    *out << c.name;
}

template <class T>
std::function<bool()> Reads() {
    return [] {
        T value{};
        const bool ok = LocalStorage::TryGetPlayerPref("key", value);
        EXPECT_EQ(value, T{}) << "a failed read gives the default";
        return ok;
    };
}

std::function<void(platform::storage::SettingsStore&)> Text(const char* text) {
    return [text](platform::storage::SettingsStore& s) { s.SetString("key", text); };
}

class LocalStorageUndecodable : public LocalStorageTest,
                                public ::testing::WithParamInterface<Undecodable> {};

TEST_P(LocalStorageUndecodable, ReadsAsAbsent) {
    GetParam().store(store);
    EXPECT_FALSE(GetParam().readSucceeds());
}

INSTANTIATE_TEST_SUITE_P(
    Values, LocalStorageUndecodable,
    ::testing::Values(Undecodable{"NeverWritten", [](auto&) {}, Reads<int>()},
                      Undecodable{"EmptyText", Text(""), Reads<std::string>()},
                      Undecodable{"NotJson", Text("abc"), Reads<int>()},
                      Undecodable{"IntegerSlot", [](auto& s) { s.SetInt("key", 5); }, Reads<int>()},
                      Undecodable{"Fraction", Text("1.5"), Reads<int>()},
                      Undecodable{"OutOfRange", Text("99999999999"), Reads<int>()},
                      Undecodable{"BooleanAsInt", Text("true"), Reads<int>()},
                      Undecodable{"NumberAsBool", Text("1"), Reads<bool>()},
                      Undecodable{"QuotedNumber", Text("\"5\""), Reads<int>()},
                      Undecodable{"NumberAsText", Text("5"), Reads<std::string>()},
                      Undecodable{"NullAsInt", Text("null"), Reads<int>()},
                      Undecodable{"NullAsBool", Text("null"), Reads<bool>()},
                      Undecodable{"TruncatedList", Text("[1,2"), Reads<std::vector<int>>()},
                      Undecodable{"MixedList", Text("[1,\"a\"]"), Reads<std::vector<int>>()},
                      Undecodable{"ObjectAsList", Text("{}"), Reads<std::vector<std::string>>()},
                      Undecodable{"RecordOfWrongShape",
                                  Text("{\"tracking\":\"yes\",\"version\":1}"), Reads<Consent>()}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(LocalStorageTest, NullReadsAsAnEmptyTextListOrRecord) {
    store.SetString("key", "null");
    std::string text = "x";
    EXPECT_TRUE(LocalStorage::TryGetPlayerPref("key", text));
    EXPECT_EQ(text, "");
    std::vector<std::string> list{"x"};
    EXPECT_TRUE(LocalStorage::TryGetPlayerPref("key", list));
    EXPECT_TRUE(list.empty());
    Consent consent{true, 1};
    EXPECT_TRUE(LocalStorage::TryGetPlayerPref("key", consent));
    EXPECT_EQ(consent, Consent{});
}

TEST_F(LocalStorageTest, GetPlayerPrefFallsBackToTheDefault) {
    EXPECT_EQ(LocalStorage::GetPlayerPref("never", 7), 7);
    EXPECT_EQ(LocalStorage::GetPlayerPref("never", "fallback"), "fallback");
    LocalStorage::SetPlayerPref("flag", true);
    EXPECT_TRUE(LocalStorage::GetPlayerPref("flag", false));
    store.SetString("broken", "tru");
    EXPECT_TRUE(LocalStorage::GetPlayerPref("broken", true));
}

TEST_F(LocalStorageTest, ValuesSurviveANewStoreOnTheSameFolder) {
    LocalStorage::SetPlayerPref("TotalAppStartsSinceInstall", 3);
    platform::storage::SettingsStore reopened(temp.Path() / "prefs");
    EXPECT_EQ(reopened.GetString("TotalAppStartsSinceInstall"), "3");
}

// --- Saved texts and JSON documents

TEST_F(LocalStorageTest, SaveAsTextRefusesToOverwriteUnlessAsked) {
    LocalStorage::SaveAsText("first", "previously_loaded_textmappingini", false);
    LocalStorage::SaveAsText("second", "previously_loaded_textmappingini", false);
    EXPECT_EQ(log.Take(),
              (std::vector<LogLine>{
                  {LogLevel::Error, "File \"previously_loaded_textmappingini\" already exists!"}}));
    EXPECT_EQ(LocalStorage::LoadText("previously_loaded_textmappingini"), "first");
    LocalStorage::SaveAsText("second", "previously_loaded_textmappingini", true);
    EXPECT_EQ(LocalStorage::LoadText("previously_loaded_textmappingini"), "second");
    EXPECT_TRUE(std::filesystem::exists(Data("Saves/previously_loaded_textmappingini.txt")));
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(LocalStorageTest, MissingFilesLoadAsNone) {
    EXPECT_EQ(LocalStorage::LoadText("never"), std::nullopt);
    EXPECT_EQ(LocalStorage::LoadJson("never"), std::nullopt);
    EXPECT_EQ(LocalStorage::LoadBinary<std::string>("never"), "");
    EXPECT_TRUE(LocalStorage::LoadBinary<std::vector<std::uint8_t>>("never").empty());
}

TEST_F(LocalStorageTest, JsonDocumentRoundTripKeepsItsProperties) {
    Json lastLogin = {{"loginType", "email"}, {"userId", "u1"}, {"expires", 1700000000}};
    LocalStorage::SaveAsJson(lastLogin, "LastLogin", true);
    EXPECT_EQ(LocalStorage::LoadJson("LastLogin"), lastLogin);
    std::ifstream file(Data("Saves/LastLogin.json"));
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(text,
              "{\n  \"loginType\": \"email\",\n  \"userId\": \"u1\",\n  \"expires\": "
              "1700000000\n}");
    LocalStorage::SaveAsJson(Json{{"other", 1}}, "LastLogin", false);
    EXPECT_EQ(LocalStorage::LoadJson("LastLogin"), lastLogin);
    EXPECT_EQ(log.Take().size(), 1u);
}

TEST_F(LocalStorageTest, DamagedFilesRaiseLocalStorageError) {
    WriteRaw("Saves/Corrupt.json", "{\"loginType\": ");
    EXPECT_THROW(LocalStorage::LoadJson("Corrupt"), LocalStorageError);
    WriteRaw("Saves/List.json", "[1, 2]");
    EXPECT_THROW(LocalStorage::LoadJson("List"), LocalStorageError);
    std::filesystem::create_directories(Data("Saves/Folder.txt"));
    EXPECT_THROW(LocalStorage::LoadText("Folder"), LocalStorageError);
    WriteRaw("Garbage.bin", "not a binary object");
    EXPECT_THROW(LocalStorage::LoadBinary<std::string>("Garbage"), LocalStorageError);
}

TEST_F(LocalStorageTest, RefusedNamesAndNonObjectsRaiseLocalStorageError) {
    EXPECT_THROW(LocalStorage::SaveAsText("x", "../escape", true), LocalStorageError);
    EXPECT_THROW(LocalStorage::LoadText("a/b"), LocalStorageError);
    EXPECT_THROW(LocalStorage::SaveAsJson(Json::array(), "List", true), LocalStorageError);
    EXPECT_FALSE(LocalStorage::ImageFileExists("a/b"));
}

// --- Binary objects and cached images

TEST_F(LocalStorageTest, BinaryObjectsReadBackAsTheirOwnType) {
    LocalStorage::SaveAsBinary(std::string_view("player text"), "note");
    const std::vector<std::uint8_t> bytes{0, 1, 255};
    LocalStorage::SaveAsBinary(std::span<const std::uint8_t>(bytes), "blob");
    EXPECT_EQ(LocalStorage::LoadBinary<std::string>("note"), "player text");
    EXPECT_EQ(LocalStorage::LoadBinary<std::vector<std::uint8_t>>("blob"), bytes);
    EXPECT_THROW(LocalStorage::LoadBinary<std::vector<std::uint8_t>>("note"), LocalStorageError);
    EXPECT_THROW(LocalStorage::LoadBinary<std::string>("blob"), LocalStorageError);
}

TEST_F(LocalStorageTest, ImagesAndBinaryObjectsOfOneNameDoNotClash) {
    foundation::Log::SetLogTags({foundation::LogTag{.name = "remoteAsset"}});
    foundation::Log::SetLogSettings({.tags = {"remoteAsset"}});
    LocalStorage::SaveTexture(kPng, "same");
    LocalStorage::SaveAsBinary(std::string_view("text"), "same");
    EXPECT_EQ(log.Take(),
              (std::vector<LogLine>{{LogLevel::Log, "[remoteAsset] Save Texture to cache: " +
                                                        LocalStorage::CachedImagesPath() +
                                                        "/same.bin"}}));
    EXPECT_TRUE(LocalStorage::ImageFileExists("same"));
    LocalStorage::Delete("same");
    LocalStorage::Delete("same");
    EXPECT_FALSE(std::filesystem::exists(Data("same.bin")));
    EXPECT_TRUE(LocalStorage::ImageFileExists("same"));
    LocalStorage::DeleteCachedImages();
    EXPECT_FALSE(LocalStorage::ImageFileExists("same"));
    EXPECT_FALSE(std::filesystem::exists(Data("Cache/Images")));
    LocalStorage::CreateCachedImagesDirectory();
    EXPECT_TRUE(std::filesystem::is_directory(Data("Cache/Images")));
}

TEST_F(LocalStorageTest, LoadTextureDecodesTheCachedBytes) {
    LocalStorage::SaveTexture(kPng, "pic");
    auto texture = LocalStorage::LoadTexture("pic");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_EQ(texture->Height(), 1);
    EXPECT_EQ(texture->Pixels(), (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));

    log.Take();
    auto missing = LocalStorage::LoadTexture("missing");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->Width(), 0);
    EXPECT_EQ(log.Take(),
              (std::vector<LogLine>{
                  {LogLevel::Error, "Cache entry not found: " + LocalStorage::CachedImagesPath() +
                                        "/missing.bin"}}));
}

TEST_F(LocalStorageTest, LoadTextureAsyncCallsBackOnALaterFrame) {
    auto& host = platform::engine::Object::Create("Root").AddComponent<Host>();
    LocalStorage::SaveTexture(kPng, "pic");
    WriteRaw("Cache/Images/broken.bin", "not an image");
    log.Take();

    std::map<std::string, std::shared_ptr<platform::content::Texture>> loaded;
    std::vector<std::string> order;
    auto record = [&](std::string name) {
        return [&, name](std::shared_ptr<platform::content::Texture> t) {
            order.push_back(name);
            loaded[name] = std::move(t);
        };
    };
    LocalStorage::LoadTextureAsync(host, "pic", record("pic"));
    LocalStorage::LoadTextureAsync(host, "broken", record("broken"));
    LocalStorage::LoadTextureAsync(host, "missing", record("missing"));
    EXPECT_EQ(order, std::vector<std::string>{"missing"}) << "a missing entry is told at once";
    loop.RunFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"missing", "pic", "broken"}));
    ASSERT_TRUE(loaded["pic"]);
    EXPECT_EQ(loaded["pic"]->Width(), 2);
    EXPECT_FALSE(loaded["broken"]);
    EXPECT_FALSE(loaded["missing"]);

    std::string url = LocalStorage::CachedImagesPath();
    url.erase(0, 1);
    EXPECT_EQ(log.Take(),
              (std::vector<LogLine>{
                  {LogLevel::Error,
                   "Cache entry not found: " + LocalStorage::CachedImagesPath() + "/missing.bin"},
                  {LogLevel::Log, "Texture Loaded from file:///" + url + "/pic.bin"},
                  {LogLevel::Error,
                   "Texture load error: DataProcessingError file:///" + url + "/broken.bin"}}));
}

TEST_F(LocalStorageTest, LoadTextureAsyncOnADestroyedHostNeverCallsBack) {
    auto& object = platform::engine::Object::Create("Scene");
    auto& host = object.AddComponent<Host>();
    LocalStorage::SaveTexture(kPng, "pic");
    int calls = 0;
    LocalStorage::LoadTextureAsync(host, "pic", [&](auto) { ++calls; });
    platform::engine::Object::DestroyImmediate(object);
    loop.RunFrames(3);
    EXPECT_EQ(calls, 0);
}

// --- Cache names

TEST(EncryptionTest, DigestsAsLowerCaseHex) {
    using foundation::Encryption;
    EXPECT_EQ(Encryption::GetMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Encryption::GetMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Encryption::GetSHA1Hash("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    const std::vector<std::uint8_t> bytes{0x00, 0xab, 0x0f};
    EXPECT_EQ(Encryption::ByteArrayToHexadecimalString(bytes), "00ab0f");
}

}  // namespace
}  // namespace foundationtest
