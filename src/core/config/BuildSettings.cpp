/*
 * Parses the build settings JSON into one BuildSettings object and holds the process-wide copy
 * that Current returns. FromFile hands the text to FromText, whose Read fills the fields section
 * by section; a bad field is logged and gets its own fallback, while an unusable document yields
 * the empty settings. Load makes the result current even when it is empty, and the overrides then
 * edit that copy in place. Call order matters: Load replaces everything, and OverrideEnvironment
 * clears the host overrides, so the host overrides come last.
 */
#include "core/config/BuildSettings.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include "core/config/Version.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"

namespace core::Configuration {

namespace {

using foundation::Log;
using foundation::json::Value;

// Ends the error lines of those failures that leave the settings empty as a whole; field errors
// name their own fallback instead.
constexpr std::string_view kEmptyFallback = "; running without hosts and bundle ids";

void Error(const std::string& message) {
    Log::Error("Build settings: " + message, foundation::LogChannel::Config);
}
void Warning(const std::string& message) {
    Log::Warning("Build settings: " + message, foundation::LogChannel::Config);
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Accepts a lower-case http or https scheme followed by a non-empty host, with no spaces or
// control characters anywhere. It does not check the host's form, the port or the path.
bool IsHttpUrl(std::string_view url) {
    std::string_view rest;
    if (url.starts_with("https://")) {
        rest = url.substr(8);
    } else if (url.starts_with("http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    if (rest.substr(0, rest.find_first_of("/:?#")).empty()) {
        return false;
    }
    for (char c : url) {
        // The cast keeps bytes from 0x80 up out of the control range where char is signed; without
        // it they would be negative and refused.
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) {
            return false;
        }
    }
    return true;
}

// A base URL that paths are appended to with a leading "/": no trailing "/".
std::optional<std::string> BaseUrl(std::string_view what, std::string_view url) {
    if (!IsHttpUrl(url)) {
        return std::nullopt;
    }
    std::string text(url);
    if (text.ends_with('/')) {
        while (text.ends_with('/')) {
            text.pop_back();
        }
        Warning(std::string(what) + " must not end with \"/\"; removed");
    }
    return text;
}

// A folder URL that paths are appended to directly: ends with "/".
std::optional<std::string> FolderUrl(std::string_view what, std::string_view url) {
    if (!IsHttpUrl(url)) {
        return std::nullopt;
    }
    std::string text(url);
    if (!text.ends_with('/')) {
        text += '/';
        Warning(std::string(what) + " must end with \"/\"; added");
    }
    return text;
}

// A text member; absent or of another type gives an error line (when required) and nullopt.
std::optional<std::string> Text(const Value& object, std::string_view key, const std::string& path,
                                std::string_view fallback, bool required = true) {
    auto member = object.Find(key);
    if (!member) {
        if (required) {
            Error(path + " is missing; " + std::string(fallback));
        }
        return std::nullopt;
    }
    // Reported even when the member is optional: only absence is silent then, not a value of the
    // wrong type.
    if (!member->IsString()) {
        Error(path + " is not a text; " + std::string(fallback));
        return std::nullopt;
    }
    return member->AsString();
}

// Reads a required URL and returns it in normalised form, or an empty text after an error line. An
// empty text in the file is an error too, since it has no scheme.
std::string UrlMember(const Value& object, std::string_view key, const std::string& path,
                      bool folder) {
    auto text = Text(object, key, path, "left empty");
    if (!text) {
        return {};
    }
    auto url = folder ? FolderUrl(path, *text) : BaseUrl(path, *text);
    if (!url) {
        Error(path + " is not an http or https URL: " + Quoted(*text) + "; left empty");
        return {};
    }
    return *url;
}

// Returns nullopt only when the member is absent, so a caller can tell that from a wrong type,
// which is logged and becomes false.
std::optional<bool> Flag(const Value& object, std::string_view key, const std::string& path) {
    auto member = object.Find(key);
    if (!member) {
        return std::nullopt;
    }
    if (!member->IsBool()) {
        Error(path + " is not true or false; using false");
        return false;
    }
    return member->AsBool();
}

// An enumerator member by name; absent keeps the default silently.
template <class E, class ParseFn, class NameFn>
E Named(const Value& object, std::string_view key, const std::string& path, E fallback,
        ParseFn parse, NameFn name) {
    // Built before the lookup because both failures use it: the wrong-type line written by Text
    // and the unknown-name line below.
    std::string fallbackText = "using " + std::string(name(fallback));
    auto text = Text(object, key, path, fallbackText, false);
    if (!text) {
        return fallback;
    }
    auto value = parse(*text);
    if (!value) {
        Error(path + " " + Quoted(*text) + " is unknown; " + fallbackText);
        return fallback;
    }
    return *value;
}

// Checks the form in one pass: exactly three non-empty runs of a to z joined by single dashes.
// "ab-c-de" passes; "ab--c" fails at the second dash, where no letter has been seen since the
// first, and "ab-c-" fails at the end for the same reason.
bool LooksLikeQuickPlayPassword(std::string_view text) {
    int words = 1;
    bool letterSeen = false;
    for (char c : text) {
        if (c == '-') {
            if (!letterSeen) {
                return false;
            }
            ++words;
            letterSeen = false;
        } else if (c >= 'a' && c <= 'z') {
            letterSeen = true;
        } else {
            return false;
        }
    }
    return words == 3 && letterSeen;
}

// The settings in force. The set flag records that something was put there, by SetCurrent or an
// override, and reportedUnset limits the complaint in Current to one line per process.
struct State {
    BuildSettings settings;
    bool set = false;
    bool reportedUnset = false;
};

State& GetState() {
    static State state;
    return state;
}

// Access for writers. It marks the settings as set, so an override alone, without Load, is enough
// to silence the error in Current. Call it only once the new value has been checked, since a
// refused override must change nothing.
BuildSettings& Mutable() {
    auto& state = GetState();
    state.set = true;
    return state.settings;
}

}  // namespace

const std::array<BundleName, BuildSettings::kBundleRowCount>& BuildSettings::BundleOrder() {
    using B = BundleName;
    // ReadBundles walks this list to build the rows, so the table's order comes from here and not
    // from the order of the keys in the file.
    static constexpr std::array<BundleName, kBundleRowCount> kOrder = {
        B::AndroidVantaro, B::IOSVantaro,    B::Edition3,       B::Edition4,  B::Edition5,
        B::Edition13,      B::Edition10,     B::Edition11,      B::Edition6,  B::HuaweiVantaro,
        B::Tavrin,         B::AmazonVantaro, B::WindowsVantaro, B::Edition16, B::Edition15,
        B::Edition17,      B::Edition18,     B::Kalvo};
    return kOrder;
}

// Failures come back as the empty settings, for which Loaded() is false. The source text only
// appears in the log lines.
BuildSettings BuildSettings::FromText(std::string_view text, std::string_view source) {
    BuildSettings settings;
    Value root;
    try {
        root = Value::Parse(text);
    } catch (const std::exception& e) {
        Error(std::string(source) + " is not valid JSON (" + e.what() + ")" +
              std::string(kEmptyFallback));
        return settings;
    }
    if (!root.IsObject()) {
        Error(std::string(source) + " does not hold a JSON object" + std::string(kEmptyFallback));
        return settings;
    }
    // Reading handles bad fields itself; this catches whatever is still thrown on the way. The
    // partly filled object is then dropped for a new one, so callers get either a complete read or
    // the empty settings.
    try {
        settings.Read(root);
    } catch (const std::exception& e) {
        Error(std::string(source) + " could not be read (" + e.what() + ")" +
              std::string(kEmptyFallback));
        return BuildSettings();
    }
    return settings;
}

BuildSettings BuildSettings::FromFile(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overloads return false on failure instead of throwing, so a path that cannot
    // be queried also ends in the empty settings.
    if (!std::filesystem::exists(path, error)) {
        Error("cannot read " + path.string() + ": no such file" + std::string(kEmptyFallback));
        return BuildSettings();
    }
    if (!std::filesystem::is_regular_file(path, error)) {
        Error("cannot read " + path.string() + ": not a file" + std::string(kEmptyFallback));
        return BuildSettings();
    }
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        Error("cannot read " + path.string() + ": " + std::strerror(errno) +
              std::string(kEmptyFallback));
        return BuildSettings();
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) {
        Error("cannot read " + path.string() + ": read error" + std::string(kEmptyFallback));
        return BuildSettings();
    }
    // The path becomes the source name, so errors about the content name the file.
    return FromText(text.str(), path.string());
}

// The reference is to the one static object, which SetCurrent and the overrides change in place.
// It stays valid for good, but values read through it may differ after such a call; keep a copy
// where they must not.
const BuildSettings& BuildSettings::Current() {
    auto& state = GetState();
    if (!state.set && !state.reportedUnset) {
        state.reportedUnset = true;
        Error("none were loaded" + std::string(kEmptyFallback));
    }
    return state.settings;
}

void BuildSettings::SetCurrent(BuildSettings settings) {
    Mutable() = std::move(settings);
}

bool BuildSettings::Load(const std::filesystem::path& path) {
    // Replaces the current settings even when reading failed, which also discards any overrides
    // made earlier.
    SetCurrent(FromFile(path));
    return GetState().settings.Loaded();
}

bool BuildSettings::OverrideEnvironment(std::string_view name) {
    auto server = ApiServiceConfig::ParseServer(name);
    if (!server) {
        std::string known;
        // Relies on the server enumerators running from 0 to kServerCount - 1 without gaps, as
        // does the indexing of _domains.
        for (int i = 0; i < ApiServiceConfig::kServerCount; ++i) {
            known +=
                (i == 0 ? "" : ", ") +
                std::string(ApiServiceConfig::ServerName(static_cast<ApiServiceConfig::Server>(i)));
        }
        Error("the environment override " + Quoted(name) + " is unknown; known: " + known);
        return false;
    }
    auto& settings = Mutable();
    settings._environment = *server;
    // The editor section has a server of its own, so both are changed; otherwise a development run
    // would keep the one from the file.
    settings._editor.apiServer = *server;
    // Drops the hosts of a "local" row as well as earlier host overrides, as they would otherwise
    // still replace those of the newly chosen environment.
    settings._hosts = HostOverride{};
    return true;
}

bool BuildSettings::OverrideApiUrl(std::string_view primary, std::string_view fallback) {
    auto primaryUrl = BaseUrl("the API URL override", primary);
    if (!primaryUrl) {
        Error("the API URL override " + Quoted(primary) + " is not an http or https URL; ignored");
        return false;
    }
    // With no fallback given, both hosts become the primary URL. Leaving the fallback empty would
    // replace nothing, and requests with the fallback flag on would go to the environment's own
    // host.
    std::optional<std::string> fallbackUrl = primaryUrl;
    if (!fallback.empty()) {
        fallbackUrl = BaseUrl("the fallback API URL override", fallback);
        if (!fallbackUrl) {
            Error("the fallback API URL override " + Quoted(fallback) +
                  " is not an http or https URL; ignored");
            return false;
        }
    }
    // Written only after both URLs have passed, so a bad fallback does not leave the primary
    // changed on its own.
    auto& hosts = Mutable()._hosts;
    hosts.primary = *primaryUrl;
    hosts.fallback = *fallbackUrl;
    return true;
}

bool BuildSettings::OverrideWebUrl(std::string_view url) {
    auto web = BaseUrl("the web host override", url);
    if (!web) {
        Error("the web host override " + Quoted(url) + " is not an http or https URL; ignored");
        return false;
    }
    Mutable()._hosts.web = *web;
    return true;
}

bool BuildSettings::OverrideCdnUrl(std::string_view url) {
    auto cdn = BaseUrl("the CDN URL override", url);
    if (!cdn) {
        Error("the CDN URL override " + Quoted(url) + " is not an http or https URL; ignored");
        return false;
    }
    Mutable()._cdnUrl = *cdn;
    Mutable()._cdnOverridden = true;
    return true;
}

bool BuildSettings::OverrideStaticUrl(std::string_view url) {
    auto folder = FolderUrl("the static URL override", url);
    if (!folder) {
        Error("the static URL override " + Quoted(url) + " is not an http or https URL; ignored");
        return false;
    }
    Mutable()._staticUrl = *folder;
    return true;
}

const DomainRow& BuildSettings::Domain(ApiServiceConfig::Server server) const {
    // A negative value turns into a very large index here, so the one comparison below covers both
    // ends of the range. Out of range gives a static empty row, which keeps the returned reference
    // valid.
    auto index = static_cast<std::size_t>(server);
    static const DomainRow kNone;
    return index < _domains.size() ? _domains[index] : kNone;
}

// ReadEnvironments must run before ReadEditor, which takes _environment as the default for its own
// server. _loaded is set last, so it stands for a read that went through to the end, even if
// single fields fell back.
void BuildSettings::Read(const Value& root) {
    _document = root;
    ReadEnvironments(root);
    ReadBundles(root);
    _staticUrl = UrlMember(root, "staticUrl", "staticUrl", true);
    _cdnUrl = UrlMember(root, "cdnUrl", "cdnUrl", false);
    if (auto password = Text(root, "quickPlayPassword", "quickPlayPassword", "left empty")) {
        _quickPlayPassword = *password;
        // A password of another form is still kept, as this is only a warning. The line leaves out
        // the value because it is a secret.
        if (!LooksLikeQuickPlayPassword(_quickPlayPassword)) {
            Warning("quickPlayPassword is not three lower-case words joined by \"-\"");
        }
    }
    _platform =
        Named(root, "platform", "platform", CasinoPlatform::Android, ParsePlatform, PlatformName);
    _store = Named(root, "store", "store", VendorStore::Google, ParseStore, StoreName);
    _edition =
        Named(root, "edition", "edition", BundleName::Unknown, ParseBundleName, BundleNameText);
    ReadEditor(root);
    ReadApplication(root);
    ReadLimits(root);
    _loaded = true;
}

// Fills the host table first, then resolves which environment is in force. The table is filled
// even if the environment name is bad, so a later OverrideEnvironment finds the hosts it needs.
void BuildSettings::ReadEnvironments(const Value& root) {
    auto environment = Text(root, "environment", "environment", "using Staging1");
    auto rows = root.Find("environments");
    if (!rows || !rows->IsObject()) {
        Error(std::string("environments ") + (rows ? "is not an object" : "is missing") +
              "; every host is empty");
    }
    for (int i = 0; i < ApiServiceConfig::kServerCount; ++i) {
        auto name = ApiServiceConfig::ServerName(static_cast<ApiServiceConfig::Server>(i));
        std::string path = "environments/" + std::string(name);
        auto row = rows && rows->IsObject() ? rows->Find(name) : std::nullopt;
        if (!row || !row->IsObject()) {
            // If the table itself is unusable, that has been reported once above; without this
            // test each row would add its own error line.
            if (rows && rows->IsObject()) {
                Error(path + (row ? " is not an object" : " is missing") + "; its hosts are empty");
            }
            continue;
        }
        auto& domain = _domains[static_cast<std::size_t>(i)];
        domain.primary = UrlMember(*row, "primary", path + "/primary", false);
        domain.fallback = UrlMember(*row, "fallback", path + "/fallback", false);
        domain.web = UrlMember(*row, "web", path + "/web", false);
    }
    // Text has already logged the problem, and _environment still holds its initial Staging1.
    if (!environment) {
        return;
    }
    if (*environment != kLocalRow) {
        if (auto server = ApiServiceConfig::ParseServer(*environment)) {
            _environment = *server;
        } else {
            Error("environment " + Quoted(*environment) + " is unknown; using Staging1");
        }
        return;
    }
    std::string path = "environments/" + std::string(kLocalRow);
    auto local = rows && rows->IsObject() ? rows->Find(kLocalRow) : std::nullopt;
    if (!local || !local->IsObject()) {
        Error(path + (local ? " is not an object" : " is missing") + "; using Staging1");
        return;
    }
    // The "local" row is not an entry of _domains. It names the server to report as, and its hosts
    // go into the override, leaving that server's own row as it was read. A host missing here is
    // logged and stays empty, which replaces nothing.
    _environment = Named(*local, "server", path + "/server", ApiServiceConfig::Server::Staging1,
                         ApiServiceConfig::ParseServer, ApiServiceConfig::ServerName);
    _hosts.primary = UrlMember(*local, "primary", path + "/primary", false);
    _hosts.fallback = UrlMember(*local, "fallback", path + "/fallback", false);
    _hosts.web = UrlMember(*local, "web", path + "/web", false);
}

void BuildSettings::ReadBundles(const Value& root) {
    auto bundles = root.Find("bundles");
    if (!bundles || !bundles->IsObject()) {
        Error(std::string("bundles ") + (bundles ? "is not an object" : "is missing") +
              "; every edition is Unknown");
        return;
    }
    // One slot per edition with three states: nullopt means the file did not mention it, an empty
    // text means its value was bad and has been reported, and anything else is the id.
    std::array<std::optional<std::string>, kBundleNameCount> ids;
    bundles->ForEachMember([&](const std::string& name, const Value& id) {
        std::string path = "bundles/" + name;
        auto edition = ParseBundleName(name);
        if (!edition) {
            Error(path + " is not an edition; ignored");
            return;
        }
        // These two names parse but are not in BundleOrder, so an id stored for them would be
        // dropped silently by the loop below.
        if (*edition == BundleName::Unknown || *edition == BundleName::Edition9) {
            Error(path + " has no row in the edition table; ignored");
            return;
        }
        if (!id.IsString() || id.AsString().empty()) {
            Error(path + " is not a bundle id; the edition has no row");
            // Marks the edition as seen. With "Kalvo": "" the error above is logged once, and the
            // loop below skips the slot instead of also calling it missing.
            ids[static_cast<std::size_t>(*edition)] = std::string();
            return;
        }
        ids[static_cast<std::size_t>(*edition)] = id.AsString();
    });
    for (BundleName edition : BundleOrder()) {
        const auto& id = ids[static_cast<std::size_t>(edition)];
        if (!id) {
            Error("bundles/" + std::string(BundleNameText(edition)) +
                  " is missing; the edition has no row");
        } else if (!id->empty()) {
            // Ids are not compared, so two editions with the same id both get a row, and the
            // earlier one in BundleOrder comes first.
            _bundles.push_back({edition, *id});
        }
    }
}

void BuildSettings::ReadEditor(const Value& root) {
    // Set before the early returns, so that without a usable "editor" section development runs
    // follow the build's environment.
    _editor.apiServer = _environment;
    auto editor = root.Find("editor");
    if (!editor) {
        return;
    }
    if (!editor->IsObject()) {
        Error("editor is not an object; using the development defaults");
        return;
    }
    _editor.apiServer = Named(*editor, "apiServer", "editor/apiServer", _environment,
                              ApiServiceConfig::ParseServer, ApiServiceConfig::ServerName);
    _editor.platform = Named(*editor, "platform", "editor/platform", CasinoPlatform::Android,
                             ParsePlatform, PlatformName);
    _editor.targetStore = Named(*editor, "targetStore", "editor/targetStore", VendorStore::Google,
                                ParseStore, StoreName);
    _editor.appBundle = Named(*editor, "appBundle", "editor/appBundle", BundleName::AndroidVantaro,
                              ParseBundleName, BundleNameText);
    _editor.useLocalTextMapping =
        Flag(*editor, "useLocalTextMapping", "editor/useLocalTextMapping").value_or(false);
    _editor.useAutoLogin = Flag(*editor, "useAutoLogin", "editor/useAutoLogin").value_or(false);
    if (auto version = Text(*editor, "appVersion", "editor/appVersion", "left empty", false)) {
        // An empty version is accepted without a message and means the same as leaving the key
        // out; other texts must parse as a version.
        if (version->empty() || Version::Parse(*version)) {
            _editor.appVersion = *version;
        } else {
            Error("editor/appVersion " + Quoted(*version) + " is not a version; left empty");
        }
    }
}

// Fills in just the three application values and returns a new object, so the start-up can add its
// overrides without touching the settings in force.
platform::device::DeviceInfo::Settings BuildSettings::DeviceInfoSettings() const {
    platform::device::DeviceInfo::Settings settings;
    settings.applicationIdentifier = _applicationIdentifier;
    settings.productName = _productName;
    settings.appVersion = _applicationVersion;
    return settings;
}

// The whole section is optional, and so is each member: absence leaves the text empty without a
// log line, while a wrong type or an unparsable version is reported.
void BuildSettings::ReadApplication(const Value& root) {
    auto application = root.Find("application");
    if (!application) {
        return;
    }
    if (!application->IsObject()) {
        Error("application is not an object; left empty");
        return;
    }
    _applicationIdentifier =
        Text(*application, "identifier", "application/identifier", "left empty", false)
            .value_or(std::string());
    _productName = Text(*application, "productName", "application/productName", "left empty", false)
                       .value_or(std::string());
    if (auto version = Text(*application, "version", "application/version", "left empty", false)) {
        if (Version::Parse(*version)) {
            _applicationVersion = *version;
        } else {
            Error("application/version " + Quoted(*version) + " is not a version; left empty");
        }
    }
}

void BuildSettings::ReadLimits(const Value& root) {
    auto limits = root.Find("httpLimits");
    if (!limits) {
        return;
    }
    if (!limits->IsObject()) {
        Error("httpLimits is not an object; using the default limits");
        return;
    }
    constexpr std::int64_t kSmallest = 1024;
    // The LL suffix makes the product 64-bit; 2 * 1024 * 1024 * 1024 is 2147483648, one more than
    // a 32-bit int can hold.
    constexpr std::int64_t kLargest = 2LL * 1024 * 1024 * 1024;
    // On entry out holds the default from HttpLimits. Absent or refused values leave it alone, and
    // the error line can print it as the limit in use.
    auto read = [&](std::string_view key, std::size_t& out) {
        auto value = limits->Find(key);
        if (!value) {
            return;
        }
        const std::string path = "httpLimits/" + std::string(key);
        // The type is tested first, so AsInt64 is called on integers only. Both bounds are
        // allowed: 1024 is accepted and 1023 falls back to the default.
        if (value->GetType() != Value::Type::Integer || value->AsInt64() < kSmallest ||
            value->AsInt64() > kLargest) {
            Error(path + " is not a whole number from " + std::to_string(kSmallest) + " to " +
                  std::to_string(kLargest) + "; using " + std::to_string(out));
            return;
        }
        out = static_cast<std::size_t>(value->AsInt64());
    };
    read("apiAnswerBytes", _limits.apiAnswerBytes);
    read("downloadBytes", _limits.downloadBytes);
    read("pictureBytes", _limits.pictureBytes);
    read("textBytes", _limits.textBytes);
    read("catalogueBytes", _limits.catalogueBytes);
}

}  // namespace core::Configuration
