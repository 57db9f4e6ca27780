/*
 * Builds the card scenes and the deluxe shop object by object and registers the builders by
 * address. Each builder makes a skeleton, adds the controller to its root, then creates the
 * widgets and stores their pointers in the controller's public fields. Clicks travel back through
 * Ref handles, which are checked on each tap, so a handler does nothing once its target is gone.
 * The vectors filled here are positional: the order of the push_back calls decides which index a
 * widget has.
 */
#include "features/bonuses/scratchcard/ScratchCardContent.h"

#include <string_view>
#include <utility>

#include "content/BoxButton.h"
#include "content/SceneSkeleton.h"
#include "core/scenes/ScenesManager.h"
#include "features/bonuses/scratchcard/BaseScene.h"
#include "features/bonuses/scratchcard/BuyDeluxeScene.h"
#include "features/bonuses/scratchcard/ScratchCardFeature.h"
#include "features/bonuses/scratchcard/Tile.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

namespace features::bonuses::ThreeLuckySymbols {

namespace {

using platform::engine::Object;
using platform::engine::Ref;

// Adds a label and puts a LocalizedText component on the same object. Only the slug is stored
// here; no text is set by this function.
ui::LocalizedText& AddLocalized(Object& parent, std::string name, double y, double width,
                                double size, std::string slug) {
    auto& label = content::AddLabel(parent, std::move(name), y, width, size);
    auto& text = label.GetObject().AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

// Builds one revealed side of a tile with a label for each of the four symbols plus an "Amount"
// label. All symbol labels share one position, so they overlap until others are switched off. The
// label names equal the symbol keys that ReadCard looks up under "key".
Object& AddBack(Object& tile, const char* name, platform::engine::Color color) {
    Object& back = content::AddBox(tile, name, 0, 0, 150, 150, color);
    for (const auto* symbol :
         {"symbol-horseshoe", "symbol-cloverleaf", "symbol-tripple-seven", "symbol-joker"}) {
        // Drops the seven characters of "symbol-" for the visible text: "symbol-joker" shows
        // "joker", while the object keeps the full name.
        content::AddLabel(back, symbol, 25, 140, 18).SetText(std::string(symbol).substr(7));
    }
    content::AddLabel(back, "Amount", -40, 140, 22);
    return back;
}

// Serves all four card addresses; the window colour passed as look is the only thing that differs
// between them.
void BuildCard(platform::engine::Scene& scene, platform::engine::Color look) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "ThreeLuckySymbolsScene");
    auto& controller = skeleton.root->AddComponent<BaseScene>();
    content::AddPanel(*skeleton.canvas, "Backdrop", {0, 0, 0, 0.8});
    Object& window = content::AddBox(*skeleton.canvas, "Window", 0, 0, 960, 820, look);
    AddLocalized(window, "Title", 370, 900, 34, "threeluckysymbols.title");
    // Taken once and copied into the tile and tutorial handlers, so none of them keeps a raw
    // controller reference.
    const Ref<BaseScene> sceneRef(controller);
    // Lays out a 3 by 3 grid row by row from the top left, with a step of 170 for tiles of 150,
    // which leaves gaps of 20. Tile 5 has column 2 and row 1, so it sits at x = -330 + 340 = 10
    // and y = 200 - 170 = 30.
    for (int i = 0; i < 9; ++i) {
        auto& button = content::AddBoxButton<ui::DefaultButton>(
            window, "Tile " + std::to_string(i), -330 + (i % 3) * 170, 200 - (i / 3) * 170, 150,
            150, {0.25, 0.25, 0.4, 1});
        Object& object = button.GetObject();
        auto& tile = object.AddComponent<Tile>();
        tile.front = &content::AddBox(object, "Front", 0, 0, 150, 150, {0.35, 0.3, 0.55, 1});
        content::AddLabel(*tile.front, "Mark", 0, 140, 40).SetText("?");
        tile.backUserRevealed = &AddBack(object, "BackUserRevealed", {0.85, 0.75, 0.3, 1});
        tile.backUserNotRevealed = &AddBack(object, "BackUserNotRevealed", {0.55, 0.55, 0.55, 1});
        // Pushed in loop order, so tiles[i] is the object named "Tile i". Reordering the loop
        // would change which index a position on the board stands for.
        controller.tiles.push_back(&tile);
        const Ref<Object> objectRef(object);
        // Passes the tapped object rather than an index. Both handles are captured by value
        // because the loop's references end with the iteration, long before a tap.
        button.onClickEvent.Subscribe([sceneRef, objectRef] {
            auto* target = sceneRef.Get();
            auto* tapped = objectRef.Get();
            if (target && tapped) {
                target->OnTileClicked(*tapped);
            }
        });
    }
    Object& header = content::AddRect(window, "BonusHeader", 300, 200, 300, 400);
    AddLocalized(header, "Title", 170, 280, 24, "threeluckysymbols.partial_wins");
    controller.bonusHeader = &header;
    // Rows step down by 70 from y = 100, giving 100, 30, -40 and -110. Label and check mark are
    // pushed in the same pass, so partialWins[n] and checkmarks[n] belong to the same row.
    for (int row = 0; row < 4; ++row) {
        auto& label =
            content::AddLabel(header, "Row " + std::to_string(row), 100 - row * 70, 200, 24);
        controller.partialWins.push_back(&label);
        controller.checkmarks.push_back(&content::AddBox(header, "Check " + std::to_string(row),
                                                         120, 100 - row * 70, 30, 30,
                                                         {0.2, 0.8, 0.3, 1}));
    }
    Object& tutorial = content::AddBox(window, "Tutorial", 0, 0, 900, 760, {0.1, 0.1, 0.2, 0.95});
    AddLocalized(tutorial, "Description", 60, 800, 26, "threeluckysymbols.tuto_desc1b");
    auto& ok = content::AddBoxButton<ui::DefaultButton>(tutorial, "TutorialCloseButton", 0, -250,
                                                        260, 70, {0.2, 0.55, 0.3, 1});
    AddLocalized(ok.GetObject(), "Text", 0, 240, 24, "threeluckysymbols.tuto_ok");
    ok.onClickEvent.Subscribe([sceneRef] {
        if (auto* target = sceneRef.Get()) {
            target->AbortTutorial();
        }
    });
    controller.tutorial = &tutorial;

