#pragma once
// RudevavBar: the bar beside the game page that shows the running game's rudevavs (namespace
// features::lobby). The play scene calls SetGame each time it is activated.
//
//   bar.SetGame(game, userDefinedBet);   // the bet chosen in the bet-select popup, 0 for none
//
// Which rows (SetGame):
//   no rudevav, two, four or more    the bar's object is deactivated
//   exactly one                      one row made from the template of its kind under
//                                    rudevavHolder (created over some frames)
//   exactly three                    the fixed rows mega, super and turbo, bound to the
//                                    indexes 0, 1 and 2, shown one at a time
// Template by kind: JokerRudevav, JumboRudevav, ClubRudevav and MegaRudevav have their own;
// Rudevav, HighrollerRudevav and any other kind take the normal row's.
//
// Every SetGame first deactivates all rows under the bar and destroys the rows it made from
// templates for earlier games (the fixed rows stay), so only the current game's rows follow
// the round bets and rudevav changes. A row whose creation finishes after a newer SetGame is
// destroyed unused. A template without a RudevavBarRowBase is logged on "rudevavbar" and
// destroyed; the bar then shows no row and the rotation is not restarted.
//
// Rotation. After one or three rudevavs the repeating switch restarts: at once, then every
// 5 seconds. Each step (SwitchRudevavs), for a game with more than two rudevavs, shows the
// next fixed row in the order mega, super, turbo and hides the other two; the position
// carries over from game to game.
//
// Rules: main thread only. The rotation is a delayed action of the bar, so it stops while
// the bar's object is inactive.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/Rudevav.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace platform::engine {
class Object;
}
namespace core::data::Data {
class Game;
}

namespace features::lobby {

class RudevavBarRowBase;

class RudevavBar : public platform::engine::Component {
public:
    using GamePtr = std::shared_ptr<core::data::Data::Game>;

    static constexpr double SwitchSeconds = 5;

    // --- Set in the scene
    platform::engine::Object* rudevavHolder = nullptr;
    std::string normalRudevavRowAddress;
    std::string jokerRudevavRowAddress;
    std::string jumboRudevavRowAddress;
    std::string clubsRudevavRowAddress;
    std::string megaEventRudevavRowAddress;
    RudevavBarRowBase* megaRudevav = nullptr;
    RudevavBarRowBase* superRudevav = nullptr;
    RudevavBarRowBase* turboRudevav = nullptr;

    // Starts the rebuild and returns; a single row appears once its template is made.
    void SetGame(GamePtr game, std::int64_t userDefinedBet);
    // The same, completing when the rows are in place.
    platform::engine::Task<void> SetGameAsync(GamePtr game, std::int64_t userDefinedBet);
    void SwitchRudevavs();

    // The template address for a rudevav kind.
    const std::string& RowAddressFor(core::data::RudevavType type) const;
    const GamePtr& Game() const { return _game; }
    int CurrentSequenceIndex() const { return _currentSequenceIndex; }
    // The rows under the bar that are active in the hierarchy, in hierarchy order.
    std::vector<RudevavBarRowBase*> VisibleRows() const;

private:
    void RestartRotation();
    void DestroyTemplateRows();

    std::vector<RudevavBarRowBase*> _sequence;
    GamePtr _game;
    int _currentSequenceIndex = 0;
    // Rows made from templates, destroyed by the next SetGame.
    std::vector<platform::engine::Ref<platform::engine::Object>> _templateRows;
    // Counts SetGame calls so that a creation that finishes late knows it is outdated.
    std::uint64_t _generation = 0;
};

}  // namespace features::lobby
