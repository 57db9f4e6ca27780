#pragma once
// Listing: the short leaderboard of the game teaser (namespace
// features::leagues::MyRudevavLeague): the rows around the player's own, goals mixed in by
// points (Entry.h), rebuilt on every update.
//
//   listing.UpdateLeaderBoard(*event.BookingGoals(), event.Users());
//
// An update keeps the player's previous row on screen under the transition for 1.7 seconds:
// the sweep runs down for a better rank and up otherwise, the rank label counts to the new rank,
// and the row shrinks away after 1.2 seconds. A previous row whose user is missing from the new
// users goes at once. The bottom blur shows while the last row shown is not the player's (never
// for an update without rows).
//
// Rules: main thread only. The rows are children of the listing; the templates build one row
// each under the listing.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "features/leagues/myrudevavleague/Entry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

namespace platform::engine {
class Object;
}

namespace features::leagues::MyRudevavLeague {

class ListUserEntry;
class TransitionAnimation;

class Listing : public platform::engine::Component {
public:
    static constexpr double TransitionSeconds = 2.0;
    static constexpr double ShrinkDelay = 1.2;
    static constexpr double ShrinkSeconds = 0.5;

    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> bottomBlur;
    platform::engine::Ref<TransitionAnimation> transition;
    platform::engine::TemplateBuilder userTemplate;
    platform::engine::TemplateBuilder goalTemplate;
    platform::engine::TemplateBuilder playerTemplate;

    void UpdateLeaderBoard(const std::vector<UserGetResponse::BookingGoal>& goals,
                           const std::vector<UserGetResponse::User>& users);

    // The rows shown, in order.
    std::vector<platform::engine::Object*> Rows() const;
    ListUserEntry* PlayerEntry() const { return _playerEntry.Get(); }
    // The player's previous row while it animates away.
    ListUserEntry* LeavingEntry() const { return _leavingEntry.Get(); }

private:
    void SendOffPlayerRow(const std::vector<UserGetResponse::User>& users);
    platform::engine::Object& Instantiate(const platform::engine::TemplateBuilder& builder,
                                          const std::string& name);

    std::vector<platform::engine::Ref<platform::engine::Object>> _rows;
    platform::engine::Ref<ListUserEntry> _playerEntry;
    platform::engine::Ref<ListUserEntry> _leavingEntry;
};

}  // namespace features::leagues::MyRudevavLeague
