/*
 * Builds the ranking as slots with rows parented into them and keeps it in line with the service's
 * players. Refresh is the hub: it updates the live rows, rebuilds through CreateList when their
 * number differs from the players', and in both cases ends in AlignPositions, which moves,
 * replaces and centres rows. Rows are held as Refs and read through Entries(), so a row destroyed
 * by the scene drops out of the count and causes a rebuild. A separate timer writes the time left.
 */
#include "features/competitions/spincup/GameView.h"

#include <algorithm>
#include <string>

#include "core/data/AvatarDataCache.h"
#include "core/data/DataManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/competitions/spincup/SpinCupEvent.h"
#include "features/competitions/spincup/UserEntry.h"
#include "foundation/Action.h"
#include "foundation/Log.h"
#include "foundation/UnixTime.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/ScrollHelpers.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace features::competitions::SpinCup {

namespace {

constexpr const char* GameViewTickTimer = "spincup-round";

platform::engine::Object* ContentOf(const platform::ui::ScrollRect* scroll) {
    auto* content = scroll ? scroll->Content() : nullptr;
    return content ? &content->GetObject() : nullptr;
}

}  // namespace

void GameView::Activate(Competition2Shared::Service& service) {
    // Stored before the base call, because the Refresh in OnActivated reaches the players through
    // Service(), which compares with this pointer.
    _service = &service;
    SwitchViewController::Activate(false);
}

Competition2Shared::Service* GameView::Service() const {
    auto* event = Event::Instance();
    // The stored pointer is only compared until it proves to be the event's current service, so
    // one that has been replaced is never dereferenced.
    return event && event->Service() == _service ? _service : nullptr;
}

void GameView::OnActivated(bool /*wasInstant*/) {
    Refresh();
    // Repeats until OnDeactivated clears it by the same id.
    foundation::ExtensionMethods::DelayActionWithId(
        *this, GameViewTickTimer, foundation::Action([this] { OnTick(); }), 1.0, -1, true);
}

void GameView::OnDeactivated(bool /*wasInstant*/) {
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, GameViewTickTimer);
    Clear();
}

void GameView::OnTick() {
    auto* label = countDown.Get();
    if (!label) {
        return;
    }
    auto* service = Service();
    if (!service || !service->FixedRoundEndTime()) {
        label->SetText("");
        return;
    }
    // With an end 3 s in the past the difference is -3 and 0 is shown.
    const auto left = std::max<std::int64_t>(
        0, foundation::UnixTime::ToTimestamp(*service->FixedRoundEndTime()) -
               foundation::UnixTime::ToTimestamp(core::data::DataManager::CurrentServerTime()));
    label->SetText(
        core::l10n::CoreExtensionMethods::Formatted(std::chrono::seconds(left), true, true));
}

std::vector<UserEntry*> GameView::Entries() const {
    std::vector<UserEntry*> live;
    for (const auto& entry : _entries) {
        if (auto* alive = entry.Get()) {
            live.push_back(alive);
        }
    }
    return live;
}

void GameView::Refresh() {
    _warnedThisRefresh = false;
    const auto entries = Entries();
    for (auto* entry : entries) {
        entry->UpdatePlayer();
    }
    auto* service = Service();
    // On the first activation there are no rows yet, so 0 against, say, 5 players builds the list.
    if (service && service->Players().size() != entries.size()) {
        CreateList();
        AlignPositions(true);
        return;
    }
    AlignPositions(false);
}

std::vector<platform::engine::Object*> GameView::ListHolders() const {
    std::vector<platform::engine::Object*> slots;
    if (auto* content = ContentOf(scrollRect.Get())) {
        for (auto* child : content->Children()) {
            // A cleared list's slots go at the end of the frame.
            if (!child->IsDestroying()) {
                slots.push_back(child);
            }
        }
    }
    return slots;
}

platform::engine::Object* GameView::SlotOf(int place) {
    const auto slots = ListHolders();
    if (slots.empty()) {
        return nullptr;
    }
    const int count = static_cast<int>(slots.size());
    // std::clamp needs a count of at least 1, hence the empty check above. With 5 slots, place 0
    // goes to slot 1 and place 7 to slot 5, which is index 4.
    const int clamped = std::clamp(place, 1, count);
    if (clamped != place && !_warnedThisRefresh) {
        _warnedThisRefresh = true;
        foundation::Log::Warning("Place " + std::to_string(place) + " outside 1 to " +
                                     std::to_string(count) + ", shown in slot " +
                                     std::to_string(clamped),
                                 Event::LogTag);
    }
    return slots[static_cast<std::size_t>(clamped - 1)];
}

const EntryTemplate& GameView::GetEntry(const Competition2Shared::Player& player) const {
    const bool user = player.IsUser();
    switch (player.Place) {
        case 1:
            return user ? entryPlayerFirst : entryFirst;
        case 2:
            return user ? entryPlayerSecond : entrySecond;
        case 3:
            return user ? entryPlayerThird : entryThird;
        // Also takes a place of 0 or below, so such a player sits in slot 1 with the low look.
        default:
            return user ? entryPlayerLow : entryLow;
    }
}

