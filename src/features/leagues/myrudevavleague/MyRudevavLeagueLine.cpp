/*
 * Writes a status line about the player's place in the league while the game teaser is visible.
 * Update reads the event's state, builds the rank text and compares it with the last one before
 * writing.
 */
#include "features/leagues/myrudevavleague/MyRudevavLeagueLine.h"

#include <algorithm>
#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/ScenesManager.h"
#include "features/leagues/myrudevavleague/GameTeaser.h"
#include "features/leagues/myrudevavleague/MyRudevavLeagueEvent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "ui/player/RunningScene.h"

namespace features::leagues::MyRudevavLeague {

namespace {

bool TeaserShown() {
    // No play scene means no teaser, and a teaser that exists but is inactive in the hierarchy
    // does not count either.
    auto* scene = ui::player::RunningScene(core::scenes::ScenesManager::PlaySceneAddress);
    if (!scene) {
        return false;
    }
    const auto teasers = scene->FindComponents<GameTeaser>();
    return std::any_of(teasers.begin(), teasers.end(),
                       [](const GameTeaser* t) { return t->GetObject().ActiveInHierarchy(); });
}

}  // namespace

void MyRudevavLeagueLine::Update() {
    const auto* event = Event::Instance();
    if (!event || !event->BookingGoals() || !TeaserShown()) {
        // Forgetting the last text lets the line appear again when the teaser returns, even with
        // an unchanged rank.
        _last.Clear();
        return;
    }
    const auto& users = event->Users();
    const std::string id = Event::UserId();
    const auto player =
        std::find_if(users.begin(), users.end(), [&id](const auto& user) { return user.Id == id; });
    const std::string rank =
        "rank " +
        (player == users.end() ? std::string("-") : std::to_string(player->RankOrZero())) + " of " +
        std::to_string(users.size());
    // Only the rank text, such as "rank 4 of 25", is compared. Including the clock would produce a
    // new line every second.
    if (!_last.Changed(rank)) {
        return;
    }
    WriteLine("Rudevav league: " +
              core::l10n::CoreExtensionMethods::Formatted(event->RoundDuration(),
                                                          core::l10n::ClockFormat::Clock) +
              " left | " + rank);
}

}  // namespace features::leagues::MyRudevavLeague
