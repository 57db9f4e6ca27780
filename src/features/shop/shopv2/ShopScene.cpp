/*
 * Turns the loaded shop data into one horizontal list of dividers and cards, and keeps the side
 * menu, card animations and payment bar in step with it. Initialize wires the subscriptions and
 * then passes any data the feature already holds to OnShopDataLoaded, the entry that later loads
 * use too. That method builds the list only while _isGenerated is false; a delayed Reveal then
 * scrolls to the start category and begins listening to the scroll. BuildCategory and BuildCard
 * fill _allCategories and _allCards, which the scroll, animation and badge methods read and
 * ClearScene empties together. ReloadShop lowers _isGenerated so that the next answer rebuilds,
 * and Unbind ends the scoped subscriptions.
 */
#include "features/shop/shopv2/ShopScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/config/Device.h"
#include "core/data/DataManager.h"
#include "core/data/OfferManager.h"
#include "core/data/RemoteConfig.h"
#include "core/data/RewardHelper.h"
#include "core/network/requests/shop/ShopInitDataResponse.h"
#include "core/scenes/SceneHelper.h"
#include "core/scenes/ScenesManager.h"
#include "features/shop/paymentbox/PaymentBoxFeature.h"
#include "features/shop/shopv2/AnimationsController.h"
#include "features/shop/shopv2/BonusShopCard.h"
#include "features/shop/shopv2/SaleInfo.h"
#include "features/shop/shopv2/ShopCard.h"
#include "features/shop/shopv2/ShopCategoryDivider.h"
#include "features/shop/shopv2/ShopPaymentBar.h"
#include "features/shop/shopv2/ShopSideMenu.h"
#include "features/shop/shopv2/ShopSideMenuButton.h"
#include "features/shop/shopv2/ShopV2Feature.h"
#include "features/shop/shopv2/ShopV2LogChannel.h"
#include "features/shop/shopv2/SmallTilesHolder.h"
#include "foundation/Log.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/Layout.h"
#include "foundation/extensions/ScrollHelpers.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "services/ads/VideoAdManager.h"
#include "ui/Clock.h"

