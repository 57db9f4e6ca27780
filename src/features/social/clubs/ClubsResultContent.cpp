/*
 * Builds seven club popups in code, from the level-up message to the club settings, and registers
 * each under the address it is opened by. Each builder goes through BuildScene, which makes the
 * frame and the scene's controller, and then fills the window and stores pointers to the parts in
 * the controller's public fields. Behaviour stays in the scene classes: the builders only place
 * objects, set starting values and connect buttons to methods. A field that a builder leaves unset
 * stays as the scene class initialised it, so a new part needs both the object and the assignment.
 */
#include "features/social/clubs/ClubsResultContent.h"

#include <memory>
#include <string>
#include <utility>

#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/social/clubs/BuyMissingKeysScene.h"
#include "features/social/clubs/ClubChallengeContent.h"
#include "features/social/clubs/ClubChallenges.h"
#include "features/social/clubs/ClubRanks.h"
#include "features/social/clubs/ClubSettingsScene.h"
#include "features/social/clubs/ClubsContentKit.h"
#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/ClubsScene.h"
#include "features/social/clubs/InviteFriendScene.h"
#include "features/social/clubs/LevelUpScene.h"
#include "features/social/clubs/OpenVaultScene.h"
#include "features/social/clubs/RankUpScene.h"
#include "features/social/clubs/RudevavWinScene.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/device/audio/AudioClip.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/LocalizedText.h"
#include "ui/ToggleSlider.h"

namespace features::social::Clubs {

namespace {

using namespace ContentKit;
using platform::engine::Color;
using platform::engine::Object;
using platform::ui::EnsureRect;

// A popup of `size` with a close button and a translated title.
template <class Scene, class Fill>
void BuildScene(platform::engine::Scene& scene, const char* name, platform::engine::Vector2 size,
                const char* title, Fill fill) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, name);
    // The controller sits on the scene's root, while the parts it controls go into the window that
    // BuildPopup makes.
    auto& controller = skeleton.root->template AddComponent<Scene>();
    // Title and close button are placed from the size: for {640, 460} the title is at y 180 and
    // 520 wide, and the close button is at (275, 185). The callback holds `fill` by reference, so
    // it is valid only while this function runs.
    content::BuildPopup(
        *skeleton.canvas,
        {.size = size,
         .title = content::PopupTitle{.slug = title, .y = size.y / 2 - 50, .width = size.x - 120},
         .close = content::PopupCloseButton{.position = {size.x / 2 - 45, size.y / 2 - 45}}},
        [&controller, &fill](Object& window) { fill(window, controller); });
}

// Makes a square badge whose component and picture share one object. The caller gets the
// component, which already knows its picture.
RankBadge& AddBadge(Object& parent, std::string name, double x, double y, double size) {
    Object& object = content::AddRect(parent, std::move(name), x, y, size, size);
    auto& badge = object.AddComponent<RankBadge>();
    badge.rankIcon = &object.AddComponent<foundation::SkinableImage>();
    // Keeps the badge at the `size` asked for, whatever the dimensions of the picture put into it.
    badge.rankIcon->autoSetNativeSize = false;
    return badge;
}

void BuildLevelUp(platform::engine::Scene& scene) {
    BuildScene<LevelUpScene>(
        scene, "LevelUp", {640, 460}, "clubs.level_up_title",
        [](Object& window, LevelUpScene& popup) {
            popup.rankBadge = &AddBadge(window, "RankBadge", 0, 50, 150);
            // AddLabel is given no text, so the level has to be written by the scene; AddLocalized
            // below gets its translation key right away.
            popup.clubLevel = &content::AddLabel(window, "ClubLevel", -90, 200, 48);
            AddLocalized(window, "LevelText", -150, 560, 22, "clubs.level_up_text");
            // The clip is set but not started here. The source is handed to the popup, which is
            // left to play it.
            auto& sound = window.AddComponent<platform::device::AudioSource>();
            sound.SetClip(
                std::make_shared<platform::device::AudioClip>("sounds/clubs/level_up", 0.6));
            popup.sound = &sound;
        });
}

