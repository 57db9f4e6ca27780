/*
 * Writes a one-line summary of the shown chat after each rebuild. Update can be called repeatedly,
 * since it leaves early while the chat and its rebuild count are the ones last written. The
 * message figures come from the feature's list, not from the chat's views.
 */
#include "features/social/clubs/ClubChatLine.h"

#include <algorithm>
#include <string>
#include <vector>

#include "features/social/clubs/ClubMessages.h"
#include "features/social/clubs/ClubsFeature.h"

namespace features::social::Clubs {

void ClubChatLine::Update() {
    const auto* chat = ClubMessages::Shown();
    const auto* feature = Feature::Instance();
    if (!chat || !feature) {
        // Forgetting the chat makes it write its line again when it returns, even with an
        // unchanged rebuild count.
        _chat = nullptr;
        return;
    }
    if (chat == _chat && chat->Rebuilds() == _rebuilds) {
        return;
    }
    _chat = chat;
    _rebuilds = chat->Rebuilds();
    const auto messages = feature->Messages().value_or(std::vector<Message>{});
    const auto fresh =
        std::count_if(messages.begin(), messages.end(), [](const Message& m) { return m.isNew; });
    std::string line = "Club chat: " + std::to_string(messages.size()) + " messages, " +
                       std::to_string(fresh) + " new";
    if (!messages.empty()) {
        const Message& last = messages.back();
        line +=
            " | last: " + (last.type == Message::MessageType::User
                               ? MessagePrefabBase::SenderName(last) + ": " + last.text.value_or("")
                               : last.Slug().value_or(""));
    }
    WriteLine(line);
}

}  // namespace features::social::Clubs
