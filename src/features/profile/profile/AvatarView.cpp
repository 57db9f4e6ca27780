/*
 * Runs the avatar page: it loads the cosmetics catalogue and then the pictures, builds their cells
 * in the tab bodies, and turns taps into selections, purchases and saves. The cells selected in
 * the hat, frame and effect bodies are the source for both the preview and the saved slugs;
 * pictures are saved separately through the update manager. An answer to a save or purchase
 * replaces _lastUpdatedCosmeticsCatalog, from which the shown tab is redrawn at once and another
 * tab when it is opened. Saves and purchases block cell taps when they start and raise a finish
 * event on each way out.
 */
#include "features/profile/profile/AvatarView.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/network/requests/user/AvatarItemsRequests.h"
#include "core/scenes/ScenesManager.h"
#include "features/profile/profile/AvatarImageUpload.h"
#include "features/profile/profile/AvatarItem.h"
#include "features/profile/profile/AvatarTab.h"
#include "features/profile/profile/ConfirmPurchaseLayer.h"
#include "features/profile/profile/CosmeticItem.h"
#include "features/profile/profile/FilterController.h"
#include "features/profile/profile/ProfileLogChannel.h"
#include "features/profile/profile/ProfileRequests.h"
#include "features/profile/profile/ProfileScene.h"
#include "features/profile/profile/SelectMark.h"
#include "features/profile/profile/TabBody.h"
#include "features/profile/profile/UnselectCosmeticButton.h"
#include "features/profile/profile/UpdateManager.h"
#include "foundation/Log.h"
#include "foundation/extensions/Layout.h"
#include "platform/engine/Object.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/Avatar.h"
#include "ui/DefaultButton.h"

