#include "features/collection/symbols/SymbolsContent.h"

#include <utility>

#include "content/SceneSkeleton.h"
#include "features/collection/symbols/FeatureTeaser.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"

namespace features::collection::Symbols {

namespace {

using platform::engine::Object;

void BuildTeaser(Object& root, const char* name, double width, double height) {
    platform::ui::EnsureRect(root).SetSizeDelta({width, height});
    root.AddComponent<platform::ui::Image>().SetColor({0.2, 0.35, 0.6, 1});
    root.AddComponent<ui::DefaultButton>();
    auto& view = root.AddComponent<FeatureTeaser>();
    Object& content = content::AddBox(root, name, 0, 0, width, height, {0, 0, 0, 0});
    view.unlockedContent = &content;
    content::AddLabel(content, "Title", height / 2 - 20, width - 10, 22)
        .GetObject()
        .AddComponent<ui::LocalizedText>()
        .translationSlug = "symbols.title";
    Object& barObject =
        content::AddRect(content, "ProgressBar", 0, -height / 2 + 24, width - 20, 24);
    Object& filler =
        content::AddBox(barObject, "Filler", 0, 0, width - 20, 24, {0.95, 0.75, 0.15, 1});
    auto& bar = barObject.AddComponent<ui::ProgressBar>();
    bar.showPercent = false;
    bar.filler = &filler;
    bar.progressText = &content::AddLabel(barObject, "ProgressText", 0, width - 20, 20);
    barObject.SetActive(false);
    view.progressBar = &bar;
    Object& badge = content::AddBox(content, "Badge", width / 2 - 15, height / 2 - 15, 30, 30,
                                    {0.9, 0.1, 0.1, 1});
    badge.SetActive(false);
    view.badge = &badge;
}

}  // namespace

void RegisterSymbolsContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterTemplate(
        content::RegistryAddress(Feature::BarTeaserAddress), skinLabels,
        [](Object& root) { BuildTeaser(root, "AlbumBarTeaser", 120, 120); });
    BuiltInContent::RegisterTemplate(
        content::RegistryAddress(Feature::FeatureTeaserAddress), std::move(skinLabels),
        [](Object& root) { BuildTeaser(root, "AlbumTeaser", 220, 160); });
}

}  // namespace features::collection::Symbols
