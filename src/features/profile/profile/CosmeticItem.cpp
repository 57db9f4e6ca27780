/*
 * Loads a cosmetic's object and picture for a grid cell and gives them back when the cell changes
 * or goes. UpdateAppearanceAsync sets the price first, then awaits the object and after it the
 * sprite. Each load takes a new _run number and compares it after each await; a mismatch means a
 * newer update or OnDestroy has taken over, and the load cleans up what it alone still holds.
 */
#include "features/profile/profile/CosmeticItem.h"

#include <string>
#include <vector>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/profile/profile/CosmeticPacks.h"
#include "features/profile/profile/ProfileLogChannel.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "ui/Avatar.h"

namespace features::profile::ProfileV2 {

using platform::engine::Object;
using platform::engine::Ref;

platform::ui::SpriteRef CosmeticItem::CosmeticSprite() const {
    return CosmeticPacks::SpriteOf(_cosmeticInstance.Get());
}

void CosmeticItem::ReleaseInstance() {
    if (auto* center = previewCenter.Get()) {
        // The children are collected before the first is destroyed, so the index loop does not
        // depend on how Destroy changes the child list.
        std::vector<Ref<Object>> children;
        for (std::size_t i = 0; i < center->ChildCount(); ++i) {
            children.emplace_back(center->Child(i));
        }
        for (auto& child : children) {
            if (auto* object = child.Get()) {
                Object::Destroy(*object);
            }
        }
    }
    if (auto* instance = _cosmeticInstance.Get()) {
        Object::Destroy(*instance);
    }
    _cosmeticInstance = {};
    // The sprite came out of the pack, so it is released before the pack use.
    CosmeticPacks::ReleaseSprite(_sprite);
    if (!_cosmeticBundle.empty()) {
        CosmeticPacks::Release(_cosmeticBundle);
        _cosmeticBundle.clear();
    }
}

platform::engine::Task<void> CosmeticItem::UpdateAppearanceAsync(bool onlyPrice) {
    if (!_cosmeticData) {
        foundation::Log::Error("CosmeticItem.UpdateAppearanceAsync: CosmeticData is null",
                               LogChannelName);
        co_return;
    }
    const std::int32_t price = _cosmeticData->JokerPrice();
    if (auto* text = priceTxt.Get()) {
        // The badge is the parent of the price text, so hiding it hides both.
        if (auto* badge = text->GetObject().Parent()) {
            badge->SetActive(price >= 1);
        }
        if (price >= 1) {
            text->SetText(core::l10n::CoreExtensionMethods::ToChipString(price));
        }
    }
    if (onlyPrice || _loadingSlug == _cosmeticData->ItemSlug) {
        // A load of this very item is under way: it gives the object.
        co_return;
    }
    ReleaseInstance();
    const std::uint64_t run = ++_run;
    // A copy, because SetData may replace the item's data while the load is suspended; the slug
    // released later must be the one loaded here.
    const auto data = *_cosmeticData;
    _loadingSlug = data.ItemSlug;
    const Ref<CosmeticItem> self(*this);
    Ref<Object> center;
    if (auto* object = previewCenter.Get()) {
        center = Ref<Object>(*object);
    }
    const auto loaded = co_await ui::Avatar::InstantiateCosmeticAsync(data, center);
    const auto& pack = loaded.first;
    const auto& placed = loaded.second;
    // A superseded run leaves _loadingSlug alone, since it then names the newer load.
    if (self && self->_run == run) {
        _loadingSlug.clear();
    }
    if (!self || self->_run != run) {
        // Superseded or gone: what this load gave goes again.
        if (auto* object = placed.Get()) {
            Object::Destroy(*object);
        }
        if (pack) {
            CosmeticPacks::Release(data.ItemSlug);
        }
        co_return;
    }
    // Stored before the next await, so that a newer update finds the object and pack in
    // ReleaseInstance. That is why the check after ShowSprite gives back the sprite alone.
    _cosmeticInstance = placed;
    if (pack) {
        _cosmeticBundle = data.ItemSlug;
    }
    auto sprite = co_await CosmeticPacks::ShowSprite(pack, placed);
    if (!self || self->_run != run) {
        CosmeticPacks::ReleaseSprite(sprite);
        co_return;
    }
    _sprite = sprite;
}

void CosmeticItem::OnDestroy() {
    // Makes loads still waiting fail their _run check, even if their reference to the item still
    // resolves.
    ++_run;
    _loadingSlug.clear();
    ReleaseInstance();
    ViewItem::OnDestroy();
}

}  // namespace features::profile::ProfileV2
