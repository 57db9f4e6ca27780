/*
 * Fetches a picture by address and shows it once it arrives. Load works out the address, and
 * Request hands it to the installed loader with a callback that drops a stale answer, asks again
 * in English or passes the texture to ApplyResult. An answer counts only while urlPath still
 * equals the url it was requested for. A shared LoadSignal travels with the requests and completes
 * the task that the caller of Load holds.
 */
#include "ui/RemoteImage.h"

#include <utility>

#include "core/l10n/LocalizationManager.h"
#include "foundation/Log.h"
#include "foundation/assets/AssetManager.h"
#include "platform/content/Texture.h"
#include "platform/ui/Sprite.h"

namespace ui {

using platform::engine::Task;

namespace {
RemoteImageServices& ServicesStore() {
    // One store serves every image, so SetServices also changes what existing images use for their
    // next load.
    static RemoteImageServices services;
    return services;
}
}  // namespace

// Completes the load's task once: when the result step ran, or when the loader dropped its
// callback without calling it.
struct RemoteImage::LoadSignal {
    platform::engine::TaskCompletionSource<void> done;
    ~LoadSignal() { done.TrySetResult(); }
    void Complete() { done.TrySetResult(); }
};

void RemoteImage::SetServices(RemoteImageServices services) {
    ServicesStore() = std::move(services);
}

const RemoteImageServices& RemoteImage::Services() {
    return ServicesStore();
}

std::string RemoteImage::CurrentLocale() {
    if (const auto& locale = Services().locale) {
        return locale();
    }
    if (auto* l10n = core::l10n::LocalizationManager::Running()) {
        return l10n->Locale();
    }
    return "en";
}

void RemoteImage::Awake() {
    Image::Awake();
    // Hiding comes before Load: if the loader answers inside that call, a later Hide would blank
    // the picture just shown.
    Hide();
    if (loadOnAwake && !urlPath.empty()) {
        Load().Forget(LogTag);
    } else if (_texture && _showOnLoaded) {
        Show();
    }
    platform::engine::Ref<RemoteImage> self(this);
    _localeChanged = foundation::AssetManager::LocaleChanged.SubscribeScoped([self](const auto&) {
        if (auto* image = self.Get(); image && image->localized) {
            // Load does not hide the image, so the old language's picture stays up until the new
            // answer arrives.
            image->Load().Forget(LogTag);
        }
    });
}

void RemoteImage::OnDestroy() {
    Clear();
    _localeChanged.Reset();
    Image::OnDestroy();
}

Task<void> RemoteImage::LoadUrl(std::optional<std::string> url) {
    if (!url) {
        return Task<void>::Completed();
    }
    // Clear empties urlPath, so a non-empty address asked for again after a Clear counts as new
    // and is loaded.
    if (*url != urlPath) {
        urlPath = std::move(*url);
        return Load();
    }
    OnLoaded.Raise(IsLoaded());
    if (_showOnLoaded) {
        Show();
    }
    return Task<void>::Completed();
}

Task<void> RemoteImage::Load() {
    if (urlPath.empty()) {
        SetTexture(nullptr);
        OnLoaded.Raise(false);
        return Task<void>::Completed();
    }
    auto signal = std::make_shared<LoadSignal>();
    // The task is taken before signal is moved into Request, which can also finish the load before
    // it returns.
    Task<void> task = signal->done.GetTask();
    std::string address = localized ? GetLocalizedAddress(urlPath) : urlPath;
    Request(std::move(address), urlPath, localized, std::move(signal));
    return task;
}

void RemoteImage::Request(std::string address, std::string url, bool englishRetry,
                          std::shared_ptr<LoadSignal> signal) {
    platform::engine::Ref<RemoteImage> self(this);
    auto onFinished = [self, url, englishRetry, signal](TexturePtr texture) {
        RemoteImage* image = self.Get();
        // Gone, or showing another address by now: the answer is stale.
        if (!image || image->urlPath != url) {
            signal->Complete();
            return;
        }
        if (!texture && englishRetry) {
            // Passing false limits the fallback to one extra request. The same signal goes along,
            // so the caller's task waits for the second answer.
            image->Request(GetLocalizedAddress(url, "en"), url, false, signal);
            return;
        }
        image->ApplyResult(std::move(texture));
        // Completed last, so the result is already applied when the task finishes.
        signal->Complete();
    };
    if (const auto& load = Services().load) {
        load(std::move(address), std::move(onFinished));
    } else {
        // Without a loader the answer is an immediate nullptr. A localized image then passes
        // through Request twice before OnFailed is raised.
        onFinished(nullptr);
    }
}

void RemoteImage::ApplyResult(TexturePtr texture) {
    if (!texture) {
        OnFailed.Raise();
        return;
    }
    // Both sides must be small for a texture to be rejected: 9 x 9 fails, 9 x 10 is kept.
    if (texture->Width() <= MaxFailedSide && texture->Height() <= MaxFailedSide) {
        SetTexture(nullptr);
        OnLoaded.Raise(false);
    } else {
        SetTexture(std::move(texture));
        if (applyNativeSize) {
            SetNativeSize();
        }
        OnLoaded.Raise(true);
    }
    if (_showOnLoaded) {
        Show();
    }
}

void RemoteImage::Clear() {
    // An image that never had a picture has nothing to unload and nothing to say.
    if (!urlPath.empty()) {
        foundation::Log::Print("Unloaded texture: " + urlPath, LogTag);
    }
    Hide();
    // Emptying urlPath also makes an answer still on its way fail the comparison in Request's
    // callback. It has to follow the log line above, which prints the address.
    urlPath.clear();
    SetTexture(nullptr);
}

void RemoteImage::Show() {
    SetColor(_finalColor);
}

void RemoteImage::Hide() {
    SetAlpha(0);
}

void RemoteImage::SetTexture(TexturePtr texture) {
    _texture = std::move(texture);
    if (!_texture) {
        SetSprite(nullptr);
        return;
    }
    const int width = _texture->Width();
    const int height = _texture->Height();
    SetSprite(platform::ui::Sprite::Make(
        "remoteimage@" + urlPath, _texture,
        {0, 0, static_cast<double>(width), static_cast<double>(height)}));
}

std::string RemoteImage::GetLocalizedAddress(std::string_view address,
                                             std::optional<std::string> locale) {
    const std::string language = locale ? *locale : CurrentLocale();
    std::string extension;
    const auto slash = address.find_last_of('/');
    const auto dot = address.find_last_of('.');
    // A dot counts only in the last path segment and with something after it. In "promo.v2/banner"
    // the last dot lies before the slash, so the address gets ".png".
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash) &&
        dot + 1 < address.size()) {
        extension = std::string(address.substr(dot));
    } else {
        foundation::Log::Warning(
            "File extension in '" + std::string(address) + "' missing! Adding .png", LogTag);
        extension = ".png";
    }
    std::string stem(address);
    for (auto at = stem.find(extension); at != std::string::npos; at = stem.find(extension, at)) {
        stem.erase(at, extension.size());
    }
    if (const auto underscore = stem.find_last_of('_'); underscore != std::string::npos) {
        // An address already in the wanted language keeps its suffix. Otherwise the text from the
        // last underscore on is cut, so under "de" both "tile_en.png" and "tile_fr.png" become
        // "tile_de.png".
        if (stem.substr(underscore) == "_" + language) {
            return stem + extension;
        }
        stem.erase(underscore);
    }
    return stem + "_" + language + extension;
}

}  // namespace ui
