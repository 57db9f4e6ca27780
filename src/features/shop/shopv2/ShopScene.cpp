#include "features/shop/shopv2/ShopScene.h"

#include <algorithm>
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
#include "features/shop/shopv2/ShopCard.h"
#include "features/shop/shopv2/ShopCategoryDivider.h"
#include "features/shop/shopv2/ShopPaymentBar.h"
#include "features/shop/shopv2/ShopV2Feature.h"
#include "features/shop/shopv2/ShopV2LogChannel.h"
#include "features/shop/shopv2/SmallTilesHolder.h"
#include "foundation/Log.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/ScrollHelpers.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "services/ads/VideoAdManager.h"
#include "ui/Clock.h"

namespace features::shop::ShopV2 {

namespace {

using PackData = core::network::ShopInitDataResponse::PackData;
using SpinsPack = core::network::ShopInitDataResponse::SpinsPack;

std::vector<SpinsPack> AsSpinsPacks(const std::vector<PackData>& items) {
    std::vector<SpinsPack> packs(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        static_cast<PackData&>(packs[i]) = items[i];
    }
    return packs;
}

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

bool PlayerIsHighroller() {
    const auto* data = core::data::DataManager::Running();
    return data && data->User().IsHighroller();
}

}  // namespace

bool ShopScene::ShowHotDealBadges() {
    const auto* scene = _instance.Get();
    return scene && scene->showBadgeOnHotDeals;
}

void ShopScene::Initialize(const core::scenes::SceneParameter& parameter) {
    _instance = platform::engine::Ref<ShopScene>(this);
    ShopCategory goTo = ShopCategory::HotDeals;
    if (foundation::ExtensionMethods::TryGetValueAs(parameter, "goto", goTo) &&
        goTo != ShopCategory::None) {
        _startCategory = goTo;
    }
    InitializeVoucherButton();
    InitializeVideoButton();
    auto* feature = Feature::Instance();
    if (feature) {
        feature->LoadShopData();
    }
    if (auto* bar = paymentBar.Get()) {
        bar->Initialize();
        bar->GetObject().SetActive(false);
    }
    if (auto* animations = animationsController.Get()) {
        animations->Initialize();
    }
    platform::engine::Ref<ShopScene> self(this);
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
    if (shopAssets.empty()) {
        foundation::Log::Error("Shop assets must be not empty or null", LogChannelName);
    }
    OnShopDataLoaded(feature ? feature->Data().get() : nullptr);
}

void ShopScene::InitializeVoucherButton() {
    auto* button = voucherButton.Get();
    if (!button) {
        return;
    }
    const auto* data = core::data::DataManager::Running();
    button->GetObject().SetActive(data && data->RemoteConfig().ShopCanRedeemCoupon());
    platform::engine::Ref<ShopScene> self(this);
    button->OnClick.Subscribe([self] {
        if (auto* scene = self.Get()) {
            scene->OnTapCouponButton();
        }
    });
}

void ShopScene::InitializeVideoButton() {
    auto* button = videoAdButton.Get();
    if (!button) {
        return;
    }
    const auto* ads = services::ads::VideoAdManager::Running();
    button->GetObject().SetActive(ads && ads->AllowedOnPlatform());
    platform::engine::Ref<ShopScene> self(this);
    button->OnClick.Subscribe([self] {
        if (auto* scene = self.Get()) {
            scene->OnTapVideoButton();
        }
    });
}

void ShopScene::OnTapVideoButton() {
    services::ads::VideoAdManager::ShowRewardVideoInfo();
}

void ShopScene::CollectShopBonus(BonusType type, std::int64_t amount,
                                 platform::ui::RectTransform& card) {
    if (auto* animations = animationsController.Get()) {
        animations->PlayBonusAnimation(type, static_cast<int>(amount), card);
    }
}

void ShopScene::OnShopDataLoaded(const core::network::ShopInitDataResponse* data) {
    if (!data || IsClosing()) {
        return;
    }
    RefreshPaymentBar(*data);
    if (_isGenerated) {
        return;
    }
    ClearScene();
    if (auto* shown = loader.Get()) {
        shown->SetActive(false);
    }
    BuildCategories(*data);
    _isGenerated = true;
    for (const auto& card : _allCards) {
        if (auto* clock = card ? card->BuyButtonFxClock() : nullptr) {
            clock->StartClock();
        }
    }
    if (auto* offers = core::data::OfferManager::Running()) {
        offers->BlockOffersWithTimer(OfferBlockSeconds);
    }
    if (GetObject().ActiveInHierarchy()) {
        platform::engine::Ref<ShopScene> self(this);
        foundation::ExtensionMethods::DelayActionWithId(
            *this, "reveal",
            [self] {
                if (auto* scene = self.Get()) {
                    scene->ScrollToCategory(scene->_startCategory);
                }
            },
            RevealDelay, 1);
    }
    Built.Raise(*this);
}

void ShopScene::ScrollToCategory(ShopCategory category) {
    const auto found = _allCategories.find(category);
    auto* scroll = cardsScroll.Get();
    if (found == _allCategories.end() || !found->second.divider || !scroll) {
        return;
    }
    scroll->StopMovement();
    foundation::ExtensionMethods::ScrollToChild(
        *scroll, &platform::ui::EnsureRect(*found->second.divider), 0,
        platform::tween::Ease::InOutQuad, platform::ui::TextAnchor::MiddleLeft, {}, CategoryOffset);
}

void ShopScene::BuildCategories(const core::network::ShopInitDataResponse& data) {
    BuildCategory(AsSpinsPacks(data.HotDeals), ShopCategory::HotDeals);
    BuildCategory(AsSpinsPacks(data.Chips), ShopCategory::Chips);
    BuildCategory(AsSpinsPacks(data.Jokers), ShopCategory::Joker);
    BuildCategory(data.Spins, ShopCategory::Spins);
}

void ShopScene::BuildCategory(std::vector<SpinsPack> items, ShopCategory category) {
    if (items.empty()) {
        foundation::Log::Error(
            std::string("Cannot generate an empty or null category: ") + CategoryName(category),
            LogChannelName);
        return;
    }
    _currentHolder = nullptr;
    auto* content = cardsContent.Get();
    if (content && dividerPrefab) {
        auto& divider = platform::engine::Instantiate(dividerPrefab, "Divider", content);
        if (auto* label = divider.GetComponent<ShopCategoryDivider>()) {
            label->SetLabel(category);
        }
        _allCategories[category].divider = &divider;
    }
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
        if (*kind == CardKind::Subscription) {
            RewriteSubscriptionType(item);
        }
        BuildCard(item, category, *kind);
    }
}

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
        if (!holder || holder->IsFull()) {
            auto& made =
                platform::engine::Instantiate(cardsHolderPrefab, "SmallTilesHolder", content);
            holder = made.GetComponent<SmallTilesHolder>();
            if (holder) {
                holder->Clear();
            }
            _currentHolder = holder;
        }
        if (holder) {
            parent = &holder->GetObject();
        }
    }
    auto& object = platform::engine::Instantiate(found->builder, "Card-" + item.Id, parent);
    auto* card = object.GetComponent<ShopCard>();
    if (!card) {
        platform::engine::Object::Destroy(object);
        return;
    }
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
        clock->initialDelay = buyBtnAnimationDelay * static_cast<float>(_allCards.size() - 1);
    }
}

