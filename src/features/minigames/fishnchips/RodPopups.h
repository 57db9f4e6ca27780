#pragma once
// The small scenes of the fishing event (namespace features::minigames::FishNChips):
// - JokerPopUpSceneController "fishnchips/scenes/JokerPopUpScene" ("rodId"): the rod with its
//   joker price; the purchase offers the joker bail-out when the balance is short, else sends
//   "fish-n-chips/user/rod/upgrade" {"jokers", price} and closes.
// - NewRodPopUpController "fishnchips/scenes/NewRodPopUpScene" ("rodId"): the newly affordable
//   rod; ShowRodShop opens the rod shop and closes the popup.
// - HelpSceneController "fishnchips/scenes/helpscene": the rules.
//
// A "rodId" that names no held rod shows nothing and buys nothing.
//
// Rules: main thread only. The fields are set by the scene templates.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/scenes/SceneController.h"
#include "features/minigames/fishnchips/FishNChipsData.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class Text;
}
namespace ui {
class LocalizedText;
}
namespace foundation {
class SkinableImage;
}

namespace features::minigames::FishNChips {

class JokerPopUpSceneController : public core::scenes::SceneController {
public:
    // Opens the joker bail-out for that many jokers: true when it opened (balance too small).
    using Bailout = std::function<bool(int jokers)>;

    platform::engine::Ref<ui::LocalizedText> rodName;
    platform::engine::Ref<ui::LocalizedText> purchaseText;
    platform::engine::Ref<platform::ui::Text> purchaseBtnText;
    platform::engine::Ref<foundation::SkinableImage> rodImage;

    static void SetBailout(Bailout bailout);
    // "FishNChipsServices.bailout" while none is installed.
    static std::vector<std::string> Unset();
    const std::optional<Rod>& ChosenRod() const { return _rod; }
    void UpgradeRodWithJokers();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    std::optional<Rod> _rod;
};

class NewRodPopUpController : public core::scenes::SceneController {
public:
    platform::engine::Ref<ui::LocalizedText> rodName;
    platform::engine::Ref<foundation::SkinableImage> rodImage;

    int RodId() const { return _rodId; }
    void ShowRodShop();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    int _rodId = 0;
};

class HelpSceneController : public core::scenes::SceneController {
protected:
    void Initialize(const core::scenes::SceneParameter&) override {}
};

}  // namespace features::minigames::FishNChips
