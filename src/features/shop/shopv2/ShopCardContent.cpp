/*
 * Builds the object trees of shop cards in code. BuildShopCard takes its extent from SizeOf, adds
 * the card component, then creates backgrounds, icon, texts, badge, flag, buy button and
 * secondaries under one animated child and stores references to them in the card's fields. The
 * helpers before it each create one sort of part and return its component, so that the caller can
 * wire it up. Offsets are measured from the parent's centre and mostly derived from the extent,
 * which lets one routine serve the three sizes.
 */
#include "features/shop/shopv2/ShopCardContent.h"

#include <string>

#include "content/BoxButton.h"
#include "content/SceneSkeleton.h"
#include "features/shop/shopv2/BonusBadge.h"
#include "features/shop/shopv2/ButtonColor.h"
#include "features/shop/shopv2/CardExtraIcon.h"
#include "features/shop/shopv2/CardFlag.h"
#include "features/shop/shopv2/CardKindContent.h"
#include "features/shop/shopv2/CardSecondaries.h"
#include "features/shop/shopv2/ShopCard.h"
#include "features/shop/shopv2/SmallSecondaries.h"
#include "features/shop/shopv2/SpinsCardSecondaries.h"
#include "features/shop/shopv2/StrokeLine.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/BuyButton.h"
#include "ui/Clock.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"

