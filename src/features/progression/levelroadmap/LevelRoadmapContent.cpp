/*
 * Builds the roadmap's scene and its teaser in code and registers both builders under their
 * addresses. BuildRoadmap makes a popup with a sideways scrolling strip and gives the strip's
 * RoadmapList three functions that build dots, milestone cards and the player token inside the
 * scrolled content. Dots, cards and the strip stay inactive until their fields are filled, so
 * their components wake with everything set. Button handlers hold their targets by Ref and look
 * them up at each tap, so a tap does nothing once the target is gone.
 */
#include "features/progression/levelroadmap/LevelRoadmapContent.h"

#include <algorithm>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/progression/levelroadmap/DotItem.h"
#include "features/progression/levelroadmap/FeatureTeaser.h"
#include "features/progression/levelroadmap/LevelRoadmapFeature.h"
#include "features/progression/levelroadmap/LevelRoadmapScene.h"
#include "features/progression/levelroadmap/MilestoneItem.h"
#include "features/progression/levelroadmap/Player.h"
#include "features/progression/levelroadmap/RoadmapList.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RewardItem.h"

namespace features::progression::LevelRoadmap {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::ui::EnsureRect;

constexpr Color Panel{0.1, 0.08, 0.2, 1};
constexpr Color Road{0.25, 0.2, 0.4, 1};
constexpr Color Lit{0.9, 0.7, 0.15, 1};
constexpr Color Green{0.2, 0.65, 0.3, 1};
constexpr Color Grey{0.4, 0.4, 0.45, 1};
constexpr double DotWidth = 60;
constexpr double CardWidth = 260;
// Kept between neighbouring nodes and also before the first and after the last one.
constexpr double Gap = 20;
constexpr double ListHeight = 480;

// A node after the nodes there are, from the content's left edge; the content grows with it.
Object& AddNode(Object& content, std::string name, double width, double height) {
    // Ends up as the new node's left edge, while the stored positions are centres. A first dot of
    // width 60 starts at 20, has its centre at 50 and makes the content 100 wide; a card of width
    // 260 after it starts at 50 + 30 + 20 = 100, has its centre at 230 and makes the content 380
    // wide.
    double x = Gap;
    for (auto* child : content.Children()) {
        // The token lies in the same content but takes no place on the road. Counted in, a token
        // of width 70 at position 0 would push the first node from 20 to 55.
        if (child->Name() != "Player") {
            const auto& rect = EnsureRect(*child);
            x = std::max(x, rect.AnchoredPosition().x + rect.SizeDelta().x / 2 + Gap);
        }
    }
    Object& node = Object::Create(std::move(name), &content);
    EnsureRect(node).SetPlacement({0, 0.5}, {0, 0.5}, {x + width / 2, -60}, {width, height});
    auto& contentRect = EnsureRect(content);
    // Only the width grows; the height is passed through unchanged, as the content's anchors
    // stretch it to the viewport.
    contentRect.SetSizeDelta({x + width + Gap, contentRect.SizeDelta().y});
    return node;
}

// Returns the canvas group instead of the box, because the card's fields hold groups, whose alpha
// fades a part together with its children.
platform::ui::CanvasGroup& AddFaded(Object& parent, std::string name, double x, double y,
                                    double width, double height, Color color) {
    return content::AddBox(parent, std::move(name), x, y, width, height, color)
        .AddComponent<platform::ui::CanvasGroup>();
}

// The slug goes to a LocalizedText on the label's own object, while the caller gets the label
// itself.
foundation::SkinableText& AddLocalized(Object& parent, std::string name, double y, double width,
                                       double size, std::string slug) {
    auto& label = content::AddLabel(parent, std::move(name), y, width, size);
    label.GetObject().AddComponent<ui::LocalizedText>().translationSlug = std::move(slug);
    return label;
}

// Action is a pointer to a member function of MilestoneItem, called on the card at each tap.
// Position and size are the same for each such button except for y, so two buttons given the same
// y cover each other.
template <class Action>
ui::DefaultButton& AddButton(Object& parent, std::string name, double y, Color color,
                             MilestoneItem& card, Action action) {
    auto& button =
        content::AddBoxButton<ui::DefaultButton>(parent, std::move(name), 0, y, 200, 56, color);
    const platform::engine::Ref<MilestoneItem> self(card);
    button.Clicked.Subscribe([self, action] {
        if (auto* item = self.Get()) {
            (item->*action)();
        }
    });
    return button;
}

DotItem& BuildDot(Object& content) {
    Object& root = AddNode(content, "DotItem", DotWidth, DotWidth);
    // DotItem's Awake calls Activate(false), which skips backgrounds that are not set. If the dot
    // woke before the next lines, both backgrounds would stay as created, with the active one not
    // hidden.
    root.SetActive(false);
    auto& dot = root.AddComponent<DotItem>();
    dot.inactiveBg = &content::AddBox(root, "InactiveBg", 0, 0, 36, 36, Road);
    dot.activeBg = &content::AddBox(root, "ActiveBg", 0, 0, 36, 36, Lit);
    root.SetActive(true);
    return dot;
}

MilestoneItem& BuildMilestone(Object& content) {
    Object& root = AddNode(content, "MilestoneItem", CardWidth, 420);
    // Inactive while the parts are added, as in BuildDot, so that the card and its reward wake
    // with their fields filled.
    root.SetActive(false);
    auto& card = root.AddComponent<MilestoneItem>();
    card.inactiveBg = &AddFaded(root, "InactiveBg", 0, 0, CardWidth, 420, Road);
    card.activeBg = &AddFaded(root, "ActiveBg", 0, 0, CardWidth, 420, {0.45, 0.3, 0.6, 1});
    card.finalBg = &content::AddBox(root, "FinalBg", 0, 0, CardWidth, 420, Lit)
                        .AddComponent<foundation::SkinableImage>();
    card.featureContainer = &content::AddRect(root, "FeatureHolder", 0, 120, 200, 160);
    card.featureImage =
        &content::AddBox(*card.featureContainer, "FeatureImage", 0, 0, 180, 140, {1, 1, 1, 1})
             .AddComponent<foundation::SkinableImage>();
    // Lock and checkmark share one spot and size, so if both were visible they would cover each
    // other.
    card.lockImage = &AddFaded(root, "Lock", 90, 170, 40, 40, Grey);
    card.checkmarkImage = &AddFaded(root, "Checkmark", 90, 170, 40, 40, Green);
    card.level = &content::AddLabel(root, "Level", 180, CardWidth - 20, 22)
                      .GetObject()
                      .AddComponent<ui::LocalizedText>();
    card.level->translationSlug = "levelroadmap.level";
    // Header and description are children of this group, so its alpha fades both texts at once.
    card.textbox = &content::AddRect(root, "Textbox", 0, 10, CardWidth - 20, 120)
                        .AddComponent<platform::ui::CanvasGroup>();
    card.header = &content::AddLabel(card.textbox->GetObject(), "Header", 40, CardWidth - 30, 22);
    card.desc =
        &content::AddLabel(card.textbox->GetObject(), "Description", -14, CardWidth - 30, 16);
    Object& rewardObject = content::AddRect(root, "Reward", 0, -80, CardWidth - 20, 60);
    auto& reward = rewardObject.AddComponent<ui::RewardItem>();
    reward.amount = &content::AddLabel(rewardObject, "Amount", 10, CardWidth - 30, 22);
    reward.itemName = &content::AddLabel(rewardObject, "Name", -16, CardWidth - 30, 16);
    card.reward = &reward;
    auto& toFeature =
        AddButton(root, "ToFeatureButton", -170, Green, card, &MilestoneItem::OnClick);
    card.toFeatureButton = &toFeature;
    card.toFeatureBtn = &toFeature.GetObject().AddComponent<platform::ui::CanvasGroup>();
    card.toFeatureTxt =
        &AddLocalized(toFeature.GetObject(), "Text", 0, 190, 20, "levelroadmap.go_to_feature");
    card.collectBtnText =
        &AddLocalized(root, "CollectedText", -130, CardWidth - 20, 18, "levelroadmap.collected")
             .GetObject();
    // Shown once the card is reached without a reward to collect.
    card.collectBtnText->SetActive(false);
    // Takes the same place as ToFeatureButton, 200 by 56 at y -170. Both are left active here, so
    // the choice between them is up to the card.
    auto& collect =
        AddButton(root, "MilestoneCollectButton", -170, Lit, card, &MilestoneItem::OnCollectClick);
    // No field keeps this group: collectBtn holds the object, and the group can be reached as its
    // component.
    collect.GetObject().AddComponent<platform::ui::CanvasGroup>();
    AddLocalized(collect.GetObject(), "Text", 0, 190, 20, "levelroadmap.collect");
    card.collectBtn = &collect.GetObject();
    root.SetActive(true);
    return card;
}

// The root must keep the name "Player", by which AddNode leaves it out when it looks for the end
// of the road. It is anchored to the content's left middle like the nodes, so their x positions
// can be used for it directly. The Player component sits on the body, not on the returned root.
Object& BuildPlayer(Object& content) {
    Object& root = Object::Create("Player", &content);
    EnsureRect(root).SetPlacement({0, 0.5}, {0, 0.5}, {0, 0}, {70, 70});
    Object& body = content::AddBox(root, "Body", 0, 0, 60, 60, {0.2, 0.6, 0.9, 1});
    body.AddComponent<Player>();
    return root;
}

void BuildRoadmap(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "LevelRoadMap");
    auto& controller = skeleton.root->AddComponent<LevelRoadmapScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.margin = 20,
         .color = Panel,
         .title = content::PopupTitle{.slug = "levelroadmap.title", .y = 300, .width = 800}},
        [&controller](Object& window) {
            Object& strip = content::AddRect(window, "Road", 0, -20, 1200, ListHeight);
            Object& viewport = Object::Create("Viewport", &strip);
            EnsureRect(viewport).StretchToParent();
            viewport.AddComponent<platform::ui::RectMask2D>();
            Object& listContent = Object::Create("Content", &viewport);
            auto& contentRect = EnsureRect(listContent);
            // With the pivot at the left edge the content grows to the right only. A centred pivot
            // would move the left edge, and with it the nodes already placed, each time AddNode
            // widens it.
            contentRect.SetPivot({0, 0.5});
            // Anchored along the viewport's left side: full height and no width until AddNode
            // gives it one.
            contentRect.SetPlacement({0, 0}, {0, 1}, {0, 0}, {0, 0});
            auto& scroll = strip.AddComponent<platform::ui::ScrollRect>();
            scroll.SetVertical(false);
            scroll.SetViewport(&EnsureRect(viewport));
            scroll.SetContent(&contentRect);
            // Set before the list wakes, which reads them.
            strip.SetActive(false);
            auto& list = strip.AddComponent<RoadmapList>();
            list.scrollRect = &scroll;
            // The builders are handed over as functions, not finished objects; each call makes a
            // new object inside the content it is given.
            list.milestonePrefab = &BuildMilestone;
            list.dotPrefab = &BuildDot;
            list.playerPrefab = &BuildPlayer;
            // A child of the window, not of the strip, so it stays in place while the road
            // scrolls. The list gets its object as well, before it wakes.
            auto& toPlayer = content::AddBoxButton<ui::DefaultButton>(window, "ToPlayerButton", 520,
                                                                      -300, 120, 56, Grey);
            AddLocalized(toPlayer.GetObject(), "Text", 0, 110, 18, "levelroadmap.to_player");
            const platform::engine::Ref<RoadmapList> road(list);
            toPlayer.Clicked.Subscribe([road] {
                if (auto* shown = road.Get()) {
                    shown->ScrollToPlayerPosition();
                }
            });
            list.toPlayerBtn = &toPlayer.GetObject();
            controller.list = &list;
            // Wakes the list, so its scroll rect, builders and button must be set by now.
            strip.SetActive(true);
            auto& close = content::AddBoxButton<ui::DefaultButton>(window, "RoadmapCloseButton",
                                                                   560, 300, 60, 60, Grey);
            const platform::engine::Ref<LevelRoadmapScene> self(controller);
            close.Clicked.Subscribe([self] {
                if (auto* shown = self.Get()) {
                    shown->OnTapClose();
                }
            });
        });
}

// Root and inner box have the same size, 220 by 160, so the transparent box covers the whole
// teaser; a change to one needs the same change to the other.
void BuildTeaser(Object& root) {
    EnsureRect(root).SetSizeDelta({220, 160});
    root.AddComponent<platform::ui::Image>().SetColor({0.45, 0.25, 0.6, 1});
    root.AddComponent<ui::DefaultButton>();
    auto& view = root.AddComponent<Teasers::FeatureTeaser>();
    // Takes the touch for the view's button above it.
    Object& content = content::AddBox(root, "LevelRoadmapTeaser", 0, 0, 220, 160, {0, 0, 0, 0});
    view.unlockedContent = &content;
    AddLocalized(content, "Title", 0, 200, 24, "levelroadmap.teaser");
}

}  // namespace

// Both entries get the same labels. The scene takes a copy and the template, registered last,
// takes the vector by move, so a further registration has to come before it or copy the labels
// first.
void RegisterLevelRoadmapContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::MainSceneAddress), skinLabels,
                                  &BuildRoadmap);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Feature::TeaserAddress),
                                     std::move(skinLabels), &BuildTeaser);
}

}  // namespace features::progression::LevelRoadmap
