#pragma once
// SkinableSpriteSheetAnimator: a SpriteSheetAnimator whose frames come from a sprite-sheet
// asset of the active skin (namespace foundation). See SpriteSheetAnimator.h and ISkinable.h.
//
//   auto& puff = object.AddComponent<SkinableSpriteSheetAnimator>();   // next to an Image
//   puff.address = "common/sheets/puff";       // set in the scene
//   puff.SetAddress("common/sheets/smoke");    // at run time: reloads
//
// A load (SetSkinAsync) takes every frame of the sheet, ordered by the number after the last
// "_" of each frame's name (ReOrderSpritesheet), as the frame array; a missing sheet leaves no
// frame array, sets HasErrorLoading and makes the image transparent. While it loads, an image
// without a sprite is transparent. Then the tint (colorAddress) applies, as for SkinableImage.
// A load does not start, stop or restart the animation: a routine waiting on an empty array
// picks the frames up at its next pass. The first load starts when the object first runs.
//
// Rules: main thread only.

#include <string>
#include <vector>

#include "foundation/assets/ISkinable.h"
#include "foundation/assets/SpriteSheetAnimator.h"

namespace foundation {

class SkinableSpriteSheetAnimator : public SpriteSheetAnimator, public ISkinable {
public:
    ~SkinableSpriteSheetAnimator() override;

    // --- Set in the scene
    std::string address;
    std::string colorAddress;

    const std::string& Address() const { return address; }
    // Stores and reloads; the old frames' handles stay recorded until Release.
    void SetAddress(std::string value);
    const std::string& ColorAddress() const { return colorAddress; }
    void SetColorAddress(std::string value);

    // --- ISkinable
    bool IsLoading() const override { return _state.IsLoading(); }
    bool HasFinishedLoading() const override { return _state.HasFinishedLoading(); }
    bool HasErrorLoading() const override { return _hasErrorLoading; }
    // Frames present and not empty, else the image shows a sprite.
    bool IsSkinned() const override;
    // [address, colorAddress]
    std::vector<std::string> SerializedAddresses() const override;
    platform::engine::Task<void> SetSkinAsync(bool sendDownloadEvent) override;
    void Release() override;
    platform::engine::Component& SkinableComponent() override { return *this; }

    platform::engine::Task<void> SetTintAsync();
    // Stable ascending order by the integer after the last "_" of each name (the whole name
    // without "_"; not an integer counts as 0). Missing or empty arrays come back unchanged.
    static Frames ReOrderSpritesheet(Frames frames);

    const std::vector<platform::content::ContentHandle>& AddressableHandles() const {
        return _handles.Handles();
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    SkinableLoadState _state;
    SkinableHandles _handles;
    bool _hasErrorLoading = false;
    bool _destroyed = false;
    platform::engine::Color _backupColor{0, 0, 0, 0};
};

}  // namespace foundation
