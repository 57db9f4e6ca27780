#pragma once
// LocalizationManager: every text the app shows, by slug, in the player's language.
//
// Two tables make a text. The text mapping (an INI file, "textmapping2.ini") maps a slug such
// as "login.server_error_init" to a message id, which is also the English text. The catalogue
// of the current locale (a PO file, "<locale>/default.po") maps message ids to translations.
// Both are downloaded from the static host of the build (Config::S3Url), and the exact text of
// each good download is kept in the saves folder as the last good copy, which is used when a
// later download fails. A copy of the mapping is built into the app for the very first start.
//
//   auto& l10n = root.AddComponent<LocalizationManager>();
//   co_await l10n.LoadAsync();                                   // start-up, "Loading Data"
//   l10n.GetTranslatedText("login.server_error_init");
//   l10n.GetTranslatedText("shop.bonus", TextReplacement("amount", "5"));
//   LocalizationManager::OnLocaleChanged.Subscribe([](const std::string& locale) { ... });
//
// Which language. LocaleLong is the user's locale ("de_DE"; the device's when the user's is
// the empty text) when the remote settings list it as supported, else "en_GB". The manager
// follows the user data: when a publication carries another locale it loads that catalogue.
// Every catalogue read raises OnLocaleChanged, and text components render again.
//
// Failures never reach the caller: a failed or empty download falls back to the last good
// copy, then (for the mapping) to the built-in copy; a slug the mapping lacks shows as
// "###slug###"; a message id without translation shows the message id. Time-outs are not
// logged as errors.
//
// What other parts own comes through LocalizationServices (the user's locale and its change
// event, the supported languages, the asset layer's locale, the "user/setLocale" request);
// the root object installs them. The static host and the local-mapping switch are read from
// the running Config.
//
// Rules: main thread only; downloads resume there. The component lives under the root object
// of the scene "App" and loses its tables at a reload. Running() is the manager that woke
// last, while it lives.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/l10n/TextReplacement.h"
#include "core/l10n/TextTable.h"
#include "core/l10n/Translation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace platform::device {
class CultureInfo;
}
namespace platform::net {
class HttpClient;
}

namespace core::l10n {

// What the manager reads from other parts; an empty function reads as noted.
struct LocalizationServices {
    // Data::UserData::LocaleLong: nullopt while it was never set; else the text, maybe empty.
    // Empty function: never set.
    std::function<std::optional<std::string>()> userLocaleLong;
    // RemoteConfig::SupportedLanguages; nullopt when there is no list. Empty function: no list.
    std::function<std::optional<std::vector<std::string>>()> supportedLanguages;
    // Subscribes the handler to the user data's Updated event. Empty function: nothing.
    std::function<platform::engine::Subscription(std::function<void()> handler)>
        subscribeUserUpdated;
    // Sets AssetManager::Locale. Empty function: nothing.
    std::function<void(std::shared_ptr<const platform::device::CultureInfo> culture)>
        setAssetLocale;
    // Sends "user/setLocale" with "locale"; completes once the request succeeded (the user data
    // then holds the locale), fails with the request's failure. Empty function: every change
    // fails.
    std::function<platform::engine::Task<void>(const std::string& localeLong)> setLocale;
};

// The text mapping that ships with the build.
const std::string& BuiltInTextMapping();

class LocalizationManager : public platform::engine::Component {
public:
    using OnLocaleChangedDelegate = platform::engine::Event<const std::string&>;

    static constexpr std::string_view FallbackLocaleLong = "en_GB";
    static constexpr std::string_view TextMappingCacheName = "previously_loaded_textmappingini";
    static constexpr std::string_view CatalogueCachePrefix = "previously_loaded_po_";

    // Raised after each successful read of a catalogue, with the catalogue's locale.
    static inline OnLocaleChangedDelegate OnLocaleChanged;

    // --- Per-build fields
    // The built-in copy of the text mapping.
    std::string textMappingFallback = BuiltInTextMapping();

    LocalizationManager();
    ~LocalizationManager() override;

