/*
 * Builds three popup scenes in code and registers each builder under its address. A builder makes
 * the skeleton, adds the scene component to its root, then lets BuildPopup call back with the
 * window, where labels, buttons and holders are created and wired into the component's fields. The
 * reward builders are handed over as functions and run later, once per card. Click handlers hold a
 * Ref to the scene component, not the component itself.
 */
#include "features/progression/levelup/LevelUpContent.h"

#include <memory>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "core/scenes/ScenesManager.h"
#include "features/progression/levelup/LevelUpReward.h"
#include "features/progression/levelup/LevelUpScene.h"
#include "features/progression/levelup/MaxLevelScene.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/device/audio/AudioClip.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "ui/DefaultButton.h"
#include "ui/Jukebox.h"
#include "ui/LocalizedText.h"
#include "ui/RewardItem.h"

namespace features::progression::LevelUp {

namespace {

using platform::engine::Color;
using platform::engine::Object;

constexpr Color Panel{0.1, 0.16, 0.32, 1};
constexpr Color Card{0.22, 0.3, 0.55, 1};
constexpr Color Icon{0.85, 0.65, 0.1, 1};
constexpr double CardWidth = 180;
// Distance between the left-to-right positions of neighbouring cards, not the space between them:
// with cards 180 wide, 20 units stay free.
constexpr double CardGap = 200;

// Attaches the localised text to the label's own object, so code holding the label can later find
// it there and change the slug, as SetTextSlug does.
foundation::SkinableText& AddLocalized(Object& parent, std::string name, double y, double width,
                                       double size, std::string slug) {
    auto& label = content::AddLabel(parent, std::move(name), y, width, size);
    label.GetObject().AddComponent<ui::LocalizedText>().translationSlug = std::move(slug);
    return label;
}

// A card in the holder, placed after the cards there are; icon and title start hidden.
LevelUpReward& BuildCard(Object& holder) {
    // Read before the new box is added, so the first card counts 0. Positions run -300, -100, 100,
    // 300. Another kind of child in the holder would shift the cards after it.
    const auto count = static_cast<double>(holder.Children().size());
    Object& root =
        content::AddBox(holder, "LevelUpReward", -300 + count * CardGap, 0, CardWidth, 220, Card);
    auto& card = root.AddComponent<LevelUpReward>();
    // The icon gets a holder of its own because DisplayReward activates the parent of the icon.
    // Placed directly in the root, the icon would have the whole card as that parent.
    Object& iconHolder = content::AddRect(root, "IconHolder", 0, 40, 100, 100);
    card.rewardIcon = &content::AddBox(iconHolder, "Icon", 0, 0, 90, 90, Icon)
                           .AddComponent<foundation::SkinableImage>();
    Object& titleHolder = content::AddRect(root, "TitleHolder", 0, -40, CardWidth, 40);
    // The slug is supplied when the card is filled; until then the hidden holder keeps the title
    // out of sight.
    card.rewardTitle = &AddLocalized(titleHolder, "Title", 0, CardWidth - 10, 20, "");
    // A plain label, since a reward card writes an amount here. For a feature card SetTextSlug
    // adds the localised text on demand. Having no holder, it is not hidden with the others.
    card.rewardSubtitle = &content::AddLabel(root, "Subtitle", -80, CardWidth - 10, 20);
    iconHolder.SetActive(false);
    titleHolder.SetActive(false);
    return card;
}

// Wires the popup's fields, which LevelUpScene::Initialize tests one by one before use. The window
// callback captures the component by reference and fills in the rest.
void BuildLevelUp(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "LevelUp");
    auto& popup = skeleton.root->AddComponent<LevelUpScene>();
    // Having a value here makes Initialize itself start the cards and the chip count, the latter
    // lasting this many seconds.
    popup.introChipsSeconds = 1.0;
    popup.rewardPrefab = &BuildCard;
    // This platform's clips carry only a length.
    Object& sounds = Object::Create("Jukebox", skeleton.root);
    // The child's name is the track name that Deal plays for each card, so the two must change
    // together.
    Object::Create("reward", &sounds)
        .AddComponent<platform::device::AudioSource>()
        .SetClip(std::make_shared<platform::device::AudioClip>("sounds/levelup/reward", 0.4));
    popup.jukebox = &sounds.AddComponent<ui::Jukebox>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {900, 640},
         .color = Panel,
         .title = content::PopupTitle{.slug = "levelup.title", .y = 270, .width = 800}},
        [&popup](Object& window) {
            // Under the content, over the whole window: a tap anywhere closes.
            auto& background = content::AddBoxButton<ui::DefaultButton>(window, "Background", 0, 0,
                                                                        900, 640, {0, 0, 0, 0});
            background.clickSound = false;
            // A Ref rather than the reference, because the handler may run when the component no
            // longer exists; Get then gives null.
            const platform::engine::Ref<LevelUpScene> self(popup);
            background.Clicked.Subscribe([self] {
                if (auto* shown = self.Get()) {
                    shown->CloseScene();
                }
            });
            popup.background = &background;
            popup.levelText = &content::AddLabel(window, "Level", 190, 400, 60);
            popup.chipsAmount = &content::AddLabel(window, "ChipsAmount", 110, 600, 36);
            // The bonus text sits in its own rect because Initialize switches the text's parent on
            // or off. With the window as parent, a missing bonus would hide the whole popup.
            Object& bonus = content::AddRect(window, "LoyaltyBonus", 0, 60, 700, 40);
            popup.loyaltyBonus = &content::AddLabel(bonus, "Text", 0, 700, 26);
            // Starts empty, as BuildCard derives each position from the number of children.
            popup.rewardHolder = &content::AddRect(window, "Rewards", 0, -150, 860, 240);
        });
}

