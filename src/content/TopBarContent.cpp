/*
 * Builds the top bar's contents in code, so its layouts and the cosmetic shapes come from
 * functions instead of asset files. RegisterTopBarContent files each builder as a template under a
 * content address. BuildTopBar then only creates an inactive bar, gives it the two layout
 * addresses and activates it; BuildTopBarLayout runs later, when one of those templates is copied.
 * The Add helpers each build one box of the strip and wire its component to the children by plain
 * pointers, so those children must stay alive as long as the component uses them.
 */
#include "content/TopBarContent.h"

#include <string>
#include <string_view>

#include "content/SceneSkeleton.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/SpriteSheetAnimator.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "ui/Avatar.h"
#include "ui/DefaultButton.h"
#include "ui/Level.h"
#include "ui/ProfileButton.h"
#include "ui/ProgressBar.h"
#include "ui/RemoteImage.h"
#include "ui/SupportNotification.h"
#include "ui/TopBar.h"
#include "ui/Wallet.h"
#include "ui/WalletJoker.h"

namespace content {

namespace {

// The wallet's chip, a sprite of the skin.
constexpr std::string_view ChipIconAddress = "mainui/topbar/chips";

using platform::engine::Object;
using platform::ui::EnsureRect;

// A box of the strip, left edge at x, vertically centred.
Object& Box(Object& parent, std::string name, double x, double width, double height) {
    Object& box = Object::Create(std::move(name), &parent);
    auto& rect = EnsureRect(box);
    // Both anchors sit on the middle of the parent's left edge, so the size delta is the real size
    // and the position counts from that edge. The rect is placed by its centre, hence the half
    // width: x 10 and width 180 give a centre at 100 and a box from 10 to 190.
    rect.SetAnchors({0, 0.5}, {0, 0.5});
    rect.SetAnchoredPosition({x + width / 2, 0});
    rect.SetSizeDelta({width, height});
    return box;
}

// The icon and its animation are finished before the wallet component is added, which then
// receives pointers to both.
void AddWallet(Object& strip, double x, double width) {
    Object& object = Box(strip, "Wallet", x, width, 80);
    object.AddComponent<platform::ui::Image>().SetColor({0.10, 0.10, 0.12, 0.9});
    Object& icon = Box(object, "ChipsIcon", 5, 70, 70);
    auto& chip = icon.AddComponent<foundation::SkinableImage>();
    chip.address = std::string(ChipIconAddress);
    // The icon keeps the 70 x 70 of its box, which the label's offset below counts on.
    chip.autoSetNativeSize = false;
    auto& animation = icon.AddComponent<foundation::SpriteSheetAnimator>();
    // The animation is set neither to start by itself nor to repeat; the wallet gets hold of it
    // through spriteAnimation below.
    animation.animateOnAwake = false;
    animation.SetIsLooping(false);
    auto& wallet = object.AddComponent<ui::Wallet>();
    wallet.clickSound = false;  // no compiled-in sounds
    // Right of the chip, so no digit lies under it.
    wallet.amountLabel = &AddLabel(object, "Amount", 0, width - 90, 36);
    // AddLabel centres the label, so it is moved right to clear the chip, which covers 5 to 75. At
    // width 260 the label is 170 wide with its centre at 130 + 40 = 170, so it covers 85 to 255. A
    // change of the chip's size needs both the 90 and the 40 adjusted.
    EnsureRect(wallet.amountLabel->GetObject()).SetAnchoredPosition({40, 0});
    wallet.chipsIcon = &icon;
    wallet.spriteAnimation = &animation;
}

// Without an icon the label stays centred and leaves 10 units free on either side: 160 of a width
// of 180.
void AddJokers(Object& strip, double x, double width) {
    Object& object = Box(strip, "WalletJoker", x, width, 80);
    object.AddComponent<platform::ui::Image>().SetColor({0.10, 0.10, 0.12, 0.9});
    auto& jokers = object.AddComponent<ui::WalletJoker>();
    jokers.clickSound = false;
    jokers.amountLabel = &AddLabel(object, "Amount", 0, width - 20, 36);
}

// For a width of 200 the bar covers 10 to 190 and the support marker 170 to 194, over the bar's
// right end. Level ties the two together, and the button on the same object makes the whole box
// one tap area.
void AddLevel(Object& strip, double x, double width) {
    Object& object = Box(strip, "Level", x, width, 80);
    object.AddComponent<platform::ui::Image>().SetColor({0.10, 0.10, 0.12, 0.9});
    Object& barObject = Box(object, "ProgressBar", 10, width - 20, 24);
    // The filler slides left by the part still to go: the bar's mask hides that part.
    barObject.AddComponent<platform::ui::RectMask2D>();
    Object& filler = Object::Create("Filler", &barObject);
    // Exactly the size of the bar, so an unshifted filler means full progress. At a bar width of
    // 180 and a quarter of the way, the part still to go is 135.
    EnsureRect(filler).SetSizeDelta({width - 20, 24});
    // The filler slides out of its bar as the progress changes; it must not take the taps of
    // the profile button beside the bar.
    auto& fill = filler.AddComponent<platform::ui::Image>();
    fill.SetColor({0.95, 0.75, 0.15, 1});
    fill.SetRaycastTarget(false);
    auto& bar = barObject.AddComponent<ui::ProgressBar>();
    bar.showPercent = false;  // the text is the level
    bar.filler = &filler;
    bar.progressText = &AddLabel(barObject, "LevelText", 0, width - 20, 24);

    Object& markerObject = Box(object, "SupportNotification", width - 30, 24, 24);
    Object& icon = Object::Create("SupportIcon", &markerObject);
    EnsureRect(icon).SetSizeDelta({24, 24});
    icon.AddComponent<platform::ui::Image>().SetColor({0.9, 0.1, 0.1, 1});
    // Only the icon starts hidden. The marker component sits on its parent, which stays active, so
    // it can still run and switch the icon on.
    icon.SetActive(false);
    auto& marker = markerObject.AddComponent<ui::SupportNotification>();
    marker.supportIcon = &icon;

    auto& level = object.AddComponent<ui::Level>();
    level.progressBar = &bar;
    level.supportNotification = &marker;
    auto& tap = object.AddComponent<ui::DefaultButton>();
    // The handler keeps a reference to the Level component, which lives on the same object as the
    // button; moving either to another object would break that shared lifetime.
    tap.Clicked.Subscribe([&level] { level.OnTap(); });
}

void AddProfile(Object& strip, double x) {
    // Inside the bar's height, so a hat above the picture stays on the screen.
    Object& object = Box(strip, "ProfileButton", x, 72, 72);
    object.AddComponent<ui::ProfileButton>();
    Object& picture = Object::Create("Picture", &object);
    EnsureRect(picture).SetSizeDelta({64, 64});
    auto& image = picture.AddComponent<ui::RemoteImage>();
    // The image does not load by itself on waking; the avatar below is given it as remoteImg.
    image.SetLoadOnAwake(false);
    auto& avatar = object.AddComponent<ui::Avatar>();
    avatar.remoteImg = &image;
    // Pairs each container's name with the avatar field that points to it, so one loop both
    // creates and assigns them. They are created after the picture and therefore follow it among
    // the children.
    for (auto [name, slot] : {std::pair{"Frame", &avatar.frame}, std::pair{"Hat", &avatar.hat},
                              std::pair{"Effect", &avatar.effect}}) {
        Object& container = Object::Create(name, &object);
        EnsureRect(container).SetSizeDelta({72, 72});
        *slot = &container;
    }
}

}  // namespace

void BuildTopBarLayout(Object& root, bool phone) {
    auto& rect = EnsureRect(root);
    // Stretched anchors with a zero size delta make the layout fill whatever parent it is copied
    // into.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    // The phone layout is wider and spreads its boxes further.
    const double gap = phone ? 30 : 15;
    const double wallet = phone ? 320 : 260;
    // x is the left edge of the next box and moves on by a box's width plus the gap. Phone:
    // profile 10, level 130, wallet 360, jokers 710, ending at 890. Tablet: 10, 115, 330, 605,
    // ending at 785. The profile counts as 90 although its box is 72, which leaves 18 more units
    // beside it.
    double x = 10;
    AddProfile(root, x);
    x += 90 + gap;
    AddLevel(root, x, 200);
    x += 200 + gap;
    AddWallet(root, x, wallet);
    x += wallet + gap;
    AddJokers(root, x, 180);
}

// Using one point for both anchors makes size the real size, whatever the parent measures. The
// image takes no touches, because a cosmetic lies over the profile button and would otherwise
// catch its taps.
void BuildCosmetic(Object& root, platform::engine::Vector2 anchor, platform::engine::Vector2 size,
                   platform::engine::Color color) {
    auto& rect = EnsureRect(root);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    auto& image = root.AddComponent<platform::ui::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
}

// Centred on the parent's top edge, so half its height sticks out. On a 72-unit container in the
// middle of the 110-unit bar it reaches 36 + 15 = 51 above the centre, just within the bar's 55.
void BuildCosmeticHat(Object& root) {
    BuildCosmetic(root, {0.5, 1}, {70, 30}, {0.55, 0.35, 0.15, 1});
}

// Larger than the 72-unit container by 12 units on each side, and partly transparent.
void BuildCosmeticFrame(Object& root) {
    BuildCosmetic(root, {0.5, 0.5}, {96, 96}, {0.85, 0.7, 0.2, 0.6});
}

// Centred on the parent's bottom edge: half of its 20 units hangs below, and on a 72-unit
// container it is 9 units wider at either side.
void BuildCosmeticEffect(Object& root) {
    BuildCosmetic(root, {0.5, 0}, {90, 20}, {0.6, 0.8, 1, 0.7});
}

// RegisterTopBarContent has to run before this, since activating the bar may already look up one
// of the two addresses.
ui::TopBar& BuildTopBar(Object& parent) {
    Object& object = Object::Create("TopBar", &parent);
    // Enabled once its layouts are named: the first enable copies one.
    object.SetActive(false);
    EnsureRect(object).SetInsetAndSizeFromParentEdge(platform::ui::RectEdge::Top, 0, TopBarHeight);
    auto& bar = object.AddComponent<ui::TopBar>();
    bar.phonePrefab = std::string(TopBarPhoneAddress);
    bar.tabletPrefab = std::string(TopBarTabletAddress);
    object.SetActive(true);
    return bar;
}

// A template builder takes just the root object, so the two lambdas fix the phone flag of the
// shared layout function.
void RegisterTopBarContent(std::vector<std::string> skinLabels) {
    platform::content::BuiltInContent::RegisterTemplate(
        std::string(TopBarPhoneAddress), skinLabels,
        [](Object& root) { BuildTopBarLayout(root, true); });
    platform::content::BuiltInContent::RegisterTemplate(
        std::string(TopBarTabletAddress), skinLabels,
        [](Object& root) { BuildTopBarLayout(root, false); });
    platform::content::BuiltInContent::RegisterTemplate(std::string(CosmeticHatTemplateAddress),
                                                        skinLabels, &BuildCosmeticHat);
    platform::content::BuiltInContent::RegisterTemplate(std::string(CosmeticFrameTemplateAddress),
                                                        skinLabels, &BuildCosmeticFrame);
    // The last registration takes the label list by move. One added after it would get a
    // moved-from list, so new ones belong above.
    platform::content::BuiltInContent::RegisterTemplate(
        std::string(CosmeticEffectTemplateAddress), std::move(skinLabels), &BuildCosmeticEffect);
}

}  // namespace content
