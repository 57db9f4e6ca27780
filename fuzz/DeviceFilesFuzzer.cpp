// Feeds arbitrary bytes to the readers of the device's own files: the settings store's
// database, the credential vault, the "LastLogin" file, the previous app generation's files,
// the build settings with their version strings, rich-text markup of translations, and the
// command line with its play scripts. Besides crashes it checks that a damaged store still
// opens and keeps what is written next, that no credential reaches the "LastLogin" fields or a
// log line, and that what the readers accept keeps its promises.
//
// Input: [reader][bytes...]; texts of several files or arguments are separated by "\0".

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ClientOptions.h"
#include "app/PlayScript.h"
#include "core/app/LastSession.h"
#include "core/app/LegacyUserImporter.h"
#include "core/config/BuildSettings.h"
#include "core/config/Version.h"
#include "foundation/LocalStorage.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/PlatformLog.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/RichText.h"

namespace fs = std::filesystem;
namespace json = foundation::json;
using platform::storage::CredentialStore;
using platform::storage::SettingsStore;

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

std::vector<std::string>& LogLines() {
    static std::vector<std::string> lines;
    return lines;
}

// One folder per process for the stores, removed at exit.
struct Scratch {
    fs::path root;
    std::unique_ptr<platform::storage::Files> files;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<CredentialStore> credentials;

