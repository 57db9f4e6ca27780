/*
 * Runs the cosmetics shop: it loads the catalogue, builds a cell per entry, filters the cells and
 * holds at most one chosen item each for hat, frame and effect. Changes to the selection go
 * through UpdateMarks and PreviewAvatar, and the latter works out the cost, the state of the
 * buttons and the previewed avatar. Saving and buying send the slugs of the last previewed list,
 * not of the slots. The requests are coroutines that check after each wait whether the list still
 * exists.
 */
#include "features/profile/legacy/CosmeticsList.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/l10n/LocalizationManager.h"
#include "core/network/requests/user/AvatarItemsRequests.h"
#include "features/profile/legacy/LegacyProfileLogChannel.h"
#include "foundation/assets/TextIcons.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "ui/Avatar.h"
#include "ui/DefaultButton.h"

namespace features::profile::Profile {

namespace {

using platform::engine::Object;
using platform::engine::Ref;
using GroupType = CosmeticData::GroupType;

core::data::Data::UserData* CosmeticsListUser() {
    auto* data = core::data::DataManager::Running();
    return data ? &data->User() : nullptr;
}

std::vector<std::string> SlugsOf(const std::vector<CosmeticData>& cosmetics) {
    std::vector<std::string> slugs;
    for (const auto& cosmetic : cosmetics) {
        slugs.push_back(cosmetic.ItemSlug);
    }
    return slugs;
}

}  // namespace

void CosmeticsList::Start() {
    LoadAsync().Forget(LogChannelName);
}

platform::engine::Task<void> CosmeticsList::LoadAsync() {
    const Ref<CosmeticsList> self(*this);
    auto request = std::make_shared<core::network::AvatarItemsGetRequest>();
    auto answer = co_await request->RequestAsync();
    // When the request brings no answer, CosmeticsData is not called, so a first load that fails
    // leaves the list marked as not loaded.
    if (!self || !answer) {
        co_return;
    }
    CosmeticsData(answer->CosmeticsCatalog);
}

// Replaces the whole catalogue: old cells are destroyed, new ones built, and the selection
// restarts from what is equipped. The filter runs after the cells exist, and the slots are set
// before UpdateMarks and PreviewAvatar, which read them.
void CosmeticsList::CosmeticsData(std::vector<CosmeticData> data) {
    for (auto& item : _items) {
        if (auto* cell = item.Get()) {
            Object::Destroy(cell->GetObject());
        }
    }
    _items.clear();
    _cosmeticsData = std::move(data);
    _loaded = true;
    if (auto* place = grid.Get(); place && cosmeticsPrefab) {
        for (const auto& entry : _cosmeticsData) {
            Cosmetic* item = cosmeticsPrefab(*place);
            if (!item) {
                continue;
            }
            item->GetObject().SetName(entry.ItemSlug);
            // Set so that a click on the cell can find its way back to SelectCosmetic.
            item->cosmeticsList = Ref<CosmeticsList>(*this);
            item->SetData(entry);
            _items.emplace_back(*item);
        }
    }
    ApplyFilter();
    // Gives the first equipped entry of a group in catalogue order; if several are equipped, the
    // later ones are ignored.
    const auto first = [this](GroupType group) -> std::optional<CosmeticData> {
        for (const auto& entry : _cosmeticsData) {
            if (entry.Group == group && entry.Equipped()) {
                return entry;
            }
        }
        return std::nullopt;
    };
    _selectedHat = first(GroupType::Hat);
    _selectedFrame = first(GroupType::Frame);
    _selectedEffect = first(GroupType::Effect);
    UpdateMarks();
    PreviewAvatar(SelectedCosmetics());
}

// Groups other than these three have no slot and give null, which callers must check.
std::optional<CosmeticData>* CosmeticsList::SlotOf(GroupType group) {
    switch (group) {
        case GroupType::Hat:
            return &_selectedHat;
        case GroupType::Frame:
            return &_selectedFrame;
        case GroupType::Effect:
            return &_selectedEffect;
        default:
            return nullptr;
    }
}

// Choosing the item already in its slot takes it off, and choosing another of the same group
// replaces it. An item whose group has no slot changes nothing in the selection.
void CosmeticsList::SelectCosmetic(const CosmeticData& data) {
    if (auto* slot = SlotOf(data.Group)) {
        if (*slot && **slot == data) {
            slot->reset();
        } else {
            *slot = data;
        }
    }
    UpdateMarks();
    PreviewAvatar(SelectedCosmetics());
}

void CosmeticsList::ClearSelection() {
    _selectedHat.reset();
    _selectedFrame.reset();
    _selectedEffect.reset();
    UpdateMarks();
    PreviewAvatar(SelectedCosmetics());
}

void CosmeticsList::SetFilter(int value) {
    filter = value;
    ApplyFilter();
}

void CosmeticsList::SetFlag(CosmeticFilter flag, bool on) {
    const int bit = static_cast<int>(flag);
    // Sets or clears a single bit and leaves the rest: for a bit of 4, a filter of 3 becomes 7
    // when on, and 7 becomes 3 when off.
    SetFilter(on ? (filter | bit) : (filter & ~bit));
}

void CosmeticsList::SetFilterHats(bool on) {
    SetFlag(CosmeticFilter::Hats, on);
}

void CosmeticsList::SetFilterFrames(bool on) {
    SetFlag(CosmeticFilter::Frames, on);
}

void CosmeticsList::SetFilterEffects(bool on) {
    SetFlag(CosmeticFilter::Effects, on);
}

void CosmeticsList::SetFilterBought(bool on) {
    SetFlag(CosmeticFilter::Bought, on);
}

// The order is always hat, frame, effect, whatever order they were chosen in; empty slots are left
// out.
std::vector<CosmeticData> CosmeticsList::SelectedCosmetics() const {
    std::vector<CosmeticData> selected;
    for (const auto* slot : {&_selectedHat, &_selectedFrame, &_selectedEffect}) {
        if (*slot) {
            selected.push_back(**slot);
        }
    }
    return selected;
}

void CosmeticsList::ApplyFilter() {
    for (std::size_t i = 0; i < _items.size() && i < _cosmeticsData.size(); ++i) {
        const auto& entry = _cosmeticsData[i];
        const int group = static_cast<int>(entry.Group);
        // The group's numeric value is tested directly against the filter bits, so the GroupType
        // values have to match those of CosmeticFilter. Profile items stay hidden under any
        // filter. The Bought bit narrows the result instead of adding to it: an unpurchased hat is
        // hidden even with Hats on.
        const bool hidden =
            (filter & group) == 0 || group == static_cast<int>(GroupType::Profile) ||
            ((filter & static_cast<int>(CosmeticFilter::Bought)) != 0 && !entry.Purchased());
        if (auto* cell = _items[i].Get()) {
            cell->GetObject().SetActive(!hidden);
        }
    }
}

// Recomputes every mark from the slots, so replacing an item also unchecks the one it replaced.
void CosmeticsList::UpdateMarks() {
    const auto selected = SelectedCosmetics();
    for (std::size_t i = 0; i < _items.size() && i < _cosmeticsData.size(); ++i) {
        if (auto* cell = _items[i].Get()) {
            cell->SetSelected(std::find(selected.begin(), selected.end(), _cosmeticsData[i]) !=
                              selected.end());
        }
    }
}

Cosmetic* CosmeticsList::Item(const std::string& slug) const {
    for (const auto& item : _items) {
        if (auto* cell = item.Get(); cell && cell->Data().ItemSlug == slug) {
            return cell;
        }
    }
    return nullptr;
}

bool CosmeticsList::ItemShown(const std::string& slug) const {
    const auto* cell = Item(slug);
    return cell && cell->GetObject().ActiveSelf();
}

bool CosmeticsList::ItemChecked(const std::string& slug) const {
    const auto* cell = Item(slug);
    return cell && cell->Selected();
}

// Only items not yet purchased count towards the total: an owned hat at 30 and a new frame at 50
// cost 50. A total of at least 1 shows the buy button in place of the save button; a selection
// that is all owned or free shows save.
void CosmeticsList::PreviewAvatar(const std::vector<CosmeticData>& cosmetics) {
    _previewed = cosmetics;
    _totalCost = 0;
    for (const auto& cosmetic : cosmetics) {
        if (!cosmetic.Purchased()) {
            _totalCost += cosmetic.JokerPrice();
        }
    }
    const bool buying = _totalCost >= 1;
    if (auto* save = saveButton.Get()) {
        save->GetObject().SetActive(!buying);
        const auto* user = CosmeticsListUser();
        // No running data manager and no equipped list both count as nothing equipped, so an empty
        // selection then disables saving.
        const auto equipped = user && user->EquippedCosmetics() ? *user->EquippedCosmetics()
                                                                : std::vector<CosmeticData>{};
        const auto selected = SelectedCosmetics();
        // Equal sizes plus every chosen item being found among the equipped ones makes this
        // independent of order. Without the size test, taking off one of two equipped items would
        // still count as unchanged.
        const bool same =
            selected.size() == equipped.size() &&
            std::all_of(selected.begin(), selected.end(), [&](const CosmeticData& c) {
                return std::find(equipped.begin(), equipped.end(), c) != equipped.end();
            });
        save->SetDisabled(same);
    }
    if (auto* buy = buyButton.Get()) {
        buy->GetObject().SetActive(buying);
    }
    if (auto* text = buyText.Get(); text && buying) {
        auto* l10n = core::l10n::LocalizationManager::Running();
        text->SetText(std::to_string(_totalCost) + " " + foundation::TextIcons::Joker() + " " +
                      (l10n ? l10n->GetTranslatedText("avatar.buy") : std::string("avatar.buy")));
    }
    if (auto* reset = resetButton.Get()) {
        reset->SetDisabled(cosmetics.empty());
    }
    if (auto* avatar = previewAvatar.Get()) {
        avatar->SetAvatarCosmetics(cosmetics);
    }
}

void CosmeticsList::ActivateCosmetics() {
    ActivateAsync(SlugsOf(_previewed)).Forget(LogChannelName);
}

// The slugs are taken by value because the coroutine outlives the temporary list its callers
// build.
platform::engine::Task<void> CosmeticsList::ActivateAsync(std::vector<std::string> slugs) {
    const Ref<CosmeticsList> self(*this);
    auto request = std::make_shared<core::network::AvatarItemsActivateRequest>(slugs);
    auto answer = co_await request->RequestAsync();
    if (!self || !answer) {
        co_return;
    }
    PreviewAvatar(answer->CosmeticsActive);
}

void CosmeticsList::BuyCosmetics() {
    auto* user = CosmeticsListUser();
    // When TryJokerBailout returns true the purchase stops here and no request is sent.
    if (user && user->TryJokerBailout(_totalCost, {})) {
        return;
    }
    BuyAsync(SlugsOf(_previewed)).Forget(LogChannelName);
}

// Buys first and activates the same slugs afterwards; a purchase without an answer ends before the
// activation. The new entries are stored before the second wait, so the cells already show them
// while the activation runs.
platform::engine::Task<void> CosmeticsList::BuyAsync(std::vector<std::string> slugs) {
    const Ref<CosmeticsList> self(*this);
    auto request = std::make_shared<core::network::AvatarItemsBuyRequest>(slugs);
    auto answer = co_await request->RequestAsync();
    if (!self || !answer) {
        co_return;
    }
    UpdateCosmeticsProperties(answer->CosmeticsUser);
    co_await ActivateAsync(slugs);
}

// An entry is held in up to three places, the catalogue, its cell and a selection slot, and all of
// them are replaced, so that filters, cells and cost work from the same data. The cost and buttons
// are not recomputed here; in BuyAsync that follows from the activation's answer.
void CosmeticsList::UpdateCosmeticsProperties(const std::vector<CosmeticData>& list) {
    for (const auto& entry : list) {
        for (auto& known : _cosmeticsData) {
            if (known == entry) {
                known = entry;
            }
        }
        if (auto* cell = Item(entry.ItemSlug)) {
            cell->SetData(entry);
        }
    }
    for (auto* slot : {&_selectedHat, &_selectedFrame, &_selectedEffect}) {
        for (const auto& entry : list) {
            if (*slot && **slot == entry) {
                *slot = entry;
            }
        }
    }
}

}  // namespace features::profile::Profile
