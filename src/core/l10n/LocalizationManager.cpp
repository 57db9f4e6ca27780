/*
 * Runs the load coroutines and the lookups over two tables in memory, _textMapping and _text. A
 * locale is written to _currentLocaleLong before its catalogue load starts; the load awaits Get,
 * checks that the component still lives, then installs the parsed table or turns to the saved
 * copy. UseCatalogue alone installs catalogues and compares the load's locale with
 * _currentLocaleLong, which settles overlapping loads. SetServices has to run before Awake for
 * user-data changes to be followed, and Awake before any download, because it creates the HTTP
 * client.
 */
#include "core/l10n/LocalizationManager.h"

#include <algorithm>
#include <array>
#include <exception>
#include <stdexcept>
#include <utility>

#include "core/config/BuildSettings.h"
#include "core/config/Config.h"
#include "core/config/Device.h"
#include "core/l10n/IniReader.h"
#include "core/l10n/PoReader.h"
#include "foundation/LocalStorage.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/extensions/Text.h"
#include "platform/device/locale/CultureInfo.h"
#include "platform/net/http/HttpClient.h"

namespace core::l10n {

using foundation::Log;
using platform::engine::BrokenPromise;
using platform::engine::Ref;
using platform::engine::Task;
using platform::engine::TaskCompletionSource;

namespace {

constexpr std::string_view kChannel = "l10n";
// The static host is a CDN; a stalled transfer must not hold the start-up for ever.
// The start-up waits on the texts, and a failed download falls back to the saved or built-in
// copy: a silent static host must not hold it for long.
constexpr double kConnectTimeoutSeconds = 5;
constexpr double kTimeoutSeconds = 10;

// One store for the whole process, built on first use, so it exists however early SetServices or
// Services is called.
LocalizationServices& LocalizationManagerServicesStore() {
    static LocalizationServices services;
    return services;
}

// The callers append "localization/..." directly, so the configured address has to end with a
// slash.
std::string StaticUrl() {
    const Configuration::Config* config = Configuration::Config::Running();
    return config ? config->S3Url() : std::string();
}

bool UseLocalTextMapping() {
    const Configuration::Config* config = Configuration::Config::Running();
    return config && config->UseLocalTextMapping();
}

// Downloaded and saved texts are outside input: invalid UTF-8 becomes U+FFFD, byte by byte.
std::string ToValidUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // The high bits of the lead byte give the sequence length. 0 marks a byte that cannot
        // start a character, such as a stray continuation byte (0x80 to 0xBF).
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
        // Checked before the loop reads ahead: a sequence cut off at the end of the input would
        // otherwise be read past its last byte.
        bool valid = length > 0 && i + length <= bytes.size();
        if (valid && length > 1) {
            // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for
            // three, 0x07 for four. For C3 A9, 0x03 is shifted left by six and joined with 0x29,
            // which gives U+00E9.
            std::uint32_t codePoint = lead & (0x7F >> length);
            for (std::size_t k = 1; k < length && valid; ++k) {
                const auto next = static_cast<unsigned char>(bytes[i + k]);
                valid = (next & 0xC0) == 0x80;
                codePoint = (codePoint << 6) | (next & 0x3F);
            }
            // Smallest code point per sequence length; a lower value is an overlong form. C0 AF
            // decodes to 0x2F, below 0x80, so it is rejected. Surrogates and values above 0x10FFFF
            // are rejected too.
            constexpr std::array<std::uint32_t, 5> kMinimum{0, 0, 0x80, 0x800, 0x10000};
            valid = valid && codePoint >= kMinimum[length] && codePoint <= 0x10FFFF &&
                    (codePoint < 0xD800 || codePoint > 0xDFFF);
        }
        if (valid) {
            out.append(bytes.substr(i, length));
            i += length;
        } else {
            // Only one byte is skipped, so a valid character right after a broken lead byte is
            // still found. Each bad byte grows to three, so the output can exceed the reserved
            // size.
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
}

// The last good copy's text; nullopt when it is missing, empty or cannot be read.
std::optional<std::string> ReadCopy(std::string_view name) {
    // A storage exception counts as having no copy, so the calling load goes on to its next
    // fallback instead of failing.
    try {
        std::optional<std::string> text = foundation::LocalStorage::LoadText(name);
        if (text && !text->empty()) {
            return ToValidUtf8(*text);
        }
    } catch (const std::exception& e) {
        Log::Error("Could not read the saved copy " + std::string(name) + ": " + e.what(),
                   kChannel);
    }
    return std::nullopt;
}

// Failing to save is only logged: the callers have already handed over the downloaded table, and
// the copy matters only to later loads.
void SaveCopy(std::string_view text, std::string_view name) {
    try {
        foundation::LocalStorage::SaveAsText(text, name, true);
    } catch (const std::exception& e) {
        Log::Error("Could not save the copy " + std::string(name) + ": " + e.what(), kChannel);
    }
}

std::string Replaced(char from, char to, std::string_view text) {
    std::string result(text);
    std::replace(result.begin(), result.end(), from, to);
    return result;
}

}  // namespace

// Result of one request. Ok speaks for the transfer only: the body may still be empty or hold no
// entries, so the loads also check the parsed table. TimedOut is kept apart from Failed because
// the loads log no error for it.
struct LocalizationManager::Download {
    enum class Outcome { Ok, Failed, TimedOut, Abandoned };
    Outcome outcome = Outcome::Failed;
    std::string body;
    // Why it failed, for the log: the transport's error or the HTTP status.
    std::string reason;

