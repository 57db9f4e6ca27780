#pragma once
// GameScene: the suitcase game (namespace features::minigames::RichSpoils; the overlay
// "richspoils/Scenes/GameScene"). It shows the view the record's status asks for and moves
// between them with their animations:
//
//   Collectable  the board (after the offer view's exit when coming from Offer)
//   Offer        the banker (after the running pick animation and the board's exit)
//   Finished     the claim view, the board and prize list hidden
//   Running      nothing new
//
// Music: the case-select loop on the board, the deal loop at the banker, none at the claim;
// an update keeping the status keeps the music. The sound toggle sets the global mute (off
// mutes); closing the scene restores the mute that held when it opened. The claim closes the
// scene without waiting for the answer.
//
// Rules: main thread only. One game scene at a time (JBox is its jukebox).

#include "core/scenes/SceneController.h"
#include "features/minigames/richspoils/RichSpoilsData.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class Toggle;
}
namespace ui {
class Jukebox;
}

namespace features::minigames::RichSpoils {

class ClaimView;
class CollectView;
class Event;
class OfferView;
class WhiteList;

class GameScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> viewPort;
    platform::engine::Ref<WhiteList> whiteList;
    platform::engine::Ref<ui::Jukebox> jukebox;
    platform::engine::Ref<platform::ui::Toggle> soundBtn;
    platform::engine::Ref<CollectView> collectableView;
    platform::engine::Ref<OfferView> offerView;
    platform::engine::Ref<ClaimView> claimView;

    static GameScene* Instance() { return _instance.Get(); }
    static ui::Jukebox* JBox();

    void UpdateData(Event& event);
    void UpdateSoundStatus(bool on);
    void OnUserClaimReward();

    GameStatus ShownStatus() const { return _gameStatus; }
    bool MusicIsPlaying() const { return _musicIsPlaying; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    void OpenCollectView(GameStatus previous);
    void OpenOfferView(GameStatus previous);
    void OpenClaimView(GameStatus previous);
    void Music(GameStatus previous, GameStatus next);

    inline static platform::engine::Ref<GameScene> _instance;

    GameStatus _gameStatus = GameStatus::Running;
    bool _isAwake = false;
    bool _musicIsPlaying = false;
    bool _wasMuted = false;
    platform::engine::Subscription _updated;
    platform::engine::Subscription _claimed;
    platform::engine::Subscription _sound;
    platform::engine::Subscription _opened;
};

}  // namespace features::minigames::RichSpoils