    Scratch() {
        // Memory-backed when the machine has it: the stores sync every write.
        std::error_code error;
        const fs::path base =
            fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "device-files-fuzz-XXXXXX").string();
        root = mkdtemp(pattern.data());
        files = std::make_unique<platform::storage::Files>(root / "app");
        settings = std::make_unique<SettingsStore>(files->DataPath());
        credentials = std::make_unique<CredentialStore>(root / "credentials");
        foundation::LocalStorage::Initialize(*settings, files->Data());
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

Scratch& S() {
    static Scratch scratch;
    return scratch;
}

void Write(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

std::vector<std::string> Split(std::string_view bytes) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (true) {
        const auto end = bytes.find('\0', at);
        parts.emplace_back(bytes.substr(at, end == std::string_view::npos ? end : end - at));
        if (end == std::string_view::npos) {
            return parts;
        }
        at = end + 1;
    }
}

void OpenSettings(std::string_view bytes) {
    const fs::path folder = S().root / "settings";
    fs::remove_all(folder);
    Write(folder / "settings.db", bytes);
    SettingsStore store(folder);
    store.GetString("key");
    store.GetInt("launches");
    store.SetString("key", "value");
    Check(store.GetString("key") == "value");
}

// Input: [offset][bytes]: the bytes overwrite a real vault of two entries from that offset
// (a random nonce per entry makes most of it unguessable from outside).
void OpenVault(std::string_view bytes) {
    const fs::path folder = S().root / "vault";
    fs::remove_all(folder);
    {
        CredentialStore seed(folder);
        seed.Put("lastLogin.password", "pw-123456");
        seed.Put("unityMigrationToken", "migration-token-1");
    }
    std::string vault;
    {
        std::ifstream in(folder / "credentials.vault", std::ios::binary);
        vault.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (!bytes.empty()) {
        const std::size_t at =
            std::min<std::size_t>(static_cast<unsigned char>(bytes[0]) * 4, vault.size());
        const std::string_view patch = bytes.substr(1);
        vault.resize(std::max(vault.size(), at + patch.size()));
        vault.replace(at, patch.size(), patch);
    }
    Write(folder / "credentials.vault", vault);
    CredentialStore store(folder);
    // Sealed entries cannot be altered unnoticed: a value reads as written or not at all.
    const auto before = store.Read("lastLogin.password");
    Check(!before || *before == "pw-123456");
    Check(store.Put("signin.token", "token-123456"));
    Check(store.Read("signin.token") == "token-123456");
}

void ReadLastLogin(std::string_view bytes) {
    json::Value document;
    try {
        document = json::Value::Parse(bytes);
    } catch (const json::ParseError&) {
        return;
    }
    bool hadCredentials = false;
    try {
        const auto record =
            core::app::LastSession::FromFile(document, S().credentials.get(), hadCredentials);
        const auto fields = record.FileFields();
        // The file holds only these four; credentials live in the store.
        Check(fields.Keys() ==
              std::vector<std::string>{"SessionId", "ValidUntil", "Email", "LastLoginType"});
    } catch (const json::TypeError&) {
    }
}

// The values under password and token keys of the files that are JSON.
void CollectSecrets(const json::Value& value, std::vector<std::string>& secrets) {
    if (value.IsArray()) {
        for (std::size_t i = 0; i < value.Size(); ++i) {
            CollectSecrets(value.At(i), secrets);
        }
    }
    if (!value.IsObject()) {
        return;
    }
    value.ForEachMember([&](const std::string& key, const json::Value& member) {
        std::string lower;
        for (char c : key) {
            lower += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
        }
        const bool secret =
            lower.find("password") != std::string::npos || lower.find("token") != std::string::npos;
        if (secret && member.IsString() && member.AsString().size() >= 6) {
            secrets.push_back(member.AsString());
        }
        CollectSecrets(member, secrets);
    });
}

// The lines the importer logs for the previous app's files `texts`.
std::vector<std::string> Import(const std::vector<std::string>& texts) {
    // Two folders in turn: the importer reads a folder once until another one is asked for.
    static int turn = 0;
    const fs::path folder = S().root / (++turn % 2 ? "legacy-a" : "legacy-b");
    fs::remove_all(folder);
    fs::create_directories(folder);
    const char* names[] = {"session.cfg", "autologin.cfg", "localConfig.json",
                           "______deviceId.cfg"};
    for (std::size_t i = 0; i < texts.size() && i < std::size(names); ++i) {
        Write(folder / names[i], texts[i]);
    }
    core::app::LegacyUserImporter::Services services;
    services.internalDataPath = [folder] { return folder.string(); };
    services.reportException = [](const std::exception&) {};
    services.credentials = S().credentials.get();
    core::app::LegacyUserImporter::SetServices(std::move(services));
    LogLines().clear();
    core::app::LegacyUserImporter::Process();
    core::app::LegacyUserImporter::ProcessDeviceId();
    core::app::LegacyUserImporter::RestoreLocalSlotFavorites();
    return LogLines();
}

bool Logs(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
}

// `secret` with each of its bytes changed to another letter: the same length and JSON shape.
std::string Other(const std::string& secret) {
    std::string other = secret;
    for (char& c : other) {
        c = c == 'q' ? 'z' : 'q';
    }
    return other;
}

void ImportPreviousApp(std::string_view bytes) {
    auto texts = Split(bytes);
    texts.resize(std::min<std::size_t>(texts.size(), 4));
    std::vector<std::string> secrets;
    for (const auto& text : texts) {
        try {
            CollectSecrets(json::Value::Parse(text), secrets);
        } catch (const json::ParseError&) {
        }
    }
    const auto lines = Import(texts);
    for (const auto& secret : secrets) {
        if (!Logs(lines, secret)) {
            continue;
        }
        // A secret that is part of a fixed line ("... not able to deserialize") is no leak: the
        // same files with that value changed still log it; a leaked one is gone with it.
        auto changed = texts;
        bool found = false;
        for (auto& text : changed) {
            for (auto at = text.find(secret); at != std::string::npos;
                 at = text.find(secret, at + secret.size())) {
                text.replace(at, secret.size(), Other(secret));
                found = true;
            }
        }
        Check(found && Logs(Import(changed), secret));
    }
}

void ReadBuildSettings(std::string_view bytes) {
    core::Configuration::BuildSettings::FromText(bytes, "fuzz");
    using core::Configuration::Version;
    if (const auto version = Version::Parse(bytes)) {
        Check(Version::Parse(version->ToString()) == version);
    }
}

void ReadRichText(std::string_view bytes) {
    using platform::ui::RichText;
    const auto glyphs = RichText::Parse(bytes);
    Check(RichText::PlainOf(glyphs) == RichText::Strip(bytes));
    const auto literal = RichText::Parse(bytes, false);
    for (const auto& glyph : literal) {
        Check(glyph.kind != platform::ui::TextGlyph::Kind::Sprite && !glyph.bold);
    }
}

void ReadCommandLine(std::string_view bytes) {
    const auto parsed = app::ClientOptions::Parse(Split(bytes));
    if (parsed.error.empty()) {
        // What the parser accepts is what its checks promise.
        const auto& o = parsed.options;
        for (const auto* url : {&o.apiUrl, &o.cdnUrl, &o.staticUrl}) {
            Check(!*url || (*url)->starts_with("http://") || (*url)->starts_with("https://"));
        }
        Check(!o.runSeconds || *o.runSeconds > 0);
        Check(!o.screenshotAfter || *o.screenshotAfter >= 0);
    }
    app::PlayScript::Parse(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        platform::engine::PlatformLog::SetSink(
            [](platform::engine::LogLevel, std::string_view line) {
                LogLines().emplace_back(line);
            });
        S();
        LogLines().reserve(4096);
        return true;
    }();
    (void)quiet;
    if (size < 1) {
        return 0;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 7) {
        case 0:
            OpenSettings(bytes);
            break;
        case 1:
            OpenVault(bytes);
            break;
        case 2:
            ReadLastLogin(bytes);
            break;
        case 3:
            ImportPreviousApp(bytes);
            break;
        case 4:
            ReadBuildSettings(bytes);
            break;
        case 5:
            ReadRichText(bytes);
            break;
        default:
            ReadCommandLine(bytes);
            break;
    }
    // An input that ends with more blocks than it began with costs a whole leak scan of the
    // process: the lines go with their input.
    LogLines().clear();
    return 0;
}
