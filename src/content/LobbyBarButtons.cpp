/*
 * Keeps a process-wide list of named button builders and turns it into a row of slots whenever a
 * lobby bar is built. List order is position, so a name registered again swaps its builder in
 * place, and a change reaches only bars built afterwards.
 */
#include "content/LobbyBarButtons.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace content {

namespace {

struct Entry {
    std::string name;
    LobbyBarButtonBuilder build;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

void RegisterLobbyBarButton(std::string name, LobbyBarButtonBuilder build) {
    auto& entries = Entries();
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&name](const Entry& entry) { return entry.name == name; });
    if (found != entries.end()) {
        found->build = std::move(build);
        return;
    }
    entries.push_back({std::move(name), std::move(build)});
}

void UnregisterLobbyBarButton(const std::string& name) {
    std::erase_if(Entries(), [&name](const Entry& entry) { return entry.name == name; });
}

void BuildLobbyBarButtons(platform::engine::Object& bar, double rightInset) {
    double right = rightInset;
    // A builder must not register or unregister buttons, since that would change the vector during
    // this walk.
    for (const Entry& entry : Entries()) {
        auto& slot = platform::engine::Object::Create(entry.name, &bar);
        // With an inset of 80 the first slot's centre is at -130 and the next one's at -250.
        platform::ui::EnsureRect(slot).SetPlacement(
            {1, 0.5}, {1, 0.5}, {-(right + LobbyBarButtonSize.x / 2), 0}, LobbyBarButtonSize);
        entry.build(slot);
        right += LobbyBarButtonSize.x + LobbyBarButtonGap;
    }
}

}  // namespace content