    // --- Language
    // The supported candidate (user's locale, else the device's), else "en_GB".
    std::string LocaleLong() const;
    // ConvertToIso2(LocaleLong()).
    std::string Locale() const;
    std::shared_ptr<const platform::device::CultureInfo> CultureInfo() const;
    // The supported-language list holds it exactly; false without a list.
    static bool IsLanguageSupported(std::string_view localeLong);

    // --- Texts
    // A text mapping is loaded and holds the slug (the built-in copy is not consulted).
    bool KeyExists(std::string_view slug) const;
    std::string GetTranslatedText(std::string_view slug,
                                  const std::optional<TextReplacement>& repl = std::nullopt);
    Translation GetTranslation(std::string slug,
                               std::optional<TextReplacement> repl = std::nullopt);
    // The catalogue's translation of the message id; the id itself when there is none, when
    // it is empty, or when no catalogue is loaded.
    std::string GetLocalizedText(std::string_view potKey) const;

    // --- Loading
    // For LocaleLong(): the text mapping and the catalogue, each unless it has been read in
    // this run already (a catalogue load of the same locale still running is awaited).
    platform::engine::Task<void> LoadAsync();
    // The text mapping and the catalogue of the device's locale (not checked against the
    // supported list): the texts of the login popup and of early errors.
    platform::engine::Task<void> LoadDeviceLocaleAsync();
    // ChangeLanguageAsync(CulturalInfoToLocaleLong(culture)), not awaited.
    static void ChangeLanguage(const platform::device::CultureInfo& culture);
    // Sends "user/setLocale"; the new catalogue follows with the user data. A locale that is
    // not five characters long fails the task with std::invalid_argument; a failed request is
    // logged and swallowed.
    static platform::engine::Task<void> ChangeLanguageAsync(std::string localeLong);

    // The locale whose files were last requested ("" before the first load).
    const std::string& CurrentLocaleLong() const { return _currentLocaleLong; }

    // --- Locale forms
    // The culture "de-DE" for "de_DE".
    static std::shared_ptr<const platform::device::CultureInfo> LocaleLongToCulturalInfo(
        std::string_view localeLong);
    static std::string CulturalInfoToLocaleLong(const platform::device::CultureInfo& culture);
    // "en_GB" -> "en", "pt_br" -> "pt-br", "" -> "en".
    static std::string ConvertToIso2(std::string_view locale4);
    // "" and "en" -> "en_GB", "pt-br" -> "pt_BR", "de" -> "de_DE".
    static std::string ConvertToIso4(std::string_view locale2);

    // A catalogue's text parsed (PoReader), with the log line "Parsed PO file".
    static TextTable LoadLanguage(std::string_view poText);

    // --- Services and the running manager
    static void SetServices(LocalizationServices services);
    static const LocalizationServices& Services();
    static LocalizationManager* Running() { return _running.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Download;
    struct CatalogueLoad {
        std::string locale;
        platform::engine::Task<void> task;
    };

    platform::engine::Task<Download> Get(std::string url);
    platform::engine::Task<void> LoadTextMappingAsync();
    platform::engine::Task<void> LoadCatalogueAsync(std::string locale);
    platform::engine::Task<void> StartCatalogueLoad(const std::string& locale);
    void UseCatalogue(const std::string& locale, TextTable catalogue);
    void InitializeFallbackTextMapping();
    void OnUpdateUser();
    bool RootGone() const { return !_root; }

    std::optional<TextTable> _textMapping;
    std::optional<TextTable> _text;
    std::string _currentLocaleLong;
    // Whether a load of the text mapping has finished in this run.
    bool _textMappingLoaded = false;
    // The locale whose catalogue was read in this run, and the catalogue load started last.
    std::optional<std::string> _catalogueLocale;
    std::optional<CatalogueLoad> _catalogueLoad;
    platform::engine::Ref<platform::engine::Object> _root;
    platform::engine::Subscription _userUpdated;
    std::unique_ptr<platform::net::HttpClient> _http;

    static inline platform::engine::Ref<LocalizationManager> _running;
};

}  // namespace core::l10n