    // Makes the reason ready to append: "HTTP 404" becomes ": HTTP 404", and an empty reason adds
    // nothing, as after a complete transfer whose text held no entries.
    std::string ReasonSuffix() const { return reason.empty() ? std::string() : ": " + reason; }
};

// Constructor and destructor are defined here because the header only forward-declares HttpClient,
// and the unique_ptr member needs the complete type to delete it.
LocalizationManager::LocalizationManager() = default;
LocalizationManager::~LocalizationManager() = default;

// Replaces the whole set at once. Most services are looked up at each use, but
// subscribeUserUpdated is read only in Awake, so a later replacement does not move an existing
// subscription.
void LocalizationManager::SetServices(LocalizationServices services) {
    LocalizationManagerServicesStore() = std::move(services);
}

const LocalizationServices& LocalizationManager::Services() {
    return LocalizationManagerServicesStore();
}

void LocalizationManager::Awake() {
    platform::engine::Object* root = &GetObject();
    while (root->Parent()) {
        root = root->Parent();
    }
    // Held as a Ref so that RootGone can notice when the root has gone; LocaleLong and
    // OnUpdateUser test this before they call the services.
    _root = root;
    _running = this;
    _http = std::make_unique<platform::net::HttpClient>();
    _http->SetMaxBodyBytes(Configuration::BuildSettings::Current().Limits().textBytes);
    // The handler captures a bare this, so the subscription must not outlive the component;
    // OnDestroy ends it.
    if (const auto& subscribe = Services().subscribeUserUpdated) {
        _userUpdated = subscribe([this] { OnUpdateUser(); });
    }
}

void LocalizationManager::OnDestroy() {
    // Ended before the client goes: a publication arriving afterwards would let OnUpdateUser start
    // a download through a null _http.
    _userUpdated.Reset();
    // Drops the callbacks of downloads in flight; their loads end without touching us.
    _http.reset();
}

// --- Language

std::string LocalizationManager::LocaleLong() const {
    if (RootGone()) {
        return std::string(FallbackLocaleLong);
    }
    const auto& userLocale = Services().userLocaleLong;
    std::optional<std::string> candidate = userLocale ? userLocale() : std::nullopt;
    // Unset and empty differ here. An empty user locale asks the device, so "" on a "de_DE" device
    // gives "de_DE" if that is supported. A locale that was never set skips the device and ends at
    // "en_GB".
    if (candidate && candidate->empty()) {
        candidate = app::Device::LocaleLong();
    }
    if (candidate && IsLanguageSupported(*candidate)) {
        return *candidate;
    }
    return std::string(FallbackLocaleLong);
}

std::string LocalizationManager::Locale() const {
    return ConvertToIso2(LocaleLong());
}

std::shared_ptr<const platform::device::CultureInfo> LocalizationManager::CultureInfo() const {
    return LocaleLongToCulturalInfo(LocaleLong());
}

bool LocalizationManager::IsLanguageSupported(std::string_view localeLong) {
    const auto& supported = Services().supportedLanguages;
    // Until a list is available no locale passes, so LocaleLong answers "en_GB" whatever the user
    // data holds.
    if (!supported) {
        return false;
    }
    const std::optional<std::vector<std::string>> list = supported();
    return list && std::find(list->begin(), list->end(), localeLong) != list->end();
}

// --- Texts

bool LocalizationManager::KeyExists(std::string_view slug) const {
    // Installs nothing itself, so it is false before the first load or lookup. Once
    // InitializeFallbackTextMapping has put the built-in table in place, that table's slugs count
    // as well.
    return _textMapping && _textMapping->contains(slug);
}

void LocalizationManager::InitializeFallbackTextMapping() {
    // Never replaces a mapping that is already there. It also leaves _textMappingLoaded alone, so
    // a lookup before start-up does not stop LoadAsync from downloading the real file.
    if (!_textMapping) {
        _textMapping = IniReader::Read(textMappingFallback);
    }
}

std::string LocalizationManager::GetTranslatedText(std::string_view slug,
                                                   const std::optional<TextReplacement>& repl) {
    if (slug.empty()) {
        return {};
    }
    // Guarantees that _textMapping holds a value, which the find below depends on when a text is
    // asked for before any load.
    InitializeFallbackTextMapping();
    const auto mapped = _textMapping->find(slug);
    if (mapped == _textMapping->end()) {
        Log::Error("Textmapping not found: '" + std::string(slug) + "'", kChannel);
        return "###" + std::string(slug) + "###";
    }
    // The mapped value is both the key into the catalogue and the text shown when no translation
    // is found.
    std::string text = mapped->second;
    if (_text) {
        const auto translated = _text->find(text);
        // An id absent from the catalogue is logged, while one present with an empty translation
        // is passed over silently. Both keep the message id as the text.
        if (translated == _text->end()) {
            Log::Warning("Text could not be translated '" + std::string(slug) + "=" + text +
                             "'. Using fallback",
                         kChannel);
        } else if (!translated->second.empty()) {
            text = translated->second;
        }
    }
    if (!repl) {
        return text;
    }
    using foundation::ExtensionMethods::ReplaceInsensitive;
    constexpr std::string_view kZwnj = "\xE2\x80\x8C";
    for (const auto& [name, value] : repl->ReplacementKeys()) {
        // The double-brace forms must come before the single-brace ones. With amount = 5,
        // replacing "{amount}" first would turn "{{amount}}" into "{5}". The first form has a
        // zero-width non-joiner (U+200C) between its braces.
        const std::array<std::string, 5> spellings{
            "{" + std::string(kZwnj) + "{" + name + "}" + std::string(kZwnj) + "}",
            "{{ " + name + " }}",
            "{{" + name + "}}",
            "{ " + name + " }",
            "{" + name + "}",
        };
        for (const auto& spelling : spellings) {
            text = ReplaceInsensitive(text, spelling, value);
        }
    }
    return text;
}

Translation LocalizationManager::GetTranslation(std::string slug,
                                                std::optional<TextReplacement> repl) {
    return Translation(*this, std::move(slug), std::move(repl));
}

// Takes a message id, not a slug, so the mapping is not involved. Unlike GetTranslatedText it logs
// nothing when the translation is missing.
std::string LocalizationManager::GetLocalizedText(std::string_view potKey) const {
    if (_text) {
        const auto translated = _text->find(potKey);
        if (translated != _text->end() && !translated->second.empty()) {
            return translated->second;
        }
    }
    return std::string(potKey);
}

// --- Loading

Task<LocalizationManager::Download> LocalizationManager::Get(std::string url) {
    TaskCompletionSource<Download> source;
    // The task has to be taken before the source moves into the callback; afterwards the local
    // source can no longer supply it.
    Task<Download> answer = source.GetTask();
    try {
        auto request = platform::net::HttpRequest::Get(std::move(url));
        request.connectTimeoutSeconds = kConnectTimeoutSeconds;
        request.timeoutSeconds = kTimeoutSeconds;
        // The source lives only in the callback: when the client drops it (we are destroyed),
        // the awaiting load resumes with BrokenPromise.
        _http->Send(std::move(request),
                    [source = std::move(source)](platform::net::HttpResponse response) mutable {
                        using platform::net::HttpResult;
                        Download download;
                        // A 304 counts as a success although it normally carries no body; the
                        // empty table that results sends the load to its saved copy.
                        if (response.result == HttpResult::Finished &&
                            (response.IsSuccessStatus() || response.status == 304)) {
                            download.outcome = Download::Outcome::Ok;
                            download.body = std::move(response.body);
                        } else if (response.result == HttpResult::ConnectTimeout ||
                                   response.result == HttpResult::Timeout) {
                            download.outcome = Download::Outcome::TimedOut;
                        }
                        if (download.outcome != Download::Outcome::Ok) {
                            // The transport's own error comes first; the status is used when there
                            // is none, for example "HTTP 404".
                            download.reason = !response.error.empty()
                                                  ? response.error
                                                  : "HTTP " + std::to_string(response.status);
                        }
                        source.SetResult(std::move(download));
                    });
    } catch (const std::exception& e) {
        // A request that could not be built or sent becomes a default Download, whose outcome is
        // Failed, so the loads handle it like any other failed transfer.
        Log::Print(e.what(), kChannel);
        co_return Download{};
    }
    try {
        // The callback touches only the source and the response, and nothing after this point uses
        // members, so the coroutine can finish even when the manager is already gone.
        co_return co_await answer;
    } catch (const BrokenPromise&) {
        co_return Download{Download::Outcome::Abandoned, {}, {}};
    }
}

Task<void> LocalizationManager::LoadTextMappingAsync() {
    // The component can be destroyed while the download is awaited. The Ref then tests false, and
    // no member may be touched after that.
    Ref<LocalizationManager> self(this);
    if (UseLocalTextMapping()) {
        Log::Print("Loading textMappingFallback, because it was set in the EditorConfig.",
                   kChannel);
        // Fills the mapping only if none is set, so a table already in use stays. The flag below
        // then keeps LoadAsync from loading the mapping again for the same locale.
        InitializeFallbackTextMapping();
        _textMappingLoaded = true;
        co_return;
    }

    Log::Print("Loading textmapping2.ini file from server", kChannel);
    Download download = co_await Get(StaticUrl() + "localization/textmapping2.ini");
    if (!self) {
        co_return;
    }
    if (download.outcome == Download::Outcome::Ok) {
        // The converted text is both parsed and saved, so the copy on disk matches what was read.
        const std::string body = ToValidUtf8(download.body);
        TextTable mapping = IniReader::Read(body);
        // A successful answer can still be an error page or an empty file. Requiring an entry
        // keeps it from replacing the table in use and from overwriting the last good copy.
        if (!mapping.empty()) {
            Log::Print("Read server textmapping2.ini file", kChannel);
            _textMapping = std::move(mapping);
            _textMappingLoaded = true;
            SaveCopy(body, TextMappingCacheName);
            co_return;
        }
    }

    // Failed, or an answer without a single entry: the last good copy stays in use.
    if (download.outcome != Download::Outcome::TimedOut) {
        Log::Error("Textmapping file (" + _currentLocaleLong + ") could not be loaded" +
                       download.ReasonSuffix(),
                   kChannel);
    }
    std::optional<TextTable> cached;
    if (std::optional<std::string> copy = ReadCopy(TextMappingCacheName)) {
        cached = IniReader::Read(*copy);
    }
    // Covers both a missing copy and one without entries. The built-in table is installed only if
    // no mapping exists, so one from an earlier load survives.
    if (!cached || cached->empty()) {
        Log::Warning("Using textMappingFallback", kChannel);
        InitializeFallbackTextMapping();
    } else {
        Log::Breadcrumb("Loading textmapping2.ini file from cache");
        _textMapping = std::move(cached);
    }
    // Set after a failed download too: within this run LoadAsync repeats the mapping download only
    // when the locale changes.
    _textMappingLoaded = true;
}

Task<void> LocalizationManager::LoadCatalogueAsync(std::string locale) {
    // Same guard as in LoadTextMappingAsync. The locale parameter is taken by value, so it keeps
    // the requested locale even if _currentLocaleLong changes during the await.
    Ref<LocalizationManager> self(this);
    Log::Print("Load PO file from server '" + locale + "/default.po'", kChannel);
    Download download = co_await Get(StaticUrl() + "localization/" + locale + "/default.po");
    if (!self) {
        co_return;
    }
    // One copy per locale, for example "previously_loaded_po_de_DE", so switching languages does
    // not overwrite another language's copy.
    const std::string cacheName = std::string(CatalogueCachePrefix) + locale;
    if (download.outcome == Download::Outcome::Ok) {
        const std::string body = ToValidUtf8(download.body);
        TextTable catalogue = LoadLanguage(body);
        if (!catalogue.empty()) {
            // Saving does not depend on whether UseCatalogue accepted the table: a catalogue that
            // arrives after another language change is still kept for later use.
            UseCatalogue(locale, std::move(catalogue));
            SaveCopy(body, cacheName);
            co_return;
        }
    }

    if (download.outcome != Download::Outcome::TimedOut) {
        Log::Error("PO file (" + locale + ") could not be loaded" + download.ReasonSuffix(),
                   kChannel);
    }
    // If there is no usable copy either, _text stays as it was, and _catalogueLocale does not move
    // to this locale, so LoadAsync can tell that its catalogue was not read.
    if (std::optional<std::string> copy = ReadCopy(cacheName)) {
        Log::Breadcrumb("Loading PO file '" + locale + "' from cache");
        TextTable catalogue = LoadLanguage(*copy);
        if (catalogue.empty()) {
            Log::Warning("The saved PO file '" + locale + "' holds no entries", kChannel);
        } else {
            UseCatalogue(locale, std::move(catalogue));
        }
    }
}

Task<void> LocalizationManager::StartCatalogueLoad(const std::string& locale) {
    Task<void> load = LoadCatalogueAsync(locale);
    // Remembers the task together with its locale so that LoadAsync can await a load begun by
    // OnUpdateUser. Only the newest load is kept; an older one runs on, and UseCatalogue decides
    // whether its result still counts.
    _catalogueLoad = CatalogueLoad{locale, load};
    return load;
}

void LocalizationManager::UseCatalogue(const std::string& locale, TextTable catalogue) {
    // A load that finishes after the language changed again must not win over the newer one.
    if (locale != _currentLocaleLong) {
        Log::Print(
            "Ignoring PO file '" + locale + "': the locale is now '" + _currentLocaleLong + "'",
            kChannel);
        return;
    }
    // The table and its locale are set before the event is raised, so handlers that ask for texts
    // already get the new language.
    _text = std::move(catalogue);
    _catalogueLocale = locale;
    OnLocaleChanged.Raise(locale);
}

Task<void> LocalizationManager::LoadAsync() {
    Ref<LocalizationManager> self(this);
    const std::string locale = LocaleLong();
    // A changed locale loads both files again, even when the mapping was read before. After
    // LoadDeviceLocaleAsync for "de_DE", a user locale of "fr_FR" takes this path, while "de_DE"
    // goes on to the checks below.
    if (_currentLocaleLong != locale) {
        _currentLocaleLong = locale;
        co_await LoadTextMappingAsync();
        if (!self) {
            co_return;
        }
        // Uses the member rather than the local copy: a user update during the mapping download
        // may have changed the locale, and UseCatalogue would drop a catalogue for the old one.
        co_await StartCatalogueLoad(_currentLocaleLong);
        co_return;
    }
    // The locale was set earlier (by a user-data publication): still load what this run has
    // not read yet.
    if (!_textMappingLoaded) {
        co_await LoadTextMappingAsync();
        if (!self) {
            co_return;
        }
    }
    if (_catalogueLocale != _currentLocaleLong) {
        // One download of a locale's PO file per run: a load that ended without a catalogue
        // (host down) is not repeated, the saved copy or the previous texts stay.
        if (_catalogueLoad && _catalogueLoad->locale == _currentLocaleLong) {
            // Copied because OnUpdateUser may replace _catalogueLoad while this coroutine waits. A
            // task that has already finished is awaited the same way.
            const Task<void> running = _catalogueLoad->task;
            co_await running;
        } else {
            co_await StartCatalogueLoad(_currentLocaleLong);
        }
    }
}

Task<void> LocalizationManager::LoadDeviceLocaleAsync() {
    Ref<LocalizationManager> self(this);
    // Set without the supported-language check, since the list may not be there yet this early.
    // LoadAsync later compares this value with LocaleLong to decide what is left to load.
    _currentLocaleLong = app::Device::LocaleLong();
    co_await LoadTextMappingAsync();
    if (!self) {
        co_return;
    }
    co_await StartCatalogueLoad(_currentLocaleLong);
}

void LocalizationManager::OnUpdateUser() {
    // With the root gone, the subscription is dropped so that later publications no longer reach
    // this handler.
    if (RootGone()) {
        _userUpdated.Reset();
        return;
    }
    const std::string locale = LocaleLong();
    // The handler runs for each user-data update, whatever changed in it; without this test each
    // of them would start another PO download.
    if (_currentLocaleLong == locale) {
        return;
    }
    // Must precede the load, because UseCatalogue accepts only a catalogue that matches this
    // value.
    _currentLocaleLong = locale;
    // The asset locale is set before the load starts, so it is already in place when
    // OnLocaleChanged is raised for the new catalogue.
    if (const auto& setAssetLocale = Services().setAssetLocale) {
        setAssetLocale(LocaleLongToCulturalInfo(locale));
    }
    try {
        // Nobody awaits this task here, but StartCatalogueLoad keeps a copy that LoadAsync can
        // wait on.
        StartCatalogueLoad(locale).Forget(foundation::LogChannel::L10n);
    } catch (const std::exception& e) {
        Log::Error("Could not start loading the PO file '" + locale + "': " + e.what(), kChannel);
    }
}

void LocalizationManager::ChangeLanguage(const platform::device::CultureInfo& culture) {
    // A culture whose converted name is not five characters, such as "zh-Hant-TW", fails inside
    // the task; that failure goes to Forget, not to the caller.
    ChangeLanguageAsync(CulturalInfoToLocaleLong(culture)).Forget(foundation::LogChannel::L10n);
}

Task<void> LocalizationManager::ChangeLanguageAsync(std::string localeLong) {
    // Checks only the length, as in "de_DE", not the separator or the letters. It stands outside
    // the try block, so this exception reaches whoever awaits the task.
    if (localeLong.size() != 5) {
        throw std::invalid_argument("The locale (" + localeLong + ") was not formatted correctly!");
    }
    // Copied, not referenced: SetServices may replace the stored function while the request is
    // still running.
    const auto setLocale = Services().setLocale;
    try {
        // Thrown inside the try block so that a missing service ends like a failed request:
        // logged, and the task completes normally.
        if (!setLocale) {
            throw std::logic_error("no user/setLocale request is installed");
        }
        // No text state changes here. Once the user data publishes the new locale, OnUpdateUser
        // picks it up and loads the catalogue.
        co_await setLocale(localeLong);
    } catch (const std::exception&) {
        Log::Error("Couldn't change language to: " + localeLong, kChannel);
    }
}

// --- Locale forms

std::shared_ptr<const platform::device::CultureInfo> LocalizationManager::LocaleLongToCulturalInfo(
    std::string_view localeLong) {
    return platform::device::CultureInfo::Get(Replaced('_', '-', localeLong));
}

std::string LocalizationManager::CulturalInfoToLocaleLong(
    const platform::device::CultureInfo& culture) {
    return Replaced('-', '_', culture.Name());
}

std::string LocalizationManager::ConvertToIso2(std::string_view locale4) {
    if (locale4.empty()) {
        locale4 = FallbackLocaleLong;
    }
    if (locale4 == "pt_br") {
        return "pt-br";
    }
    return std::string(locale4.substr(0, 2));
}

std::string LocalizationManager::ConvertToIso4(std::string_view locale2) {
    // English needs its own case: the general rule below would build "en_EN" instead of "en_GB".
    if (locale2.empty() || locale2 == "en") {
        return std::string(FallbackLocaleLong);
    }
    if (locale2 == "pt-br") {
        return "pt_BR";
    }
    std::string upper(locale2);
    // Converts ASCII letters by hand, so the result does not depend on the process's C locale. The
    // region is the language in capitals: "fr" gives "fr_FR".
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return std::string(locale2) + "_" + upper;
}

// The log line appears even when nothing was parsed, so callers have to test the table for
// emptiness before they install it.
TextTable LocalizationManager::LoadLanguage(std::string_view poText) {
    TextTable catalogue = PoReader::Read(poText);
    Log::Print("Parsed PO file", kChannel);
    return catalogue;
}

}  // namespace core::l10n
