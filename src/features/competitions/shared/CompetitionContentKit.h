#pragma once
// Competition2Shared::ContentKit: the scene-builder parts the competitions' compiled-in content
// builds alike: translated labels, the teaser tiles, the game teaser's frame and its switch
// views, and the info popup of a few translated lines. Each event passes its own sizes, colours
// and slugs.
//
//   auto frame = ContentKit::BuildGameTeaserFrame<GameTeaser>(root, look);
//   auto& play = ContentKit::AddView<PlayView>(views, "Play", nullptr, viewLook);
//
// Rules: main thread only; call from a scene builder.

#include <vector>

#include "content/SceneSkeleton.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Vector.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"

namespace ui {
class LocalizedText;
}  // namespace ui

namespace features::competitions::Competition2Shared::ContentKit {

inline constexpr double TeaserSize = 120;

ui::LocalizedText& AddLocalized(platform::engine::Object& parent, const char* name, double y,
                                double width, const char* slug, double fontSize = 26);

// A teaser tile TeaserSize high: its colour, a button, the view and the face named name (the
// object that takes the touch for the view's button) with the slug's label at labelY.
template <class View>
View& BuildTile(platform::engine::Object& root, const char* name, const char* slug,
                platform::engine::Color color, double labelY, double width) {
    platform::ui::EnsureRect(root).SetSizeDelta({width, TeaserSize});
    root.AddComponent<platform::ui::Image>().SetColor(color);
    root.AddComponent<ui::DefaultButton>();
    auto& view = root.AddComponent<View>();
    platform::engine::Object& face =
        content::AddBox(root, name, 0, 0, width, TeaserSize, {0, 0, 0, 0});
    AddLocalized(face, "Label", labelY, width - 10, slug, 22);
    return view;
}

struct GameTeaserLook {
    double panelWidth = 0;
    platform::engine::Color background{};
    const char* titleSlug = nullptr;
    double titleWidth = 0;
};

template <class Teaser>
struct GameTeaserFrame {
    Teaser& teaser;
    // The left panel, with its background and title.
    platform::engine::Object& column;
};

// The page area right of the panel becomes the teaser's game page viewport.
platform::engine::Object& AddPageArea(platform::engine::Object& root, double panelWidth);
platform::engine::Object& AddPanelColumn(platform::engine::Object& root,
                                         const GameTeaserLook& look);

template <class Teaser>
GameTeaserFrame<Teaser> BuildGameTeaserFrame(platform::engine::Object& root,
                                             const GameTeaserLook& look) {
    platform::ui::EnsureRect(root).StretchToParent();
    auto& teaser = root.AddComponent<Teaser>();
    teaser.webViewViewport = &AddPageArea(root, look.panelWidth);
    return {teaser, AddPanelColumn(root, look)};
}

struct ViewLook {
    double panelWidth = 0;
    double height = 0;
    platform::engine::Color background{};
};

// One view of the game teaser's switch, under its title when it has one.
template <class View>
View& AddView(platform::engine::Object& parent, const char* name, const char* titleSlug,
              const ViewLook& look) {
    platform::engine::Object& object =
        content::AddRect(parent, name, 0, -40, look.panelWidth - 20, look.height);
    object.AddComponent<platform::ui::CanvasGroup>();
    content::AddPanel(object, "Background", look.background);
    if (titleSlug) {
        AddLocalized(object, "Title", look.height / 2 - 40, look.panelWidth - 60, titleSlug, 30);
    }
    return object.AddComponent<View>();
}

struct InfoLine {
    const char* name = nullptr;
    double y = 0;
    const char* slug = nullptr;
};

struct InfoPopupLook {
    const char* name = nullptr;
    platform::engine::Vector2 size{};
    platform::engine::Color color{};
    const char* titleSlug = nullptr;
    double titleY = 0;
    std::vector<InfoLine> lines;
};

// The popup window with its title, close button and lines.
void BuildInfoWindow(platform::engine::Object& canvas, const InfoPopupLook& look);

template <class Scene>
void BuildInfoPopup(platform::engine::Scene& scene, const InfoPopupLook& look) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, look.name);
    skeleton.root->AddComponent<Scene>();
    BuildInfoWindow(*skeleton.canvas, look);
}

}  // namespace features::competitions::Competition2Shared::ContentKit
