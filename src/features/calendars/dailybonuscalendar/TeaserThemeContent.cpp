/*
 * Builds the teasers in code and registers them as content templates under a variant's addresses.
 * The small teasers share BuildTeaser, which differs by view class, object name, text, colour and
 * size; the panel beside a game has its own builder. Registration only stores the builders, and
 * each receives the root object it has to fill.
 */
#include "features/calendars/dailybonuscalendar/TeaserThemeContent.h"

#include "content/SceneSkeleton.h"
#include "features/calendars/dailybonuscalendar/DefaultThemeKit.h"
#include "features/calendars/dailybonuscalendar/FeatureTeaser.h"
#include "features/calendars/dailybonuscalendar/GameTeaser.h"
#include "features/calendars/dailybonuscalendar/LobbyTeaser.h"
#include "features/calendars/dailybonuscalendar/MysteryBoxRewardIconExtension.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RayCastTarget.h"
#include "ui/teasers/DefaultProgressTeaser.h"
#include "ui/teasers/DefaultTeaser.h"

namespace features::calendars::DailyBonusCalendar {

namespace {

using namespace DefaultThemeKit;
using platform::engine::Color;
using platform::engine::Object;
using platform::ui::EnsureRect;

constexpr double PanelWidth = 360;
constexpr Color Brick{0.55, 0.25, 0.15, 1};

// View is the component that gives the teaser its behaviour. It is added after the image, the
// touch target and the button, so these are already on the root when it arrives. The title is 20
// narrower than the box: 200 at the default width of 220, 100 for the tab teaser's 120.
template <class View>
void BuildTeaser(Object& root, const char* name, const std::string& slug, Color color,
                 platform::engine::Vector2 size = {220, 160}) {
    EnsureRect(root).SetSizeDelta(size);
    root.AddComponent<platform::ui::Image>().SetColor(color);
    root.AddComponent<ui::RayCastTarget>();
    root.AddComponent<ui::DefaultButton>().clickSound = false;
    root.AddComponent<View>();
    // The name the player's taps find; it takes the touch for the view's button above it.
    Object& face = content::AddBox(root, name, 0, 0, size.x, size.y, {0, 0, 0, 0});
    auto& title = content::AddLabel(face, "Title", 0, size.x - 20, 24);
    // Shrinks to fit: the teasers' titles are longer than their box, in German most of all.
    title.SetAutoSize(true);
    title.SetFontSizeMin(12);
    title.SetFontSizeMax(24);
    title.GetObject().AddComponent<ui::LocalizedText>().translationSlug = slug;
}

// Adds a caption and, 30 below it, the label for the value: "Currency" at 150 gets "CurrencyTitle"
// at 180. The returned label belongs to the parent's object tree; the caller only keeps its
// address for the panel to fill.
foundation::SkinableText& AddFigure(Object& parent, const char* name, double y, const char* slug) {
    AddLocalized(parent, (std::string(name) + "Title").c_str(), y + 30, slug, 20, PanelWidth - 40);
    return content::AddLabel(parent, name, y, PanelWidth - 40, 28);
}

// Splits the root into a column of PanelWidth on the left and the page area in the rest. The two
// share that constant, so a change of width keeps them side by side without overlap.
void BuildGameTeaser(Object& root) {
    EnsureRect(root).StretchToParent();
    auto& panel = root.AddComponent<GameTeaser>();
    Object& page = Object::Create("PageArea", &root);
    auto& pageRect = EnsureRect(page);
    pageRect.StretchToParent();
    // Moves only the left edge: in a root 1920 wide the page area runs from 360 to the right
    // border, 1560 in all.
    pageRect.SetOffsetMin({PanelWidth, 0});
    panel.webViewViewport = &page;

    Object& column = Object::Create("Panel", &root);
    auto& columnRect = EnsureRect(column);
    // With the pivot on its left side the column grows rightwards from the root's left edge, into
    // the strip the page area leaves free.
    columnRect.SetPivot({0, 0.5});
    columnRect.SetPlacement({0, 0}, {0, 1}, {0, 0}, {PanelWidth, 0});
    content::AddPanel(column, "Background", {0.12, 0.06, 0.22, 0.97});
    AddLocalized(column, "Title", 300, "dbc_default.title", 28, PanelWidth - 40);
    // GameTeaser gets its labels through these pointers, as there is no scene file to set them.
    panel.currencyAmount = &AddFigure(column, "Currency", 150, "dbc_default.game_currency");
    panel.trophyStorageAmount = &AddFigure(column, "Storage", 40, "dbc_default.game_storage");
    AddButton(column, "DbcGameEventButton", 0, -80, "dbc_default.teaser_feature",
              Call<GameTeaser>(panel, &GameTeaser::OnTapEventButton), Brick);
    AddButton(column, "DbcGameCurrencyButton", 0, -160, "dbc_default.to_shop",
              Call<GameTeaser>(panel, &GameTeaser::OnTapCurrencyButton));
    AddButton(column, "DbcGameInfoButton", 0, -240, "dbc_default.help",
              Call<GameTeaser>(panel, &GameTeaser::OnTapInfoButton), {0.3, 0.35, 0.6, 1});
}

}  // namespace

// Registers six templates for one variant, so it has to be called for each variant. The builders
// capture nothing: variant is used only to form the addresses during the call, and its text need
// not outlive it.
void RegisterTeaserTemplates(const std::vector<std::string>& skinLabels, std::string_view variant) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterTemplate(
        ThemeAddress(variant, "teaser/Lobby Teaser New Door"), skinLabels, [](Object& root) {
            BuildTeaser<FeatureTeaser>(root, "DbcLobbyTeaser", "dbc_default.teaser_new_door",
                                       Brick);
        });
    BuiltInContent::RegisterTemplate(
        ThemeAddress(variant, "teaser/Lobby Plus Teaser"), skinLabels, [](Object& root) {
            BuildTeaser<LobbyTeaser>(root, "DbcPlusTeaser", "dbc_default.teaser_plus",
                                     {0.6, 0.45, 0.1, 1});
        });
    BuiltInContent::RegisterTemplate(
        ThemeAddress(variant, "teaser/Event Feature Teaser"), skinLabels, [](Object& root) {
            BuildTeaser<FeatureTeaser>(root, "DbcFeatureTeaser", "dbc_default.teaser_feature",
                                       Brick);
        });
    // The tab and bar teasers use the general ui views instead of the calendar's own, and pass
    // smaller sizes than the default.
    BuiltInContent::RegisterTemplate(
        ThemeAddress(variant, "teaser/Tab Teaser"), skinLabels, [](Object& root) {
            BuildTeaser<ui::DefaultProgressTeaser>(root, "DbcTabTeaser",
                                                   "dbc_default.teaser_feature", Brick, {120, 120});
        });
    BuiltInContent::RegisterTemplate(
        ThemeAddress(variant, "teaser/Event Bar Teaser"), skinLabels, [](Object& root) {
            BuildTeaser<ui::DefaultTeaser>(root, "DbcBarTeaser", "dbc_default.teaser_feature",
                                           Brick, {160, 100});
        });
    BuiltInContent::RegisterTemplate(
        ThemeAddress(variant, "prefabs_dynamic/teaser/GameView Teaser"), skinLabels,
        &BuildGameTeaser);
}

}  // namespace features::calendars::DailyBonusCalendar