namespace features::profile::ProfileV2 {

namespace {

using platform::engine::Object;
using platform::engine::Ref;
using GroupType = AvatarView::GroupType;

// The order here is the order of the preview's cosmetics and of the slugs sent to the server.
// Profile is absent because a picture is saved by a request of its own.
constexpr GroupType EquippedGroups[] = {GroupType::Hat, GroupType::Frame, GroupType::Effect};

core::data::Data::UserData* User() {
    auto* data = core::data::DataManager::Running();
    return data ? &data->User() : nullptr;
}

}  // namespace

// Static, so an indicator can listen without knowing the view, and a request that outlives its
// view can still report its end.
platform::engine::Event<>& AvatarView::OnStartUpdating() {
    static platform::engine::Event<> started;
    return started;
}

platform::engine::Event<>& AvatarView::OnFinishUpdating() {
    static platform::engine::Event<> finished;
    return finished;
}

// The lookup list is built on the first call and reused. Tabs unset at that moment are not in it,
// and if two tabs share a group the first one is returned. Callers must expect null.
AvatarTab* AvatarView::operator[](GroupType group) const {
    if (_tabsMap.empty()) {
        for (const auto& ref : tabs) {
            if (auto* tab = ref.Get()) {
                _tabsMap.emplace_back(tab->group, ref);
            }
        }
    }
    for (const auto& [type, tab] : _tabsMap) {
        if (type == group) {
            return tab.Get();
        }
    }
    return nullptr;
}

void AvatarView::Initialize(const ViewTransitionData& transitionData) {
    View::Initialize(transitionData);
    const auto* settings = ProfileScene::Settings();
    if (auto* filter = filterController.Get()) {
        filter->Initialize(settings ? settings->startingFilter : AvatarFilter::All);
    }
    // Tabs are initialized and events bound before LoadAsync starts, because the cells it creates
    // go into bodies that must already be set up for their group.
    Bind();
    for (const auto& ref : tabs) {
        auto* tab = ref.Get();
        if (!tab || !tab->Initialize()) {
            continue;
        }
    }
    if (auto* preview = avatarPreview.Get()) {
        if (auto* user = User()) {
            // Shows the picture already known from the user data, so the preview does not wait for
            // the requests.
            preview->SetAvatarImage(user->Avatar());
        }
    }
    LoadAsync().Forget(LogChannelName);
}

// The subscriptions are scoped and live in _bindings, so clearing that list ends them. This
// matters for the static events, which outlive the view and would otherwise keep calling its
// handlers.
void AvatarView::Bind() {
    const Ref<AvatarView> self(*this);
    if (auto* filter = filterController.Get()) {
        _bindings.push_back(filter->FilterChanged.SubscribeScoped([self] {
            // Before the first tab is opened there is nothing to filter; OnTabClicked applies the
            // current filter then.
            if (auto* view = self.Get(); view && view->SelectedTab()) {
                view->ApplyFilterOnGroup(view->SelectedTab()->group);
            }
        }));
    }
    _bindings.push_back(AvatarTab::OnTabBodyScroll().SubscribeScoped([self](bool visible) {
        if (auto* view = self.Get(); view && view->filterController.Get()) {
            view->filterController->SetVisibility(visible);
        }
    }));
    _bindings.push_back(AvatarTab::OnTabClicked().SubscribeScoped([self](AvatarTab& tab) {
        if (auto* view = self.Get()) {
            view->OnTabClicked(tab);
        }
    }));
    _bindings.push_back(UnselectCosmeticButton::OnUnselectCosmeticClicked().SubscribeScoped(
        [self](GroupType group) {
            if (auto* view = self.Get()) {
                view->UnselectCosmetic(group);
            }
        }));
    if (auto* reset = resetButton.Get()) {
        _bindings.push_back(reset->Clicked.SubscribeScoped([self] {
            if (auto* view = self.Get()) {
                view->ResetAvatar();
            }
        }));
    }
    if (auto* upload = uploadButton.Get()) {
        _bindings.push_back(upload->Clicked.SubscribeScoped([self] {
            if (auto* view = self.Get()) {
                view->OnTapUploadAvatarImage();
            }
        }));
    }
}

// The two requests run one after the other, and the view is tested after each wait because it may
// have been destroyed meanwhile. If either fails, the load ends before the default tab is opened.
platform::engine::Task<void> AvatarView::LoadAsync() {
    const Ref<AvatarView> self(*this);
    auto catalogue = std::make_shared<core::network::AvatarItemsGetRequest>();
    auto items = co_await catalogue->RequestAsync();
    if (!self || !items) {
        co_return;
    }
    // Must be set before a tab is opened: UpdateCurrentCosmeticItems does nothing without a
    // catalogue.
    _lastUpdatedCosmeticsCatalog = items->CosmeticsCatalog;
    GenerateCosmeticItems(items->CosmeticsCatalog);
    auto pictures = std::make_shared<GetAvatarsRequest>();
    auto avatars = co_await pictures->RequestAsync();
    if (!self || !avatars) {
        co_return;
    }
    for (const auto& picture : avatars->Avatars) {
        AddPictureItem(picture);
    }
    ApplyFilterOnGroup(defaultTab);
    if (auto* tab = (*this)[defaultTab]) {
        OnTabClicked(*tab);
    }
    // The worn set is read from the selected cells, so this has to wait until the bodies are
    // filled.
    ShowPreview(EquippedCosmeticsData());
    UpdateLayout();
}

void AvatarView::BindItem(ViewItem& item) {
    const Ref<AvatarView> self(*this);
    _bindings.push_back(item.OnItemClicked.SubscribeScoped([self](ViewItem& cell, GroupType group) {
        if (auto* view = self.Get()) {
            view->OnItemClicked(cell, group);
        }
    }));
}

// Creates one cell per usable entry. Tournament entries are skipped silently, while entries of the
// Profile group or of a group without a body are logged and left out, so one odd entry does not
// stop the rest.
void AvatarView::GenerateCosmeticItems(const Cosmetics& catalog) {
    for (const auto& entry : catalog) {
        if (entry.Group == GroupType::Tournament) {
            continue;
        }
        auto* tab = (*this)[entry.Group];
        auto* body = tab ? tab->targetBody.Get() : nullptr;
        if (!body || entry.Group == GroupType::Profile) {
            foundation::Log::Warning("Cosmetic item '" + entry.ItemSlug + "' of group " +
                                         std::to_string(static_cast<int>(entry.Group)) +
                                         " has no tab; left out",
                                     LogChannelName);
            continue;
        }
        // Slugs are the keys by which later answers find their cells, so they must be unique
        // within a body. The first entry wins.
        if (body->Find(entry.ItemSlug)) {
            foundation::Log::Warning(
                "Cosmetic item '" + entry.ItemSlug + "' is in the catalogue twice; left out",
                LogChannelName);
            continue;
        }
        if (!cosmeticItemPrefab) {
            continue;
        }
        CosmeticItem& item = cosmeticItemPrefab(body->GetObject());
        item.GetObject().SetName(entry.ItemSlug);
        item.Initialize();
        // The cell gets its data and its click binding before it joins the body, so the body does
        // not receive a half-built cell.
        item.SetData(entry);
        item.UpdateAppearanceAsync(false).Forget(LogChannelName);
        BindItem(item);
        body->AddItem(entry.ItemSlug, item, entry.Equipped());
    }
}

// An id already in the body is ignored, which lets both the first load and the refresh after an
// upload call this.
void AvatarView::AddPictureItem(const AvatarData& picture) {
    auto* tab = (*this)[GroupType::Profile];
    auto* body = tab ? tab->targetBody.Get() : nullptr;
    if (!body || !avatarItemPrefab || body->Find(picture.Id)) {
        return;
    }
    AvatarItem& item = avatarItemPrefab(body->GetObject());
    item.GetObject().SetName("picture-" + picture.Id);
    item.Initialize();
    item.SetData(picture);
    // Takes picture ids here, not cosmetic slugs; RefreshAvatarImages uses it to tell new pictures
    // from known ones.
    _cosmeticItemsMap.push_back(picture.Id);
    BindItem(item);
    body->AddItem(picture.Id, item, picture.Active);
}

void AvatarView::OnTabClicked(AvatarTab& tab) {
    // Tapping the open tab changes nothing. On the first load no tab is selected yet, so the
    // default tab passes this test.
    if (&tab == _selectedTab.Get()) {
        return;
    }
    if (auto* previous = _selectedTab.Get()) {
        previous->Unselect();
    }
    // Filtering scrolls the body to the top. As the tab is selected only further down, it does not
    // report that scroll as the player's.
    ApplyFilterOnGroup(tab.group);
    _selectedTab = Ref<AvatarTab>(tab);
    // Needs _selectedTab to be the new tab already. Answers that came while another tab was open
    // redrew only that one, so this cell set catches up from the last catalogue.
    UpdateCurrentCosmeticItems(nullptr);
    tab.Select();
    if (auto* body = tab.targetBody.Get()) {
        const Ref<AvatarView> self(*this);
        body->Show([self] {
            if (auto* view = self.Get(); view && view->filterController.Get()) {
                view->filterController->SetVisibility(true);
            }
        });
        body->UpdateScrollState(body->VisibleCount());
    }
    if (auto* mark = selectMark.Get()) {
        mark->Select(tab.GetObject());
    }
}

// Leaves everything as it is when the body is empty or there is no filter. Otherwise the count of
// passing cells drives the rest: with 10 cells of which 4 pass, placeholders and scroll state are
// worked out for 4.
void AvatarView::ApplyFilterOnGroup(GroupType group) {
    auto* tab = (*this)[group];
    auto* body = tab ? tab->targetBody.Get() : nullptr;
    auto* filter = filterController.Get();
    if (!body || !filter || body->Items().empty()) {
        return;
    }
    std::size_t visible = 0;
    for (auto* item : body->Items()) {
        const bool shown = filter->IsItemVisible(*item);
        item->SetIsVisible(shown);
        visible += shown ? 1 : 0;
    }
    filter->SetVisibility(true);
    body->ScrollToTop();
    body->UpdatePlaceholders(visible);
    body->UpdateScrollState(visible);
}

// Decides what a tap means: an unowned cosmetic leads to a purchase, an owned cell that is not
// selected gets selected, and a selected one may be taken off. Taps are dropped while
// _canSelectCosmetic is false, so they do not start a competing save.
void AvatarView::OnItemClicked(ViewItem& item, GroupType group) {
    if (!_canSelectCosmetic) {
        return;
    }
    if (group == GroupType::Profile) {
        if (!dynamic_cast<AvatarItem*>(&item)) {
            foundation::Log::Error("Avatar item is null!", LogChannelName);
            return;
        }
    } else {
        auto* cosmetic = dynamic_cast<CosmeticItem*>(&item);
        if (!cosmetic) {
            foundation::Log::Error("Cosmetic item is null!", LogChannelName);
            return;
        }
        if (!cosmetic->Purchased()) {
            // Keeps a second tap from opening another popup and subscribing its handlers again;
            // the flag falls when the player confirms or declines.
            if (_confirmationOpen) {
                return;
            }
            auto* user = User();
            // A true result ends the tap here, without a confirmation.
            if (user && user->TryJokerBailout(cosmetic->CosmeticData()->JokerPrice(), {})) {
                return;
            }
            OpenConfirmation(*cosmetic, group);
            return;
        }
    }
    auto* tab = (*this)[group];
    auto* body = tab ? tab->targetBody.Get() : nullptr;
    if (!body) {
        return;
    }
    if (body->SelectedItem() != &item) {
        SelectItem(item, group, false);
        return;
    }
    const auto* settings = ProfileScene::Settings();
    // Taking a cell off by a second tap depends on this setting, and UnselectCosmetic then also
    // requires the body's canUnselect.
    if (settings && settings->tapToUnselectCosmetic) {
        UnselectCosmetic(group);
    }
}

void AvatarView::OpenConfirmation(CosmeticItem& item, GroupType group) {
    auto* scenes = core::scenes::ScenesManager::Running();
    // Returns before the flag is set; otherwise, with no popup to answer, later taps on unowned
    // cells would stay blocked.
    if (!scenes) {
        return;
    }
    _confirmationOpen = true;
    const Ref<AvatarView> self(*this);
    const Ref<CosmeticItem> cell(item);
    // The slug is copied and the cell held by Ref because the answer comes after this call has
    // ended. The purchase needs just the slug; the cell is selected afterwards only if it still
    // exists.
    const std::string slug = item.CosmeticData()->ItemSlug;
    ConfirmPurchaseLayer::OnPurchaseConfirmed().Subscribe([self, cell, group, slug] {
        auto* view = self.Get();
        if (!view) {
            return;
        }
        view->_confirmationOpen = false;
        view->BuyCosmetic(slug,
                          [self, cell, group](const Cosmetics&) {
                              if (auto* v = self.Get(); v && cell.Get()) {
                                  v->SelectItem(*cell.Get(), group, true);
                              }
                          })
            .Forget(LogChannelName);
    });
    ConfirmPurchaseLayer::OnPurchaseDeclined().Subscribe([self] {
        if (auto* view = self.Get()) {
            view->_confirmationOpen = false;
        }
    });
    core::scenes::SceneParameter parameters;
    const auto* preview = avatarPreview.Get();
    const auto& url = preview ? preview->CurrentAvatarImageUrl() : std::nullopt;
    // A preview without a picture address is passed on as an empty string.
    parameters.Add(std::string(ConfirmPurchaseLayer::PicUrlKey), url.value_or(std::string()));
    parameters.Add(std::string(ConfirmPurchaseLayer::CosmeticKey), item.CosmeticSprite());
    parameters.Add(std::string(ConfirmPurchaseLayer::PriceJokerKey),
                   static_cast<int>(item.CosmeticData()->JokerPrice()));
    scenes->ShowPopupScene(std::string(ConfirmSceneAddress), std::move(parameters));
}

// The body's selection changes first, since the preview and the slugs are both derived from it.
// The preview shows the choice at once, and for cosmetics the server's active list replaces it
// when the save succeeds.
void AvatarView::SelectItem(ViewItem& item, GroupType group, bool applyFilters) {
    auto* tab = (*this)[group];
    auto* body = tab ? tab->targetBody.Get() : nullptr;
    if (!body) {
        return;
    }
    body->SelectItem(item);
    ShowPreview(EquippedCosmeticsData());
    // A picture is not among the cosmetics, so it returns here instead of saving an unchanged
    // cosmetics list.
    if (group == GroupType::Profile) {
        SetAvatarPicture(item);
        return;
    }
    const Ref<AvatarView> self(*this);
    SaveCosmetics(
        EquippedCosmeticsSlug(),
        [self](const Cosmetics& active) {
            if (auto* view = self.Get()) {
                view->ShowPreview(active);
            }
        },
        applyFilters)
        .Forget(LogChannelName);
}

void AvatarView::SetAvatarPicture(ViewItem& item) {
    auto* picture = dynamic_cast<AvatarItem*>(&item);
    if (!picture) {
        foundation::Log::Error("cannot select avatar item! -> avatar item is null!",
                               LogChannelName);
        return;
    }
    const Ref<AvatarView> self(*this);
    UpdateManager::SendSetAvatarRequest(picture->PictureData()->Id,
                                        [self](const AvatarsResponse& answer) {
                                            if (auto* view = self.Get()) {
                                                view->ApplyPictures(answer.Avatars);
                                            }
                                        })
        .Forget(LogChannelName);
}

// Updates the cells that exist and skips unknown ids. Should several pictures be active, each is
// selected in turn and the last in the list goes to the user data and the preview; with none
// active both keep their picture.
void AvatarView::ApplyPictures(const std::vector<AvatarData>& pictures) {
    auto* tab = (*this)[GroupType::Profile];
    auto* body = tab ? tab->targetBody.Get() : nullptr;
    if (!body) {
        return;
    }
    const AvatarData* lastActive = nullptr;
    for (const auto& picture : pictures) {
        auto* item = dynamic_cast<AvatarItem*>(body->Find(picture.Id));
        if (!item) {
            continue;
        }
        item->SetData(picture);
        if (picture.Active) {
            lastActive = &picture;
            // Skips the call when the cell is already selected, as it is after the player's own
            // tap.
            if (body->SelectedItem() != item) {
                body->SelectItem(*item);
            }
        }
    }
    if (lastActive) {
        if (auto* user = User()) {
            user->SetAvatar(lastActive->Big);
        }
        if (auto* preview = avatarPreview.Get()) {
            preview->SetAvatarImage(lastActive->Big);
        }
    }
}

void AvatarView::UnselectCosmetic(GroupType group) {
    auto* tab = (*this)[group];
    auto* body = tab ? tab->targetBody.Get() : nullptr;
    // Bodies that must keep a selection ignore the request, so no save is sent for them.
    if (!body || !body->canUnselect) {
        return;
    }
    body->SelectNone();
    ShowPreview(EquippedCosmeticsData());
    const Ref<AvatarView> self(*this);
    SaveCosmetics(
        EquippedCosmeticsSlug(),
        [self](const Cosmetics& active) {
            if (auto* view = self.Get()) {
                view->ShowPreview(active);
            }
        },
        false)
        .Forget(LogChannelName);
}

// Clears the bodies that allow it and then sends one save for the whole result, rather than one
// per group. What remains selected elsewhere is still part of the slugs.
void AvatarView::ResetAvatar() {
    for (const auto& ref : tabs) {
        auto* tab = ref.Get();
        auto* body = tab ? tab->targetBody.Get() : nullptr;
        if (body && body->canUnselect) {
            body->SelectNone();
        }
    }
    ShowPreview(EquippedCosmeticsData());
    const Ref<AvatarView> self(*this);
    SaveCosmetics(
        EquippedCosmeticsSlug(),
        [self](const Cosmetics& active) {
            if (auto* view = self.Get()) {
                view->ShowPreview(active);
            }
        },
        true)
        .Forget(LogChannelName);
}

// Sends the complete worn set, not a change. With hat "a" and effect "b" worn, choosing frame "c"
// sends a, c, b. The parameters are taken by value because the coroutine goes on after the caller
// has returned.
platform::engine::Task<void> AvatarView::SaveCosmetics(
    std::vector<std::string> slugs, std::function<void(const Cosmetics&)> callback,
    bool applyFilters) {
    OnStartUpdating().Raise();
    _canSelectCosmetic = false;
    const Ref<AvatarView> self(*this);
    auto request = std::make_shared<core::network::AvatarItemsActivateRequest>(slugs);
    auto answer = co_await request->RequestAsync();
    if (!self) {
        // The start event has already been raised, so its counterpart must follow even though the
        // view is gone; otherwise a listener would keep waiting.
        OnFinishUpdating().Raise();
        co_return;
    }
    if (!answer) {
        RecoverFromFailure();
        co_return;
    }
    _lastUpdatedCosmeticsCatalog = answer->CosmeticsCatalog;
    // Cells take the new data before the callback and the filter run, so the filter judges the
    // current state.
    UpdateCurrentCosmeticItems(&answer->CosmeticsCatalog);
    if (callback) {
        callback(answer->CosmeticsActive);
    }
    _canSelectCosmetic = true;
    if (applyFilters && SelectedTab()) {
        ApplyFilterOnGroup(SelectedTab()->group);
    }
    OnFinishUpdating().Raise();
}

// Works like SaveCosmetics, but for one slug and without filtering. The caller's callback selects
// the bought cell, which in turn saves the worn set with filters applied.
platform::engine::Task<void> AvatarView::BuyCosmetic(
    std::string slug, std::function<void(const Cosmetics&)> callback) {
    OnStartUpdating().Raise();
    _canSelectCosmetic = false;
    const Ref<AvatarView> self(*this);
    auto request = std::make_shared<core::network::AvatarItemsBuyRequest>(slug);
    auto answer = co_await request->RequestAsync();
    if (!self) {
        OnFinishUpdating().Raise();
        co_return;
    }
    if (!answer) {
        RecoverFromFailure();
        co_return;
    }
    _lastUpdatedCosmeticsCatalog = answer->CosmeticsCatalog;
    // Comes before the callback, so that a bought cell in the shown tab already carries its new
    // data when it is selected and previewed.
    UpdateCurrentCosmeticItems(&answer->CosmeticsCatalog);
    if (callback) {
        callback(answer->CosmeticsActive);
    }
    _canSelectCosmetic = true;
    OnFinishUpdating().Raise();
}

// Common end of a failed save or purchase: taps are allowed again and the cells are redrawn from
// the last catalogue the server sent, which a failed request leaves untouched.
void AvatarView::RecoverFromFailure() {
    _canSelectCosmetic = true;
    UpdateCurrentCosmeticItems(nullptr);
    ShowPreview(EquippedCosmeticsData());
    OnFinishUpdating().Raise();
}

// Redraws the shown tab only; null means the last catalogue. The list covers several groups, so
// entries without a cell in this body are expected and skipped, and on the picture tab the cast
// leaves nothing to do.
void AvatarView::UpdateCurrentCosmeticItems(const Cosmetics* list) {
    auto* tab = SelectedTab();
    auto* body = tab ? tab->targetBody.Get() : nullptr;
    if (!body || !_lastUpdatedCosmeticsCatalog) {
        return;
    }
    for (const auto& entry : list ? *list : *_lastUpdatedCosmeticsCatalog) {
        if (auto* item = dynamic_cast<CosmeticItem*>(body->Find(entry.ItemSlug))) {
            item->SetData(entry);
            item->UpdateAppearanceAsync(false).Forget(LogChannelName);
        }
    }
}

// Returns copies, at most one for each of the three groups. A group without a tab or a selected
// cell adds nothing, so the list can be empty.
AvatarView::Cosmetics AvatarView::EquippedCosmeticsData() const {
    Cosmetics equipped;
    for (const GroupType group : EquippedGroups) {
        auto* tab = (*this)[group];
        if (const auto* data = tab ? tab->SelectedCosmeticData() : nullptr) {
            equipped.push_back(*data);
        }
    }
    return equipped;
}

std::vector<std::string> AvatarView::EquippedCosmeticsSlug() const {
    std::vector<std::string> slugs;
    for (const auto& item : EquippedCosmeticsData()) {
        slugs.push_back(item.ItemSlug);
    }
    return slugs;
}

void AvatarView::ShowPreview(const Cosmetics& cosmetics) {
    if (auto* preview = avatarPreview.Get()) {
        preview->SetAvatarCosmetics(cosmetics);
    }
}

// A 21:9 screen gets 75 as the fourth padding value, other ratios get 0. It runs once, at the end
// of the load.
void AvatarView::UpdateLayout() {
    using foundation::ExtensionMethods::AspectRatio;
    if (auto* layout = viewLayout.Get()) {
        const bool wide =
            foundation::ExtensionMethods::GetCurrentAspectRatio() == AspectRatio::AR_21_9;
        layout->SetPadding({0, 0, 0, wide ? 75.0 : 0.0});
    }
}

void AvatarView::OnTapUploadAvatarImage() {
    const Ref<AvatarView> self(*this);
    // Subscribes before the picker opens. The event drops its listeners after a successful upload,
    // so a later upload needs a new subscription. The address it passes is ignored, because a cell
    // also needs the picture's id, which the refresh fetches.
    AvatarImageUpload::OnImageUploaded().Subscribe([self](const std::string&) {
        if (auto* view = self.Get()) {
            view->RefreshAvatarImages().Forget(LogChannelName);
        }
    });
    AvatarImageUpload::SelectCropUpload(MaxSquareSize);
}

// Adds cells just for ids not seen before and leaves existing cells alone.
platform::engine::Task<void> AvatarView::RefreshAvatarImages() {
    const Ref<AvatarView> self(*this);
    auto request = std::make_shared<GetAvatarsRequest>();
    auto answer = co_await request->RequestAsync();
    if (!self || !answer) {
        co_return;
    }
    for (const auto& picture : answer->Avatars) {
        if (std::find(_cosmeticItemsMap.begin(), _cosmeticItemsMap.end(), picture.Id) ==
            _cosmeticItemsMap.end()) {
            AddPictureItem(picture);
        }
    }
    // New cells are filtered now only if the picture tab is open; otherwise OnTabClicked filters
    // them when it is opened.
    if (auto* tab = (*this)[GroupType::Profile]; tab && tab == SelectedTab()) {
        ApplyFilterOnGroup(GroupType::Profile);
    }
}

void AvatarView::OnDestroy() {
    // Removes all listeners of this static event, including those that do not belong to this view.
    UnselectCosmeticButton::OnUnselectCosmeticClicked().Clear();
    // Ends the remaining handlers, the cells' click bindings included, before the base class is
    // torn down.
    _bindings.clear();
    View::OnDestroy();
}

}  // namespace features::profile::ProfileV2