namespace features::shop::ShopV2 {

namespace {

using PackData = core::network::ShopInitDataResponse::PackData;
using SpinsPack = core::network::ShopInitDataResponse::SpinsPack;

// Copies only the PackData part of each item, so the fields that SpinsPack adds keep their initial
// values. BuildCard therefore hands the spins part to a card only in the Spins category.
std::vector<SpinsPack> AsSpinsPacks(const std::vector<PackData>& items) {
    std::vector<SpinsPack> packs(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        static_cast<PackData&>(packs[i]) = items[i];
    }
    return packs;
}

// Used for log text. There is no default label, so a compiler can warn about an enumerator left
// out; None and values outside the enum both end up as "None".
const char* CategoryName(ShopCategory category) {
    switch (category) {
        case ShopCategory::HotDeals:
            return "HotDeals";
        case ShopCategory::Chips:
            return "Chips";
        case ShopCategory::Joker:
            return "Joker";
        case ShopCategory::Spins:
            return "Spins";
        case ShopCategory::FreeSpins:
            return "FreeSpins";
        case ShopCategory::None:
            break;
    }
    return "None";
}

// Without a running data manager the player counts as not being a highroller.
bool PlayerIsHighroller() {
    const auto* data = core::data::DataManager::Running();
    return data && data->User().IsHighroller();
}

}  // namespace

// Answers for the scene that ran Initialize last, and gives false once that reference no longer
// resolves.
bool ShopScene::ShowHotDealBadges() {
    const auto* scene = _instance.Get();
    return scene && scene->showBadgeOnHotDeals;
}

void ShopScene::Initialize(const core::scenes::SceneParameter& parameter) {
    _instance = platform::engine::Ref<ShopScene>(this);
    ShopCategory goTo = ShopCategory::HotDeals;
    // None is refused because no category is built under it, so there would be nothing to scroll
    // to; _startCategory then keeps its previous value.
    if (foundation::ExtensionMethods::TryGetValueAs(parameter, "goto", goTo) &&
        goTo != ShopCategory::None) {
        _startCategory = goTo;
    }
    InitializeVideoButton();
    InitializeSideMenu();
    auto* feature = Feature::Instance();
    if (feature) {
        // Requested before the ShopDataLoaded subscription below exists. Data the feature holds by
        // the end of Initialize is picked up by the direct OnShopDataLoaded call there.
        feature->LoadShopData();
    }
    if (auto* bar = paymentBar.Get()) {
        bar->Initialize();
        // The bar stays hidden until RefreshPaymentBar sees a status that is enabled.
        bar->GetObject().SetActive(false);
        // The callbacks in this method capture a Ref and resolve it when they run, so an event
        // that arrives after the scene is gone does nothing.
        platform::engine::Ref<ShopScene> scene(this);
        _barToggled = bar->Toggled.SubscribeScoped(
            [scene](bool expanded, double speed, platform::tween::Ease ease) {
                if (auto* shop = scene.Get()) {
                    shop->AnimateShopLayout(expanded, speed, ease);
                }
            });
    }
    if (auto* animations = animationsController.Get()) {
        animations->Initialize();
    }
    platform::engine::Ref<ShopScene> self(this);
    _subscriptionPurchased =
        core::scenes::SceneHelper::SubscriptionPurchasedLayerDisplayed.SubscribeScoped([self] {
            if (auto* scene = self.Get()) {
                scene->SubscriptionPurchased();
            }
        });
    _bonusCollected = BonusShopCard::BonusCollected.SubscribeScoped(
        [self](BonusType type, std::int64_t amount, platform::ui::RectTransform& card) {
            if (auto* scene = self.Get()) {
                scene->CollectShopBonus(type, amount, card);
            }
        });
    if (feature) {
        _shopDataLoaded = feature->ShopDataLoaded.SubscribeScoped([self](const auto& data) {
            if (auto* scene = self.Get()) {
                scene->OnShopDataLoaded(&data);
            }
        });
    }
    _purchasedLayerDisplayed =
        core::scenes::SceneHelper::PurchasedLayerDisplayed.SubscribeScoped([self] {
            if (auto* scene = self.Get()) {
                scene->ReloadShop();
            }
        });
    // Only logged: the scene still opens, but FindTemplate then finds no assets for a category and
    // its cards are left out.
    if (shopAssets.empty()) {
        foundation::Log::Error("Shop assets must be not empty or null", LogChannelName);
    }
    // Shows held data at once instead of waiting for the load requested above; a null pointer is
    // simply ignored by the callee.
    OnShopDataLoaded(feature ? feature->Data().get() : nullptr);
}

void ShopScene::InitializeVideoButton() {
    auto* button = videoAdButton.Get();
    if (!button) {
        return;
    }
    const auto* ads = services::ads::VideoAdManager::Running();
    // Decided once, at opening. With no running ad manager the button is hidden.
    button->GetObject().SetActive(ads && ads->AllowedOnPlatform());
    platform::engine::Ref<ShopScene> self(this);
    // This subscription is not kept in a member, so Unbind does not end it; the Ref check covers a
    // tap without a scene.
    button->OnClick.Subscribe([self] {
        if (auto* scene = self.Get()) {
            scene->OnTapVideoButton();
        }
    });
}

void ShopScene::OnTapVideoButton() {
    services::ads::VideoAdManager::ShowRewardVideoInfo();
}

// Plays the flight only; the amount is not credited here.
void ShopScene::CollectShopBonus(BonusType type, std::int64_t amount,
                                 platform::ui::RectTransform& card) {
    if (auto* animations = animationsController.Get()) {
        animations->PlayBonusAnimation(type, static_cast<int>(amount), card);
    }
}

void ShopScene::OnShopDataLoaded(const core::network::ShopInitDataResponse* data) {
    // The IsClosing test keeps a late answer from filling the list again after OnRequestCloseScene
    // has cleared it.
    if (!data || IsClosing()) {
        return;
    }
    // Must come before the _isGenerated test, so that loads which leave the list alone still
    // update the bar.
    RefreshPaymentBar(*data);
    if (_isGenerated) {
        return;
    }
    // Empties the content of everything it holds, including the cards of the previous build, which
    // stay on view until this point after ReloadShop.
    ClearScene();
    if (auto* shown = loader.Get()) {
        shown->SetActive(false);
    }
    BuildCategories(*data);
    _isGenerated = true;
    // Started only once the whole list exists. BuildCard has already given each clock an initial
    // delay by its card's place in the list, which makes the effects run one after another.
    for (const auto& card : _allCards) {
        if (auto* clock = card ? card->BuyButtonFxClock() : nullptr) {
            clock->StartClock();
        }
    }
    if (auto* offers = core::data::OfferManager::Running()) {
        offers->BlockOffersWithTimer(OfferBlockSeconds);
    }
    // An inactive scene gets no Reveal for this build, so neither the start scroll nor the scroll
    // subscription is made.
    if (GetObject().ActiveInHierarchy()) {
        platform::engine::Ref<ShopScene> self(this);
        foundation::ExtensionMethods::DelayActionWithId(
            *this, "reveal",
            [self] {
                if (auto* scene = self.Get()) {
                    scene->Reveal();
                }
            },
            RevealDelay, 1);
    }
    // Listeners find the complete list here, but Reveal is still pending, so the start category
    // has not been scrolled to yet.
    Built.Raise(*this);
}

// When the category is not built, has no divider, or there is no scroll view, it returns without
// running done. SelectCategory relies on this: no scroll means no entrance animation either.
void ShopScene::ScrollToCategory(ShopCategory category, std::function<void()> done) {
    const auto found = _allCategories.find(category);
    auto* scroll = cardsScroll.Get();
    if (found == _allCategories.end() || !found->second.divider || !scroll) {
        return;
    }
    // Ends leftover inertia from a drag, which would otherwise keep moving the content while the
    // scroll tween runs.
    scroll->StopMovement();
    foundation::ExtensionMethods::ScrollToChild(
        *scroll, &platform::ui::EnsureRect(*found->second.divider), 0,
        platform::tween::Ease::InOutQuad, platform::ui::TextAnchor::MiddleLeft, std::move(done),
        CategoryOffset);
}

// Must run after Initialize has read "goto", because the menu is initialized with _startCategory.
// The sale banner is set up even when there is no menu.
void ShopScene::InitializeSideMenu() {
    if (auto* banner = saleInfo.Get()) {
        banner->Initialize(*this);
    }
    auto* menu = sideMenu.Get();
    if (!menu) {
        return;
    }
    menu->Initialize(_startCategory);
    platform::engine::Ref<ShopScene> self(this);
    // These events belong to the ShopSideMenu class and not to this menu instance, so the
    // subscriptions have to be dropped in Unbind or a closed shop would go on reacting to them.
    _selectCategory = ShopSideMenu::OnSelectCategory.SubscribeScoped([self](ShopCategory category) {
        if (auto* scene = self.Get()) {
            scene->SelectCategory(category);
        }
    });
    _buttonSelected = ShopSideMenu::ButtonSelected.SubscribeScoped([self](auto& button) {
        if (auto* scene = self.Get()) {
            scene->AnimateCardBadges(button);
        }
    });
}

// Runs RevealDelay seconds after a build. On the first build the scroll listener is attached only
// here, so content movement before the reveal does not change the selected category.
void ShopScene::Reveal() {
    SelectCategory(_startCategory);
    if (auto* menu = sideMenu.Get()) {
        menu->SelectButtonImmediately(_startCategory, true);
    }
    if (auto* scroll = cardsScroll.Get()) {
        // Sets the baseline that OnScroll measures its first movement against.
        _lastContentPos = scroll->Content() ? scroll->Content()->AnchoredPosition().x : 0;
        platform::engine::Ref<ShopScene> self(this);
        _scrolled = scroll->OnValueChanged.SubscribeScoped([self](platform::engine::Vector2) {
            auto* scene = self.Get();
            auto* view = scene ? scene->cardsScroll.Get() : nullptr;
            if (view && view->Content()) {
                scene->OnScroll(view->Content()->AnchoredPosition().x);
            }
        });
    }
}

// The entrance animation waits for the scroll to finish, because AnimateCategory picks its cards
// by what the camera sees at that moment.
void ShopScene::SelectCategory(ShopCategory category) {
    platform::engine::Ref<ShopScene> self(this);
    ScrollToCategory(category, [self, category] {
        if (auto* scene = self.Get()) {
            scene->AnimateCategory(category, 0);
        }
    });
}

// Resets the cards of the previous entrance first, even when the new category turns out not to be
// built; in that case the list of animated cards stays empty.
void ShopScene::AnimateCategory(ShopCategory category, double startDelay) {
    for (const auto& card : _lastAnimatedCategory) {
        if (auto* shown = card.Get()) {
            shown->ResetAnimation();
        }
    }
    _lastAnimatedCategory.clear();
    const auto found = _allCategories.find(category);
    if (found == _allCategories.end()) {
        return;
    }
    auto* camera = Camera();
    for (const auto& built : found->second.cards) {
        // Cards out of view are left out before the delays are counted, so they leave no gaps in
        // the sequence.
        if (auto* card = built.card.Get(); card && card->IsPartiallyVisible(camera)) {
            _lastAnimatedCategory.emplace_back(card);
        }
    }
    for (std::size_t i = 0; i < _lastAnimatedCategory.size(); ++i) {
        // Each card starts animationDelay after the one before it: with 0.08 and a startDelay of
        // 0, the first three start at 0, 0.08 and 0.16 s.
        _lastAnimatedCategory[i]->Animate(animationDelay * static_cast<double>(i) + startDelay,
                                          animationSpeed, animationEase);
    }
}

void ShopScene::AnimateCardBadges(const ShopSideMenuButton& button) {
    const auto found = _allCategories.find(button.TargetCategory());
    if (found == _allCategories.end()) {
        return;
    }
    for (const auto& built : found->second.cards) {
        if (auto* card = built.card.Get()) {
            card->AnimateSaleBadges();
        }
    }
}

void ShopScene::OnScroll(double x) {
    // The baseline does not move on an ignored step, so slow scrolling adds up: after two steps of
    // 0.006 in one direction the difference is 0.012 and the second step counts.
    if (std::abs(x - _lastContentPos) <= 0.01) {
        return;
    }
    _lastContentPos = x;
    auto* camera = Camera();
    std::map<ShopCategory, int> counts;
    // The map is ordered by enum value, so this list separately records the order in which
    // categories first show a fully visible card; ties are settled by it.
    std::vector<ShopCategory> firstSeen;
    for (const auto& ref : _allCards) {
        auto* card = ref.Get();
        if (!card || !foundation::ExtensionMethods::IsFullyVisibleFrom(
                         platform::ui::EnsureRect(card->GetObject()), camera)) {
            continue;
        }
        // A missing key starts at 0, so the test holds just for a category's first fully visible
        // card, while every such card is counted.
        if (counts[card->Category()]++ == 0) {
            firstSeen.push_back(card->Category());
        }
    }
    // With no card fully in view the menu keeps its current selection.
    if (firstSeen.empty()) {
        return;
    }
    ShopCategory best = firstSeen.front();
    for (const auto category : firstSeen) {
        // The strict comparison lets the earlier category win a tie: Chips 2 and Joker 2 gives
        // Chips when Chips was seen first, while Joker 3 would win.
        if (counts[category] > counts[best]) {
            best = category;
        }
    }
    if (auto* menu = sideMenu.Get()) {
        menu->SelectButtonImmediately(best, false);
    }
}

// Needs the HotDeals cards to be built already, and takes the sale state from the side menu's
// buttons, not from the shop data. The flags are cleared first, so each early return leaves both
// false.
void ShopScene::MarkHotDealsOnSale() {
    HotDealHasChipsSale = false;
    HotDealHasJokerSale = false;
    auto* menu = sideMenu.Get();
    auto* chips = menu ? menu->Button(ShopCategory::Chips) : nullptr;
    auto* joker = menu ? menu->Button(ShopCategory::Joker) : nullptr;
    const bool chipsSale = chips && chips->HasSale();
    const bool jokerSale = joker && joker->HasSale();
    if (!chipsSale && !jokerSale) {
        return;
    }
    const auto found = _allCategories.find(ShopCategory::HotDeals);
    if (found == _allCategories.end()) {
        return;
    }
    // menu cannot be null here, since a sale is only found through one of its buttons. The badge
    // shows the hot deals button's multiplier, not that of the chips or joker button.
    auto* hotDeals = menu->Button(ShopCategory::HotDeals);
    const std::string badge = hotDeals ? hotDeals->Multiplier() : std::string();
    for (const auto& built : found->second.cards) {
        auto* card = built.card.Get();
        if (!card) {
            continue;
        }
        const auto& type = card->Data().Type;
        // A pack counts by its main type or by an extra. During a joker sale alone, a "chips" pack
        // with a "rudevavJoker" extra is marked, and only HotDealHasJokerSale is raised.
        const bool onChips = chipsSale && (type == "chips" || card->ExtraHasType("chips"));
        const bool onJoker =
            jokerSale && (type == "rudevavJoker" || card->ExtraHasType("rudevavJoker"));
        if (!onChips && !onJoker) {
            continue;
        }
        // The switch controls the badge alone; the two flags below are set either way.
        if (showBadgeOnHotDeals) {
            card->UpdateHotDealsBadge(badge);
        }
        HotDealHasChipsSale = HotDealHasChipsSale || onChips;
        HotDealHasJokerSale = HotDealHasJokerSale || onJoker;
    }
}

// The order of these calls is the left-to-right order of the list and of _allCards, and so also
// decides the clock delays and which category OnScroll sees first.
void ShopScene::BuildCategories(const core::network::ShopInitDataResponse& data) {
    BuildCategory(AsSpinsPacks(data.HotDeals), ShopCategory::HotDeals);
    MarkHotDealsOnSale();
    BuildCategory(AsSpinsPacks(data.Chips), ShopCategory::Chips);
    BuildCategory(AsSpinsPacks(data.Jokers), ShopCategory::Joker);
    BuildCategory(data.Spins, ShopCategory::Spins);
}

// Takes the items by value because it sorts them and may rewrite their subscription type, leaving
// the loaded shop data unchanged. An empty list creates no entry in _allCategories, so later
// lookups of that category return early.
void ShopScene::BuildCategory(std::vector<SpinsPack> items, ShopCategory category) {
    if (items.empty()) {
        foundation::Log::Error(
            std::string("Cannot generate an empty or null category: ") + CategoryName(category),
            LogChannelName);
        return;
    }
    // Without this reset, the first Small cards of this category could land in a half-filled
    // holder of the previous one.
    _currentHolder = nullptr;
    auto* content = cardsContent.Get();
    if (content && dividerPrefab) {
        auto& divider = platform::engine::Instantiate(dividerPrefab, "Divider", content);
        if (auto* label = divider.GetComponent<ShopCategoryDivider>()) {
            label->SetLabel(category);
        }
        // The divider is created before the cards so that it stands in front of them. The
        // category's entry exists from here on, even if each of its items is then skipped.
        _allCategories[category].divider = &divider;
    }
    // Equal Order values keep the backend's sequence: A(2), B(1), C(1) becomes B, C, A.
    std::stable_sort(items.begin(), items.end(),
                     [](const SpinsPack& a, const SpinsPack& b) { return a.Order < b.Order; });
    const bool iphone =
        core::app::Device::Runtime() == platform::device::RuntimePlatform::IPhonePlayer;
    const bool highroller = PlayerIsHighroller();
    for (auto& item : items) {
        if (!IsShownItem(item, iphone, highroller)) {
            continue;
        }
        const auto kind = ChooseCardKind(item, category);
        if (!kind) {
            foundation::Log::Print(
                "Skipped card: category=" + std::string(CategoryName(category)) + " / SubType=" +
                    std::to_string(static_cast<int>(item.SubType)) + " / Id=" + item.Id,
                LogChannelName);
            continue;
        }
        // Has to happen before BuildCard, so that the template search and the card's own data both
        // see the rewritten item.
        if (*kind == CardKind::Subscription) {
            RewriteSubscriptionType(item);
        }
        BuildCard(item, category, *kind);
    }
}

// Returns a pointer into shopAssets, valid only while that vector is unchanged, or null after
// logging an error.
const CardTemplate* ShopScene::FindTemplate(const PackData& item, ShopCategory category,
                                            CardKind kind) const {
    const auto assets = std::find_if(shopAssets.begin(), shopAssets.end(),
                                     [category](const auto& a) { return a.category == category; });
    if (assets == shopAssets.end()) {
        foundation::Log::Error("Cannot find assets for the defined category [" +
                                   std::string(CategoryName(category)) + "]",
                               LogChannelName);
        return nullptr;
    }
    const bool native = kind == CardKind::NativeOffer;
    for (const auto& candidate : assets->cards) {
        // The first entry with the right size and sub-type decides; if its kind differs or it has
        // no builder, the search ends. A native offer instead passes over entries of other kinds.
        // With Regular then NativeOffer entries of equal size and sub-type, a native offer gets
        // the second, a regular card the first, and a subscription none.
        if (candidate.size == item.Size && candidate.subType == item.SubType &&
            (!native || candidate.kind == CardKind::NativeOffer)) {
            if (candidate.kind == kind && candidate.builder) {
                return &candidate;
            }
            break;
        }
    }
    foundation::Log::Error("Card cannot be found in the category assets! Category: [" +
                               std::string(CategoryName(category)) + "] - Card Size: [" +
                               std::to_string(static_cast<int>(item.Size)) + "] - SubType: [" +
                               std::to_string(static_cast<int>(item.SubType)) + "]",
                           LogChannelName);
    return nullptr;
}

void ShopScene::BuildCard(const SpinsPack& item, ShopCategory category, CardKind kind) {
    const auto* found = FindTemplate(item, category, kind);
    auto* content = cardsContent.Get();
    if (!found || !content) {
        return;
    }
    platform::engine::Object* parent = content;
    if (item.Size == PackData::ShopCardSize::Small && cardsHolderPrefab) {
        auto* holder = _currentHolder.Get();
        // The open holder is reused until it is full, even when cards of other sizes were built in
        // between: for Small, other, Small, the second Small card joins the first one, ahead of
        // the other card.
        if (!holder || holder->IsFull()) {
            auto& made =
                platform::engine::Instantiate(cardsHolderPrefab, "SmallTilesHolder", content);
            holder = made.GetComponent<SmallTilesHolder>();
            if (holder) {
                holder->Clear();
            }
            _currentHolder = holder;
        }
        // When the holder template has no SmallTilesHolder component, the card goes straight into
        // the content.
        if (holder) {
            parent = &holder->GetObject();
        }
    }
    auto& object = platform::engine::Instantiate(found->builder, "Card-" + item.Id, parent);
    auto* card = object.GetComponent<ShopCard>();
    // A template without a ShopCard component leaves nothing behind: the object is destroyed and
    // enters neither list.
    if (!card) {
        platform::engine::Object::Destroy(object);
        return;
    }
    // _currentHolder may still be set from earlier Small cards while a card of another size is
    // built, so the parent is compared before inserting.
    if (auto* holder = _currentHolder.Get(); holder && parent == &holder->GetObject()) {
        holder->Insert(*card);
    }
    card->Initialize(
        {.Data = item,
         .Category = category,
         .FallbackDefaultBg = fallbackToDefaultTileBg,
         .Spins = category == ShopCategory::Spins ? std::optional<SpinsPack>(item) : std::nullopt});
    _allCategories[category].cards.push_back({platform::engine::Ref<ShopCard>(card), kind});
    _allCards.emplace_back(card);
    if (auto* clock = card->BuyButtonFxClock()) {
        // The card is already in _allCards, hence the minus one. The count runs across categories:
        // with a delay of 0.25 the first card starts at 0 s, the third at 0.5 s.
        clock->initialDelay = buyBtnAnimationDelay * static_cast<float>(_allCards.size() - 1);
    }
}

// Destroying the content's children and clearing the lists belong together: BuiltCategory holds
// its divider as a raw pointer, which must not outlive the object. _isGenerated is left to the
// caller.
void ShopScene::ClearScene() {
    if (auto* content = cardsContent.Get()) {
        for (auto* child : content->Children()) {
            platform::engine::Object::Destroy(*child);
        }
    }
    _currentHolder = nullptr;
    _lastAnimatedCategory.clear();
    _allCards.clear();
    _allCategories.clear();
}

void ShopScene::RefreshPaymentBar(const core::network::ShopInitDataResponse& data) {
    const auto& status = data.PaymentBar;
    auto* bar = paymentBar.Get();
    // A status that is not enabled changes nothing, so a bar already on view stays as it was.
    if (!status.Enabled || !bar) {
        return;
    }
    bar->GetObject().SetActive(true);
    bar->Set(status);
    // The flag is raised only by a load that has rewards. If three loads list 0, 2 and 2 rewards,
    // the second opens the popup and the third only refreshes the bar.
    if (status.Rewards.empty() || _bonusShown) {
        return;
    }
    _bonusShown = true;
    std::vector<core::data::RewardHelper::Reward> rewards;
    for (const auto& earned : status.Rewards) {
        rewards.push_back(core::data::RewardHelper::ToReward(earned.Reward));
    }
    core::scenes::ScenesManager::Helper().ShowPaymentBarBonusReward(std::move(rewards));
}

// The load renews the data held by the feature; this scene does not wait for the answer and closes
// right away.
void ShopScene::SubscriptionPurchased() {
    if (auto* feature = Feature::Instance()) {
        feature->LoadShopData();
    }
    CloseScene();
}

void ShopScene::AnimateShopLayout(bool expanded, double speed, platform::tween::Ease ease) {
    // A tween still running would keep writing the same y, so it is stopped before the new start
    // value is set.
    _layoutTween.Kill();
    auto* content = cardsContent.Get();
    if (!content) {
        return;
    }
    auto& rect = platform::ui::EnsureRect(*content);
    // The start is a fixed end position, not the current one: expanding runs from 0 to LayoutShift
    // (30), collapsing from 30 to 0, and an interrupted slide jumps to its new start.
    const double from = expanded ? 0 : LayoutShift;
    const double to = expanded ? LayoutShift : 0;
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, from});
    _layoutTween =
        platform::tween::Tweens::Float(from, to, speed,
                                       [&rect](double y) {
                                           // x is read afresh at every step, so horizontal
                                           // scrolling during the slide is not overwritten.
                                           rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
                                       })
            .SetTarget(rect)
            .SetEase(ease);
}

