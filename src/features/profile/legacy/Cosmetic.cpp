/*
 * Draws one shop cell and loads its item's object. SetData stores the entry and starts
 * UpdateAppearanceAsync, which sets the price text and then awaits the object; the run number
 * taken at its start lets LoadedCosmetic tell a late result from the current one. Clicks go to the
 * list, which decides the selection and sets the mark through SetSelected.
 */
#include "features/profile/legacy/Cosmetic.h"

#include <utility>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/profile/legacy/CosmeticsList.h"
#include "features/profile/legacy/LegacyProfileLogChannel.h"
#include "features/profile/profile/CosmeticPacks.h"
#include "foundation/assets/TextIcons.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Avatar.h"

namespace features::profile::Profile {

namespace {

using platform::engine::Object;
using platform::engine::Ref;

}  // namespace

void Cosmetic::SetData(CosmeticData data) {
    _cosmeticData = std::move(data);
    UpdateAppearanceAsync().Forget(LogChannelName);
}

// The mark's active state is the only record of the selection, so a cell without a mark reports
// false even after SetSelected(true).
bool Cosmetic::Selected() const {
    const auto* mark = selected.Get();
    return mark && mark->ActiveSelf();
}

void Cosmetic::SetSelected(bool value) {
    if (auto* mark = selected.Get()) {
        mark->SetActive(value);
    }
}

void Cosmetic::ActualClick() {
    if (auto* list = cosmeticsList.Get()) {
        list->SelectCosmetic(_cosmeticData);
    }
}

platform::engine::Task<void> Cosmetic::UpdateAppearanceAsync() {
    const std::uint64_t run = _cosmetic.Begin();
    if (auto* text = price.Get()) {
        const auto jokers = _cosmeticData.JokerPrice();
        text->SetText(jokers != 0 ? core::l10n::CoreExtensionMethods::ToChipString(jokers) + " " +
                                        foundation::TextIcons::Joker()
                                  : std::string());
    }
    const Ref<Cosmetic> self(*this);
    // Taken into a local before the call: a conditional Ref inside the awaited call's
    // arguments miscompiles with GCC 12.
    Ref<Object> parent;
    if (auto* center = previewCenter.Get()) {
        parent = Ref<Object>(*center);
    }
    // Copied before the await because SetData can replace _cosmeticData while the load is pending,
    // and because the cell itself may be gone when the slug is needed.
    const std::string slug = _cosmeticData.ItemSlug;
    const auto loaded = co_await ui::Avatar::InstantiateCosmeticAsync(_cosmeticData, parent);
    if (!self) {
        LoadedCosmetic::Drop(loaded, slug);
        co_return;
    }
    _cosmetic.Place(run, loaded, slug);
}

void Cosmetic::OnDestroy() {
    // Gives back the object and its pack use before the base class goes.
    _cosmetic.Release();
    ui::DefaultButton::OnDestroy();
}

}  // namespace features::profile::Profile