    Object& win = content::AddBox(window, "WinScreen", 0, 0, 900, 760, {0.1, 0.3, 0.15, 0.97});
    AddLocalized(win, "Title", 200, 800, 36, "threeluckysymbols.you_won");
    controller.totalChips = &content::AddLabel(win, "TotalChips", 60, 800, 44);
    // The joker line is a container of its own, so it can be shown or hidden together with its
    // label without touching the chip total. It starts hidden.
    controller.jokerAmountDisplay = &content::AddRect(win, "JokerAmount", 0, -30, 800, 60);
    controller.totalJokers =
        &content::AddLabel(*controller.jokerAmountDisplay, "TotalJokers", 0, 780, 32);
    controller.jokerAmountDisplay->SetActive(false);
    controller.continueButton = &content::AddBoxButton<ui::DefaultButton>(
        win, "ContinueButton", 0, -250, 260, 70, {0.2, 0.55, 0.3, 1});
    AddLocalized(controller.continueButton->GetObject(), "Text", 0, 240, 24,
                 "threeluckysymbols.continue");
    // Needs no scene handle, since it closes whichever overlay is current through the running
    // ScenesManager.
    controller.continueButton->onClickEvent.Subscribe([] {
        if (auto* scenes = core::scenes::ScenesManager::Running()) {
            scenes->CloseCurrentOverlayScene(true);
        }
    });
    controller.winScreen = &win;
}

// Leaves the limit, price and description labels without text; BuyDeluxeScene writes them once the
// offers arrive or one is tapped.
void BuildDeluxeShop(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton =
        content::MakeSceneSkeleton(scene, "ThreeLuckySymbolsDeluxeBuyScene");
    auto& controller = skeleton.root->AddComponent<BuyDeluxeScene>();
    content::AddPanel(*skeleton.canvas, "Backdrop", {0, 0, 0, 0.8});
    Object& window =
        content::AddBox(*skeleton.canvas, "Window", 0, 0, 900, 700, {0.3, 0.22, 0.08, 1});
    AddLocalized(window, "Title", 300, 860, 34, "threeluckysymbolsdeluxe.title");
    const Ref<BuyDeluxeScene> sceneRef(controller);
    for (int k = 0; k < 2; ++k) {
        auto& button = content::AddBoxButton<ui::DefaultButton>(
            window, "OptionButton " + std::to_string(k), -200 + k * 400, 20, 340, 340,
            {0.45, 0.35, 0.12, 1});
        // All three labels must be set before the push_back, because the vector stores a copy of
        // this struct and later changes to the local would not reach it.
        DeluxeOptionsButton option;
        option.maxChipsAmount = &content::AddLabel(button.GetObject(), "MaxChips", 100, 320, 24);
        option.maxJokerAmount = &content::AddLabel(button.GetObject(), "MaxJokers", 40, 320, 22);
        option.chipsPrice = &content::AddLabel(button.GetObject(), "ChipsPrice", -120, 320, 28);
        controller.optionsButtons.push_back(option);
        // k is captured by value as the offer index: the left button at x = -200 sends 0 and the
        // right one at x = 200 sends 1. A reference would dangle after the loop.
        button.onClickEvent.Subscribe([sceneRef, k] {
            if (auto* target = sceneRef.Get()) {
                target->OnOptionButtonClicked(k);
            }
        });
    }
    Object& confirm =
        content::AddBox(window, "ConfirmPopup", 0, 0, 600, 360, {0.1, 0.1, 0.1, 0.97});
    controller.confirmationDescription = &content::AddLabel(confirm, "Description", 60, 560, 26);
    auto& yes = content::AddBoxButton<ui::DefaultButton>(confirm, "ConfirmButton", 120, -110, 220,
                                                         70, {0.2, 0.55, 0.3, 1});
    AddLocalized(yes.GetObject(), "Text", 0, 200, 24, "threeluckysymbolsdeluxe.buy");
    yes.onClickEvent.Subscribe([sceneRef] {
        if (auto* target = sceneRef.Get()) {
            target->ConfirmBuy();
        }
    });
    auto& no = content::AddBoxButton<ui::DefaultButton>(confirm, "CancelButton", -120, -110, 220,
                                                        70, {0.5, 0.25, 0.2, 1});
    AddLocalized(no.GetObject(), "Text", 0, 200, 24, "threeluckysymbolsdeluxe.cancel");
    // Cancelling only hides the popup, so it needs a handle to that object and not to the
    // controller. The selected offer stays set until the next tap on an option replaces it.
    const Ref<Object> confirmRef(confirm);
    no.onClickEvent.Subscribe([confirmRef] {
        if (auto* popup = confirmRef.Get()) {
            popup->SetActive(false);
        }
    });
    // The popup is still active at this point; BuyDeluxeScene::Initialize hides it through this
    // pointer, so the assignment is what keeps it from covering the offers at the start.
    controller.confirmPopup = &confirm;
    auto& close = content::AddBoxButton<ui::DefaultButton>(window, "CloseButton", 410, 310, 60, 60,
                                                           {0.55, 0.2, 0.2, 1});
    content::AddCloseMark(close.GetObject());
    close.onClickEvent.Subscribe([sceneRef] {
        if (auto* target = sceneRef.Get()) {
            target->CloseScene();
        }
    });
}

}  // namespace

// Registers five scenes under the same skin labels: four cards that share BuildCard and the shop.
void RegisterScratchCardContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    const std::pair<std::string_view, platform::engine::Color> cards[] = {
        {Feature::DefaultScenePath, {0.15, 0.35, 0.2, 1}},
        {Feature::JokerScenePath, {0.35, 0.15, 0.35, 1}},
        {Feature::DeluxeChipsScenePath, {0.4, 0.3, 0.1, 1}},
        {Feature::DeluxeJokerScenePath, {0.3, 0.1, 0.4, 1}},
    };
    for (const auto& [address, look] : cards) {
        // The colour is copied into the builder because the cards array is local to this function,
        // while the builder is kept for when the scene is built.
        BuiltInContent::RegisterScene(
            content::RegistryAddress(address), skinLabels,
            [look = look](platform::engine::Scene& scene) { BuildCard(scene, look); });
    }
    // The labels are moved only in this last registration. The loop above still needs them for
    // every card, so moving them earlier could leave later scenes without labels.
    BuiltInContent::RegisterScene(content::RegistryAddress(BuyDeluxeScene::SceneAddress),
                                  std::move(skinLabels), &BuildDeluxeShop);
}

}  // namespace features::bonuses::ThreeLuckySymbols
