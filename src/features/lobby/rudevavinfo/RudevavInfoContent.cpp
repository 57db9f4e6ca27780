/*
 * Builds the winners overlay in code: registration stores BuildScene under the scene's address,
 * and BuildScene makes the skeleton, adds the controller and lays out the popup window. The
 * objects the controller works with are created here and written into its public fields, so
 * RudevavInfoScene never has to search for them. One helper fills the inside of a winner row, both
 * for the fixed last-winner row and for the rows added when the winners arrive.
 */
#include "features/lobby/rudevavinfo/RudevavInfoContent.h"

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/lobby/rudevavinfo/RudevavInfoScene.h"
#include "features/lobby/rudevavinfo/WinnerRowComponent.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/Avatar.h"
#include "ui/DefaultButton.h"
#include "ui/RemoteImage.h"

namespace features::lobby::RudevavInfo {

namespace {

using platform::engine::Object;
using platform::ui::EnsureRect;

// Creates a row's children and sets the four pointers that WinnerRowComponent::SetScore writes
// through. Size and background are left to the caller, as the last-winner row and the list rows
// use different colours.
void FillRow(Object& root, WinnerRowComponent& row) {
    Object& picture = Object::Create("Avatar", &root);
    auto& pictureRect = EnsureRect(picture);
    pictureRect.SetAnchoredPosition({-230, 0});
    pictureRect.SetSizeDelta({60, 60});
    auto& avatar = picture.AddComponent<ui::Avatar>();
    avatar.userAvatar = false;
    // The picture is a child object stretched over its parent, so it follows the 60 x 60 set
    // above.
    avatar.remoteImg = &Object::Create("Picture", &picture).AddComponent<ui::RemoteImage>();
    EnsureRect(avatar.remoteImg->GetObject()).StretchToParent();
    row.avatar = &avatar;
    row.userName = &content::AddLabel(root, "UserName", 12, 300, 22);
    row.winAmount = &content::AddLabel(root, "WinAmount", -14, 300, 20);
    row.winDate = &content::AddLabel(root, "WinDate", 0, 140, 16);
    EnsureRect(row.winDate->GetObject()).SetAnchoredPosition({210, 0});
}

void FillRudevavInfo(Object& window, RudevavInfoScene& scene) {
    // Both backgrounds take the same place and size; Initialize hides the one that does not fit
    // the game.
    scene.jokerThemeBg =
        &content::AddBox(window, "JokerThemeBg", 0, 330, 620, 140, {0.45, 0.1, 0.4, 1});
    scene.rudevavThemeBg =
        &content::AddBox(window, "RudevavThemeBg", 0, 330, 620, 140, {0.6, 0.45, 0.1, 1});
    scene.jokerText = &content::AddLabel(window, "JokerText", 270, 500, 22).GetObject();
    Object& icon = Object::Create("GameIcon", &window);
    auto& iconRect = EnsureRect(icon);
    iconRect.SetAnchoredPosition({0, 330});
    iconRect.SetSizeDelta({120, 120});
    scene.gameIcon = &icon.AddComponent<ui::RemoteImage>();
    scene.loader = &content::AddBox(window, "Loader", 0, 0, 80, 80, {1, 1, 1, 0.5});

    Object& last = content::AddBox(window, "LastWinnerRow", 0, 200, 560, 70, {0.25, 0.15, 0.35, 1});
    auto& lastRow = last.AddComponent<WinnerRowComponent>();
    FillRow(last, lastRow);
    scene.lastWinnerRow = &lastRow;
    scene.noWinnerLabel = &content::AddLabel(window, "NoWinnerLabel", 0, 500, 26);
    scene.noWinnerLabel->SetText("No winners yet");

    Object& list = Object::Create("WinnerList", &window);
    auto& listRect = EnsureRect(list);
    listRect.SetAnchoredPosition({0, -120});
    listRect.SetSizeDelta({580, 440});
    scene.winnerList = &list;
    Object& listContent = Object::Create("WinnerContent", &list);
    scene.winnerContent = &EnsureRect(listContent);
    scene.winnerContent->SetSizeDelta({560, 440});
    // The list starts without rows; ShowWinners instantiates this builder once per winner.
    scene.winnerRowTemplate = &BuildWinnerRow;

    scene.showMoreButton = &content::AddBoxButton<ui::DefaultButton>(
        window, "ShowMoreButton", 0, -370, 240, 60, {0.3, 0.3, 0.6, 1});
    content::AddLabel(scene.showMoreButton->GetObject(), "Text", 0, 220, 22).SetText("SHOW MORE");
    // The click handler holds a Ref instead of the bare controller, so a click after the
    // controller is gone finds null and does nothing.
    const platform::engine::Ref<RudevavInfoScene> controller(scene);
    scene.showMoreButton->Clicked.Subscribe([controller] {
        if (auto* target = controller.Get()) {
            target->OnTapExpandButton();
        }
    });
}

void BuildScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "RudevavInfo");
    // The controller has to exist before the layout, which writes the object pointers into it.
    auto& controller = skeleton.root->AddComponent<RudevavInfoScene>();
    BuildRudevavInfoLayout(*skeleton.canvas, controller);
}

}  // namespace

// The width of 560 matches WinnerContent, the parent that ShowWinners gives these rows.
void BuildWinnerRow(Object& root) {
    EnsureRect(root).SetSizeDelta({560, 70});
    root.AddComponent<platform::ui::Image>().SetColor({0.2, 0.12, 0.3, 1});
    FillRow(root, root.AddComponent<WinnerRowComponent>());
}

// The fill callback captures scene by reference, so the controller must be alive when it runs.
void BuildRudevavInfoLayout(Object& parent, RudevavInfoScene& scene) {
    content::BuildPopup(
        parent,
        {.size = {640, 820},
         .color = {0.15, 0.08, 0.22, 1},
         .close = content::PopupCloseButton{.position = {280, 380}, .silent = true}},
        [&scene](Object& window) { FillRudevavInfo(window, scene); });
}

void RegisterRudevavInfoContent(std::vector<std::string> skinLabels) {
    platform::content::BuiltInContent::RegisterScene(
        content::RegistryAddress(RudevavInfoScene::Address), std::move(skinLabels), &BuildScene);
}

}  // namespace features::lobby::RudevavInfo
