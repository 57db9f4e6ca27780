#pragma once
// The roots of the offer templates (namespace features::shop::NativeOffers). OfferPrefab holds
// a big-offer template: its price point slots in display order, the headline, the bonus panel,
// the countdown and the hidden-secondary slots; 0.25 s after it first becomes active it shows
// what Initialize hid (PlayEnterAnimation). CardOfferPrefab holds one card: its price point,
// background, countdown, reward spawner and a help panel that its help button toggles.
// CloseScene of either asks the controller of the scene holding it to close, unless the
// template was destroyed.
//
//   auto& offer = *object.GetComponent<OfferPrefab>();
//   offer.PricePoints()[0]->Initialize(pricePoint, 1);
//
// Rules: main thread only.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class CanvasGroup;
class Image;
}  // namespace platform::ui
namespace ui {
class DefaultButton;
class LocalizedImage;
class RewardSpawner;
}  // namespace ui

namespace features::shop::NativeOffers {

class CardPricePoint;
class HiddenSecondary;
class Multipliers;
class OfferTime;
class PricePoint;

// Asks the controller of the scene that holds the object to close.
void CloseSceneOf(const platform::engine::Object& object);

class OfferPrefab : public platform::engine::Component {
public:
    static constexpr double EnterDelay = 0.25;

    // --- Set in the template
    std::vector<PricePoint*> pricePoints;
    ui::LocalizedImage* headline = nullptr;
    Multipliers* multipliers = nullptr;
    OfferTime* offerTime = nullptr;
    platform::ui::Image* background = nullptr;
    ui::DefaultButton* closeBtn = nullptr;
    platform::ui::Image* offerDivider = nullptr;
    std::vector<HiddenSecondary*> secondariesHidden;

    const std::vector<PricePoint*>& PricePoints() const { return pricePoints; }
    const std::vector<HiddenSecondary*>& SecondariesHidden() const { return secondariesHidden; }
    Multipliers* GetMultipliers() const { return multipliers; }
    OfferTime* GetOfferTime() const { return offerTime; }

    void PlayEnterAnimation();
    void CloseScene();
    bool Entered() const { return _entered; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::engine::Routine EnterAfterDelay();

    bool _destroyed = false;
    bool _entered = false;
};

class CardOfferPrefab : public platform::engine::Component {
public:
    // --- Set in the template
    CardPricePoint* pricePoint = nullptr;
    ui::LocalizedImage* background = nullptr;
    OfferTime* offerTime = nullptr;
    ui::DefaultButton* helpBtn = nullptr;
    ui::DefaultButton* closeBtn = nullptr;
    platform::ui::CanvasGroup* helpContentBackground = nullptr;
    ui::RewardSpawner* spawner = nullptr;
    float openCloseDuration = 0.5f;

    CardPricePoint* PricePoint() const { return pricePoint; }
    ui::LocalizedImage* Background() const { return background; }
    OfferTime* GetOfferTime() const { return offerTime; }
    ui::RewardSpawner* RewardSpawner() const { return spawner; }

    void OnHelpButtonClick();
    void CloseScene();
    bool IsHelpPanelOpen() const { return _isHelpPanelOpen; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _destroyed = false;
    bool _isHelpPanelOpen = false;
};

}  // namespace features::shop::NativeOffers
