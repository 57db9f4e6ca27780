#pragma once
// ShopPopupScene: the gem shop popup "achievements/Scenes/ShopPopupScene" (namespace
// features::profile::Achievements): the gem balance, one card per item of the current offer
// and the countdown to the next offer.
//
// Opening shows a stored offer that has not ended at once, else asks for one. The countdown
// ("timeleft" = a line break and hh:mm:ss) ticks every 0.5 s under "timeUpdater". At the
// offer's end it reads "00:00:00" and a new offer is asked for, at most once every
// RequestInterval seconds: an answer that still carries an ended offer (or none) waits for the
// next slot instead of asking again at once.
//
// Closing after a purchase reloads the session (Session::Reload without force), the lobby
// clusters and the golden slot's data.
//
// Rules: main thread only. The countdown ends with the popup.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scenes/SceneController.h"
#include "features/profile/achievements/AchievementsModel.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}
namespace platform::engine {
class Object;
}
namespace platform::ui {
class HorizontalLayoutGroup;
}
namespace ui {
class LocalizedText;
}

namespace features::profile::Achievements {

class ShopItemPrefab;

class ShopPopupScene : public core::scenes::SceneController {
public:
    using ItemBuilder = std::function<ShopItemPrefab&(platform::engine::Object& parent)>;
    static constexpr std::string_view TimerId = "timeUpdater";
    static constexpr double TimerSeconds = 0.5;
    static constexpr double RequestInterval = 5;

    // What closing after a purchase reloads; each empty hook is the running app's.
    struct Services {
        std::function<void()> reloadSession;
        std::function<void()> reloadClusters;
        std::function<void()> updateGoldenSlot;
    };
    static void SetServices(Services services);

    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableText> gemAmountText;
    platform::engine::Ref<platform::ui::HorizontalLayoutGroup> rankBar;
    platform::engine::Ref<platform::ui::HorizontalLayoutGroup> gemsBar;
    platform::engine::Ref<platform::engine::Object> scrollContentView;
    ItemBuilder shopItemPrefab;
    platform::engine::Ref<ui::LocalizedText> nextRefreshTimer;

    void InitView();
    void UpdateGems();
    void DrawShopList();
    void RefreshLayout();
    void UpdateTimer();
    void PurchasedItem(const ShopItem& item);
    void OnClickCloseButton();
    void OnPressInfoButton();

    bool HasPurchasedItem() const { return _hasPurchasedItem; }
    std::vector<ShopItemPrefab*> Items() const;

protected:
    void Awake() override;
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnRequestCloseScene() override;

private:
    void ClearItems();
    void RequestOffer();

    bool _hasPurchasedItem = false;
    std::optional<double> _lastRequest;
    std::vector<platform::engine::Ref<ShopItemPrefab>> _items;
    platform::engine::Subscription _received;
    platform::engine::Subscription _purchased;
    platform::engine::Subscription _gems;
};

}  // namespace features::profile::Achievements
