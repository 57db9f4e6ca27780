/*
 * Fills a teaser view from the configuration of its DynamicRemoteTeaserable and keeps the picture
 * in step with the locale. Initialize copies the action and the asset, subscribes to the image's
 * results and then starts the first load; a locale change goes through the same LoadImage. The
 * results set _loadFailed, which Clicked reads to decide whether a tap loads again. OnDestroy
 * releases the three subscriptions.
 */
#include "features/lobby/remoteteasers/RemoteImageTeaser.h"

#include "core/feature/BaseTeaserable.h"
#include "core/l10n/LocalizationManager.h"
#include "features/lobby/remoteteasers/DynamicRemoteTeaserable.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/AssetManager.h"
#include "platform/device/locale/CultureInfo.h"
#include "platform/engine/Object.h"
#include "ui/RemoteImage.h"

namespace features::lobby::RemoteTeaser {

namespace {
constexpr std::string_view LocaleMark = "{locale}";
}  // namespace

std::string RemoteImageTeaser::CurrentLocale() {
    auto* l10n = core::l10n::LocalizationManager::Running();
    return l10n ? l10n->Locale() : "en";
}

std::string RemoteImageTeaser::WithLocale(std::string address, const std::string& locale) {
    // The search resumes behind the inserted locale, so inserted text is never searched again. For
    // "a/{locale}/b_{locale}.png" and "de" the mark at 2 is replaced, the search goes on from 4,
    // and the result is "a/de/b_de.png".
    for (auto at = address.find(LocaleMark); at != std::string::npos;
         at = address.find(LocaleMark, at + locale.size())) {
        address.replace(at, LocaleMark.size(), locale);
    }
    return address;
}

void RemoteImageTeaser::Initialize(core::Teasers::Teaser& teaser) {
    CountDownTeaser::Initialize(teaser);
    auto* teaserable = dynamic_cast<DynamicRemoteTeaserable*>(AssociatedTeaserable());
    // Null when the teaserable is of another class or holds no configuration. Both cases end in
    // the empty-asset return below, so config can be used without a check after it.
    const auto* config = teaserable && teaserable->Config() ? &*teaserable->Config() : nullptr;
    if (config) {
        teaserAction = config->Action.value_or("");
        teaserParam = config->Param.value_or("");
    }
    _asset = config ? config->Asset.value_or("") : std::string();
    if (_asset.empty()) {
        foundation::Log::Warning("Remote Image Teaser initializing is missing Asset Url!",
                                 foundation::LogChannel::EventSystem);
        return;
    }
    // The callbacks hold a Ref and ask it on each call, because an event may fire when this view
    // is already gone.
    const platform::engine::Ref<RemoteImageTeaser> self(this);
    if (auto* image = remoteImage.Get()) {
        _loaded = image->OnLoaded.SubscribeScoped([self](bool success) {
            auto* view = self.Get();
            if (!view) {
                return;
            }
            // The spinner goes with the first success, so a later load for another locale runs
            // without one. After a failure it stays.
            if (success) {
                if (auto* spinner = view->spinner.Get()) {
                    platform::engine::Object::Destroy(*spinner);
                }
            }
            view->_loadFailed = !success;
        });
        // Our remote image reports a load that got nothing through OnFailed alone.
        _failed = image->OnFailed.SubscribeScoped([self] {
            if (auto* view = self.Get()) {
                view->_loadFailed = true;
            }
        });
    }
    // Started after the subscriptions, so that a result delivered at once still reaches them.
    LoadImage(CurrentLocale());
    _localeChanged = foundation::AssetManager::LocaleChanged.SubscribeScoped(
        [self](const foundation::AssetManager::Culture& culture) {
            if (auto* view = self.Get()) {
                // A missing or invariant culture has no usable language name, so the
                // localisation's own locale is taken instead.
                view->LoadImage(culture && !culture->IsInvariant()
                                    ? culture->TwoLetterIsoLanguageName()
                                    : CurrentLocale());
            }
        });
    // Zero leaves the countdown where the template put it.
    if (config->CountDownPosition != 0) {
        SetCountdownPosition(static_cast<float>(config->CountDownPosition));
    }
}

void RemoteImageTeaser::LoadImage(const std::string& locale) {
    if (auto* image = remoteImage.Get()) {
        image->LoadUrl(WithLocale(_asset, locale)).Forget(foundation::LogChannel::RemoteAsset);
    }
}

void RemoteImageTeaser::Clicked() {
    CountDownTeaser::Clicked();
    // The flag is not cleared here; the result of the new load sets it through OnLoaded or
    // OnFailed.
    if (_loadFailed) {
        if (auto* image = remoteImage.Get()) {
            image->Load().Forget(foundation::LogChannel::RemoteAsset);
        }
    }
}

void RemoteImageTeaser::OnDestroy() {
    _localeChanged.Reset();
    _loaded.Reset();
    _failed.Reset();
    CountDownTeaser::OnDestroy();
}

}  // namespace features::lobby::RemoteTeaser
