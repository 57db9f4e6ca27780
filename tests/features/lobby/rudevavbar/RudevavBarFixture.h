/*
 * Turns short JSON snippets into games, puts them on a live bar and reads back which rows came
 * out. Entry and Rudevav build the text, Catalogue parses it into the manager, and SetGame looks a
 * slug up there and waits for the bar. Call Catalogue first, since SetGame can only find games
 * already loaded. The bar's catalogue source and the localisation lookup both reach the one
 * GamesManager through lambdas that capture the fixture, so SetUp installs them once it exists and
 * TearDown clears them before it is destroyed.
 */
#pragma once
// The rudevav bar's test world: a frame loop on a manual clock with the bar's and the joker
// row's compiled-in templates, a catalogue the rows reach as the app's, and the bar built as
// the play scene builds it.

#include <memory>
#include <string>
#include <vector>

#include "core/data/GamesManager.h"
#include "core/data/Rudevav.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/lobby/jokerrudevav/JokerRudevavContent.h"
#include "features/lobby/rudevavbar/RudevavBar.h"
#include "features/lobby/rudevavbar/RudevavBarContent.h"
#include "features/lobby/rudevavbar/RudevavBarRowBase.h"
#include "features/lobby/rudevavbar/RudevavCatalogue.h"
#include "content/SceneSkeleton.h"
#include "foundation/assets/AssetTestSupport.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/json/JsonMapping.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace rudevavbartest {

using core::data::GamesManager;
using features::lobby::RudevavBar;
using features::lobby::RudevavBarRowBase;
using features::lobby::RudevavCatalogue;
using platform::engine::Object;

// A catalogue entry whose rudevavs are the given JSON objects.
inline std::string Entry(const std::string& slug, const std::vector<std::string>& rudevavs) {
    // Slug and rudevavs are pasted in unescaped, so a slug must hold no quotes or backslashes. The
    // id is the slug behind "g-": "one" becomes "g-one".
    std::string list;
    for (const auto& rudevav : rudevavs) {
        // The comma goes in front of each item but the first, so an empty vector yields a valid
        // "rudevavs": [].
        list += (list.empty() ? "" : ",") + rudevav;
    }
    return R"({"id": "g-)" + slug + R"(", "slug": ")" + slug + R"(", "title": ")" + slug +
           R"(", "rudevavs": [)" + list + "]}";
}

// One rudevav record: slug, type, style, amount and minimum bet.
inline std::string Rudevav(const std::string& slug, const std::string& type,
                           const std::string& style = "", std::int64_t amount = 1000,
                           std::int64_t minBet = 0, const std::string& extra = "") {
    // The extra argument is raw JSON members without a leading comma, which is added here only
    // when there is something to append. Rudevav("r", "internal") gives an active record with an
    // empty style, amount 1000 and minBetAmount 0.
    return R"({"slug": ")" + slug + R"(", "type": ")" + type + R"(", "style": ")" + style +
           R"(", "active": true, "amount": )" + std::to_string(amount) + R"(, "minBetAmount": )" +
           std::to_string(minBet) + (extra.empty() ? "" : ", " + extra) + "}";
}

class RudevavBarTestBase : public assettest::AssetLayerTest {
protected:
    static constexpr const char* kSkin = "skin";

    void SetUp() override {
        AssetLayerTest::SetUp();
        assettest::SetSkins(kSkin, kSkin);
        features::lobby::RegisterRudevavBarContent({kSkin});
        features::lobby::JokerRudevav::RegisterJokerRudevavContent({kSkin});
        UseContent({});
        Start();
        games = std::make_unique<GamesManager>();
        // The lambda reads the pointer on each call instead of keeping a copy, so it yields null
        // once games is reset.
        RudevavCatalogue::SetSource([this] { return games.get(); });
        core::l10n::CoreExtensionServices extensions;
        extensions.game = [this](const std::string& slug) { return games->GetGame(slug); };
        core::l10n::CoreExtensionMethods::SetServices(std::move(extensions));
        Object& canvas = loop.Scenes().ActiveScene().CreateObject("Canvas");
        bar = &features::lobby::BuildRudevavBar(canvas);
        loop.RunFrame();
    }
    void TearDown() override {
        using platform::content::BuiltInContent;
        using platform::content::ResourceType;
        // The registry is reached through static calls and outlives the fixture, so what SetUp
        // registered is taken out here by address; otherwise it would carry over into the next
        // test of the same process.
        for (auto address :
             {features::lobby::NormalRudevavRowAddress, features::lobby::ClubsRudevavRowAddress,
              features::lobby::MegaEventRudevavRowAddress,
              features::lobby::JokerRudevavRowAddress}) {
            BuiltInContent::Remove(::content::RegistryAddress(address),
                                   ResourceType::ObjectTemplate);
        }
        BuiltInContent::Remove("rudevav-joker/scenes/buyjokerrudevavspins", ResourceType::Scene);
        // Both lambdas hold this fixture's address. They are dropped before games goes, so nothing
        // can call into a fixture that is already gone.
        RudevavCatalogue::SetSource({});
        core::l10n::CoreExtensionMethods::SetServices({});
        games.reset();
        AssetLayerTest::TearDown();
    }

    // Joins the entries into one JSON array and parses it as the game list of a server response;
    // no entries give "[]".
    void Catalogue(const std::vector<std::string>& entries) {
        std::string list;
        for (const auto& entry : entries) {
            list += (list.empty() ? "" : ",") + entry;
        }
        games->SetGames(
            foundation::json::Parse<std::vector<core::network::GamesResponse::GameListGame>>(
                "[" + list + "]", "test"));
    }

    // SetGame until its rows are in place (and the end of that frame has passed).
    void SetGame(const std::string& slug, std::int64_t bet = 0) {
        Await(bar->SetGameAsync(games->GetGame(slug), bet));
        loop.RunFrame();
    }

    // Rows under the bar, inactive ones and those being destroyed left out.
    std::vector<std::string> VisibleRowNames() const {
        std::vector<std::string> names;
        for (auto* row : bar->VisibleRows()) {
            names.push_back(row->GetObject().Name());
        }
        return names;
    }
    // Rows made from templates that still exist (active or not).
    std::vector<RudevavBarRowBase*> TemplateRows() const {
        // The search begins at rudevavHolder and includes inactive objects. Destroyed objects can
        // still be found until their frame ends, hence the IsDestroying filter. The tests rely on
        // the bar's three fixed rows not turning up here.
        std::vector<RudevavBarRowBase*> rows;
        for (auto* row : bar->rudevavHolder->GetComponentsInChildren<RudevavBarRowBase>(true)) {
            if (!row->GetObject().IsDestroying()) {
                rows.push_back(row);
            }
        }
        return rows;
    }
    static std::string Text(Object& row, const char* child) {
        for (auto* text : row.GetComponentsInChildren<foundation::SkinableText>(true)) {
            if (text->GetObject().Name() == child) {
                return text->GetText();
            }
        }
        // A missing child gives a marker such as "<no Title>", so a comparison fails with a
        // readable message instead of a null access.
        return "<no " + std::string(child) + ">";
    }

    std::unique_ptr<GamesManager> games;
    // Belongs to the canvas object in the active scene; the fixture only points at it.
    RudevavBar* bar = nullptr;
};

}  // namespace rudevavbartest