void GameView::CreateList() {
    Clear();
    auto* service = Service();
    auto* content = ContentOf(scrollRect.Get());
    if (!service || !content || !listHolder) {
        return;
    }
    const auto& players = service->Players();
    // All slots are made before the first row, since SlotOf clamps to the slots that exist: with
    // only two made, a row for place 5 would land in slot 2.
    for (std::size_t i = 0; i < players.size(); ++i) {
        auto& slot =
            platform::engine::Instantiate(listHolder, "Slot" + std::to_string(i + 1), content);
        if (i >= 3) {
            auto& rect = platform::ui::EnsureRect(slot);
            rect.SetSizeDelta({rect.SizeDelta().x, SlotHeight});
        }
    }
    for (const auto& player : players) {
        if (auto* entry = InstantiateEntry(player)) {
            _entries.emplace_back(entry);
        }
    }
}

UserEntry* GameView::InstantiateEntry(const Competition2Shared::PlayerPtr& player) {
    if (!player) {
        return nullptr;
    }
    const auto& entryTemplate = GetEntry(*player);
    auto* slot = SlotOf(player->Place);
    if (!entryTemplate.build || !slot) {
        return nullptr;
    }
    auto& object = platform::engine::Instantiate(entryTemplate.build, entryTemplate.name, slot);
    auto* entry = object.GetComponent<UserEntry>();
    if (!entry) {
        return nullptr;
    }
    entry->Initialize(player, entryTemplate.name);
    // The answer may come after this call has returned and the row is gone, so the callback keeps
    // a Ref and a copy of the id, not the row's pointer.
    const platform::engine::Ref<UserEntry> row(entry);
    const std::string id = player->UserId;
    core::data::AvatarDataCache::Load(
        {id}, [row, id](const core::data::AvatarDataCache::AvatarMap& avatars) {
            auto* live = row.Get();
            if (!live) {
                return;
            }
            const auto found = avatars.find(id);
            if (found == avatars.end() || !found->second) {
                foundation::Log::Error("Avatar for " + id + " couldn't be loaded! (Spin Cup)",
                                       Event::LogTag);
                return;
            }
            live->SetAvatarData(found->second);
        });
    return entry;
}

// With reset every row that has a player is handled, as CreateList has not recorded a last place
// for its new rows; otherwise only those whose place differs from LastPlace.
void GameView::AlignPositions(bool reset) {
    std::vector<UserEntry*> toAdd;
    std::vector<UserEntry*> toRemove;
    bool userMoved = false;
    for (auto* entry : Entries()) {
        const auto& player = entry->Player();
        if (!player || (!reset && entry->LastPlace() == player->Place)) {
            continue;
        }
        userMoved = userMoved || player->IsUser();
        const auto& look = GetEntry(*player);
        // The template name stands for the look. A user going from place 5 to 4 stays "PlayerLow"
        // and keeps the row; from 4 to 3 the look becomes "PlayerThird" and the row is replaced.
        if (entry->EntryName() == look.name) {
            entry->SetLastPlace(player->Place);
            if (auto* slot = SlotOf(player->Place)) {
                entry->GetObject().SetParent(slot, true);
            }
            continue;
        }
        auto* replacement = InstantiateEntry(player);
        if (!replacement) {
            // The old row stays in the list and its last place is not updated here, so the next
            // refresh can try again.
            continue;
        }
        replacement->SetLastPlace(player->Place);
        auto& moved = replacement->GetObject();
        // InstantiateEntry has already put the new row into its target slot. Taking it back to the
        // old row's parent and position, then into the slot again, makes its glide start where the
        // old row stood.
        moved.SetParent(entry->GetObject().Parent(), false);
        moved.GetTransform().SetLocalPosition(entry->GetObject().GetTransform().LocalPosition());
        if (auto* slot = SlotOf(player->Place)) {
            moved.SetParent(slot, true);
        }
        toAdd.push_back(replacement);
        toRemove.push_back(entry);
    }
    for (auto* entry : toRemove) {
        // Old rows leave and their replacements enter one for one, so the count still matches the
        // players' and the next Refresh does not rebuild the list.
        std::erase_if(_entries, [entry](const auto& kept) { return kept.Get() == entry; });
        entry->Doom();
    }
    _entries.insert(_entries.end(), toAdd.begin(), toAdd.end());
    for (auto* entry : Entries()) {
        entry->MoveToParentCenter();
    }
    if (userMoved) {
        ScrollToUser();
    }
}

void GameView::ScrollToUser() {
    auto* scroll = scrollRect.Get();
    const auto entries = Entries();
    const auto user = std::find_if(entries.begin(), entries.end(), [](const UserEntry* e) {
        return e->Player() && e->Player()->IsUser();
    });
    if (!scroll || user == entries.end()) {
        return;
    }
    // Aims at the slot and not the row, which may still be gliding there from its old position.
    auto* slot = (*user)->GetObject().Parent();
    auto* rect = slot ? platform::ui::AsRect(*slot) : nullptr;
    foundation::ExtensionMethods::ScrollToChild(*scroll, rect, ScrollSeconds,
                                                platform::tween::Ease::InOutQuad,
                                                platform::ui::TextAnchor::MiddleCenter);
}

void GameView::Clear() {
    for (auto* entry : Entries()) {
        entry->Doom();
    }
    _entries.clear();
    if (auto* content = ContentOf(scrollRect.Get())) {
        // CreateList adds new slots to the same content in the same frame, while these are still
        // among its children. That is why ListHolders filters them out; otherwise place 1 would
        // resolve to a slot about to go.
        for (auto* child : content->Children()) {
            platform::engine::Object::Destroy(*child);
        }
    }
}

}  // namespace features::competitions::SpinCup
