#pragma once
// ThreeLuckySymbols::BaseScene: a card scene (namespace features::bonuses::ThreeLuckySymbols):
// the nine tiles of the feature's card, the partial wins, the tutorial of a new card and the
// win screen.
//
// Opening: without a card the trace "Three Lucky Symbols Error" / "feature data is not set
// anymore" and the scene closes. A New card shows the tutorial; any other is restored: the
// tiles the player turned turn at once, the rows fill; a Collectable card turns the rest too
// and collects. A tap (OnTileClicked with the tile's object) sends "match-three/reveal"
// unless the card is Collectable or Collected; the answer turns the tile, fills its row and,
// when the card became Collectable, the other six turn 1.5 s later, one every 1/6 s. A tile
// entry without prize or symbol logs "Failed to restore data for tile <i>" and is shown face
// up without a prize, so the card still ends. 2 s after all nine are turned
// "match-three/collect" is sent once: its failure closes the scene, its answer shows the win
// screen (the turned tiles' chips plus TripleBonus, their jokers) and the check marks at
// CheckmarkDelays; the continue button takes taps 2 s after it opened. Closing asks for a session
// reload without force first.
//
// Rules: main thread only. Delays run on the scene and end with it.

#include <cstdint>
#include <vector>

#include "core/scenes/SceneController.h"
#include "platform/engine/Routine.h"

namespace foundation {
class SkinableText;
}
namespace platform::engine {
class Object;
}
namespace ui {
class DefaultButton;
}

namespace features::bonuses::ThreeLuckySymbols {

class Feature;
class Tile;

class BaseScene : public core::scenes::SceneController {
public:
    static constexpr double WIN_NUMBER_STREAM_EFFECT_TIME = 2.0;
    static constexpr double EndOfGameDelay = 1.5;
    static constexpr double PostRevealStep = 1.0 / 6.0;
    static constexpr double CollectDelay = 2.0;

    // --- Set in the scene
    std::vector<Tile*> tiles;
    // Rows 0..2 for the turned tiles, row 3 for the triple bonus.
    std::vector<foundation::SkinableText*> partialWins;
    std::vector<platform::engine::Object*> checkmarks;
    platform::engine::Object* bonusHeader = nullptr;
    platform::engine::Object* tutorial = nullptr;
    platform::engine::Object* winScreen = nullptr;
    foundation::SkinableText* totalChips = nullptr;
    foundation::SkinableText* totalJokers = nullptr;
    platform::engine::Object* jokerAmountDisplay = nullptr;
    ui::DefaultButton* continueButton = nullptr;

    void OnTileClicked(platform::engine::Object& tapped);
    void OnRevealSuccess(std::int32_t tileIndex);
    void AbortTutorial();
    // When row i's check mark shows, after the win screen opened.
    static std::vector<double> CheckmarkDelays(std::int64_t tripleBonus);

    int TurnedCount() const;
    bool CollectSent() const { return _collectSent; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnRequestCloseScene() override;
    void Update() override;
    virtual void Init();

    Feature* _feature = nullptr;
    bool _activateFinishCheck = false;

private:
    void Restore();
    void ShowRow(std::size_t row, std::int64_t chips, std::int64_t jokers);
    void TurnTile(std::int32_t index, bool userRevealed, bool instant);
    platform::engine::Routine EndOfGame();
    platform::engine::Routine Collect();
    platform::engine::Routine ShowCheckmarks(std::vector<double> delays);
    void OnCollectSuccess(bool success);

    bool _collectSent = false;
};

}  // namespace features::bonuses::ThreeLuckySymbols