void BuildRankUp(platform::engine::Scene& scene) {
    BuildScene<RankUpScene>(
        scene, "RankUp", {700, 520}, "clubs.rank_up_title", [](Object& window, RankUpScene& popup) {
            // The old rank stands on the left and the new one on the right, slightly larger.
            // Measured from their centres they cover x -210 to -90 and 75 to 225, so they don't
            // overlap.
            popup.oldRankBadge = &AddBadge(window, "OldRankBadge", -150, 80, 120);
            popup.newRankBadge = &AddBadge(window, "NewRankBadge", 150, 80, 150);
            popup.rankName = &content::AddLabel(window, "RankName", -40, 600, 30);
            Object& rewards = content::AddRect(window, "RankRewards", 0, -150, 600, 100);
            // The reward view is a component of its own on a nested rectangle, so its label and
            // icon are positioned relative to that rectangle and move with it.
            auto& view = rewards.AddComponent<RankRewards>();
            view.unlockDescription = &content::AddLabel(rewards, "UnlockDescription", -20, 560, 20);
            view.unlockIcon = &content::AddRect(rewards, "UnlockIcon", 0, 25, 50, 50)
                                   .AddComponent<foundation::SkinableImage>();
            // The popup gets only the view and reaches the label and the icon through it.
            popup.rankRewards = &view;
        });
}

void BuildRudevavWin(platform::engine::Scene& scene) {
    BuildScene<RudevavWinScene>(
        scene, "RudevavWin", {680, 460}, "clubs.rudevav_win_title",
        [](Object& window, RudevavWinScene& popup) {
            // Kept in a field, unlike the plain texts of other popups, so the scene can change the
            // line after it is built.
            popup.headline =
                &AddLocalized(window, "Headline", 80, 600, 26, "clubs.rudevav_win_headline");
            popup.winningShare = &content::AddLabel(window, "WinningShare", 0, 600, 40);
            // The button is bound to this popup instance and its Collect method; no further wiring
            // is needed in the scene.
            AddButton(window, "CollectButton", 0, -140, 240, Green, "clubs.rudevav_win_collect",
                      popup, &RudevavWinScene::Collect);
        });
}

void BuildOpenVault(platform::engine::Scene& scene) {
    BuildScene<OpenVaultScene>(
        scene, "OpenVault", {640, 500}, "clubs.open_vault_title",
        [](Object& window, OpenVaultScene& popup) {
            popup.vaultImage = &content::AddRect(window, "VaultImage", 0, 60, 200, 200)
                                    .AddComponent<foundation::SkinableImage>();
            // The vault picture keeps its 200 by 200 box, for the same reason as a rank badge.
            popup.vaultImage->autoSetNativeSize = false;
            popup.vaultAmount = &content::AddLabel(window, "VaultAmount", -80, 560, 34);
            AddButton(window, "CollectButton", 0, -170, 240, Green, "clubs.open_vault_collect",
                      popup, &OpenVaultScene::Collect);
        });
}

void BuildBuyMissingKeys(platform::engine::Scene& scene) {
    BuildScene<BuyMissingKeysScene>(
        scene, "BuyMissingKeys", {680, 480}, "clubs.buy_keys_title",
        [](Object& window, BuyMissingKeysScene& popup) {
            popup.keysMissing = &AddLocalized(window, "KeysMissing", 100, 600, 24, "");
            // The holder is left empty here. Its layout group lines up whatever children are added
            // later, so the fields need no positions of their own.
            Object& holder = content::AddRect(window, "KeyFieldHolder", 0, 10, 600, 60);
            holder.AddComponent<platform::ui::HorizontalLayoutGroup>();
            popup.keyFieldHolder = &holder;
            // Stores the builder function, not a finished object, so the scene can make as many
            // key fields as it needs.
            popup.keyFieldPrefab = &BuildKeyField;
            auto& buy = AddButton(window, "BuyButton", 0, -150, 260, Gold, "", popup,
                                  &BuyMissingKeysScene::BuyKeys);
            // The button's text is added separately from the button because the popup needs a
            // pointer to it, and its box is changed below.
            popup.buyButtonText =
                &AddLocalized(buy.GetObject(), "Text", 0, 240, 24, "clubs.buy_keys_button");
            // Room for the large joker icon behind the price.
            EnsureRect(popup.buyButtonText->GetObject()).SetSizeDelta({240, 56});
        });
}

