/*
 * Keeps the spins badge of one game tile in step with the feature's counts. Initialize subscribes
 * and draws at once; Display looks the tile's game up in both maps, and Show remembers the address
 * and text before it passes them to the widgets.
 */
#include "features/progression/specialspins/SpecialSpinsGameIconOverlay.h"

#include <utility>

#include "core/data/Game.h"
#include "features/lobby/gameicons/GameIcon.h"
#include "features/progression/specialspins/SpecialSpinsFeature.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"

namespace features::progression::SpecialSpins {

void SpecialSpinsGameIconOverlay::Initialize(lobby::GameIcons::GameIcon&) {
    if (auto* feature = Feature::Instance()) {
        _updated = feature->Updated.SubscribeScoped([this](Feature&) { Display(); });
    }
    // Updated only reports later changes, so the counts already there are drawn here.
    Display();
}

void SpecialSpinsGameIconOverlay::Display() {
    auto* tile = OwningGameIcon();
    auto* feature = Feature::Instance();
    if (!tile || !tile->Game() || !feature) {
        return;
    }
    const std::string& slug = tile->Game()->Slug();
    // The order decides which kind wins, as the second Show overwrites the first: 5 free and 2
    // special spins end as "2x".
    if (const auto free = feature->OpenFreeSpins().find(slug);
        free != feature->OpenFreeSpins().end()) {
        Show("rewards/freespins", free->second);
    }
    if (const auto special = feature->OpenSpecialSpins().find(slug);
        special != feature->OpenSpecialSpins().end()) {
        Show("rewards/special-spins", special->second);
    }
}

void SpecialSpinsGameIconOverlay::Show(std::string badge, std::int32_t count) {
    _badge = std::move(badge);
    _count = std::to_string(count) + "x";
    if (spinBadge) {
        spinBadge->SetAddress(_badge);
    }
    if (spinCount) {
        spinCount->SetText(_count);
    }
}

void SpecialSpinsGameIconOverlay::OnDestroy() {
    // The callback holds a bare this, so the subscription must not outlive the overlay.
    _updated.Reset();
    GameIconOverlayBase::OnDestroy();
}

}  // namespace features::progression::SpecialSpins
