// The favourites: a set of slugs under "played_games_favorites" (stored once, removed, kept
// valid over a damaged value), the games they give, and the import of the previous app's
// favourites when nothing readable is stored.

#include <gtest/gtest.h>

#include "core/data/games/GamesFixture.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/lobby/favorites/FavoritesFeature.h"
#include "features/lobby/favorites/MakeFavoriteScene.h"
#include "features/lobby/gameicons/SimpleGameIcon.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/LocalizedText.h"

namespace favoritestest {
namespace {

using features::lobby::Favorites::Feature;
using features::lobby::Favorites::MakeFavoriteScene;
using platform::engine::Object;

// Checks the stored favourites through the feature's static methods and then the popup that
// changes them. The fixture connects the slug look-up to its own catalogue, and the tests compare
// the stored text itself, so the format and the order count as well as the set. The popup is made
// from plain objects and filled through Initialize, made public here; ToggleFavorite then has to
// change the popup, its heart and the stored text together.
class TestPopup : public MakeFavoriteScene {
public:
    using MakeFavoriteScene::Initialize;
};

class FavoritesTest : public gamestest::GamesTest {
protected:
    // The look-up by slug goes to these three games, so a slug such as "zz" is one that the
    // catalogue lacks.
    FavoritesTest() {
        Catalogue({gamestest::Entry("a"), gamestest::Entry("b"), gamestest::Entry("c")});
        core::l10n::CoreExtensionServices extensions;
        extensions.game = [this](const std::string& slug) { return games->GetGame(slug); };
        core::l10n::CoreExtensionMethods::SetServices(std::move(extensions));
    }
    // The look-up captures this fixture and must not outlive it.
    ~FavoritesTest() override { core::l10n::CoreExtensionMethods::SetServices({}); }

    // Gives the raw text under the key, so an expected value has to match in order and without
    // blanks.
    std::string Stored() { return settings.GetString(std::string(Feature::FavoriteSaveKey)); }
    void Store(const std::string& text) {
        settings.SetString(std::string(Feature::FavoriteSaveKey), text);
    }
};

TEST_F(FavoritesTest, AddingAndRemovingKeepASetOfSlugs) {
    Feature::AddLocalFavorite(*games->GetGame("b"));
    Feature::AddLocalFavorite(*games->GetGame("a"));
    // Adding "b" again neither repeats it nor moves it: the order stays that of the first adding,
    // not of the catalogue.
    Feature::AddLocalFavorite(*games->GetGame("b"));
    EXPECT_EQ(Stored(), R"(["b","a"])") << "a game marked twice is stored once";
    Feature::RemoveLocalFavorite(*games->GetGame("c"));
    EXPECT_EQ(Stored(), R"(["b","a"])") << "removing an absent game changes nothing";
    Feature::RemoveLocalFavorite(*games->GetGame("b"));
    EXPECT_EQ(Stored(), R"(["a"])");
    EXPECT_EQ(SlugsOf(Feature::LocalFavorites()), (std::vector<std::string>{"a"}));
}

TEST_F(FavoritesTest, StoredValuesAsTheyRead) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        std::vector<std::string> favorites;
        // Runs parallel to the favourites, one flag per game: "zz" gives false for its placeholder
        // and "a" gives true.
        std::vector<bool> valid;
        std::string afterAddingC;
    };
    // A value that cannot be read counts as empty, and the next adding replaces it with a proper
    // list instead of failing.
    const Case cases[] = {
        {"nothing stored", std::nullopt, {}, {}, R"(["c"])"},
        {"no JSON", "not json", {}, {}, R"(["c"])"},
        {"not a list of texts", "[1, 2]", {}, {}, R"(["c"])"},
        {"a slug the catalogue lacks gives its placeholder",
         R"(["zz", "a"])",
         {"zz", "a"},
         {false, true},
         R"(["zz","a","c"])"},
        {"a repeated slug counts once",
         R"(["a", "a", "b"])",
         {"a", "b"},
         {true, true},
         R"(["a","b","c"])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous case stored; without this the case with nothing stored would
        // read an older list.
        settings.DeleteKey(std::string(Feature::FavoriteSaveKey));
        if (c.stored) {
            Store(*c.stored);
        }
        const auto favorites = Feature::LocalFavorites();
        EXPECT_EQ(SlugsOf(favorites), c.favorites);
        std::vector<bool> valid;
        for (const auto& game : favorites) {
            valid.push_back(game->IsValid());
        }
        EXPECT_EQ(valid, c.valid);
        // Adding writes the whole list again, so a repeat also leaves the stored text: ["a", "a",
        // "b"] becomes ["a","b","c"]. The unknown "zz" is kept.
        Feature::AddLocalFavorite(*games->GetGame("c"));
        EXPECT_EQ(Stored(), c.afterAddingC);
    }
    // Reads what the last case left in the store, "a", "b" and the added "c".
    EXPECT_EQ(SlugsOf(games->LocalFavorites()), (std::vector<std::string>{"a", "b", "c"}))
        << "the lobby's own reading sees the same set";
}

TEST_F(FavoritesTest, ThePopupShowsTheStateAndTogglesIt) {
    Feature::AddLocalFavorite(*games->GetGame("b"));
    Object& root = loop.Scenes().ActiveScene().CreateObject("MakeFavorite");
    auto& popup = root.AddComponent<TestPopup>();
    Object& description = Object::Create("Description", &root);
    description.AddComponent<platform::ui::Text>();
    popup.description = &description.AddComponent<ui::LocalizedText>();
    popup.heartToggle = &Object::Create("Heart", &root).AddComponent<platform::ui::Toggle>();
    popup.gameIcon =
        &Object::Create("Icon", &root).AddComponent<features::lobby::GameIcons::SimpleGameIcon>();
    loop.RunFrame();

    // The game "b" was stored above, so the popup opens with the text for removing and the heart
    // on.
    popup.Initialize(foundation::SceneParameter("game", games->GetGame("b")));
    EXPECT_TRUE(popup.IsFavorite());
    EXPECT_EQ(popup.description->TranslationSlug(), "favorites.remove_text");
    EXPECT_TRUE(popup.heartToggle->IsOn());
    EXPECT_EQ(popup.gameIcon->Game(), games->GetGame("b"));

    popup.ToggleFavorite();
    EXPECT_FALSE(popup.IsFavorite());
    EXPECT_FALSE(popup.heartToggle->IsOn());
    // Removing the last favourite stores an empty list; the key is not deleted.
    EXPECT_EQ(Stored(), "[]");
    EXPECT_EQ(popup.description->TranslationSlug(), "favorites.remove_text")
        << "the description stays until the popup closes";

    // The same popup is filled again for a game that is not stored, so the text and the heart must
    // both be set anew and not kept from "b".
    popup.Initialize(foundation::SceneParameter("game", games->GetGame("c")));
    EXPECT_EQ(popup.description->TranslationSlug(), "favorites.add_text");
    EXPECT_FALSE(popup.heartToggle->IsOn());
}

}  // namespace
}  // namespace favoritestest