void ShopScene::ReloadShop() {
    if (auto* menu = sideMenu.Get()) {
        // Read before the rebuild, so that Reveal returns to the category the player was on; with
        // no active category the earlier start category stays.
        _startCategory = menu->ActiveCategory().value_or(_startCategory);
    }
    // A duration of 0 puts the content back to its collapsed position without a visible slide,
    // matching the bar's ResetView below.
    AnimateShopLayout(false, 0, platform::tween::Ease::Linear);
    if (auto* bar = paymentBar.Get()) {
        bar->ResetView();
    }
    _bonusShown = false;
    // Both flags are lowered before the load is requested, so even an immediate answer would
    // rebuild the list and could show the bonus popup.
    _isGenerated = false;
    if (auto* box = PaymentBox::Feature::Instance()) {
        box->SendGetDataRequest();
    }
    if (auto* feature = Feature::Instance()) {
        feature->LoadShopData();
    }
}

void ShopScene::OnRequestCloseScene() {
    SceneController::OnRequestCloseScene();
    ClearScene();
    // Lifts the block set after the last build, which may still have part of its OfferBlockSeconds
    // left when the shop is closed early.
    if (auto* offers = core::data::OfferManager::Running()) {
        offers->UnblockOffers();
    }
    Unbind();
}

// Called on the close request and again on destruction, so each step must be harmless when
// repeated. The tween is stopped as well because its callback holds a reference to the content's
// rect.
void ShopScene::Unbind() {
    _shopDataLoaded.Reset();
    _purchasedLayerDisplayed.Reset();
    _bonusCollected.Reset();
    _selectCategory.Reset();
    _buttonSelected.Reset();
    _scrolled.Reset();
    _subscriptionPurchased.Reset();
    _barToggled.Reset();
    _layoutTween.Kill();
}

// Also covers a scene destroyed without a close request; the subscriptions end before the base
// class tears down.
void ShopScene::OnDestroy() {
    Unbind();
    SceneController::OnDestroy();
}

}  // namespace features::shop::ShopV2
