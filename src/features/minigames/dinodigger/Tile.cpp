/*
 * Applies server records to one map cell and reports the changes through events shared by the
 * tiles. UpdateView stores the record and branches on its status; OpenTile picks the image and
 * raises its events only for a tile newly opened after an earlier update. The visible state is
 * kept in plain fields that others read, with no drawing here.
 */
#include "features/minigames/dinodigger/Tile.h"

#include <algorithm>

namespace features::minigames::DinoDigger {

platform::engine::Event<Tile&>& Tile::OnUncovered() {
    static platform::engine::Event<Tile&> event;
    return event;
}

platform::engine::Event<Tile&>& Tile::OnDig() {
    static platform::engine::Event<Tile&> event;
    return event;
}

platform::engine::Event<const RewardData&, platform::engine::Vector2>& Tile::OnReward() {
    static platform::engine::Event<const RewardData&, platform::engine::Vector2> event;
    return event;
}

platform::engine::Event<Tile&>& Tile::OnTap() {
    static platform::engine::Event<Tile&> event;
    return event;
}

void Tile::Initialize() {
    if (_initialized) {
        return;
    }
    _initialized = true;
    _firstUpdate = true;
    _imageShown = false;
    _validMark = false;
}

std::string Tile::GetBoneAddress(const TileData& record) {
    if (record.IsEmpty()) {
        return {};
    }
    // Shape "l-3" with part 2 gives "dinodigger/Images/shapes/l_3/shape_l_3_02".
    std::string shape = record.Shape;
    std::replace(shape.begin(), shape.end(), '-', '_');
    return std::string(ShapesAddress) + "/" + shape + "/shape_" + shape + "_0" + record.Part;
}

void Tile::UpdateView(const TileData& record) {
    _data = record;
    switch (record.Status) {
        case TileStatus::Dig:
            if (!record.UserId.empty()) {
                OnDig().Raise(*this);
            }
            break;
        case TileStatus::Open:
            OpenTile();
            break;
        case TileStatus::Hidden:
            return;
    }
    // Set after the switch, because OpenTile compares against the previous status and flag.
    _firstUpdate = false;
    _lastStatus = record.Status;
}

void Tile::OpenTile() {
    if (!_data) {
        return;
    }
    _imageShown = true;
    StopBoneFadingAnimation();
    _imageAddress = _data->IsEmpty() ? emptyTileAddress : GetBoneAddress(*_data);
    if (_firstUpdate || _lastStatus == TileStatus::Open) {
        return;
    }
    // A copy, because a listener of OnUncovered could update this tile before the reward is read.
    const auto record = *_data;
    OnUncovered().Raise(*this);
    if (record.Reward) {
        OnReward().Raise(*record.Reward, position);
    }
}

void Tile::ResetTile() {
    _lastStatus = TileStatus::Hidden;
    _imageShown = false;
    _imageAddress.clear();
    _validMark = false;
    _pulsing = false;
    _firstUpdate = true;
}

void Tile::DiscoverDetectedBone(const TileData& record) {
    // An x-ray result must not cover a tile already being dug or open; the record serves for the
    // image but is not stored in _data.
    if (record.Status != TileStatus::Hidden || record.IsEmpty() ||
        _lastStatus != TileStatus::Hidden) {
        return;
    }
    _imageShown = true;
    _imageAddress = GetBoneAddress(record);
    _pulsing = true;
}

void Tile::StopBoneFadingAnimation() {
    _pulsing = false;
}

void Tile::OnTapTile() {
    // Before the first UpdateView there is no record, so a tap does nothing.
    if (_data && _data->Status == TileStatus::Hidden) {
        OnTap().Raise(*this);
    }
}

}  // namespace features::minigames::DinoDigger
