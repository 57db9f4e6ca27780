/*
 * Builds the lounge's object tree in code and wires it together. BuildLounge puts a
 * HighrollerLounge on the view's root, fills in its text, its games row and its two icon
 * templates, and then adds the buttons. Bind connects plain buttons to methods of the lounge,
 * while the gift, duel and way-back buttons work through component types of their own. The icons
 * are not made here: the lounge does that from the templates.
 */
#include "features/competitions/highroller/HighrollerLoungeContent.h"

#include <functional>
#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/SceneSkeleton.h"
#include "features/competitions/highroller/EnterAnimation.h"
#include "features/competitions/highroller/GameIcon.h"
#include "features/competitions/highroller/GiftSubFeature.h"
#include "features/competitions/highroller/HighrollerLounge.h"
#include "features/competitions/highrollerduel/HighrollerLobbyButton.h"
#include "features/lobby/gameicons/RudevavLabel.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"
#include "ui/SwitchViewButton.h"
#include "ui/SwitchViewController.h"

namespace features::competitions::Highroller {

namespace {

using platform::engine::Object;
using platform::ui::EnsureRect;

// Side of an icon and height of the row. The inner sizes derive from it: the picture is 160 by 140
// and the rudevav label sits at -180 / 2 + 20 = -70.
constexpr double IconSize = 180;
constexpr platform::engine::Color ButtonGold{0.55, 0.4, 0.1, 1};

// Fills an object that already exists, as a template has to. The animation gets the canvas group
// of the same root, so the group is added before it.
void BuildIcon(Object& root, bool withRudevav) {
    EnsureRect(root).SetSizeDelta({IconSize, IconSize});
    // The row does not stretch its children, so the icon states the width it wants.
    root.AddComponent<platform::ui::LayoutElement>().SetPreferredWidth(IconSize);
    root.AddComponent<platform::ui::Image>().SetColor({0.2, 0.14, 0.05, 1});
    auto& group = root.AddComponent<platform::ui::CanvasGroup>();
    auto& animation = root.AddComponent<EnterAnimation>();
    animation.canvasGroup = &group;
    animation.startX = 300;
    auto& icon = root.AddComponent<GameIcon>();
    Object& picture = content::AddRect(root, "SlotIcon", 0, 10, IconSize - 20, IconSize - 40);
    icon.slotIcon = &picture.AddComponent<ui::RemoteImage>();
    // Only this variant assigns icon.label; a plain icon leaves the field as GameIcon sets it.
    if (withRudevav) {
        auto& text = content::AddLabel(root, "RudevavLabel", -IconSize / 2 + 20, IconSize, 20);
        icon.label = &text.GetObject().AddComponent<lobby::GameIcons::RudevavLabel>();
    }
}

// The button type is a parameter so that a view-switching button gets the same size, colour and
// caption as the plain ones. The caption object must be named "Text", because the duel button is
// searched for that name below.
template <class Button = ui::DefaultButton>
Button& AddButton(Object& parent, const char* name, double x, double y, const char* slug) {
    auto& button = content::AddBoxButton<Button>(parent, name, x, y, 220, 70, ButtonGold);
    auto& label = content::AddLabel(button.GetObject(), "Text", 0, 200, 24);
    label.GetObject().template AddComponent<ui::LocalizedText>().translationSlug = slug;
    return button;
}

// Runs a lounge method on each click. The handler keeps a Ref instead of the reference it was
// given, so a click after the lounge is gone does nothing.
void Bind(ui::DefaultButton& button, HighrollerLounge& lounge, void (HighrollerLounge::*action)()) {
    const platform::engine::Ref<HighrollerLounge> self(lounge);
    button.Clicked.Subscribe([self, action] {
        if (auto* l = self.Get()) {
            (l->*action)();
        }
    });
}

}  // namespace

void BuildLounge(ui::SwitchViewController& view, ui::SwitchViewController& lobbyView) {
    Object& root = view.GetObject();
    root.AddComponent<platform::ui::Image>().SetColor({0.12, 0.06, 0.02, 1});
    auto& lounge = root.AddComponent<HighrollerLounge>();
    auto& title = content::AddLabel(root, "Title", 260, 900, 44);
    title.GetObject().AddComponent<ui::LocalizedText>().translationSlug = "highroller.lounge_title";
    lounge.highrollerTimeRemaining = &content::AddLabel(root, "TimeRemaining", 200, 600, 28);

    Object& games = content::AddRect(root, "Games", 0, 20, 1200, IconSize);
    auto& row = games.AddComponent<platform::ui::HorizontalLayoutGroup>();
    // Six icons take 6 * 180 + 5 * 16 = 1160 of the 1200 width; a seventh makes it 1356 and passes
    // the edge.
    row.SetSpacing(16);
    row.SetChildForceExpandWidth(false);
    // The lounge makes its icons when it wakes, so this object and both templates must be set
    // before then.
    lounge.gamesContent = &games;
    // The templates capture nothing, so they stay valid after this function returns.
    lounge.highrollerGame = [](Object& icon) { BuildIcon(icon, false); };
    lounge.highrollerRudevav = [](Object& icon) { BuildIcon(icon, true); };

    // The gift component is itself the button and handles its own click, so it gets no Bind.
    auto& gift =
        content::AddBoxButton<GiftSubFeature>(root, "GiftButton", -360, -160, 260, 70, ButtonGold);
    gift.textField = &content::AddLabel(gift.GetObject(), "Text", 0, 240, 22);
    gift.textField->GetObject().AddComponent<ui::LocalizedText>().translationSlug =
        "highroller.gift_collect";
    Bind(AddButton(root, "OffersButton", -100, -160, "highroller.offers_button"), lounge,
         &HighrollerLounge::OpenOfferSelection);
    Bind(AddButton(root, "InfoButton", 140, -160, "highroller.info_button"), lounge,
         &HighrollerLounge::OpenInfoLayer);
    auto& duel = AddButton(root, "DuelButton", 380, -160, "highroller.duel_button");
    Bind(duel, lounge, &HighrollerLounge::OpenHighrollerDuel);
    // The title while the duel is open, else the countdown to its window.
    auto& window = duel.GetObject().AddComponent<HighrollerDuel::HighrollerLobbyButton>();
    // Finds the caption AddButton has just made; renaming it there would break this lookup.
    window.title = duel.GetObject().Find("Text");
    window.remainingTime = &content::AddLabel(duel.GetObject(), "RemainingTime", 0, 200, 18);
    // This button is given the view to activate, so it needs no method of the lounge.
    AddButton<ui::SwitchViewButton>(root, "LobbyButton", 0, -260, "lobby.category_all")
        .SetSwitchViewToActivate(&lobbyView);
}

}  // namespace features::competitions::Highroller
