#pragma once
// The club challenge tab's content (namespace features::social::Clubs): the tab "challenges"
// with the vault panel (ClubChallenges) and the task panel (TaskPanel), and the key marker
// template that the buy-keys popup shows too.
//
// Rules: main thread only; call from a scene builder.

namespace platform::engine {
class Object;
}

namespace features::social::Clubs {

void FillChallengesTab(platform::engine::Object& tabs);
void BuildKeyField(platform::engine::Object& root);

}  // namespace features::social::Clubs
