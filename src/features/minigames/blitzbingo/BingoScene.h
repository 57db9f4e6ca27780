#pragma once
// BlitzBingo::BingoScene: one bingo round (namespace features::minigames::BlitzBingo; the
// overlay "blitzbingo/Scenes/Bingo"). It lays out the 5 x 5 card, counts down 3, 2, 1, 0 when
// no ball has been drawn yet, then asks for the remaining balls one every BallDrawOffset
// seconds; each drawn ball enters the track at place 0 and rolls on one place per draw, and a
// ball leaving the track marks its number missed unless it was hit. Every update of the event
// refreshes the card, the bingo lines (only when the backend found a bingo), the statistics and
// the track; BallDrawOffset seconds after the last ball the round ends and the collect layer
// shows 1.5 s later.
//
//   draws   exactly one request per remaining ball: a draw that falls due while the previous
//           one is unanswered is sent when that one settles, never beside it (the request layer
//           would drop an identical call)
//   card    25 cells filling the 25 places once each give the line matrix; fewer cells give no
//           lines; more, or a place outside 1..5 or taken twice, give none and one warning
//
// Rules: main thread only. One round scene at a time (Instance).

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace platform::ui {
class Image;
}
namespace ui {
class Jukebox;
}

namespace features::minigames::BlitzBingo {

class Ball;
class BlitzBingoEvent;
class NumberField;

struct BingoSounds {
    static constexpr std::string_view Lightning = "blitzbingo/Assets/sounds/lightning01";
    static constexpr std::string_view ReleaseBall = "blitzbingo/Assets/sounds/release_ball";
    static constexpr std::string_view CountdownStep = "blitzbingo/Assets/sounds/countdown_step";
    static constexpr std::string_view CountdownEnd = "blitzbingo/Assets/sounds/countdown_end";
};

class BingoScene : public core::scenes::SceneController {
public:
    static constexpr std::string_view CountdownPrefix = "blitzbingo/Assets/game_layer/countdown_";
    static constexpr double CollectLayerDelay = 1.5;
    using Line = std::array<NumberField*, 5>;

    // --- Set in the scene
    platform::engine::TemplateBuilder numberFieldPrefab;
    platform::engine::Ref<platform::engine::Object> fieldContent;
    platform::engine::Ref<foundation::SkinableText> hitAmount;
    platform::engine::Ref<foundation::SkinableText> bingoReward;
    platform::engine::Ref<foundation::SkinableText> hitCount;
    platform::engine::Ref<foundation::SkinableText> missCount;
    platform::engine::Ref<foundation::SkinableText> bingoCount;
    platform::engine::Ref<platform::engine::Object> ballContainer;
    std::vector<platform::engine::Ref<platform::engine::Object>> ballTransforms;
    platform::engine::TemplateBuilder redBallPrefab;
    platform::engine::TemplateBuilder orangeBallPrefab;
    platform::engine::TemplateBuilder yellowBallPrefab;
    platform::engine::TemplateBuilder greenBallPrefab;
    platform::engine::TemplateBuilder blueBallPrefab;
    platform::engine::Ref<platform::ui::Image> logo;
    platform::engine::Ref<platform::ui::Image> statsFlash;
    platform::engine::Ref<platform::engine::Object> collectLayerContent;
    platform::engine::Ref<foundation::SkinableText> collectAmountLabel;
    platform::engine::Ref<foundation::SkinableImage> countdownNumber;
    platform::engine::Ref<ui::Jukebox> jukebox;

    static BingoScene* Instance() { return _instance.Get(); }

    void OnTapCollect();
    void GameStart(bool instant);
    void RequestBall();
    void GameEnd();
    void ShowCollectLayer();
    void OnDataUpdate(BlitzBingoEvent& event);
    void UpdateStats();
    void UpdateDrawings(bool animate);
    void CreateNumberFields();
    void OnNumberHit(int number);
    void FindBingo();

    // The card's lines; none without the matrix.
    std::optional<Line> GetColumn(int index);
    std::optional<Line> GetRow(int index);
    std::optional<Line> GetLTRDiagonal();
    std::optional<Line> GetRTLDiagonal();

    // --- What the round shows
    NumberField* FieldOf(int number) const;
    const std::vector<std::pair<int, platform::engine::Ref<Ball>>>& PlayedBalls() const {
        return _playedBalls;
    }
    // The number of the ball that entered the track last; 0 before the first.
    int LastEnteredBall() const { return _lastEntered; }
    int EnteredBalls() const { return _entered; }
    // Cells shown as missed (drawn, never hit, and their ball gone or the round over).
    int MissedCount() const;
    // The complete lines of the last FindBingo ("row 2", "column 3", "diagonal",
    // "anti-diagonal").
    const std::vector<std::string>& BingoLines() const { return _bingoLines; }
    bool CollectLayerShown() const { return _collectShown; }
    int DrawRequests() const { return _drawRequests; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void Start() override;
    void OnRequestCloseScene() override;
    void OnDestroy() override;

private:
    void CountdownStep();
    void Play(std::string_view track);
    void SendDraw();
    const std::array<std::array<NumberField*, 5>, 5>* FieldsMatrix();
    const platform::engine::TemplateBuilder& BallTemplateOf(int column) const;

    inline static platform::engine::Ref<BingoScene> _instance;

    std::vector<std::pair<int, platform::engine::Ref<Ball>>> _playedBalls;
    std::map<int, platform::engine::Ref<NumberField>> _fields;
    std::vector<platform::engine::Ref<NumberField>> _cells;
    std::optional<std::array<std::array<NumberField*, 5>, 5>> _matrix;
    bool _matrixRefused = false;
    int _counter = 3;
    bool _drawInFlight = false;
    int _owedDraws = 0;
    int _drawRequests = 0;
    bool _endScheduled = false;
    bool _collectScheduled = false;
    bool _collectShown = false;
    int _lastEntered = 0;
    int _entered = 0;
    std::vector<std::string> _bingoLines;
    platform::engine::Subscription _updated;
};

}  // namespace features::minigames::BlitzBingo