void ShopScene::ClearScene() {
    if (auto* content = cardsContent.Get()) {
        for (auto* child : content->Children()) {
            platform::engine::Object::Destroy(*child);
        }
    }
    _currentHolder = nullptr;
    _allCards.clear();
    _allCategories.clear();
}

void ShopScene::RefreshPaymentBar(const core::network::ShopInitDataResponse& data) {
    const auto& status = data.PaymentBar;
    auto* bar = paymentBar.Get();
    if (!status.Enabled || !bar) {
        return;
    }
    bar->GetObject().SetActive(true);
    bar->Set(status);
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

void ShopScene::ReloadShop() {
    if (auto* bar = paymentBar.Get()) {
        bar->ResetView();
    }
    _bonusShown = false;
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
    if (auto* offers = core::data::OfferManager::Running()) {
        offers->UnblockOffers();
    }
    _shopDataLoaded.Reset();
    _purchasedLayerDisplayed.Reset();
    _bonusCollected.Reset();
}

void ShopScene::OnDestroy() {
    _shopDataLoaded.Reset();
    _purchasedLayerDisplayed.Reset();
    _bonusCollected.Reset();
    SceneController::OnDestroy();
}

void ShopScene::OnTapCouponButton() {
    if (auto* feature = Feature::Instance()) {
        feature->OpenCouponScene("");
    }
}

}  // namespace features::shop::ShopV2
