#pragma once
// RemoteImage: an image whose picture is fetched by address from the content server, not
// taken from the installed content: game tiles, teaser banners, avatars, offer pictures
// (namespace ui).
//
//   auto& banner = object.AddComponent<RemoteImage>();
//   banner.localized = true;                       // loads promo/banner_de.png under "de"
//   banner.OnLoaded.Subscribe([](bool ok) { ... });
//   banner.LoadUrl("promo/banner.png").Forget(RemoteImage::LogTag);    // or await it
//
// The picture comes from the remote-asset loader (RemoteAssets::Load, installed through
// SetServices), which answers from the file cache or downloads. Until it arrives the image is
// transparent; a good answer becomes the image's texture (the sprite covers it, pivot centre,
// 100 pixels per unit, named "remoteimage@" + Url) and the image takes FinalColor. A localised
// image that gets nothing for the player's language asks once more for the English variant.
//
// Results: nothing from the loader raises OnFailed and keeps the previous picture; an answer
// of at most 9 x 9 pixels counts as failed (OnLoaded false, no sprite); a good one raises
// OnLoaded true. An answer that arrives after Url has changed (another LoadUrl, Clear) or
// after the component has gone is dropped without any event; the task of its load still
// completes, so whoever awaits a load is never left waiting.
//
// Ownership: each image owns its texture and drops it when it is replaced, cleared, or the
// component goes away (also when its scene closes: ISceneResource).
//
// Rules: main thread only; the loader calls back on the main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/scenes/ISceneResource.h"
#include "foundation/LogChannels.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"
#include "platform/ui/Image.h"

namespace platform::content {
class Texture;
}

namespace ui {

// What remote images reach of the rest of the app. The root object installs it when it wakes,
// again after every reload; the functions reach the services weakly, since a reload destroys
// them.
struct RemoteImageServices {
    using TexturePtr = std::shared_ptr<const platform::content::Texture>;
    // RemoteAssets::Load(address, onFinished): onFinished once with the texture or nullptr.
    // Empty: every load gets nothing.
    std::function<void(std::string address, std::function<void(TexturePtr)> onFinished)> load;
    // LocalizationManager::Locale. Empty: the running localisation manager's, "en" without one.
    std::function<std::string()> locale;
};

class RemoteImage : public platform::ui::Image, public core::scenes::ISceneResource {
public:
    using TexturePtr = RemoteImageServices::TexturePtr;

    static constexpr std::string_view LogTag = foundation::LogChannel::RemoteAsset;
    // Textures up to this size on both sides count as failed loads.
    static constexpr int MaxFailedSide = 9;

    // --- Set in the scene or by the owner
    bool loadOnAwake = true;
    bool applyNativeSize = true;
    std::string urlPath;
    bool localized = false;
    // Carried for other code; the image does not read it.
    bool isCdnImage = true;

    // true for a usable texture, false otherwise.
    platform::engine::Event<bool> OnLoaded;
    // The loader gave nothing.
    platform::engine::Event<> OnFailed;

    // --- Properties
    const std::string& Url() const { return urlPath; }
    // Does not load.
    void SetUrl(std::string url) { urlPath = std::move(url); }
    bool LoadOnAwake() const { return loadOnAwake; }
    void SetLoadOnAwake(bool value) { loadOnAwake = value; }
    bool ApplyNativeSize() const { return applyNativeSize; }
    void SetApplyNativeSize(bool value) { applyNativeSize = value; }
    bool Localized() const { return localized; }
    void SetLocalized(bool value) { localized = value; }
    bool IsCdnImage() const { return isCdnImage; }
    void SetIsCdnImage(bool value) { isCdnImage = value; }
    platform::engine::Color FinalColor() const { return _finalColor; }
    void SetFinalColor(platform::engine::Color color) { _finalColor = color; }
    bool ShowOnLoaded() const { return _showOnLoaded; }
    void SetShowOnLoaded(bool value) { _showOnLoaded = value; }
    bool DebugEnabled() const { return _debugEnabled; }
    void SetDebugEnabled(bool value) { _debugEnabled = value; }

    // --- Loading
    // nullopt: nothing. Another url: it becomes Url and Load runs. The same url: no request;
    // OnLoaded(IsLoaded()) at once and, with ShowOnLoaded, the image takes FinalColor.
    platform::engine::Task<void> LoadUrl(std::optional<std::string> url);
    // Loads Url (see the header comment); an empty Url clears the texture and raises
    // OnLoaded(false).
    platform::engine::Task<void> Load();
    // Logs "Unloaded texture: <Url>" (when it had one), hides the image, forgets Url and drops
    // the texture.
    void Clear();
    void Show();
    // Alpha 0, red, green and blue kept.
    void Hide();

    // --- The texture
    const TexturePtr& Texture() const { return _texture; }
    // nullptr drops the texture and the sprite; a texture replaces the old one and gets its
    // sprite.
    void SetTexture(TexturePtr texture);
    bool IsLoaded() const { return _texture != nullptr; }

    // The language variant of an address: promo/banner_en.png -> promo/banner_de.png for "de"
    // (whatever follows the last "_" counts as a language suffix); ".png" is added, with a
    // warning, to an address without extension. locale nullopt: the current language.
    static std::string GetLocalizedAddress(std::string_view address,
                                           std::optional<std::string> locale = std::nullopt);

    static void SetServices(RemoteImageServices services);
    static const RemoteImageServices& Services();

    void ReleaseSceneResource() override { Clear(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct LoadSignal;
    void Request(std::string address, std::string url, bool englishRetry,
                 std::shared_ptr<LoadSignal> signal);
    void ApplyResult(TexturePtr texture);
    static std::string CurrentLocale();

    platform::engine::Color _finalColor{1, 1, 1, 1};
    bool _showOnLoaded = true;
    bool _debugEnabled = true;
    TexturePtr _texture;
    platform::engine::Subscription _localeChanged;
};

}  // namespace ui
