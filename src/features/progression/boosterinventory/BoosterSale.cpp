/*
 * Shows or hides a sale countdown and refreshes its text from a repeating delayed action.
 * Initialize stores the end time, sets visibility and starts the ticking; each tick works out the
 * remaining time afresh, so no error builds up.
 */
#include "features/progression/boosterinventory/BoosterSale.h"

#include <chrono>

#include "core/data/DataManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"

namespace features::progression::BoosterInventoryV2 {

namespace {

constexpr std::string_view TickId = "tick";

}  // namespace

void BoosterSale::Initialize(const SaleData* sale) {
    if (sale) {
        _expireDate = foundation::UnixTime::ToDateTime(sale->Expire);
    } else {
        _expireDate.reset();
    }
    // Must come before the scheduling below: SetVisibility clears this component's delayed actions
    // and would cancel the new tick.
    SetVisibility(sale != nullptr);
    foundation::ExtensionMethods::DelayActionWithId(
        *this, TickId, foundation::Action([this] { Tick(); }), 1.0, -1, true);
}

void BoosterSale::Tick() {
    if (!_expireDate) {
        GetObject().SetActive(false);
        return;
    }
    const auto now = core::data::DataManager::CurrentServerTime().ToUniversalTime().reading;
    // Both times are taken in UTC before subtracting. The cast drops the fraction toward zero, so
    // 90.8 seconds left shows as 90.
    const auto remaining = std::chrono::duration_cast<std::chrono::seconds>(
        _expireDate->ToUniversalTime().reading - now);
    _shown = core::l10n::CoreExtensionMethods::Formatted(remaining, true, true);
    if (timeLeft) {
        timeLeft->SetText(_shown);
    }
}

void BoosterSale::SetVisibility(bool visible) {
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    GetObject().SetActive(visible);
}

void BoosterSale::OnDestroy() {
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    Component::OnDestroy();
}

}  // namespace features::progression::BoosterInventoryV2