namespace features::shop::ShopV2 {

namespace {

using platform::engine::Object;
using platform::ui::EnsureRect;
using CardSize = core::network::ShopInitDataResponse::PackData::ShopCardSize;

// Each kind adds to the one before: Plain has the scroll list of extras, Text adds a short and a
// long description, Spins adds two slot icons, a headline and the bet size on top of those.
enum class SecondariesKind { Plain, Text, Spins };

constexpr platform::engine::Color TileColor{0.22, 0.17, 0.4, 1};
constexpr platform::engine::Color BadgeColor{0.85, 0.2, 0.35, 1};

// Medium leaves the switch and shares the last return with values outside the enum, so an
// unexpected size still gives a usable 220 by 300 card instead of an empty rect.
platform::engine::Vector2 SizeOf(CardSize size) {
    switch (size) {
        case CardSize::Small:
            return {200, 150};
        case CardSize::Big:
            return {420, 300};
        case CardSize::Medium:
            break;
    }
    return {220, 300};
}

// The LocalizedText sits on the same object as the label it translates. The slug is optional
// because the callers in this file leave it to whoever fills the card with a package.
ui::LocalizedText& AddLocalized(Object& parent, std::string name, double y, double width,
                                double fontSize, std::string slug = {}) {
    auto& label = content::AddLabel(parent, std::move(name), y, width, fontSize);
    auto& text = label.GetObject().AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

ui::RemoteImage& AddRemoteImage(Object& parent, std::string name, double y, double width,
                                double height) {
    auto& image = content::AddRect(parent, std::move(name), 0, y, width, height)
                      .AddComponent<ui::RemoteImage>();
    // No picture address is known while the template is built, so nothing may load on awake; the
    // rect is meant to keep the width and height passed in, whatever picture arrives later.
    image.loadOnAwake = false;
    image.applyNativeSize = false;
    return image;
}

// Nests three objects: the view carries the ScrollRect, the viewport clips, and the content holds
// the entries. The viewport stretches with the view, so resizing the view alone is enough to show
// more or less of the list.
platform::ui::ScrollRect& AddScroll(Object& parent, double width, double height) {
    Object& view = content::AddRect(parent, "Scroll", 0, 0, width, height);
    auto& scroll = view.AddComponent<platform::ui::ScrollRect>();
    Object& viewport = content::AddBox(view, "Viewport", 0, 0, width, height, {0, 0, 0, 0.2});
    EnsureRect(viewport).StretchToParent();
    viewport.AddComponent<platform::ui::RectMask2D>();
    Object& contentObject = content::AddRect(viewport, "Content", 0, 0, width, height);
    // The content's height follows what is put into it, which is what gives the vertical scroll
    // its range; the height passed in is just the starting value.
    contentObject.AddComponent<platform::ui::ContentSizeFitter>().SetVerticalFit(
        platform::ui::FitMode::PreferredSize);
    contentObject.AddComponent<platform::ui::CanvasGroup>();
    scroll.SetViewport(&EnsureRect(viewport));
    scroll.SetContent(&EnsureRect(contentObject));
    scroll.SetHorizontal(false);
    return scroll;
}

// Returns the base type whichever kind was built. The parts shared by the kinds are wired after
// the branch, so a new kind needs only its own extras inside it.
CardSecondaries& AddSecondaries(Object& parent, SecondariesKind kind, double width) {
    Object& object = content::AddRect(parent, "Secondaries", 0, -60, width, 74);
    CardSecondaries* secondaries = nullptr;
    if (kind == SecondariesKind::Plain) {
        secondaries = &object.AddComponent<CardSecondaries>();
    } else {
        TextSecondaries* text = kind == SecondariesKind::Spins
                                    ? &object.AddComponent<SpinsCardSecondaries>()
                                    : &object.AddComponent<TextSecondaries>();
        // The folded and the unfolded face each get their own CanvasGroup, so either can be faded
        // as a whole. The folded one is 74 high around the centre; the unfolded one is 120 high
        // and shifted up by 60, so it spans 0 to 120.
        Object& folded = content::AddRect(object, "Collapsed", 0, 0, width, 74);
        text->collapsedCg = &folded.AddComponent<platform::ui::CanvasGroup>();
        text->shortDescription = &AddLocalized(folded, "ShortDescription", 0, width, 18);
        Object& unfolded = content::AddRect(object, "Expanded", 0, 60, width, 120);
        text->expandedCg = &unfolded.AddComponent<platform::ui::CanvasGroup>();
        text->longDescription = &AddLocalized(unfolded, "LongDescription", 0, width, 16);
        // The cast yields null for the Text kind, which therefore keeps just the two descriptions.
        if (auto* spins = dynamic_cast<SpinsCardSecondaries*>(text)) {
            spins->collapsedSlotIcon = &AddRemoteImage(folded, "SlotIcon", 0, 40, 40);
            spins->expandedSlotIcon = &AddRemoteImage(unfolded, "SlotIcon", 40, 60, 60);
            spins->headlineTxt = &AddLocalized(unfolded, "Headline", 50, width, 18);
            spins->betSizeTxt = &AddLocalized(folded, "BetSize", -20, width, 16);
        }
        secondaries = text;
    }
    secondaries->scroll = &AddScroll(object, width, 74);
    // A builder function takes the role of a prefab: the secondaries get the recipe for an extra,
    // not a ready object.
    secondaries->extraIconPrefab = &BuildCardExtraIcon;
    secondaries->expandBtn = &content::AddBox(object, "Arrow", -28.39, 0, 24, 24, ButtonColor);
    // The two hit areas are fully transparent and cover the same rect as the folded strip. The
    // arrow is a plain box without a button, so taps are handled by the areas.
    secondaries->expandHitArea = &content::AddBoxButton<ui::DefaultButton>(
                                      object, "ExpandArea", 0, 0, width, 74, {0, 0, 0, 0})
                                      .GetObject();
    secondaries->collapseHitArea = &content::AddBoxButton<ui::DefaultButton>(
                                        object, "CollapseArea", 0, 0, width, 74, {0, 0, 0, 0})
                                        .GetObject();
    // The handlers hold a Ref and test it on each click, so a click that comes after the component
    // is gone does nothing. Both areas call the same OnTap, which leaves it to the secondaries to
    // know which way to switch.
    platform::engine::Ref<CardSecondaries> self(secondaries);
    for (auto* area : {secondaries->expandHitArea.Get(), secondaries->collapseHitArea.Get()}) {
        area->GetComponent<ui::DefaultButton>()->Clicked.Subscribe([self] {
            if (auto* target = self.Get()) {
                target->OnTap();
            }
        });
    }
    return *secondaries;
}

SmallSecondaries& AddSmallSecondaries(Object& parent, double width) {
    Object& object = content::AddRect(parent, "SmallSecondaries", 0, -40, width, 40);
    auto& secondaries = object.AddComponent<SmallSecondaries>();
    // With height 0 the clipped viewport shows nothing at first; the list becomes visible once the
    // view is given a height.
    secondaries.scroll = &AddScroll(object, width, 0);
    secondaries.extraIconPrefab = &BuildCardExtraIcon;
    // Both buttons take the same 30 by 30 spot at x 80, so showing one means hiding the other.
    secondaries.expandBtn = &content::AddBoxButton<ui::DefaultButton>(object, "ExpandButton", 80, 0,
                                                                      30, 30, ButtonColor);
    secondaries.collapseBtn = &content::AddBoxButton<ui::DefaultButton>(object, "CollapseButton",
                                                                        80, 0, 30, 30, ButtonColor);
    secondaries.expandHitArea = &content::AddRect(object, "ExpandArea", 0, 0, width, 40);
    secondaries.collapseHitArea = &content::AddRect(object, "CollapseArea", 0, 0, width, 40);
    return secondaries;
}

}  // namespace

// The square reaches down to -32, so the name at -38 and the divider at -50 hang below it, and the
// 120 wide texts overlap its sides. A layout that stacks these icons has to leave room for that.
void BuildCardExtraIcon(Object& root) {
    EnsureRect(root).SetSizeDelta({64, 64});
    auto& icon = root.AddComponent<CardExtraIcon>();
    icon.amount = &content::AddLabel(root, "Amount", -20, 120, 16);
    icon.itemName = &content::AddLabel(root, "Name", -38, 120, 14);
    icon.divider = &content::AddBox(root, "Divider", 0, -50, 120, 2, {1, 1, 1, 0.4});
}

// Expects a root without children, because the animated object has to be its first child. The
// returned card belongs to root and lives as long as it does.
ShopCard& BuildShopCard(Object& root, CardSize size, CardKind cardKind) {
    const auto extent = SizeOf(size);
    EnsureRect(root).SetSizeDelta(extent);
    auto& card = AddCardOfKind(root, cardKind);
    // The kind of secondaries matters only for Medium and Big cards; the Small branch further down
    // ignores it.
    const SecondariesKind kind = cardKind == CardKind::Spins          ? SecondariesKind::Spins
                                 : cardKind == CardKind::Subscription ? SecondariesKind::Text
                                                                      : SecondariesKind::Plain;
    card.size = size;
    // The entry animation scales the first child.
    Object& animated = content::AddRect(root, "Animated", 0, 0, extent.x, extent.y);
    EnsureRect(animated).StretchToParent();
    // The two backgrounds fill the whole card and are added before the icon, texts and button, so
    // that those lie over them.
    auto& builtIn = content::AddRect(animated, "DefaultBg", 0, 0, extent.x, extent.y)
                        .AddComponent<foundation::SkinableImage>();
    builtIn.SetColor(TileColor);
    card.defaultBg = &builtIn;
    card.remoteBg = &AddRemoteImage(animated, "RemoteBg", 0, extent.x, extent.y);
    auto& icon = AddRemoteImage(animated, "Icon", extent.y * 0.15, 96, 96);
    icon.GetObject().AddComponent<platform::ui::CanvasGroup>();
    card.cardIcon = &icon;
    card.cardTitleTxt = &content::AddLabel(animated, "Title", extent.y / 2 - 24, extent.x - 20, 20);
    card.amountTxt = &content::AddLabel(animated, "Amount", -extent.y * 0.1, extent.x - 20, 26);
    // The old amount sits 28 above the current one: on a Medium card the amount is at -30 and the
    // old amount at -2. The stroke is a child of the old amount, so it moves and disappears with
    // it.
    auto& was = content::AddLabel(animated, "WasAmount", -extent.y * 0.1 + 28, extent.x - 20, 18);
    auto& stroke = content::AddRect(was.GetObject(), "StrokeLine", 0, 0, 60, 3);
    stroke.AddComponent<foundation::SkinableImage>();
    stroke.AddComponent<StrokeLine>();
    card.wasAmountTxt = &was;
    // On a Medium card the centre is (80, 120), so the 56 by 40 badge ends 2 short of the right
    // edge at 110 and 10 short of the top at 150.
    Object& badgeObject = content::AddBox(animated, "BonusBadge", extent.x / 2 - 30,
                                          extent.y / 2 - 30, 56, 40, BadgeColor);
    auto& badge = badgeObject.AddComponent<BonusBadge>();
    badge.label = &content::AddLabel(badgeObject, "Label", 0, 56, 20);
    card.bonusBadge = &badge;
    Object& flagObject =
        content::AddRect(animated, "Flag", -extent.x / 2 + 50, extent.y / 2 - 20, 100, 36);
    auto& corner = flagObject.AddComponent<CardFlag>();
    corner.flagLabel = &AddLocalized(flagObject, "Label", 0, 100, 16);
    card.flag = &corner;
    // On a Small card this gives y -45 and width 160, leaving 5 free below the 50 high button.
    Object& buyObject =
        content::AddRect(animated, "BuyButton", 0, -extent.y / 2 + 30, extent.x - 40, 50);
    // The button's picture is the one the card recolours.
    buyObject.AddComponent<foundation::SkinableImage>().SetColor(ButtonColor);
    buyObject.AddComponent<ui::RayCastTarget>();
    auto& buy = buyObject.AddComponent<ui::BuyButton>();
    buy.clickSound = false;
    buy.GetObject().AddComponent<ui::Clock>();
    buy.prizeLabel = &content::AddLabel(buy.GetObject(), "Price", 0, extent.x - 50, 22);
    card.buyButton = &buy;
    // Just one of the two references is set and the other stays empty, so code that uses the
    // secondaries has to check which one it has.
    if (size == CardSize::Small) {
        card.smallCardSecondaries = &AddSmallSecondaries(animated, extent.x - 20);
    } else {
        card.cardSecondaries = &AddSecondaries(animated, kind, extent.x - 20);
    }
    // Runs last, when the shared parts are already stored in the card it receives.
    AddKindParts(animated, card, cardKind, extent);
    return card;
}

}  // namespace features::shop::ShopV2
