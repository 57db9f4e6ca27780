#pragma once
// ThreeLuckySymbols::Tile: one of the card's nine tiles (namespace
// features::bonuses::ThreeLuckySymbols). Turn shows the back of a tile the player turned,
// PostGameReveal the back of one the game turned at the end; instant turns at once, otherwise
// the tile rotates to 90 degrees in 0.15 s, swaps its faces and rotates on to 180 in 0.15 s.
// IsTurned is set once the turn has finished. A back shows its symbol and its prize: chips
// ("<chip icon> 1.5K") when there are any, else jokers ("<joker icon> 3").
//
// Rules: main thread only. The turn's tweens end with the component.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace foundation {
class SkinableText;
}
namespace platform::engine {
class Object;
}

namespace features::bonuses::ThreeLuckySymbols {

class Tile : public platform::engine::Component {
public:
    static constexpr double HalfTurnSeconds = 0.15;

    // --- Set in the scene
    platform::engine::Object* front = nullptr;
    platform::engine::Object* backUserRevealed = nullptr;
    platform::engine::Object* backUserNotRevealed = nullptr;

    bool UserRevealed() const { return _userRevealed; }
    bool IsTurned() const { return _isTurned; }

    void Init();
    void Turn(std::int64_t chips, const std::string& symbolType, bool instant, std::int64_t jokers);
    void PostGameReveal(std::int64_t chips, const std::string& symbolType, bool instant,
                        std::int64_t jokers);
    // The prize text a back shows.
    static std::string PrizeText(std::int64_t chips, std::int64_t jokers);

protected:
    void OnDestroy() override;

private:
    void TurnTo(platform::engine::Object* back, std::int64_t chips, const std::string& symbol,
                bool instant, std::int64_t jokers);

    bool _userRevealed = false;
    bool _isTurned = false;
    platform::tween::TweenHandle _turn;
};

}  // namespace features::bonuses::ThreeLuckySymbols
