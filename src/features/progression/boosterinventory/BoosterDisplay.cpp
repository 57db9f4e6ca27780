/*
 * Shows the active boosters one after another on a repeating delayed action, with a turn for the
 * sale after the last. OnEnable finds the feature, subscribes to spin changes and starts the
 * rotation; Stop undoes this on disable and on destroy. RotateDisplay picks what comes next from
 * the feature's current list and _rotationIndex. During the sale the rotation is stopped, and a
 * second delayed action under its own id brings the boosters back.
 */
#include "features/progression/boosterinventory/BoosterDisplay.h"

#include <string>

#include "core/config/Device.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/progression/boosterinventory/BoosterInventoryFeature.h"
#include "features/progression/boosterinventory/BoosterInventoryLogChannel.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/SetShown.h"

namespace features::progression::BoosterInventoryV2 {

namespace {

// A function-local static is made on first use, so the list exists before the first display adds
// itself, whatever the order of static initialisation. It holds plain pointers, which the
// constructor adds and the destructor takes out.
std::vector<BoosterDisplay*>& LiveBoosterDisplays() {
    static std::vector<BoosterDisplay*> live;
    return live;
}

}  // namespace

BoosterDisplay::BoosterDisplay() {
    LiveBoosterDisplays().push_back(this);
}

BoosterDisplay::~BoosterDisplay() {
    std::erase(LiveBoosterDisplays(), this);
}

const std::vector<BoosterDisplay*>& BoosterDisplay::Live() {
    return LiveBoosterDisplays();
}

namespace {

constexpr std::string_view RotateId = "rotate";
constexpr std::string_view SaleId = "sale";

}  // namespace

void BoosterDisplay::OnEnable() {
    if (sale) {
        sale->SetAlpha(0);
    }
    _rotationIndex = 0;
    auto* feature = Feature::Instance();
    if (!feature) {
        foundation::Log::Warning("Booster Inventory Feature is null", LogChannelName);
        // Leaves before the subscription and the rotation, so a display without a feature stays
        // idle until it is enabled again.
        return;
    }
    _feature = feature;
    const platform::engine::Ref<BoosterDisplay> self(*this);
    _spinsDecreased =
        feature->OnBoosterSpinsDecreased.SubscribeScoped([self](const BoosterList& l) {
            if (auto* live = self.Get()) {
                live->UpdateSpinCount(l);
            }
        });
    StartRotation();
}

void BoosterDisplay::StartRotation() {
    foundation::ExtensionMethods::DelayActionWithId(
        *this, RotateId, foundation::Action([this] { RotateDisplay(); }), RotateSpeed, -1, true);
}

void BoosterDisplay::Stop() {
    for (auto* group : {display, sale}) {
        if (group) {
            // The fades write to the group through a plain pointer, so they must end before the
            // group goes away.
            platform::tween::Tweens::Kill(*group);
        }
    }
    // Also drops a pending return from the sale, which would otherwise start the rotation again.
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    _spinsDecreased.Reset();
}

void BoosterDisplay::OnDisable() {
    Stop();
    Component::OnDisable();
}

void BoosterDisplay::OnDestroy() {
    Stop();
    Component::OnDestroy();
}

void BoosterDisplay::RotateDisplay() {
    auto* feature = _feature.Get();
    // The list is fetched on every turn, so it may have shrunk since the last one; the index is
    // compared with its size before use.
    const auto active = feature ? feature->ActiveBoosters() : BoosterList{};
    if (active.empty()) {
        DefaultIconVisibility(true);
        return;
    }
    // With two active boosters the turns show 0, then 1, then the sale if there is one; without a
    // sale the third turn shows 0 again and leaves the index at 1.
    if (_rotationIndex < active.size()) {
        ToggleBooster(active[_rotationIndex++]);
        return;
    }
    if (Feature::HasSaleBooster()) {
        RotateSaleButton();
        return;
    }
    _rotationIndex = 0;
    ToggleBooster(active[_rotationIndex++]);
}

void BoosterDisplay::Fade(platform::ui::CanvasGroup* group, double to) {
    if (!group) {
        return;
    }
    // Ends a running fade first, so two tweens never write the same alpha; the new one starts from
    // the alpha reached so far.
    platform::tween::Tweens::Kill(*group);
    platform::tween::Tweens::Float(group->Alpha(), to, FadeSeconds, [group](double alpha) {
        group->SetAlpha(alpha);
    }).SetTarget(*group);
}

void BoosterDisplay::RotateSaleButton() {
    // Without this the next booster turn would fall into the sale's 5.5 seconds.
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, RotateId);
    _showsSale = true;
    // With no displayed booster, a spin update during the sale returns early in UpdateSpinCount.
    _displayedBooster.reset();
    Fade(display, 0);
    Fade(sale, 1);
    // The sale stays 5 seconds once it is fully in; then the boosters come back from the first.
    foundation::ExtensionMethods::DelayActionWithId(*this, SaleId, foundation::Action([this] {
        Fade(sale, 0);
        Fade(display, 1);
        _showsSale = false;
        _rotationIndex = 0;
        if (IsActiveAndEnabled()) {
            StartRotation();
        }
    }),
                                                    FadeSeconds + RotateSpeed);
}

void BoosterDisplay::ShowAmount(const BoosterData& booster) {
    // Tests whether a count is present, not its value, so a count of 0 is still shown.
    const bool shown = core::app::Device::IsPhoneAspectRatio() && booster.SpinCount;
    if (boosterAmount) {
        boosterAmount->GetObject().SetActive(shown);
        if (shown) {
            boosterAmount->SetText(
                core::l10n::CoreExtensionMethods::ToChipString(*booster.SpinCount, false, false));
        }
    }
}

void BoosterDisplay::ToggleBooster(const BoosterPtr& booster) {
    if (!booster) {
        return;
    }
    _displayedBooster = booster;
    _showsSale = false;
    ui::SetShown(defaultIcon, false);
    ShowAmount(*booster);
    if (boosterIcon) {
        boosterIcon->SetAddress(booster->IconAddress());
        boosterIcon->SetColor({1, 1, 1, 1});
        boosterIcon->GetObject().SetActive(true);
    }
}

void BoosterDisplay::DefaultIconVisibility(bool visible) {
    if (visible) {
        _displayedBooster.reset();
    }
    if (boosterIcon) {
        boosterIcon->GetObject().SetActive(!visible);
    }
    if (boosterAmount) {
        boosterAmount->GetObject().SetActive(!visible && core::app::Device::IsPhoneAspectRatio());
    }
    ui::SetShown(defaultIcon, visible);
}

// The list is not read: the displayed booster is a shared record, so its own current count is
// shown again.
void BoosterDisplay::UpdateSpinCount(const BoosterList&) {
    if (!_displayedBooster || !_displayedBooster->SpinCount) {
        return;
    }
    ShowAmount(*_displayedBooster);
    if (boosterIcon) {
        boosterIcon->SetAddress(_displayedBooster->IconAddress());
        boosterIcon->SetColor({1, 1, 1, 1});
    }
}

void BoosterDisplay::OnTap() {
    if (auto* feature = _feature.Get()) {
        feature->OpenInventoryScene(std::string());
    }
}

}  // namespace features::progression::BoosterInventoryV2
