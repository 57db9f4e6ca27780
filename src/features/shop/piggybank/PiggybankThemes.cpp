/*
 * Derives each theme's asset addresses once, at construction, and then looks themes up by key.
 * Default passes its table through the checking constructor, which copies the entries into a map
 * and throws if there is nothing to fall back on, so Get needs no error path of its own.
 */
#include "features/shop/piggybank/PiggybankThemes.h"

#include <stdexcept>
#include <utility>

namespace features::shop::Piggybank {

Themes::Theme::Theme(std::string key, const std::string& folder, const std::string& sceneName)
    : Key(std::move(key)),
      MainScenePath(folder + "/Scenes/" + sceneName),
      LobbyTeaserPath(folder + "/Prefabs/Lobby Teaser"),
      FeatureTeaserPath(folder + "/Prefabs/Feature Teaser"),
      BarTeaserPath(folder + "/Prefabs/Bar Teaser") {}

Themes::Themes(const std::vector<Theme>& themes) {
    if (themes.empty()) {
        throw std::logic_error("no themes supplied");
    }
    for (const auto& theme : themes) {
        // emplace leaves an existing entry alone, so of two themes with the same key the first in
        // the list wins.
        _themes.emplace(theme.Key, theme);
    }
    if (!_themes.contains("default")) {
        throw std::logic_error("default theme not defined");
    }
}

Themes Themes::Default() {
    return Themes({
        {"default", "piggybank", "Piggybank"},
        {"summer", "piggybank-summer", "PiggybankSummer"},
        {"halloween", "piggybank-halloween", "PiggybankHalloween"},
        {"xmas", "piggybank-xmas", "PiggybankXmas"},
        {"spring", "piggybank-spring", "PiggybankSpring"},
        {"sale-double", "piggybank-sale-double", "PiggybankSaleDouble"},
        {"sale-triple", "piggybank-sale-triple", "PiggybankSaleTriple"},
        {"discount", "piggybank-discount", "PiggybankDiscount"},
        {"winter", "piggybank-winter", "PiggybankWinter"},
    });
}

const Themes::Theme& Themes::Get(const std::string& key) const {
    const auto found = _themes.find(key);
    // The constructor has made sure that "default" exists, so at finds it. The reference points
    // into the map and is valid only as long as this Themes object.
    return found != _themes.end() ? found->second : _themes.at("default");
}

}  // namespace features::shop::Piggybank
