#pragma once
// ClubsRudevavBarRow: the rudevav bar's row for a game whose one rudevav is the club rudevav
// (namespace features::social::Clubs): a standard row that also shows the amount of the
// player's club rudevav at every clubs update, unless that rudevav is blocked (then it keeps
// the last amount). A tap opens the clubs overlay on its rudevav tab.
//
// Rules: main thread only. Follows Clubs::Feature::Updated from its wake to its destruction.

#include <cstdint>
#include <string>

#include "features/lobby/rudevavbar/RudevavBarRow.h"
#include "platform/engine/Event.h"

namespace features::social::Clubs {

class Feature;

class ClubsRudevavBarRow : public features::lobby::RudevavBarRow {
public:
    void SetRudevav(const std::string& gameSlug, int index, std::int64_t userDefinedBet) override;
    void OnGameRoundBetUpdate(std::int64_t bet) override;
    void OnTap() override;
    // "<rudevav slug> <amount as a plain chip text>", or the base's locked summary.
    std::string Summary() const override;
    void OnDataUpdated();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _clubsUpdated;
};

}  // namespace features::social::Clubs
