/*
 * Builds the popup and the teaser in code and registers the builders under the addresses the event
 * uses. BuildPopup creates the controller first, then the two view builders fill the window and
 * store their components in the controller's fields. Those fields are how the controller reaches
 * its views, so a new part must be created and also assigned. The builders set up layout, colours
 * and tweens, while showing and hiding is left to the views and the controller.
 */
#include "features/lobby/dropslot/DropSlotContent.h"

#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/lobby/dropslot/BagView.h"
#include "features/lobby/dropslot/DropSlotEvent.h"
#include "features/lobby/dropslot/DropSlotScene.h"
#include "features/lobby/dropslot/LobbyTeaser.h"
#include "features/lobby/dropslot/RewardView.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/device/effects/ParticleSystem.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/effects/ParticlesEmitter.h"

namespace features::lobby::DropSlot {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::ui::EnsureRect;

// The label gets only a translation slug; its text comes from the LocalizedText component.
void AddLocalized(Object& parent, const char* name, double y, const char* slug, double size) {
    content::AddLabel(parent, name, y, 640, size)
        .GetObject()
        .AddComponent<ui::LocalizedText>()
        .translationSlug = slug;
}

// A small coin or trophy that flies out of the bag.
void BuildFlyer(Object& root, Color color) {
    EnsureRect(root).SetSizeDelta({36, 36});
    root.AddComponent<platform::ui::Image>().SetColor(color);
    root.AddComponent<platform::ui::CanvasGroup>();
    root.AddComponent<ui::AnimationParticle>();
}

// Both emitters share these settings and differ only in name, colour and endX, the horizontal end
// of the flight; a negative endX sends the flyers left.
ui::ParticlesEmitter& AddEmitter(Object& parent, const char* name, Color color, double endX) {
    Object& holder = Object::Create(name, &parent);
    EnsureRect(holder).StretchToParent();
    auto& emitter = holder.AddComponent<ui::ParticlesEmitter>();
    emitter.holder = &holder;
    // The prefab is a builder function instead of a stored object; the colour is captured by value
    // because the function runs after this call has returned.
    emitter.targetPrefab = {"Flyer", [color](Object& root) { BuildFlyer(root, color); }};
    // The pool is as large as one burst, so the filling in BagView::Prepare can make all 6 flyers
    // before Show plays them. Raise both numbers together.
    emitter.poolSize = 6;
    emitter.spawnCount = 6;
    emitter.spawnRateRange = {100, 200};
    emitter.speedRange = {0.6, 1.0};
    emitter.noiseAmount = 0.3;
    emitter.useTransforms = false;
    emitter.burstArea = {20, 20};
    emitter.moveEase = platform::tween::AnimationCurve::Linear(0, 0.6, 1, 1);
    auto& data = emitter.particleData;
    data.interpolatePosition = ui::InterpolationType::Quadratic;
    // For endX -220 the points are (0, -40), (-110, 260) and (-220, 120): out of the bag, up over
    // a high middle point and down to the side.
    data.positionData = {{0, -40, 0}, {endX / 2, 260, 0}, {endX, 120, 0}, {}};
    data.interpolateOpacity = ui::InterpolationType::Lerp;
    // A lerp runs between two values, here 1 and 0, so a flyer fades out along its way.
    data.opacityData = {1, 0, 0, 0};
    return emitter;
}

void BuildBagView(Object& window, DropSlotScene& scene) {
    Object& view = Object::Create("BagView", &window);
    EnsureRect(view).StretchToParent();
    auto& bag = view.AddComponent<BagView>();
    bag.fallingSpeed = 1.2;
    Object& bagObject = content::AddBox(view, "Bag", 0, -40, 200, 220, {0.55, 0.35, 0.15, 1});
    auto& shake = bagObject.AddComponent<platform::tween::TweenAnimation>("shake");
    shake.Settings().kind = platform::tween::TweenAnimationKind::PunchScale;
    shake.Settings().to = {0.1, 0.1, 0};
    shake.Settings().duration = 0.4;
    // The tween waits for BagView::Shake to restart it. Without auto-kill it outlives its first
    // run, so the bag can shake more than once.
    shake.SetAutoPlay(false);
    shake.SetAutoKill(false);
    bag.bag = &bagObject;
    bag.jokerImage = &content::AddBox(view, "JokerImage", -120, 120, 60, 60, {0.9, 0.2, 0.5, 1});
    bag.trophyImage = &content::AddBox(view, "TrophyImage", 120, 120, 60, 60, {0.95, 0.8, 0.2, 1});
    Object& header = Object::Create("Header", &view);
    EnsureRect(header).SetAnchoredPosition({0, 200});
    EnsureRect(header).SetSizeDelta({640, 60});
    AddLocalized(header, "Text", 0, "dropslot.popup_header", 40);
    bag.header = &header;
    Object& particles = Object::Create("Particles", &view);
    EnsureRect(particles).StretchToParent();
    bag.particles = &particles;
    // The signs of endX match the sides of the two images above: jokers fly to the left, trophies
    // to the right.
    bag.jokerEmitter = &AddEmitter(particles, "JokerEmitter", {0.9, 0.2, 0.5, 1}, -220);
    bag.trophyEmitter = &AddEmitter(particles, "TrophyEmitter", {0.95, 0.8, 0.2, 1}, 220);
    // Fully transparent, and nearly as large as the 780 by 600 window, so a click almost anywhere
    // in it skips. BagView keeps it off until the header shows.
    Object& skip = content::AddBox(view, "SkipHitArea", 0, 0, 760, 560, {0, 0, 0, 0});
    // The click handler holds a Ref to the controller and does nothing once that is gone.
    const platform::engine::Ref<DropSlotScene> self(scene);
    skip.AddComponent<ui::DefaultButton>().Clicked.Subscribe([self] {
        if (auto* s = self.Get()) {
            s->SwitchToReward();
        }
    });
    bag.skipHitArea = &skip;
    scene.bagView = &bag;
}

void BuildRewardView(Object& window, DropSlotScene& scene) {
    Object& view = Object::Create("RewardView", &window);
    EnsureRect(view).StretchToParent();
    auto& reward = view.AddComponent<RewardView>();
    Object& icon = Object::Create("RewardIcon", &view);
    EnsureRect(icon).SetSizeDelta({220, 220});
    reward.rewardIcon = &icon.AddComponent<foundation::SkinableImage>();
    // Unlike the other texts this label gets no slug; it is handed over through headerTxt to be
    // filled at run time.
    auto& header = content::AddLabel(view, "HeaderText", 150, 600, 28);
    reward.headerTxt = &header;
    Object& sparkles = Object::Create("Sparkles", &view);
    EnsureRect(sparkles).StretchToParent();
    auto& system = sparkles.AddComponent<platform::device::ParticleSystem>();
    system.SetDuration(2);
    system.SetLoop(true);
    reward.particles = &system;
    Object& button = content::AddBox(view, "CollectButton", 0, -220, 260, 80, {0.2, 0.65, 0.3, 1});
    AddLocalized(button, "Text", 0, "dropslot.collect", 30);
    // No click handler is bound here, in contrast to the skip area; the reward view receives the
    // button through collectBtn.
    reward.collectBtn = &button.AddComponent<ui::DefaultButton>();
    scene.rewardView = &reward;
}

void BuildPopup(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "DropSlot");
    // The controller must exist before the views are built, since both builders write into its
    // fields.
    auto& controller = skeleton.root->AddComponent<DropSlotScene>();
    Object& window =
        *content::BuildPopup(*skeleton.canvas, {.size = {780, 600}, .color = {0.1, 0.08, 0.3, 1}})
             .window;
    // Both views stretch over the same window and neither is hidden here, so which one shows is
    // decided at run time.
    BuildBagView(window, controller);
    BuildRewardView(window, controller);
}

void BuildLobbyTeaser(Object& root) {
    EnsureRect(root).SetSizeDelta({300, 420});
    root.AddComponent<platform::ui::Image>().SetColor({0.15, 0.1, 0.35, 1});
    // The button is added without a click handler; this builder only puts the components on the
    // tile.
    root.AddComponent<ui::DefaultButton>();
    root.AddComponent<LobbyTeaser>();
    AddLocalized(root, "Title", 160, "dropslot.teaser_title", 30);
    content::AddBox(root, "Bag", 0, -20, 150, 170, {0.55, 0.35, 0.15, 1});
}

}  // namespace

void RegisterDropSlotContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    // The labels are copied here and moved in the second registration. Swapping the two calls
    // without moving std::move along would register the teaser with a moved-from list.
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Event::LobbyTeaserAddress),
                                     skinLabels, &BuildLobbyTeaser);
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::MainSceneAddress),
                                  std::move(skinLabels), &BuildPopup);
}

}  // namespace features::lobby::DropSlot
