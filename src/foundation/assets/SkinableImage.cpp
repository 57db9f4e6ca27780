/*
 * Runs every sprite change as one coroutine, SetSkinAsync, which hides an empty image, awaits the
 * sprite, then awaits the tint and raises LoadingFinished. The setters, Start and the locale event
 * all enter through it, and the load state lets one run at a time. Loaded handles collect in a
 * list, with an index marking the one behind the shown sprite. After each await the code checks
 * that the image still exists before it touches a member.
 */
#include "foundation/assets/SkinableImage.h"

#include <exception>

#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/assets/SkinColor.h"
#include "platform/content/Sprite.h"
#include "platform/device/locale/CultureInfo.h"
#include "platform/engine/Object.h"

namespace foundation {
namespace {

using platform::engine::Ref;
using platform::engine::Task;

}  // namespace

SkinableImage::~SkinableImage() {
    Release();
}

void SkinableImage::SetAddress(std::string value) {
    if (value == address) {
        return;
    }
    // Tests the old address, so this must come before the assignment below. Only the shown
    // sprite's handle goes back; a tint handle stays in the list.
    if (!address.empty() && _currentSpriteAddressableHandleIndex >= 0) {
        _handles.ReleaseAt(_currentSpriteAddressableHandleIndex);
        _currentSpriteAddressableHandleIndex = -1;
    }
    address = std::move(value);
    SetSkinAsync(true).Forget(LogChannel::Skinables);
}

void SkinableImage::SetColorAddress(std::string value) {
    // If a load is running, the request below is refused, yet the new value still counts when the
    // tint step has not begun, because SetTintAsync reads colorAddress itself.
    colorAddress = std::move(value);
    SetSkinAsync(true).Forget(LogChannel::Skinables);
}

void SkinableImage::SetLocalized(bool value) {
    localized = value;
    SetSkinAsync(true).Forget(LogChannel::Skinables);
}

void SkinableImage::SetAutoSetNativeSize(bool value) {
    autoSetNativeSize = value;
    if (value) {
        SetNativeSize();
    }
}

bool SkinableImage::IsSkinned() const {
    return GetSprite() != nullptr;
}

std::vector<std::string> SkinableImage::SerializedAddresses() const {
    return {address, colorAddress};
}

Task<void> SkinableImage::SetSkinAsync(bool sendDownloadEvent) {
    if (!Skinables::IsPlaying()) {
        co_return;
    }
    if (_state.IsLoading()) {
        Log::Warning(Skinables::AlreadyLoadingWarning, &GetObject(), AssetManager::LogTag);
        co_return;
    }
    _state.SetLoading(true);
    const Ref<SkinableImage> self(this);
    // Kept for the comparison at the end, which finds an address set while this load was waiting.
    const std::string loadAddress = address;
    try {
        if (address.empty()) {
            SetSprite(nullptr);
        } else {
            if (localized) {
                LocalizeAddress();
            }
            // The colour must be remembered before the image is hidden, or the transparent colour
            // would be what gets restored.
            _backupColor = Skinables::BackupColor(GetColor());
            if (!GetSprite()) {
                SetColor(Skinables::Transparent);
            }
            auto load = co_await AssetManager::LoadSkinnedAssetAsync<platform::content::Sprite>(
                address, sendDownloadEvent, &GetObject());
            // self is tested first, because _destroyed may only be read while the object still
            // exists.
            if (Skinables::DropIfGone(!self || _destroyed, load.Handle)) {
                co_return;
            }
            SetSprite(load.Asset ? Skinables::ToUiSprite(*load.Asset) : nullptr);
            const int index = _handles.Add(load.Handle);
            // A negative result means no new handle was recorded, so the index keeps its value.
            if (index >= 0) {
                _currentSpriteAddressableHandleIndex = index;
            }
            if (load.Asset) {
                if (autoSetNativeSize) {
                    SetNativeSize();
                }
                SetColor(_backupColor);
            } else {
                SetColor(Skinables::Transparent);
                LoadingFailed.Raise();
                // A LoadingFailed handler may destroy this image, so the write below needs a fresh
                // check.
                if (!self) {
                    co_return;
                }
                _hasErrorLoading = true;
            }
        }
        // Comes after the sprite's colour is set, which would otherwise overwrite the tint.
        co_await SetTintAsync();
        if (!self || _destroyed) {
            co_return;
        }
    } catch (const std::exception& e) {
        if (!self) {
            co_return;
        }
        _hasErrorLoading = true;
        Log::Error("Skinning '" + address + "' failed: " + e.what(), &GetObject(),
                   AssetManager::LogTag);
    }
    // Set before the event, so that a handler sees a finished load.
    _state.SetFinished(true);
    LoadingFinished.Raise();
    // A SetAddress call made during the load was refused its own load by the guard above and is
    // served here. self is tested again because a LoadingFinished handler may have destroyed the
    // image.
    if (self && !_destroyed && address != loadAddress) {
        SetSkinAsync(true).Forget(LogChannel::Skinables);
    }
}

Task<void> SkinableImage::SetTintAsync() {
    if (colorAddress.empty()) {
        co_return;
    }
    const Ref<SkinableImage> self(this);
    auto load =
        co_await AssetManager::LoadSkinnedAssetAsync<SkinColor>(colorAddress, true, &GetObject());
    if (Skinables::DropIfGone(!self || _destroyed, load.Handle)) {
        co_return;
    }
    if (_handles.Add(load.Handle) >= 0 && load.Asset) {
        const auto tint = load.Asset->GetColor();
        // Alpha comes from the image: a tint of (1, 0.5, 0) on an image hidden with alpha 0 gives
        // (1, 0.5, 0, 0), which stays invisible.
        SetColor({tint.r, tint.g, tint.b, GetColor().a});
    }
}

void SkinableImage::LocalizeAddress() {
    const auto locale = AssetManager::Locale();
    const std::string code =
        locale->Name() == "pt-BR" ? "pt-br" : locale->TwoLetterIsoLanguageName();
    // With language "de", "lobby/banner_en" is cut to "lobby/banner" and becomes
    // "lobby/banner_de", or "lobby/banner_en" again if that is unknown. Without "_" the whole
    // address is the base.
    const auto cut = address.rfind('_');
    const std::string base = cut == std::string::npos ? address : address.substr(0, cut);
    address = base + "_" + code;
    if (!AssetManager::DoesAddressableExist(address)) {
        address = base + "_en";
    }
}

void SkinableImage::Release() {
    _handles.ReleaseAll();
    _currentSpriteAddressableHandleIndex = -1;
}

void SkinableImage::Start() {
    Image::Start();
    // A setter called before the first run may already have started or finished a load, which then
    // must not be repeated.
    if (Skinables::IsPlaying() && !_state.IsLoading() && !_state.HasFinishedLoading()) {
        SetSkinAsync(true).Forget(LogChannel::Skinables);
    }
    if (localized) {
        _localeSubscription =
            AssetManager::LocaleChanged.SubscribeScoped([this](const AssetManager::Culture&) {
                SetSkinAsync(true).Forget(LogChannel::Skinables);
            });
    }
}

void SkinableImage::OnDestroy() {
    // Set first, so that a load resuming later drops its result instead of adding a handle after
    // the release.
    _destroyed = true;
    Release();
    Image::OnDestroy();
    _localeSubscription.Reset();
}

}  // namespace foundation
