// Localisation: the player's locale and the supported languages from the data store, the
// asset locale, the backend's setLocale, and the active skin for the core text helpers.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/wiring/AppLookups.h"
#include "app/wiring/Wiring.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/GamesManager.h"
#include "core/data/RemoteConfig.h"
#include "core/data/UserData.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "core/network/requests/user/UserRequests.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/assets/SkinManager.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace app::wiring {

namespace {

// A user object whose data is not set yet counts as no user, so an unfilled locale is not taken
// for the player's choice.
std::optional<std::string> UserLocaleLong() {
    auto* user = User();
    if (!user || !user->IsSet()) {
        return std::nullopt;
    }
    return user->LocaleLong();
}

// None while no data store runs or the remote config names no language.
std::optional<std::vector<std::string>> SupportedLanguages() {
    auto* data = Data();
    if (!data) {
        return std::nullopt;
    }
    auto languages = data->RemoteConfig().SupportedLanguages();
    // An empty list is turned into none, so a caller that gets a list can rely on at least one
    // language in it.
    if (languages.empty()) {
        return std::nullopt;
    }
    return languages;
}

// Attaches to the user object that exists now. Without one the caller gets an empty subscription,
// and nothing attaches the handler when a user appears later.
platform::engine::Subscription SubscribeUserUpdated(std::function<void()> handler) {
    auto* user = User();
    if (!user) {
        return platform::engine::Subscription();
    }
    // The updated user data is not passed on; the handler has to read the locale again, for which
    // UserLocaleLong is the matching hook.
    return user->Updated.SubscribeScoped([handler](core::data::Data::UserData&) { handler(); });
}

// The request is held by a shared pointer in the coroutine, which keeps it alive until the
// response is in. A null response becomes an exception, so a failed call does not look like a
// finished one. The content of a response that did arrive is not examined here.
platform::engine::Task<void> SetBackendLocale(const std::string& localeLong) {
    auto request = std::make_shared<core::network::UserSetLocaleRequest>(localeLong);
    auto response = co_await request->RequestAsync();
    if (!response) {
        throw std::runtime_error("user/setLocale failed");
    }
}

// False tells the caller that the object has no LocalizedText and that nothing was changed, so the
// text still has to be set some other way.
bool SetLocalizedSlug(platform::engine::Object& object, const std::string& slug,
                      const std::optional<core::l10n::TextReplacement>& replacements) {
    auto* text = object.GetComponent<ui::LocalizedText>();
    if (!text) {
        return false;
    }
    text->SetTranslationSlug(slug);
    // Passed on even when there are none, so the component is told about the replacements with
    // each new slug and not only when some are given.
    text->SetReplacements(replacements);
    return true;
}

}  // namespace

void InstallLocalization() {
    core::l10n::LocalizationServices l10n;
    l10n.userLocaleLong = &UserLocaleLong;
    l10n.supportedLanguages = &SupportedLanguages;
    l10n.subscribeUserUpdated = &SubscribeUserUpdated;
    l10n.setAssetLocale = [](std::shared_ptr<const platform::device::CultureInfo> culture) {
        foundation::AssetManager::SetLocale(std::move(culture));
    };
    l10n.setLocale = &SetBackendLocale;
    core::l10n::LocalizationManager::SetServices(std::move(l10n));

    core::l10n::CoreExtensionServices extensions;
    // With no active skin the helpers get an empty string, so they have no separate case for it.
    extensions.activeSkin = [] { return foundation::SkinManager::ActiveSkin().value_or(""); };
    // None means that the object has no LocalizedText. A component whose slug is empty still gives
    // a value, the empty string.
    extensions.localizedSlug = [](platform::engine::Object& object) -> std::optional<std::string> {
        auto* text = object.GetComponent<ui::LocalizedText>();
        return text ? std::optional<std::string>(text->TranslationSlug()) : std::nullopt;
    };
    extensions.setLocalizedSlug = &SetLocalizedSlug;
    // Null while no data store runs; otherwise whatever GetGame answers for the slug.
    extensions.game = [](const std::string& gameSlug) -> std::shared_ptr<core::data::Data::Game> {
        auto* data = Data();
        return data ? data->Games().GetGame(gameSlug) : nullptr;
    };
    extensions.routineHost = &Root;
    core::l10n::CoreExtensionMethods::SetServices(std::move(extensions));
}

}  // namespace app::wiring
