/*
 * Rebuilds the rows from scratch on each update while the player's previous row animates away.
 * UpdateLeaderBoard first lets SendOffPlayerRow take that row out of _rows, then destroys what is
 * left there, merges goals and users into entries, and builds the window of them that KeptRows
 * picks. _rows holds the rows of the current build, and _playerEntry refers to the player's row
 * among them, or to nothing when the window has none.
 */
#include "features/leagues/myrudevavleague/Listing.h"

#include <algorithm>

#include "features/leagues/myrudevavleague/GoalEntry.h"
#include "features/leagues/myrudevavleague/ListUserEntry.h"
#include "features/leagues/myrudevavleague/MyRudevavLeagueEvent.h"
#include "features/leagues/myrudevavleague/TransitionAnimation.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"

namespace features::leagues::MyRudevavLeague {

using platform::engine::Object;

void Listing::SendOffPlayerRow(const std::vector<UserGetResponse::User>& users) {
    auto* old = _playerEntry.Get();
    _playerEntry = {};
    if (!old) {
        return;
    }
    Object& row = old->GetObject();
    // Taken out of _rows, or UpdateLeaderBoard would destroy the row right afterwards and cut its
    // animation short.
    _rows.erase(std::remove_if(_rows.begin(), _rows.end(),
                               [&row](const auto& r) { return r.Get() == &row; }),
                _rows.end());
    const std::string id = Event::UserId();
    const auto player =
        std::find_if(users.begin(), users.end(), [&id](const auto& user) { return user.Id == id; });
    auto* sweep = transition.Get();
    if (player == users.end() || !sweep) {
        Object::Destroy(row);
        return;
    }
    row.SetParent(&sweep->GetObject(), true);
    // Compared before UpdateUser, which overwrites the old rank. From 7 to 4 the sweep runs down;
    // an unchanged rank counts as up.
    if (player->RankOrZero() < old->Rank()) {
        sweep->AnimateDown(TransitionSeconds);
    } else {
        sweep->AnimateUp(TransitionSeconds);
    }
    old->UpdateUser(*player);
    _leavingEntry = platform::engine::Ref<ListUserEntry>(old);
    // Each leaving row has its own reference here, so it is still destroyed when another update
    // has replaced _leavingEntry.
    const platform::engine::Ref<Object> leaving(row);
    auto scale = row.GetTransform().LocalScale();
    scale.y = 0;
    platform::tween::Scale(row.GetTransform(), scale, ShrinkSeconds)
        .SetDelay(ShrinkDelay)
        .OnComplete([leaving] {
            if (auto* o = leaving.Get()) {
                Object::Destroy(*o);
            }
        });
}

Object& Listing::Instantiate(const platform::engine::TemplateBuilder& builder,
                             const std::string& name) {
    Object& row = Object::Create(name, &GetObject());
    if (builder) {
        builder(row);
    }
    // Tracked even when the builder is empty, so that the next update removes the bare object too.
    _rows.emplace_back(row);
    return row;
}

void Listing::UpdateLeaderBoard(const std::vector<UserGetResponse::BookingGoal>& goals,
                                const std::vector<UserGetResponse::User>& users) {
    // Must run first, while _playerEntry and _rows still describe the previous build.
    SendOffPlayerRow(users);
    for (auto& row : _rows) {
        if (auto* o = row.Get()) {
            Object::Destroy(*o);
        }
    }
    _rows.clear();
    const auto entries = CreateEntries(goals, users);
    const std::string id = Event::UserId();
    std::optional<std::size_t> player;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].Type == Entry::EntryType::User && entries[i].User.Id == id) {
            player = i;
            break;
        }
    }
    const RowWindow window = KeptRows(entries.size(), player);
    for (std::size_t i = window.first; i < window.first + window.count; ++i) {
        const Entry& entry = entries[i];
        if (entry.Type == Entry::EntryType::Goal) {
            Object& row = Instantiate(goalTemplate, "Goal " + std::to_string(entry.Goal.Level));
            if (auto* view = row.GetComponent<GoalEntry>()) {
                view->SetEntry(entry);
            }
            continue;
        }
        const bool isPlayer = player && *player == i;
        Object& row = Instantiate(isPlayer ? playerTemplate : userTemplate,
                                  isPlayer ? std::string("Player") : "User " + entry.User.Id);
        if (auto* view = row.GetComponent<ListUserEntry>()) {
            view->SetEntry(entry);
            if (isPlayer) {
                _playerEntry = platform::engine::Ref<ListUserEntry>(view);
            }
        }
    }
    if (auto* blur = bottomBlur.Get()) {
        // With first 2 and count 5 the last row is entry 6, so the blur stays off when the player
        // is entry 6. The test of count comes before the subtraction, which would wrap around for
        // an empty window starting at 0.
        const bool lastIsPlayer =
            player && window.count > 0 && *player == window.first + window.count - 1;
        blur->SetActive(window.count > 0 && !lastIsPlayer);
    }
}

std::vector<Object*> Listing::Rows() const {
    std::vector<Object*> rows;
    for (const auto& row : _rows) {
        // Rows destroyed from elsewhere are left out.
        if (auto* o = row.Get()) {
            rows.push_back(o);
        }
    }
    return rows;
}

}  // namespace features::leagues::MyRudevavLeague