// Follows the same placing rule as BuildCard, so its group must hold nothing but these rewards.
// Example: the third one counts 2 and stands at x 100.
ui::RewardItem& BuildMaxLevelReward(Object& group) {
    const auto count = static_cast<double>(group.Children().size());
    Object& root =
        content::AddBox(group, "Reward", -300 + count * CardGap, 0, CardWidth, 160, Card);
    auto& item = root.AddComponent<ui::RewardItem>();
    item.amount = &content::AddLabel(root, "Amount", 20, CardWidth - 10, 26);
    item.itemName = &content::AddLabel(root, "Name", -30, CardWidth - 10, 20);
    return item;
}

// Unlike the level-up popup, this one has no window-wide button and is given a close button
// instead. Its reward group is left empty for the prefab function to fill.
void BuildMaxLevel(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "MaxLevel");
    auto& popup = skeleton.root->AddComponent<MaxLevelScene>();
    popup.rewardPrefab = &BuildMaxLevelReward;
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {900, 600},
         .color = Panel,
         .title = content::PopupTitle{.slug = "levelup.max_level_title", .y = 250, .width = 700},
         .close = content::PopupCloseButton{.position = {410, 260}}},
        [&popup](Object& window) {
            AddLocalized(window, "Description", 160, 800, 26, "levelup.max_level_description");
            popup.rewardGroupTransform = &content::AddRect(window, "Rewards", 0, -20, 860, 180);
            auto& help = content::AddBoxButton<ui::DefaultButton>(window, "HelpButton", 0, -220,
                                                                  240, 60, Card);
            AddLocalized(help.GetObject(), "Text", 0, 230, 22, "levelup.max_level_help_button");
            const platform::engine::Ref<MaxLevelScene> self(popup);
            help.Clicked.Subscribe([self] {
                // The manager is looked up at the click, not when the scene is built. The help
                // popup opens as a child of this one, so both the manager and the popup must still
                // be there.
                auto* scenes = core::scenes::ScenesManager::Running();
                if (auto* shown = self.Get(); shown && scenes) {
                    scenes->ShowPopupChildScene(std::string(MaxLevelHelpAddress), *shown);
                }
            });
        });
}

// Holds just fixed localised text, so the window callback captures nothing and no component field
// needs wiring.
void BuildMaxLevelHelp(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "MaxLevelHelp");
    skeleton.root->AddComponent<MaxLevelHelpScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {700, 420},
         .color = Panel,
         .title =
             content::PopupTitle{.slug = "levelup.max_level_help_title", .y = 160, .width = 600},
         .close = content::PopupCloseButton{.position = {310, 170}}},
        [](Object& window) {
            AddLocalized(window, "Text", -20, 620, 24, "levelup.max_level_help");
        });
}

}  // namespace

// Builders are passed as function pointers, so registering creates no scene yet.
void RegisterLevelUpContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterScene(content::RegistryAddress(LevelUpAddress), skinLabels,
                                  &BuildLevelUp);
    BuiltInContent::RegisterScene(content::RegistryAddress(MaxLevelAddress), skinLabels,
                                  &BuildMaxLevel);
    // The labels are moved only in this last call; moving them earlier would leave the later
    // registrations without their labels. A scene added below must take over the move.
    BuiltInContent::RegisterScene(content::RegistryAddress(MaxLevelHelpAddress),
                                  std::move(skinLabels), &BuildMaxLevelHelp);
}

}  // namespace features::progression::LevelUp
