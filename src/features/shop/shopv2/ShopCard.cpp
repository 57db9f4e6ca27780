/*
 * Fills a shop card from its data and animates its entry. Initialize stores the data and then runs
 * the steps that suit the card's subtype: background, title, sale badge, secondaries, buy button,
 * icon and flag. Remote pictures take two stages: a check for a picture in the current language,
 * then a load of the localized or plain path, with callbacks that hide the icon or may bring back
 * the built-in background. The icon position recorded by Initialize is what Animate and
 * ResetAnimation return to, so Initialize has to come first.
 */
#include "features/shop/shopv2/ShopCard.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "core/data/RewardHelper.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "features/shop/shopv2/BonusBadge.h"
#include "features/shop/shopv2/CardFlag.h"
#include "features/shop/shopv2/CardSecondaries.h"
#include "features/shop/shopv2/ShopScene.h"
#include "features/shop/shopv2/ShopV2Feature.h"
#include "features/shop/shopv2/ShopV2LogChannel.h"
#include "features/shop/shopv2/SkinAddress.h"
#include "features/shop/shopv2/SmallSecondaries.h"
#include "features/shop/shopv2/StrokeLine.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/Layout.h"
#include "foundation/extensions/Numbers.h"
#include "platform/engine/Object.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/BuyButton.h"
#include "ui/Clock.h"
#include "ui/RemoteImage.h"
#include "ui/layout/ImageFX.h"

