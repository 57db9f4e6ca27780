#pragma once
// DinoDigger::Tile: one cell of the digging map (namespace features::minigames::DinoDigger). It
// draws the record the server sent: hidden, being dug, or open with a bone piece or nothing,
// and an x-rayed bone pulsing while hidden. The four class-wide events reach the map.
//
//   tile.Initialize();
//   tile.UpdateView(record);     // "dig": OnDig; "open": the bone, then OnUncovered (and OnReward)
//
// State: the record, the last status, a first-update flag (set by Initialize and ResetTile:
// the first update after it opens silently, so a joined game shows its open tiles without
// puffs, sounds or labels), the shown image address, the valid mark and the pulse.
//
// Rules: main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "features/minigames/dinodigger/DinoDiggerData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Vector.h"

namespace features::minigames::DinoDigger {

class Tile : public platform::engine::Component {
public:
    static constexpr std::string_view ShapesAddress = "dinodigger/Images/shapes";

    // --- Set in the scene
    platform::engine::Vector2 position;
    platform::engine::Vector2 arrowPosition;
    platform::engine::Vector2 menuPosition;
    platform::engine::Vector2 arrowScale{1, 1};
    std::string emptyTileAddress = "dinodigger/Images/tile_empty";

    // --- Shared by every tile
    static platform::engine::Event<Tile&>& OnUncovered();
    static platform::engine::Event<Tile&>& OnDig();
    static platform::engine::Event<const RewardData&, platform::engine::Vector2>& OnReward();
    static platform::engine::Event<Tile&>& OnTap();

    void Initialize();
    void UpdateView(const TileData& record);
    void ResetTile();
    void OpenTile();
    // Shows the record's bone pulsing, when the record is hidden and has a bone.
    void DiscoverDetectedBone(const TileData& record);
    void StopBoneFadingAnimation();
    void AddValidMark() { _validMark = true; }
    void OnTapTile();

    // The bone image of the record; empty for a record without bone.
    static std::string GetBoneAddress(const TileData& record);

    const std::optional<TileData>& Data() const { return _data; }
    TileStatus LastStatus() const { return _lastStatus; }
    bool IsInitialized() const { return _initialized; }
    bool ImageShown() const { return _imageShown; }
    const std::string& ImageAddress() const { return _imageAddress; }
    bool ValidMarkShown() const { return _validMark; }
    bool Pulsing() const { return _pulsing; }

private:
    std::optional<TileData> _data;
    TileStatus _lastStatus = TileStatus::Hidden;
    bool _firstUpdate = true;
    bool _initialized = false;
    bool _imageShown = false;
    std::string _imageAddress;
    bool _validMark = false;
    bool _pulsing = false;
};

}  // namespace features::minigames::DinoDigger
