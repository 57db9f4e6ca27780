/*
 * Builds one status line from the clubs state on each Update and writes it only when it differs
 * from the last one.
 */
#include "features/social/clubs/ClubsLine.h"

#include <algorithm>
#include <string>

#include "features/social/clubs/ClubsFeature.h"

namespace features::social::Clubs {

void ClubsLine::Update() {
    const auto* feature = Feature::Instance();
    if (!feature || !feature->Me()) {
        // Forgetting the last line lets the first line after a state returns count as a change,
        // even if its text is the same as before.
        _last.Clear();
        return;
    }
    std::string line = "Clubs: " + std::string(MemberName(feature->MyStatus()));
    if (const auto& club = feature->MyClub()) {
        line += " | " + club->name + " (" + std::to_string(club->userCurrent) + "/" +
                std::to_string(club->userTotal) + ") | rank " + std::to_string(club->rank) +
                ", level " + std::to_string(club->rankLevel);
        // An unset message list counts as an empty one, so the line then reads "0 messages, 0
        // new".
        const auto messages = feature->Messages().value_or(std::vector<Message>{});
        const auto fresh = std::count_if(messages.begin(), messages.end(),
                                         [](const Message& m) { return m.isNew; });
        line += " | " + std::to_string(messages.size()) + " messages, " + std::to_string(fresh) +
                " new";
        // The challenge part depends on a club: without one the line ends at "no club", even if a
        // challenge is held.
        if (const auto& challenge = feature->Challenge()) {
            line += " | challenge " + std::to_string(challenge->taskFinished) + "/" +
                    std::to_string(challenge->taskTotal);
        }
    } else {
        line += " | no club";
    }
    if (_last.Changed(line)) {
        WriteLine(line);
    }
}

}  // namespace features::social::Clubs