namespace features::shop::ShopV2 {

namespace {

using core::l10n::CoreExtensionMethods;
using platform::tween::Tweens;

// One set of services is shared by the cards. It is a function-local static, so it exists, with
// its functions unset, before Set is called.
ShopCardServices& Installed() {
    static ShopCardServices services;
    return services;
}

// A flag absent from the data counts as false.
bool IsSet(const std::optional<bool>& flag) {
    return flag.value_or(false);
}

// Falls back to "en" when no localization manager is running, so localized paths still get a
// suffix.
std::string Language() {
    auto* l10n = core::l10n::LocalizationManager::Running();
    return l10n ? l10n->Locale() : "en";
}

// Without a running localization manager the slug itself is returned as the text.
std::string Translated(std::string_view slug) {
    auto* l10n = core::l10n::LocalizationManager::Running();
    return l10n ? l10n->GetTranslatedText(slug) : std::string(slug);
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string ChipText(std::int64_t amount) {
    return CoreExtensionMethods::ToChipString(amount);
}

// Passes on whether a picture exists at the address. With no check installed it answers false at
// once, within the call, which sends callers to the path without a language. An installed check
// may answer later, so callbacks must not assume the card is still there.
void CheckExists(const std::string& address, std::function<void(bool)> done) {
    if (const auto& exists = Installed().pictureExists) {
        exists(address, std::move(done));
        return;
    }
    done(false);
}

}  // namespace

void ShopCardServices::Set(ShopCardServices services) {
    Installed() = std::move(services);
}

const ShopCardServices& ShopCardServices::Get() {
    return Installed();
}

// Lists the names of the services that have no function set; an empty list means that
// pictureExists is installed.
std::vector<std::string> ShopCardServices::Unset() const {
    std::vector<std::string> unset;
    if (!pictureExists) {
        unset.emplace_back("ShopCardServices.pictureExists");
    }
    return unset;
}

// --- Virtual steps

ui::Clock* ShopCard::BuyButtonFxClock() {
    auto* button = buyButton.Get();
    return button ? button->GetObject().GetComponent<ui::Clock>() : nullptr;
}

foundation::SkinableImage* ShopCard::CardButtonImage() {
    auto* button = buyButton.Get();
    return button ? button->GetObject().GetComponent<foundation::SkinableImage>() : nullptr;
}

// The order matters: the data is stored before the title that names the object is computed from
// it, and the category before UpdateCardSale reads it.
void ShopCard::Initialize(const CardInitData& init) {
    _data = init.Data;
    _fallbackToDefaultBg = init.FallbackDefaultBg;
    GetObject().SetName("[" + FixedCardTitle() + "] [" + std::to_string(_instanceIndex) + "]");
    ++_instanceIndex;
    _category = init.Category;
    if (auto* icon = cardIcon.Get()) {
        // Recorded before Animate lowers the icon, since this is the place the icon has to come
        // back to.
        _startIconPos = platform::ui::EnsureRect(icon->GetObject()).AnchoredPosition();
    }
    if (_data.SubType != SubType::Bonus) {
        UpdateCardBackground();
    }
    // Emitter and bonus cards get no title, sale badge, secondaries or buy button here. A
    // subscription gets the first three but its buy button is not set up at this point. The icon
    // and flag steps below run for every subtype.
    if (_data.SubType != SubType::Emitter) {
        if (_data.SubType != SubType::Bonus) {
            UpdateCardTitle();
            UpdateCardSale();
            InitializeSecondaries();
            if (_data.SubType != SubType::Subscription) {
                InitializeBuyButton();
            }
        }
    }
    UpdateCardIcon();
    UpdateFlags();
}

void ShopCard::InitializeBuyButton() {
    if (auto* button = buyButton.Get()) {
        // A missing price tier is passed as 0 and a missing shopping card id as an empty string.
        button->SetBaseDataAndRetrievePrice(_data.FinalPriceTier().value_or(0), _data.ItemSlug,
                                            _data.FinalShoppingCardId().value_or(""));
    }
}

// Hands the extras to the view that suits the card's size. Small cards use their own view, which
// is not told about hideAll; the other sizes pass it on.
void ShopCard::GenerateExtra(bool hideAll) {
    const Extras* extras = ExtrasList();
    if (!extras) {
        return;
    }
    if (size == CardSize::Small) {
        if (auto* small = smallCardSecondaries.Get()) {
            small->Initialize(*extras);
        }
        return;
    }
    if (auto* secondaries = cardSecondaries.Get()) {
        secondaries->Initialize(*extras, size, hideAll);
    }
}

void ShopCard::UpdateCardTitle() {
    if (auto* title = cardTitleTxt.Get()) {
        title->SetText(FixedCardTitle());
    }
    if (auto* was = wasAmountTxt.Get()) {
        // The earlier amount is hidden when the data has none, and on small cards even when it has
        // one.
        const bool shown = _data.WasAmount.has_value() && size != CardSize::Small;
        was->GetObject().SetActive(shown);
        if (shown) {
            was->SetText(ChipText(*_data.WasAmount));
            // The stroke is updated after SetText, so that its length can follow the new text.
            if (auto* line = was->GetObject().GetComponentInChildren<StrokeLine>()) {
                line->UpdateLength(was);
            }
        }
    }
    if (auto* amount = amountTxt.Get()) {
        amount->SetText(ChipText(_data.Amount));
    }
}

void ShopCard::UpdateCardButton(bool hasMultiplier) {
    auto* image = CardButtonImage();
    if (!image) {
        return;
    }
    // A multiplier turns the button yellow except on subscription cards, which stay green. Medium
    // and small cards share the small button pictures.
    const bool yellow = subType != SubType::Subscription && hasMultiplier;
    const bool big = size == CardSize::Big;
    _buttonAddress = std::string(yellow ? (big ? BigYellowButtonAddress : SmallYellowButtonAddress)
                                        : (big ? BigGreenButtonAddress : SmallGreenButtonAddress));
    SetIfInSkin(platform::engine::Ref<foundation::SkinableImage>(image), _buttonAddress);
}

// --- State

bool ShopCard::HasFlag() const {
    return IsSet(_data.BestOffer) || IsSet(_data.MostPopular) || IsSet(_data.IsNew);
}

// A high roller card takes its extras from its high roller point and gets null without one. Other
// cards point into _data, so the pointer must not outlive that data.
const ShopCard::Extras* ShopCard::ExtrasList() const {
    if (_data.SubType == SubType::HighRoller) {
        const auto* point = _data.Highroller();
        return point ? &point->Secondaries : nullptr;
    }
    return &_data.Extras;
}

// Extras hidden by IsHideSecondaries count as absent here, so InitializeSecondaries switches both
// views off for them.
bool ShopCard::HasExtra() const {
    const Extras* extras = ExtrasList();
    return extras && !extras->empty() && !IsSet(_data.IsHideSecondaries);
}

// Looks at the extras even when IsHideSecondaries is set, unlike HasExtra. The type is compared
// exactly, including case.
bool ShopCard::ExtraHasType(const std::string& type) const {
    const Extras* extras = ExtrasList();
    return extras && std::any_of(extras->begin(), extras->end(),
                                 [&type](const auto& extra) { return extra.Type == type; });
}

// --- The store

std::string ShopCard::ProductIdentifier() const {
    const auto* button = buyButton.Get();
    // Without a buy button the identifier is an empty string.
    return button ? button->ProductIdentifier() : std::string();
}

void ShopCard::SetProduct(platform::device::StoreProduct* product) {
    if (auto* button = buyButton.Get()) {
        button->SetPrizeLabel(product);
    }
}

void ShopCard::Purchase() {
    if (auto* button = buyButton.Get()) {
        button->Purchase();
    }
}

// --- Titles and paths

std::string ShopCard::FixedCardTitle() {
    // An emitter's name is built from its id on each call and is not stored in _fixedName.
    if (_data.SubType == SubType::Emitter) {
        return "Emitter-" + _data.Id;
    }
    // The first computed title is kept and returned from then on, so FixTitle, which also sets
    // _remappedType, is not run again by this method.
    if (_fixedName) {
        return *_fixedName;
    }
    if (_data.Type == "freespins") {
        std::vector<std::string> words;
        std::string word;
        std::istringstream split(_data.Title);
        while (std::getline(split, word, ' ')) {
            words.push_back(word);
        }
        std::string title;
        // Starts at 1 to drop the first word: "10 Free Spins" becomes "Free Spins". A title of one
        // word becomes empty.
        for (std::size_t i = 1; i < words.size(); ++i) {
            title += (i > 1 ? " " : "") + words[i];
        }
        _fixedName = title;
    } else {
        _fixedName = FixTitle(_data.Type, std::to_string(_data.Amount), _data.AmountText);
    }
    return *_fixedName;
}

// Turns a reward type into a display name by building a serialized reward and asking RewardHelper
// for it. An empty type returns at once and leaves _remappedType as it was.
std::string ShopCard::FixTitle(const std::string& type, const std::string& amount,
                               const std::string& amountText) {
    if (type.empty()) {
        return type;
    }
    // Lower-casing first makes the comparisons ignore case: "Joker" and "joker" both become
    // "rudevavjoker". A type that isn't remapped goes on in lower case.
    std::string key = Lower(type);
    if (key == "loyalty-points") {
        key = "loyaltypoints";
    } else if (key == "joker") {
        key = "rudevavjoker";
    } else if (key == "booster-pack") {
        key = "symbolsboosterpack";
    }
    _remappedType = key;
    core::data::SerializedReward serialized;
    serialized.Type = key;
    serialized.Amount = amount;
    serialized.AmountText = amountText;
    const auto reward = core::data::RewardHelper::ToReward(serialized);
    // Jokers are named from translations because the singular and plural differ. The choice reads
    // _data.Amount, not the amount argument: 1 gives the singular, 2 the plural.
    if (reward.Key() == "rudevavjoker") {
        return Translated(_data.Amount > 1 ? "shop.currency_joker_plural" : "shop.currency_joker");
    }
    return reward.Name();
}

std::string ShopCard::GetBackgroundPath(const std::string& slug, CardSize cardSize,
                                        bool localized) {
    // The slug is both folder and file name, with the size's number between them. For slug "gold",
    // size number 2 and language "en" this gives the root followed by "/gold/2/gold_en.png", or
    // "/gold/2/gold.png" when not localized.
    const std::string base = std::string(BackgroundAssetsRootPath) + "/" + slug + "/" +
                             std::to_string(static_cast<int>(cardSize)) + "/" + slug;
    return localized ? base + "_" + Language() + ".png" : base + ".png";
}

std::string ShopCard::GetIconPath(const std::string& slug, bool localized, bool isBonus) const {
    // A bonus card's icon lies in the folder of its item slug, while the file keeps the slug
    // passed in. For other cards folder and file share one name.
    const std::string folder = isBonus ? _data.ItemSlug : slug;
    return std::string(IconsAssetsRootPath) + "/" + folder + "/" + slug +
           (localized ? "_" + Language() : "") + ".png";
}

// --- Pictures

void ShopCard::UpdateCardBackground() {
    if (_data.BgSlug.empty()) {
        SetDefaultBackground();
        return;
    }
    platform::engine::Ref<ShopCard> self(this);
    // The question is about the localized picture; the answer then picks which path to load. The
    // callback holds a Ref and tests it, because the card may be gone when the answer comes.
    CheckExists(GetBackgroundPath(_data.BgSlug, _data.Size, true), [self](bool found) {
        auto* card = self.Get();
        if (!card) {
            return;
        }
        card->_isBackgroundLocalized = found;
        auto* remote = card->remoteBg.Get();
        if (!remote) {
            card->SetDefaultBackground();
            return;
        }
        // Both subscriptions are made before LoadUrl, so an outcome reported during that call is
        // still heard. Without the fallback setting a failed load does not bring back the built-in
        // background.
        if (card->_fallbackToDefaultBg) {
            card->_bgFailed = remote->OnFailed.SubscribeScoped([self] {
                if (auto* target = self.Get()) {
                    target->SetDefaultBackground();
                }
            });
            card->_bgLoaded = remote->OnLoaded.SubscribeScoped([self](bool ok) {
                // A load that ends with false is treated like a failure.
                if (auto* target = self.Get(); target && !ok) {
                    target->SetDefaultBackground();
                }
            });
        }
        // The two backgrounds swap places before the load begins, not when it ends;
        // SetDefaultBackground swaps them back.
        remote->GetObject().SetActive(true);
        if (auto* builtIn = card->defaultBg.Get()) {
            builtIn->GetObject().SetActive(false);
        }
        const std::string path =
            GetBackgroundPath(card->_data.BgSlug, card->_data.Size, card->_isBackgroundLocalized);
        remote->SetLocalized(card->_isBackgroundLocalized);
        remote->LoadUrl(path).Forget(LogChannelName);
    });
}

// Hides the remote background and shows the built-in one. It also serves as the failure handler of
// a remote load, so it has to work after the remote object was switched on.
void ShopCard::SetDefaultBackground() {
    if (auto* remote = remoteBg.Get()) {
        remote->GetObject().SetActive(false);
    }
    switch (size) {
        case CardSize::Small:
            _defaultBgAddress = SmallDefaultBgAddress;
            break;
        case CardSize::Medium:
            _defaultBgAddress = MediumDefaultBgAddress;
            break;
        case CardSize::Big:
            _defaultBgAddress = BigDefaultBgAddress;
            break;
        default:
            // An unlisted size clears the address, and the built-in background then keeps the
            // picture it has.
            _defaultBgAddress.clear();
    }
    if (auto* builtIn = defaultBg.Get()) {
        builtIn->GetObject().SetActive(true);
        if (!_defaultBgAddress.empty()) {
            SetIfInSkin(defaultBg, _defaultBgAddress);
        }
    }
}

void ShopCard::ShowIcon(bool shown) {
    if (auto* icon = cardIcon.Get()) {
        icon->GetObject().SetActive(shown);
    }
}

void ShopCard::UpdateCardIcon() {
    // High roller and emitter cards show no icon, whatever slug their data carries.
    if (_data.SubType == SubType::HighRoller || _data.SubType == SubType::Emitter) {
        ShowIcon(false);
        return;
    }
    const bool isBonus = _data.SubType == SubType::Bonus;
    // A bonus card names its icon in BgSlug; this is also why GetIconPath needs isBonus.
    const std::string slug = isBonus ? _data.BgSlug : _data.IconSlug;
    if (slug.empty() || !cardIcon.Get()) {
        ShowIcon(false);
        return;
    }
    ShowIcon(true);
    platform::engine::Ref<ShopCard> self(this);
    // The slug and isBonus are captured by value, so the path loaded later matches the one that
    // was checked.
    CheckExists(GetIconPath(slug, true, isBonus), [self, slug, isBonus](bool found) {
        auto* card = self.Get();
        auto* icon = card ? card->cardIcon.Get() : nullptr;
        if (!icon) {
            return;
        }
        card->_isIconLocalized = found;
        // Shared by both events below, since a load can end in OnFailed or in OnLoaded with false.
        // The handlers are attached before LoadUrl so that an early result isn't missed.
        const auto hide = [self] {
            if (auto* target = self.Get()) {
                target->ShowIcon(false);
            }
        };
        card->_iconFailed = icon->OnFailed.SubscribeScoped(hide);
        card->_iconLoaded = icon->OnLoaded.SubscribeScoped([hide](bool ok) {
            if (!ok) {
                hide();
            }
        });
        card->ShowIcon(true);
        const std::string path = card->GetIconPath(slug, card->_isIconLocalized, isBonus);
        icon->SetLocalized(card->_isIconLocalized);
        icon->LoadUrl(path).Forget(LogChannelName);
        if (auto* group = icon->GetObject().GetComponent<platform::ui::CanvasGroup>()) {
            group->SetAlpha(1);
        }
    });
}

// --- Sale, flag and secondaries

void ShopCard::UpdateCardSale() {
    // With hot deal badges switched off, a hot deals card hides its badge and takes the green
    // button without asking for a multiplier.
    if (_category == ShopCategory::HotDeals && !ShopScene::ShowHotDealBadges()) {
        if (auto* badge = bonusBadge.Get()) {
            badge->SetVisibility(false);
        }
        UpdateCardButton(false);
        return;
    }
    UpdateBadge(_category);
}

void ShopCard::UpdateBadge(ShopCategory category) {
    auto* badge = bonusBadge.Get();
    // Without a badge the method stops here, so the button picture is left alone too.
    if (!badge) {
        return;
    }
    auto* feature = Feature::Instance();
    std::optional<Feature::Multiplier> multiplier;
    if (feature) {
        // Hot deals have their own multiplier; the other categories are looked up by category.
        // Without a feature the multiplier stays empty and the card shows no sale.
        multiplier = category == ShopCategory::HotDeals ? feature->GetHotDealMultiplier()
                                                        : feature->GetItemMultiplier(category);
    }
    // A multiplier of 1 or less is no gain and counts as no sale. A value of 1.5 passes and gives
    // the label "x1.5".
    if (!multiplier || multiplier->Value <= 1) {
        badge->SetVisibility(false);
        UpdateCardButton(false);
        return;
    }
    UpdateCardButton(true);
    badge->SetVisibility(true);
    badge->SetLabel("x" + foundation::ExtensionMethods::ToStringInvariant(multiplier->Value));
}

// Shows a label supplied by the caller. The text is used as it is, with no "x" added, and an empty
// text leaves badge and button unchanged.
void ShopCard::UpdateHotDealsBadge(const std::string& multiplier) {
    auto* badge = bonusBadge.Get();
    if (!badge || multiplier.empty()) {
        return;
    }
    badge->SetVisibility(true);
    badge->SetLabel(multiplier);
    UpdateCardButton(true);
}

void ShopCard::UpdateFlags() {
    auto* corner = flag.Get();
    if (!corner) {
        return;
    }
    corner->SetVisibility(HasFlag());
    // The label is filled in just when one of the three flags is set, as otherwise there is
    // nothing to name.
    if (HasFlag()) {
        corner->UpdateLabel(_data);
    }
}

void ShopCard::InitializeSecondaries() {
    if (HasExtra()) {
        GenerateExtra(false);
        return;
    }
    if (auto* secondaries = cardSecondaries.Get()) {
        secondaries->GetObject().SetActive(false);
    }
    if (auto* small = smallCardSecondaries.Get()) {
        small->GetObject().SetActive(false);
    }
}

// --- Animation

platform::engine::Object* ShopCard::Animated() const {
    // The entry scales the first child rather than the card's own object, so that child must hold
    // the visible content. A card without children gives null.
    const auto children = GetObject().Children();
    return children.empty() ? nullptr : children.front();
}

void ShopCard::AnimateSaleBadges() {
    // A hidden badge is skipped, so cards without a sale don't animate one.
    if (auto* badge = bonusBadge.Get(); badge && badge->Visibility()) {
        badge->Animate();
    }
}

void ShopCard::Animate(double delay, double speed, platform::tween::Ease ease) {
    auto* icon = cardIcon.Get();
    if (icon) {
        auto& rect = platform::ui::EnsureRect(icon->GetObject());
        const auto at = rect.AnchoredPosition();
        // The icon is lowered from where it stands now, but the later tween aims at _startIconPos,
        // so it ends in the same place even if an earlier entry was interrupted.
        rect.SetAnchoredPosition({at.x, at.y - IconDropOnEntry});
    }
    // Earlier tweens are stopped first, so that an old and a new one don't write the same scale or
    // position.
    _iconScaleTweener.Kill();
    _bgTweener.Kill();
    auto* animated = Animated();
    if (!animated) {
        return;
    }
    auto& transform = animated->GetTransform();
    // The card is collapsed at once, before the delay runs, so it stays out of sight until its
    // turn.
    transform.SetLocalScale({0, 0, 1});
    platform::engine::Ref<ShopCard> self(this);
    _bgTweener =
        platform::tween::Scale(transform, {1, 1, 1}, speed)
            .SetDelay(delay)
            .SetEase(ease)
            .OnStart([self, speed, ease] {
                // The callback runs later, so both the card and its icon are looked up again.
                auto* card = self.Get();
                auto* image = card ? card->cardIcon.Get() : nullptr;
                if (!image) {
                    return;
                }
                auto& rect = platform::ui::EnsureRect(image->GetObject());
                const auto to = card->_startIconPos;
                // Despite its name this handle moves the icon's position, not its scale. The wait
                // is half of speed from the start of the card's own tween: with speed 0.3 it is
                // 0.15.
                card->_iconScaleTweener =
                    Tweens::To<platform::engine::Vector2>(
                        [&rect] { return rect.AnchoredPosition(); },
                        [&rect](platform::engine::Vector2 p) { rect.SetAnchoredPosition(p); }, to,
                        speed)
                        .SetTarget(rect)
                        .SetDelay(speed * 0.5)
                        .SetEase(ease);
                if (auto* group = image->GetObject().GetComponent<platform::ui::CanvasGroup>()) {
                    // The fade uses the same speed, delay and ease as the movement, so the icon
                    // appears while it rises.
                    Tweens::Float(0, 1, speed, [group](double v) { group->SetAlpha(v); })
                        .SetTarget(*group)
                        .SetDelay(speed * 0.5)
                        .SetEase(ease);
                }
            })
            .OnComplete([self] {
                // The background effect waits for the card to reach full size, and is skipped when
                // the remote background or its ImageFX is missing.
                auto* card = self.Get();
                auto* background = card ? card->remoteBg.Get() : nullptr;
                if (auto* fx = background ? background->GetObject().GetComponent<ui::ImageFX>()
                                          : nullptr) {
                    fx->Play();
                }
            });
}

// Puts the card into the state the entry ends in: full scale, icon at its recorded position and
// fully opaque.
void ShopCard::ResetAnimation() {
    if (auto* animated = Animated()) {
        animated->GetTransform().SetLocalScale({1, 1, 1});
    }
    if (auto* icon = cardIcon.Get()) {
        platform::ui::EnsureRect(icon->GetObject()).SetAnchoredPosition(_startIconPos);
        if (auto* group = icon->GetObject().GetComponent<platform::ui::CanvasGroup>()) {
            group->SetAlpha(1);
        }
    }
}

bool ShopCard::IsVisible(const platform::ui::Camera* camera) {
    return foundation::ExtensionMethods::IsVisibleFrom(platform::ui::EnsureRect(GetObject()),
                                                       camera);
}

bool ShopCard::IsPartiallyVisible(const platform::ui::Camera* camera) {
    // Exactly two visible corners count as partial; one, three or four do not.
    return foundation::ExtensionMethods::CountCornersVisibleFrom(
               platform::ui::EnsureRect(GetObject()), camera) == 2;
}

// Drops the picture subscriptions and stops the two stored tweens, so that their callbacks don't
// act on a card being destroyed.
void ShopCard::OnDestroy() {
    _bgFailed.Reset();
    _bgLoaded.Reset();
    _iconFailed.Reset();
    _iconLoaded.Reset();
    _iconScaleTweener.Kill();
    _bgTweener.Kill();
}

}  // namespace features::shop::ShopV2
