#pragma once
// Themes: the piggy bank's presentation by theme key (namespace features::shop::Piggybank). A
// theme's scene and teaser addresses are made of its folder and scene name:
//
//   Themes themes = Themes::Default();
//   themes.Get("summer").MainScenePath;      // "piggybank-summer/Scenes/PiggybankSummer"
//   themes.Get("no-such").Key;               // "default"
//
// Building refuses an empty table ("no themes supplied") and one without "default" ("default
// theme not defined") with std::logic_error.
//
// Rules: immutable once built.

#include <map>
#include <string>
#include <vector>

namespace features::shop::Piggybank {

class Themes {
public:
    struct Theme {
        std::string Key;
        std::string MainScenePath;
        std::string LobbyTeaserPath;
        std::string FeatureTeaserPath;
        std::string BarTeaserPath;

        Theme(std::string key, const std::string& folder, const std::string& sceneName);
    };

    explicit Themes(const std::vector<Theme>& themes);
    // The nine themes of the piggy bank.
    static Themes Default();

    // The key's theme; an empty or unknown key gives "default".
    const Theme& Get(const std::string& key) const;
    const std::map<std::string, Theme>& All() const { return _themes; }

private:
    std::map<std::string, Theme> _themes;
};

}  // namespace features::shop::Piggybank