void BuildInviteFriend(platform::engine::Scene& scene) {
    BuildScene<InviteFriendScene>(
        scene, "invitefriend", {640, 420}, "clubs.invite_friend_title",
        [](Object& window, InviteFriendScene& popup) {
            AddLocalized(window, "InviteText", 70, 560, 22, "clubs.invite_friend_text");
            // The copy button and the success text fill the same 560 by 80 area at y -90. Each
            // lies under its own CanvasGroup, so the scene can show one in place of the other;
            // neither group's visibility is set here.
            Object& buttons = content::AddRect(window, "Buttons", 0, -90, 560, 80);
            popup.btnCg = &buttons.AddComponent<platform::ui::CanvasGroup>();
            AddButton(buttons, "CopyLinkButton", 0, 0, 280, Green, "clubs.invite_friend_copy",
                      popup, &InviteFriendScene::CopyLinkToClipboard);
            Object& success = content::AddRect(window, "Success", 0, -90, 560, 80);
            popup.successCg = &success.AddComponent<platform::ui::CanvasGroup>();
            AddLocalized(success, "SuccessText", 0, 560, 24, "clubs.invite_friend_success");
        });
}

// Assembles a switch from a 70 by 34 box, a stretched fill and a 30 by 30 knob, with the slider
// component on the box.
ui::ToggleSlider& AddToggle(Object& parent, const char* name, double x, double y) {
    Object& object = content::AddBox(parent, name, x, y, 70, 34, {0.25, 0.25, 0.3, 1});
    Object& background = Object::Create("Background", &object);
    EnsureRect(background).StretchToParent();
    auto& fill = background.AddComponent<platform::ui::Image>();
    fill.SetColor(Green);
    // The fill and the knob take no pointer hits, so a click anywhere on the switch goes to the
    // box that carries the slider.
    fill.SetRaycastTarget(false);
    Object& knob = Object::Create("Knob", &object);
    // Starts at the slider's own off position, which has to agree with `isOn = false` below;
    // change the two together.
    EnsureRect(knob).SetPlacement({0.5, 0.5}, {0.5, 0.5}, {ui::ToggleSlider::KnobOffX, 0},
                                  {30, 30});
    auto& knobImage = knob.AddComponent<platform::ui::Image>();
    knobImage.SetColor({1, 1, 1, 1});
    knobImage.SetRaycastTarget(false);
    auto& slider = object.AddComponent<ui::ToggleSlider>();
    slider.isOn = false;
    return slider;
}

void BuildClubSettings(platform::engine::Scene& scene) {
    BuildScene<ClubSettingsScene>(
        scene, "ClubSettings", {640, 380}, "clubs.settings_title",
        [](Object& window, ClubSettingsScene& popup) {
            auto& label = AddLocalized(window, "ShowUsernameText", 20, 420, 22,
                                       "clubs.settings_show_username");
            // AddLocalized takes a height but no horizontal position, so the label is shifted left
            // afterwards to make room for the switch at x 230. The y of 20 is repeated because the
            // call sets both coordinates.
            EnsureRect(label.GetObject()).SetAnchoredPosition({-80, 20});
            // The switch starts off whatever the stored setting is, so the scene has to bring in
            // the real value.
            popup.showUsername = &AddToggle(window, "ShowUsernameToggle", 230, 20);
        });
}

}  // namespace

// Has to run before one of these popups is opened by its address, since this is where the address
// gets its builder. The same skin labels apply to all seven.
void RegisterClubsResultContent(const std::vector<std::string>& skinLabels) {
    using platform::content::BuiltInContent;
    // Takes a plain function pointer, so a builder can't carry captured state and gets everything
    // it needs from the scene passed in.
    const auto add = [&skinLabels](std::string_view address,
                                   void (*build)(platform::engine::Scene&)) {
        BuiltInContent::RegisterScene(content::RegistryAddress(address), skinLabels, build);
    };
    // The addresses are the constants of the classes named here, not repeated strings, so a
    // changed address carries over to the registration. A new popup needs a builder above and a
    // line here.
    add(ClubsScene::LevelUpSceneAddress, &BuildLevelUp);
    add(ClubsScene::RankUpSceneAddress, &BuildRankUp);
    add(ClubsScene::RudevavWinSceneAddress, &BuildRudevavWin);
    add(ClubChallenges::OpenVaultSceneAddress, &BuildOpenVault);
    add(ClubChallenges::BuyMissingKeysSceneAddress, &BuildBuyMissingKeys);
    add(Feature::InviteSceneAddress, &BuildInviteFriend);
    add(ClubSettingsAddress, &BuildClubSettings);
}

}  // namespace features::social::Clubs
