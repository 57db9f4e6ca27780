/*
 * Turns a loaded sprite sheet into the frame array that the base animator plays. SetSkinAsync
 * remembers and hides the image's colour, awaits the sheet, converts and sorts its sprites, then
 * restores the colour and awaits the tint. Both setters and Start enter through it, and a request
 * during a running load is refused. The Image beside the animator is optional, so each use looks
 * it up and tests it. No event marks the end; callers read the state flags.
 */
#include "foundation/assets/SkinableSpriteSheetAnimator.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/assets/SkinColor.h"
#include "platform/content/SpriteArray.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

namespace foundation {
namespace {

using platform::engine::Ref;
using platform::engine::Task;

// The integer after the last "_" (the whole name without one); 0 when it is none.
int FrameNumber(const std::string& name) {
    // "puff_12" gives 12 and "12" gives 12, while "puff_" and "puff_3b" give 0.
    const auto cut = name.rfind('_');
    const std::string_view part =
        cut == std::string::npos ? std::string_view(name) : std::string_view(name).substr(cut + 1);
    int number = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
    // The whole part must be consumed, so trailing letters disqualify it; a number too large for
    // int is reported as an error and also counts as 0.
    if (error != std::errc() || end != part.data() + part.size() || part.empty()) {
        return 0;
    }
    return number;
}

}  // namespace

SkinableSpriteSheetAnimator::~SkinableSpriteSheetAnimator() {
    Release();
}

void SkinableSpriteSheetAnimator::SetAddress(std::string value) {
    // The value is not compared with the old one, so setting the same address loads the sheet
    // again.
    address = std::move(value);
    SetSkinAsync(true).Forget(LogChannel::Skinables);
}

void SkinableSpriteSheetAnimator::SetColorAddress(std::string value) {
    colorAddress = std::move(value);
    SetSkinAsync(true).Forget(LogChannel::Skinables);
}

bool SkinableSpriteSheetAnimator::IsSkinned() const {
    // An array that is present but empty does not count, and the image's own sprite then decides.
    if (spritesheet && !spritesheet->empty()) {
        return true;
    }
    const auto* image = GetObject().GetComponent<platform::ui::Image>();
    return image && image->GetSprite();
}

std::vector<std::string> SkinableSpriteSheetAnimator::SerializedAddresses() const {
    return {address, colorAddress};
}

SkinableSpriteSheetAnimator::Frames SkinableSpriteSheetAnimator::ReOrderSpritesheet(Frames frames) {
    if (!frames || frames->empty()) {
        return frames;
    }
    // Sorting by number puts "f_2" before "f_10", which sorting by text would reverse. Frames with
    // equal numbers keep the sheet's order, and a missing sprite sorts as 0.
    std::stable_sort(frames->begin(), frames->end(),
                     [](const platform::ui::SpriteRef& a, const platform::ui::SpriteRef& b) {
                         return FrameNumber(a ? a->name : std::string()) <
                                FrameNumber(b ? b->name : std::string());
                     });
    return frames;
}

Task<void> SkinableSpriteSheetAnimator::SetSkinAsync(bool sendDownloadEvent) {
    if (!Skinables::IsPlaying()) {
        co_return;
    }
    if (_state.IsLoading()) {
        Log::Warning(Skinables::AlreadyLoadingWarning, &GetObject(), AssetManager::LogTag);
        co_return;
    }
    _state.SetLoading(true);
    const Ref<SkinableSpriteSheetAnimator> self(this);
    try {
        // An empty address is no failure: the error flag is not touched and the tint step below
        // still runs.
        if (address.empty()) {
            if (auto* image = Img()) {
                image->SetSprite(nullptr);
            }
        } else {
            if (auto* image = Img()) {
                // Read before the image is hidden, since the hidden colour must not be the one
                // restored.
                _backupColor = Skinables::BackupColor(image->GetColor());
                if (!image->GetSprite()) {
                    image->SetColor(Skinables::Transparent);
                }
            } else {
                // Gives the restore step a usable colour in case an Image is added while the sheet
                // loads.
                _backupColor = Skinables::OpaqueWhite;
            }
            auto load =
                co_await AssetManager::LoadSkinnedSpriteSheet(address, sendDownloadEvent, nullptr);
            if (Skinables::DropIfGone(!self || _destroyed, load.Handle)) {
                co_return;
            }
            // Recorded before the asset is examined, so Release covers the handle whatever the
            // outcome. Handles of earlier sheets stay in the list too.
            _handles.Add(load.Handle);
            // Starts as "no array", which is what a missing sheet leaves. A sheet without sprites
            // gives an array that is present but empty, so the image gets its colour back.
            Frames frames;
            if (load.Asset) {
                frames.emplace();
                for (const auto& sprite : load.Asset->Sprites()) {
                    frames->push_back(Skinables::ToUiSprite(*sprite));
                }
            } else {
                _hasErrorLoading = true;
            }
            SetSpritesheet(ReOrderSpritesheet(std::move(frames)));
            // Looked up again because the image may have come or gone during the await.
            if (auto* image = Img()) {
                image->SetColor(spritesheet ? _backupColor : Skinables::Transparent);
            }
        }
        // Must follow the colour restore above, which would wipe out the tint.
        co_await SetTintAsync();
        if (!self || _destroyed) {
            co_return;
        }
    } catch (const std::exception& e) {
        if (!self) {
            co_return;
        }
        _hasErrorLoading = true;
        Log::Error("Skinning the sprite sheet '" + address + "' failed: " + e.what(), &GetObject(),
                   AssetManager::LogTag);
    }
    _state.SetFinished(true);
}

Task<void> SkinableSpriteSheetAnimator::SetTintAsync() {
    if (colorAddress.empty()) {
        co_return;
    }
    const Ref<SkinableSpriteSheetAnimator> self(this);
    auto load =
        co_await AssetManager::LoadSkinnedAssetAsync<SkinColor>(colorAddress, true, &GetObject());
    if (Skinables::DropIfGone(!self || _destroyed, load.Handle)) {
        co_return;
    }
    // The tint is applied only when its handle was recorded and the asset exists; otherwise the
    // image keeps its colour.
    if (_handles.Add(load.Handle) >= 0 && load.Asset) {
        if (auto* image = Img()) {
            const auto tint = load.Asset->GetColor();
            // Keeping the image's alpha leaves an image hidden by a missing sheet hidden.
            image->SetColor({tint.r, tint.g, tint.b, image->GetColor().a});
        }
    }
}

void SkinableSpriteSheetAnimator::Release() {
    _handles.ReleaseAll();
}

void SkinableSpriteSheetAnimator::Start() {
    SpriteSheetAnimator::Start();
    // Skips the first load when a setter has already started or completed one.
    if (Skinables::IsPlaying() && !_state.IsLoading() && !_state.HasFinishedLoading()) {
        SetSkinAsync(true).Forget(LogChannel::Skinables);
    }
}

void SkinableSpriteSheetAnimator::OnDestroy() {
    // Tells a load that is still waiting to drop its result, so no handle is added after the
    // release below.
    _destroyed = true;
    Release();
}

}  // namespace foundation
