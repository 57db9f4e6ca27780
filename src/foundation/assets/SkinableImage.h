#pragma once
// SkinableImage: a UI image whose sprite, tint and language variant come from the active skin
// by content address (namespace foundation). The most used skinable (see ISkinable.h).
//
//   auto& banner = object.AddComponent<SkinableImage>();
//   banner.address = "lobby/banner_en";        // set in the scene ...
//   banner.localized = true;                   // ... loads lobby/banner_de under "de" if it exists
//   banner.SetAddress("lobby/other");          // at run time: releases the old sprite, reloads
//   banner.LoadingFinished.Subscribe([] { ... });
//
// A load (SetSkinAsync):
// - an empty address removes the sprite and ends finished without error;
// - while it runs, an image without a sprite is fully transparent, one with a sprite keeps
//   showing it; a colour of (0, 0, 0, 0) counts as "hidden while loading" and is restored as
//   opaque white;
// - a sprite that arrives is shown (native size when autoSetNativeSize) in the remembered
//   colour; none makes the image transparent, raises LoadingFailed and sets HasErrorLoading;
// - then the tint (colorAddress, a SkinColor) sets red, green and blue, keeping alpha;
// - LoadingFinished ends every load; an address set while the load ran is loaded next.
// A load asked for while one runs is refused with a warning on "asset-manager".
//
// The first load starts when the object first runs (Start); a localised image also reloads on
// every AssetManager::LocaleChanged. Destroying the image releases its handles.
//
// Rules: main thread only.

#include <string>
#include <vector>

#include "foundation/assets/ISkinable.h"
#include "platform/engine/Event.h"
#include "platform/ui/Image.h"

namespace foundation {

class SkinableImage : public platform::ui::Image, public ISkinable {
public:
    ~SkinableImage() override;

    // --- Set in the scene
    bool autoSetNativeSize = true;
    std::string address;
    std::string colorAddress;
    bool localized = false;

    // Raised at the end of every completed load, also after a failure.
    platform::engine::Event<> LoadingFinished;
    // Raised when a load ends without a sprite (before LoadingFinished).
    platform::engine::Event<> LoadingFailed;

    // --- Properties
    const std::string& Address() const { return address; }
    // A new address releases the sprite now shown and reloads; the same address does nothing.
    void SetAddress(std::string value);
    const std::string& ColorAddress() const { return colorAddress; }
    // Stores and reloads everything (not only the tint).
    void SetColorAddress(std::string value);
    bool Localized() const { return localized; }
    void SetLocalized(bool value);
    bool AutoSetNativeSize() const { return autoSetNativeSize; }
    // True resizes to the sprite's native size at once.
    void SetAutoSetNativeSize(bool value);

    // --- ISkinable
    bool IsLoading() const override { return _state.IsLoading(); }
    bool HasFinishedLoading() const override { return _state.HasFinishedLoading(); }
    bool HasErrorLoading() const override { return _hasErrorLoading; }
    // While the image has a sprite.
    bool IsSkinned() const override;
    // [address, colorAddress]
    std::vector<std::string> SerializedAddresses() const override;
    platform::engine::Task<void> SetSkinAsync(bool sendDownloadEvent) override;
    // Gives back every handle; the sprite, flags and addresses stay.
    void Release() override;
    platform::engine::Component& SkinableComponent() override { return *this; }

    // Loads the SkinColor at colorAddress (if any) and applies its red, green and blue.
    platform::engine::Task<void> SetTintAsync();
    // Rewrites address to its variant for the asset manager's locale: base + "_" + language
    // ("pt-br" for pt-BR), or base + "_en" when that variant does not exist. The base is the
    // address up to its last "_".
    void LocalizeAddress();

    // --- Inspection
    const std::vector<platform::content::ContentHandle>& AddressableHandles() const {
        return _handles.Handles();
    }
    // Index in AddressableHandles of the sprite shown now; -1 for none.
    int CurrentSpriteHandleIndex() const { return _currentSpriteAddressableHandleIndex; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    SkinableLoadState _state;
    SkinableHandles _handles;
    platform::engine::Color _backupColor{0, 0, 0, 0};
    int _currentSpriteAddressableHandleIndex = -1;
    bool _hasErrorLoading = false;
    bool _destroyed = false;
    platform::engine::Subscription _localeSubscription;
};

}  // namespace foundation
