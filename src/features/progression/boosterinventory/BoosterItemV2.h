#pragma once
// BoosterItemV2: the view of one booster: its icon, its spins left, a buy-now message while it
// is not owned, a more-spins button of its purchase type, an optional info bubble, and the
// looks of not owned, owned and active (namespace features::progression::BoosterInventoryV2).
//
//   item.Initialize(booster, description);   // "" hides the info button
//   item.OnTap.Subscribe([](BoosterItemV2& i) { activate(i.Data); });          // owned, tapped
//   item.OnBuy.Subscribe([](BoosterItemV2& i, BoosterPurchaseTypes t) { ... });  // buy spins
//
// Taps: an owned booster raises OnTap, an active one nothing, one not owned behaves like the
// buy control. The buy control raises OnBuy unless the spins left are at the booster's cap.
// The purchase type is decided once, by Initialize: a shop item, else a joker price, else a
// chip price.
//
// Rules: main thread only. The click handlers are bound once per item, however often it is
// initialised, so one tap raises one event.

#include <memory>
#include <string>

#include "features/progression/boosterinventory/BoosterData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace foundation {
class SkinableImage;
}
namespace platform::ui {
class CanvasGroup;
}
namespace ui {
class DefaultButton;
class ImageFX;
}  // namespace ui

namespace features::progression::BoosterInventoryV2 {

class Bubble;
class BoosterIcon;
class MoreSpinsButton;
class SpinCountDisplay;

class BoosterItemV2 : public platform::engine::Component {
public:
    static constexpr std::string_view ActivatedBackgroundAddress =
        "boosterinventoryv2/Images/v3/item-bg-active";
    static constexpr std::string_view NormalBackgroundAddress =
        "boosterinventoryv2/Images/v3/item-bg";

    platform::engine::Event<BoosterItemV2&> OnTap;
    platform::engine::Event<BoosterItemV2&, BoosterPurchaseTypes> OnBuy;

    // --- Set in the content
    foundation::SkinableImage* background = nullptr;
    platform::ui::CanvasGroup* bgCanvasGroup = nullptr;
    // Plays on the background while the booster is active.
    ui::ImageFX* bgImageFx = nullptr;
    SpinCountDisplay* spinCountDisplay = nullptr;
    MoreSpinsButton* moreBtn = nullptr;
    BoosterIcon* boosterIcon = nullptr;
    ui::DefaultButton* boosterBtn = nullptr;
    ui::DefaultButton* infoBtn = nullptr;
    Bubble* infoBubble = nullptr;
    platform::engine::Object* buyNowMessage = nullptr;
    platform::engine::Object* particles = nullptr;
    bool dynamicBackground = true;

    BoosterPtr Data;
    BoosterPurchaseTypes PurchaseType = BoosterPurchaseTypes::None;

    void Initialize(BoosterPtr booster, const std::string& description);
    void DefineBuyMethod();
    void DefineState(BoosterStatus status);
    void DefineInfo(const std::string& description);
    // Shows a newer record; the look of its status is the caller's.
    void UpdateView(BoosterPtr booster);

    void Select(bool playAnimation);
    void Unselect() { SetOpen(); }
    void SetActive();
    void SetOpen();
    void SetNone();
    void PlayEnterAnimation();

    void OnTapBooster();
    void OnBuyBooster();

private:
    void BindClicks();
    void SetBackground(std::string_view address, double alpha, bool effect);

    std::string _description;
    bool _clicksBound = false;
};

}  // namespace features::progression::BoosterInventoryV2
