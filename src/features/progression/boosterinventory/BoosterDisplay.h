#pragma once
// BoosterDisplay: the small view of the player's active boosters that other scenes hold (the
// lobby's top bar): every 5 seconds the next active booster, the sale for 5 seconds after the
// last one, the default icon while none is active; a tap opens the inventory on the feature's
// default category (namespace features::progression::BoosterInventoryV2).
//
// The rotation runs while the display is shown and starts at the first booster each time.
// The amount shows on phone-shaped screens only.
//
// Rules: main thread only. Without the feature it logs "Booster Inventory Feature is null"
// and shows nothing else.

#include <vector>

#include "features/progression/boosterinventory/BoosterData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace platform::ui {
class CanvasGroup;
}

namespace features::progression::BoosterInventoryV2 {

class Feature;

class BoosterDisplay : public platform::engine::Component {
public:
    BoosterDisplay();
    ~BoosterDisplay() override;
    // Those that exist, in the order they were made (the player view reads them).
    static const std::vector<BoosterDisplay*>& Live();

    static constexpr double RotateSpeed = 5;
    static constexpr double FadeSeconds = 0.5;

    // --- Set in the content
    foundation::SkinableImage* boosterIcon = nullptr;
    foundation::SkinableText* boosterAmount = nullptr;
    platform::engine::Object* defaultIcon = nullptr;
    platform::ui::CanvasGroup* display = nullptr;
    platform::ui::CanvasGroup* sale = nullptr;

    void OnTap();
    void ToggleBooster(const BoosterPtr& booster);
    void RotateDisplay();
    void RotateSaleButton();
    void UpdateSpinCount(const BoosterList& updates);
    void DefaultIconVisibility(bool visible);

    // What the display shows: the booster, the sale or nothing (the default icon).
    const BoosterPtr& DisplayedBooster() const { return _displayedBooster; }
    bool ShowsSale() const { return _showsSale; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartRotation();
    void Stop();
    void Fade(platform::ui::CanvasGroup* group, double to);
    void ShowAmount(const BoosterData& booster);

    std::size_t _rotationIndex = 0;
    platform::engine::Ref<Feature> _feature;
    platform::engine::Subscription _spinsDecreased;
    BoosterPtr _displayedBooster;
    bool _showsSale = false;
};

}  // namespace features::progression::BoosterInventoryV2
