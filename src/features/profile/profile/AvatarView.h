#pragma once
// AvatarView: the profile overlay's avatar page (ViewType Avatar; namespace
// features::profile::ProfileV2). A live preview (picture, hat, frame, effect) above a bar of
// tabs, one per cosmetic group and one of profile pictures, each a grid of cells from the
// backend's catalogue ("cosmetic-items/get") or the player's pictures ("user/getAvatars").
//
//   Tap an owned cosmetic   -> equipped at once, the set saved ("cosmetic-items/activate")
//   Tap an unowned one      -> too few jokers: the joker bail-out popup, nothing else;
//                              else the confirmation popup; confirmed: "/cosmetic-items/buy",
//                              then equipped and saved
//   Tap the none cell       -> the group emptied and saved; the reset button empties all three
//   Tap a picture           -> "user/setAvatar" through the update manager
//
// State: _canSelectCosmetic is false from the start of a save or purchase to its end; item
// taps are ignored meanwhile (tabs, chips, none cells and reset are not gated). OnStartUpdating
// and OnFinishUpdating frame every save and purchase. While the confirmation popup is open
// (or opening), taps on unowned items open nothing and add no handlers: one confirm buys one
// item, the one the popup shows.
//
// Bad catalogue entries: Tournament entries are never shown; an entry of a group without a tab,
// or with a slug already shown, is logged and left out.
//
// Rules: main thread only. Every request completion checks that the view still exists.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/AvatarCosmeticData.h"
#include "core/network/requests/user/AvatarItemsResponse.h"
#include "features/profile/profile/ProfileResponses.h"
#include "features/profile/profile/View.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace platform::ui {
class HorizontalOrVerticalLayoutGroup;
}
namespace ui {
class Avatar;
class DefaultButton;
}  // namespace ui

namespace features::profile::ProfileV2 {

class AvatarItem;
class AvatarTab;
class CosmeticItem;
class FilterController;
class SelectMark;
class ViewItem;

class AvatarView : public View {
public:
    using GroupType = core::network::AvatarCosmeticData::GroupType;
    using Cosmetics = std::vector<core::network::AvatarCosmeticData>;

    static constexpr std::string_view ConfirmSceneAddress = "profile/v2/scenes/confirmpurchase";
    static constexpr int MaxSquareSize = 185;

    static platform::engine::Event<>& OnStartUpdating();
    static platform::engine::Event<>& OnFinishUpdating();

    // --- Set in the scene
    GroupType defaultTab = GroupType::Hat;
    platform::engine::Ref<ui::Avatar> avatarPreview;
    std::function<CosmeticItem&(platform::engine::Object& parent)> cosmeticItemPrefab;
    std::function<AvatarItem&(platform::engine::Object& parent)> avatarItemPrefab;
    // Must hold the Hat, Frame, Effect and Profile tabs.
    std::vector<platform::engine::Ref<AvatarTab>> tabs;
    platform::engine::Ref<SelectMark> selectMark;
    platform::engine::Ref<FilterController> filterController;
    platform::engine::Ref<platform::ui::HorizontalOrVerticalLayoutGroup> viewLayout;
    platform::engine::Ref<ui::DefaultButton> resetButton;
    platform::engine::Ref<ui::DefaultButton> uploadButton;

    void Initialize(const ViewTransitionData& transitionData) override;

    void OnItemClicked(ViewItem& item, GroupType group);
    void SelectItem(ViewItem& item, GroupType group, bool applyFilters);
    void UnselectCosmetic(GroupType group);
    void ResetAvatar();
    void OnTabClicked(AvatarTab& tab);
    void OnTapUploadAvatarImage();
    void ApplyFilterOnGroup(GroupType group);

    // The selected Hat, Frame and Effect items, in that order.
    Cosmetics EquippedCosmeticsData() const;
    std::vector<std::string> EquippedCosmeticsSlug() const;
    AvatarTab* operator[](GroupType group) const;
    AvatarTab* SelectedTab() const { return _selectedTab.Get(); }
    bool CanSelectCosmetic() const { return _canSelectCosmetic; }
    bool ConfirmationOpen() const { return _confirmationOpen; }
    const std::optional<Cosmetics>& LastCatalog() const { return _lastUpdatedCosmeticsCatalog; }

protected:
    void OnDestroy() override;

private:
    platform::engine::Task<void> LoadAsync();
    platform::engine::Task<void> SaveCosmetics(std::vector<std::string> slugs,
                                               std::function<void(const Cosmetics&)> callback,
                                               bool applyFilters);
    platform::engine::Task<void> BuyCosmetic(std::string slug,
                                             std::function<void(const Cosmetics&)> callback);
    platform::engine::Task<void> RefreshAvatarImages();
    void Bind();
    void GenerateCosmeticItems(const Cosmetics& catalog);
    void AddPictureItem(const AvatarData& picture);
    void OpenConfirmation(CosmeticItem& item, GroupType group);
    void SetAvatarPicture(ViewItem& item);
    void ApplyPictures(const std::vector<AvatarData>& pictures);
    void UpdateCurrentCosmeticItems(const Cosmetics* list);
    void RecoverFromFailure();
    void ShowPreview(const Cosmetics& cosmetics);
    void UpdateLayout();
    void BindItem(ViewItem& item);

    mutable std::vector<std::pair<GroupType, platform::engine::Ref<AvatarTab>>> _tabsMap;
    platform::engine::Ref<AvatarTab> _selectedTab;
    std::vector<std::string> _cosmeticItemsMap;
    bool _canSelectCosmetic = true;
    bool _confirmationOpen = false;
    std::optional<Cosmetics> _lastUpdatedCosmeticsCatalog;
    std::vector<platform::engine::Subscription> _bindings;
};

}  // namespace features::profile::ProfileV2
