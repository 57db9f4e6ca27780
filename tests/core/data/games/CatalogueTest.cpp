/*
 * Checks the game catalogue from loading to lookup: how entries are indexed, how history and
 * favourites are read from stored settings, and how rudevav, bet and win changes are raised as
 * events. Tests fill the manager through Catalogue(), which replaces the former list, or by
 * answering the start-up request, and then read results from the manager, the stored values or the
 * captured log lines. Parameterised tables cover the values derived from an entry's texts: rudevav
 * type, slot aspect ratio and localised address. The last test reads the manager's settings from
 * build settings.
 */
#include <cmath>

#include "GamesFixture.h"
#include "core/config/BuildSettings.h"
#include "platform/device/info/RuntimePlatform.h"
#include "support/SourcePaths.h"

namespace gamestest {
namespace {

using core::data::RudevavJoker;
using core::data::Data::Rudevav;
using platform::device::RuntimePlatform;

// Seven games, one more than the play history holds, so a test can make it overflow without adding
// entries.
class CatalogueTest : public GamesTest {
protected:
    CatalogueTest() {
        Catalogue(
            {Entry("a"), Entry("b"), Entry("c"), Entry("d"), Entry("e"), Entry("f"), Entry("g")});
    }
    // Dereferences the lookup, so the slug must not be empty: GetGame("") returns null, whereas an
    // unknown slug would give a placeholder.
    void Played(const std::string& slug) { games->AddGameToPlayedHistory(*games->GetGame(slug)); }
};

// A known slug gives the same object each time. An unknown one gives a new invalid placeholder
// named after the slug, so callers need no null check for it but have to ask IsValid(). Lookup by
// id has no placeholders and returns null.
TEST_F(CatalogueTest, LookupsBySlugAndIdWithPlaceholdersForUnknownSlugs) {
    EXPECT_EQ(games->GetGame(""), nullptr);
    EXPECT_EQ(games->GetGame("c"), games->GetGame("c"));
    EXPECT_EQ(games->GetGameById("g-c"), games->GetGame("c"));
    EXPECT_EQ(games->GetGameById("g-zz"), nullptr);

    auto placeholder = games->GetGame("zz");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_FALSE(placeholder->IsValid());
    EXPECT_EQ(placeholder->Name(), "zz");
    EXPECT_EQ(placeholder->Publisher(), "unknown");
    EXPECT_TRUE(placeholder->Categories().empty());
    EXPECT_NE(games->GetGame("zz"), placeholder) << "each lookup builds a new one";
    EXPECT_EQ(games->Games().size(), 7u) << "placeholders are not added";
    // An empty slug gives no list at all, an unknown game an empty one; the two results are not
    // interchangeable.
    EXPECT_FALSE(games->GetRudevavsByGame("").has_value());
    EXPECT_TRUE(games->GetRudevavsByGame("zz")->empty());
}

TEST_F(CatalogueTest, SameSlugTwiceIndexesTheFirstAndListsBoth) {
    // Replaces the seven games of the fixture, hence a size of 2. Both entries stay in the list,
    // but the slug leads to the first, so the second can be reached only through Games().
    Catalogue({Entry("a", R"("title": "first")"), Entry("a", R"("title": "second")")});
    EXPECT_EQ(games->Games().size(), 2u);
    EXPECT_EQ(games->GetGame("a")->Name(), "first");
}

TEST_F(CatalogueTest, HistoryKeepsTheSixNewestWithAReplayMovedToTheFront) {
    EXPECT_TRUE(games->PlayedGamesHistory().empty());
    Played("a");
    EXPECT_EQ(StoredHistory(), (std::vector<std::string>{"a"})) << "first game, only entry";
    Played("b");
    Played("a");
    EXPECT_EQ(StoredHistory(), (std::vector<std::string>{"a", "b"}));
    // The stored list is a, b before this loop, because the replay moved a to the front. Five more
    // games make seven, and b, now the oldest, drops out although it was played after a's first
    // round.
    for (const char* slug : {"c", "d", "e", "f", "g"}) {
        Played(slug);
    }
    EXPECT_EQ(StoredHistory(), (std::vector<std::string>{"g", "f", "e", "d", "c", "a"}))
        << "the seventh distinct game drops the oldest";
    Played("d");
    EXPECT_EQ(SlugsOf(games->PlayedGamesHistory()),
              (std::vector<std::string>{"d", "g", "f", "e", "c", "a"}));
    EXPECT_EQ(games->LastPlayedGame()->Slug(), "d");
}

TEST_F(CatalogueTest, HistoryLeavesOutGamesTheCatalogueLacksAndSurvivesABadValue) {
    // Writes the history directly, with a slug the catalogue does not have. It is skipped when the
    // list is read, and the order of the others is kept.
    foundation::LocalStorage::SetPlayerPref(GamesManager::PlayedGamesHistoryKey,
                                            std::vector<std::string>{"gone", "b", "a"});
    EXPECT_EQ(SlugsOf(games->PlayedGamesHistory()), (std::vector<std::string>{"b", "a"}));
    // A value that is not JSON reads as an empty history. The next game played then overwrites it,
    // so the broken value does not block later writes.
    settings.SetString(std::string(GamesManager::PlayedGamesHistoryKey), "{not json");
    EXPECT_TRUE(games->PlayedGamesHistory().empty());
    Played("c");
    EXPECT_EQ(StoredHistory(), (std::vector<std::string>{"c"}));
}

TEST_F(CatalogueTest, LastPlayedGameBeforeAnyIsTheBuildsDefault) {
    // Builds the manager anew with "c" as the default last played game; the catalogue is filled
    // after that, since it belongs to the manager.
    Make({"c", {}});
    Catalogue({Entry("c")});
    EXPECT_EQ(games->LastPlayedGame()->Slug(), "c");
    EXPECT_TRUE(games->LastPlayedGame()->IsValid());
    // A default the catalogue lacks still gives a game object, but an invalid placeholder with
    // that slug.
    Make({"not-in-catalogue", {}});
    EXPECT_EQ(games->LastPlayedGame()->Slug(), "not-in-catalogue");
    EXPECT_FALSE(games->LastPlayedGame()->IsValid());
}

TEST_F(CatalogueTest, FavouritesAreReadFromTheLobbysStoredSet) {
    EXPECT_TRUE(games->LocalFavorites().empty());
    // The order of the stored list is kept, the unknown slug is left out and the second "e" is
    // ignored. A list of numbers instead of texts counts as no favourites at all.
    settings.SetString(std::string(GamesManager::PlayedGamesFavoritesKey),
                       R"(["e", "gone", "b", "e"])");
    EXPECT_EQ(SlugsOf(games->LocalFavorites()), (std::vector<std::string>{"e", "b"}));
    settings.SetString(std::string(GamesManager::PlayedGamesFavoritesKey), R"([1, 2])");
    EXPECT_TRUE(games->LocalFavorites().empty());
}

TEST_F(CatalogueTest, RudevavAmountsChangeOncePerRudevavThatDiffers) {
    // x has the slug twice, with 5 and 9, and its list is held in reverse, so the jumbo one with 9
    // comes first and is the one GetRudevavs returns. z has the amount 7 under another slug and
    // must stay out of every event.
    Catalogue({Entry("x", R"("rudevavs": [{"slug": "shared", "type": "internal", "amount": 5},
                                          {"slug": "shared", "type": "jumbo", "amount": 9}])"),
               Entry("y", R"("rudevavs": [{"slug": "shared", "type": "internal", "amount": 7}])"),
               Entry("z", R"("rudevavs": [{"slug": "own", "type": "internal", "amount": 7}])")});
    std::vector<std::int64_t> raised;
    // The handle is declared after raised, so it is destroyed first, before the vector the handler
    // writes to.
    auto subscription = games->RudevavChanged.SubscribeScoped(
        [&](const std::shared_ptr<Rudevav>& r) { raised.push_back(r->Amount()); });
    ASSERT_EQ(games->GetRudevavs("shared").size(), 2u) << "the first of each game";
    games->SetRudevavAmount("shared", 7);
    EXPECT_EQ(raised, (std::vector<std::int64_t>{7})) << "y already had 7";
    EXPECT_EQ(games->GetGame("x")->Rudevavs()[0]->Amount(), 7) << "x's list is reversed: jumbo";
    games->SetRudevavAmount("shared", 7);
    EXPECT_EQ(raised.size(), 1u);
    // Now both x's jumbo rudevav and y's differ from 12, so the event comes twice. The call before
    // it repeated 7, which both already had, and raised nothing.
    games->SetRudevavAmount("shared", 12);
    EXPECT_EQ(raised, (std::vector<std::int64_t>{7, 12, 12}));
}

TEST_F(CatalogueTest, JokerRecordGoesToTheFirstJokerRudevavOfItsGame) {
    // The entry's list is held in reverse, so the joker rudevav, written first, is found at index
    // 1 below.
    Catalogue({Entry("x", R"("rudevavs": [{"slug": "j", "type": "joker"},
                                          {"slug": "r", "type": "internal"}])")});
    int raised = 0;
    auto subscription =
        games->RudevavChanged.SubscribeScoped([&](const std::shared_ptr<Rudevav>&) { ++raised; });
    RudevavJoker joker;
    joker.Game = "x";
    joker.RemainingSpins = 4;
    games->SetJokerRudevav(joker);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(games->GetGame("x")->Rudevavs()[1]->Joker()->RemainingSpins, 4);
    EXPECT_TRUE(games->GetGame("x")->HasJokerRudevav());
    // The fixture's games were replaced above, so the catalogue no longer lists "a" and there is
    // no joker rudevav to take the record. The call is ignored without an event.
    joker.Game = "a";
    games->SetJokerRudevav(joker);
    EXPECT_EQ(raised, 1) << "a game without a joker rudevav";
}

TEST_F(CatalogueTest, BetSizeIsLoggedAndRaisedOnlyWhenItChangesToABet) {
    std::vector<std::int64_t> bets;
    std::vector<std::int64_t> wins;
    auto a =
        games->GameRoundBetReceived.SubscribeScoped([&](std::int64_t b) { bets.push_back(b); });
    auto b =
        games->GameRoundWinReceived.SubscribeScoped([&](std::int64_t w) { wins.push_back(w); });
    // Four calls raise one event: 0 is no bet, the first 500 is a change, the second is not, and
    // the last 0 is stored but not raised. BetSize() therefore ends at 0 while listeners last
    // heard 500.
    games->SetBetSize(0);
    games->SetBetSize(500);
    games->SetBetSize(500);
    games->SetBetSize(0);
    EXPECT_EQ(games->BetSize(), 0);
    EXPECT_EQ(bets, (std::vector<std::int64_t>{500}));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[mainsocket] BetSize change to: 500"), 1);
    games->GameWinReceived(1200);
    EXPECT_EQ(wins, (std::vector<std::int64_t>{1200}));
}

TEST_F(CatalogueTest, StartUpLoadFailsWithoutAnAnswer) {
    auto task = games->GetAllGamesOnStartUpAsync();
    // The failure is in the body's status and errors. It does not surface here but is kept in the
    // task, and Result() throws it with a fixed text that leaves out the server's "down".
    AnswerJson(R"({"status": 500, "errors": [{"code": 1, "message": "down"}]})");
    ASSERT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, 2));
    try {
        task.Result();
        // Reached only when Result() does not throw; without it, a load that wrongly succeeds
        // would pass the test unnoticed.
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Gamelist could not be loaded");
    }
}

TEST_F(CatalogueTest, StartUpLoadFillsTheCatalogue) {
    auto task = games->GetAllGamesOnStartUpAsync();
    AnswerJson(R"({"status": 200, "getAllGames": [{"id": "g-q", "slug": "q"}]})");
    ASSERT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, 2));
    task.Result();
    // Only "q" is left, so the answer replaces the fixture's seven games and is not added to them.
    EXPECT_EQ(SlugsOf(games->Games()), (std::vector<std::string>{"q"}));
}

// One type and style pair as the server sends them, the kind they must give, and whether the
// fallback is logged.
struct TypeCase {
    const char* type;
    const char* style;
    RudevavType expected;
    bool warns;
};

void PrintTo(const TypeCase& c, std::ostream* os) {
    *os << c.type << " / " << c.style;
}

class RudevavTypes : public GamesTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(RudevavTypes, ComeFromTypeAndStyle) {
    core::network::RudevavConfig config;
    config.Slug = "s1";
    config.Type = GetParam().type;
    config.Style = GetParam().style;
    EXPECT_EQ(Rudevav(config).Type(), GetParam().expected);
    // The count becomes true for one or more such lines. The text must match the whole line,
    // including the slug "s1" set above.
    const bool warned =
        std::count(lines.begin(), lines.end(),
                   "The Rudevav for s1 has no matching Rudevav Style! Returning default Rudevav.");
    EXPECT_EQ(warned, GetParam().warns);
}

// The style refines only "internal", and an unknown style such as "gold" gives the plain kind
// without a warning. An unknown type also gives the plain kind but warns, and its style is not
// used, so "" with "highroller" stays plain. Types are case-sensitive: "Joker" is unknown.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, RudevavTypes,
    ::testing::Values(TypeCase{"internal", "highroller", RudevavType::HighrollerRudevav, false},
                      TypeCase{"internal", "mega-rudevav", RudevavType::MegaRudevav, false},
                      TypeCase{"internal", "gold", RudevavType::Rudevav, false},
                      TypeCase{"joker", "", RudevavType::JokerRudevav, false},
                      TypeCase{"club-rudevav", "", RudevavType::ClubRudevav, false},
                      TypeCase{"jumbo", "", RudevavType::JumboRudevav, false},
                      TypeCase{"Joker", "", RudevavType::Rudevav, true},
                      TypeCase{"", "highroller", RudevavType::Rudevav, true}));

// cameraAspect separates phone from tablet in the cases below, 2.0 and 1.33. The expected ratio is
// -1 where none can be determined.
struct RatioCase {
    const char* name;
    RuntimePlatform platform;
    double cameraAspect;
    const char* entry;  // extra members of the catalogue entry
    float ratio;
    const char* error;  // an error line, or ""
};

void PrintTo(const RatioCase& c, std::ostream* out) {
    *out << c.name;
}

class SlotAspectRatio : public GamesTest, public ::testing::WithParamInterface<RatioCase> {};

TEST_P(SlotAspectRatio, ByPlatform) {
    const auto& c = GetParam();
    // Platform and camera aspect are set before the catalogue is built, so the result holds
    // whether the ratio is worked out at loading or at reading.
    device.SetPlatform(c.platform);
    core::app::DeviceServices services;
    // Captures a copy of the number, so the installed service does not depend on the local
    // reference c.
    services.baseCameraAspect = [aspect = c.cameraAspect] { return aspect; };
    core::app::Device::SetServices(services);
    lines.clear();
    Catalogue({Entry("s", c.entry)});
    EXPECT_NEAR(games->GetGame("s")->AspectRatio(), c.ratio, 1e-6);
    const std::string error = c.error;
    // A case that names an error expects that line exactly once, so logging it both at loading and
    // at reading would fail.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), error), error.empty() ? 0 : 1);
}

constexpr auto kEditor = RuntimePlatform::LinuxEditor;
constexpr auto kAndroid = RuntimePlatform::Android;
constexpr auto kIos = RuntimePlatform::IPhonePlayer;
constexpr auto kWindows = RuntimePlatform::WSAPlayerX64;
constexpr const char* kFormatError = "Games 'MobileRatio' string was not formatted correctly!";

// On the editor, Android and iOS a valid mobileRatio is used, 16:9 giving 1.7777778; a malformed
// one logs an error and falls back to the integration type, an empty one falls back without an
// error. On Windows only the publisher counts: gamomat on a phone gives 1.777 in spite of its
// "16:9", a difference the 1e-6 tolerance can tell, and another publisher gives -1. The Linux
// player counts as unknown, unlike the Linux editor.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, SlotAspectRatio,
    ::testing::Values(
        RatioCase{"SixteenByNine", kEditor, 2.0, R"("mobileRatio": "16:9")", 16.0f / 9.0f, ""},
        RatioCase{"TrimmedOnIos", kIos, 2.0, R"("mobileRatio": " 4 : 3 ")", 4.0f / 3.0f, ""},
        RatioCase{"WithoutColonFallsBack", kAndroid, 2.0,
                  R"("mobileRatio": "16x9", "mobileIntegrationType": "html5")", 1.6f, kFormatError},
        RatioCase{"ThreePartsFallBack", kAndroid, 2.0,
                  R"("mobileRatio": "1:2:3", "mobileIntegrationType": "html5_netent")", 1.77f,
                  kFormatError},
        RatioCase{"EmptyFallsBackSilently", kAndroid, 2.0,
                  R"("mobileIntegrationType": "html5_16_9")", 1.77f, ""},
        RatioCase{"GamomatOnAPhone", kAndroid, 2.0, R"("mobileIntegrationType": "html5_gamomat")",
                  1.77f, ""},
        RatioCase{"GamomatOnATablet", kAndroid, 1.33, R"("mobileIntegrationType": "html5_gamomat")",
                  1.505f, ""},
        RatioCase{"UnknownIntegration", kEditor, 2.0, R"("mobileIntegrationType": "flash")", -1.0f,
                  ""},
        RatioCase{"WindowsByPublisherOnAPhone", kWindows, 2.0,
                  R"("publisher": "gamomat", "mobileRatio": "16:9")", 1.777f, ""},
        RatioCase{"WindowsByPublisherOnATablet", kWindows, 1.33, R"("publisher": "gamomat")", 1.5f,
                  ""},
        RatioCase{"WindowsNetent", kWindows, 1.33, R"("publisher": "netent")", 1.777f, ""},
        RatioCase{"WindowsOtherPublisher", kWindows, 2.0, R"("mobileRatio": "16:9")", -1.0f, ""},
        RatioCase{"LinuxPlayerIsUnknown", RuntimePlatform::LinuxPlayer, 2.0,
                  R"("mobileRatio": "16:9")", -1.0f,
                  "Unknown Platform while GetSlotAspectRatio()"}),
    CaseName());

TEST_F(GamesTest, ArtworkAddressesAreLocalisedOnlyForListedGames) {
    // "partner" is the one slug whose artwork is localised. Only its rectangular and round
    // thumbnails get the locale; tower and preview images keep one address for all languages.
    Make({"", {"partner"}});
    Catalogue({Entry("partner"), Entry("plain")});
    auto partner = games->GetGame("partner");
    EXPECT_EQ(partner->RectThumbnailUrl(), "games-live/partner/artwork-256x140_de_DE.jpg");
    EXPECT_EQ(partner->RoundThumbnailUrl(), "games-live/partner/thumbnail_de_DE.png");
    EXPECT_EQ(partner->ForegroundTowerThumbnailUrl(), "games-live/partner/fg_tower.png");
    EXPECT_EQ(partner->BackgroundTowerThumbnailUrl(), "games-live/partner/bg_tower.png");
    EXPECT_EQ(partner->PreviewImageUrl(), "games-live/partner/preview.png");
    EXPECT_EQ(games->GetGame("plain")->RectThumbnailUrl(), "games-live/plain/artwork-256x140.jpg");
    // The game object was fetched before the locale changed, yet its address follows. Addresses
    // must be built at each read and not stored in the game.
    locale = "fr_FR";
    EXPECT_EQ(partner->RoundThumbnailUrl(), "games-live/partner/thumbnail_fr_FR.png");
}

struct LocalizedCase {
    const char* url;
    const char* expected;
    bool warns;
};

void PrintTo(const LocalizedCase& c, std::ostream* os) {
    *os << c.url;
}

class LocalizedAddress : public GamesTest, public ::testing::WithParamInterface<LocalizedCase> {};

// The warning is counted for every case, so an address that has an extension must not produce it.
TEST_P(LocalizedAddress, ReplacesTheFileNamesLocaleSuffix) {
    EXPECT_EQ(core::data::Data::GetLocalizedAddress(GetParam().url, "de_DE"), GetParam().expected);
    const std::string warning = std::string("[remoteAsset] File extension in '") + GetParam().url +
                                "' missing! Adding .png";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), warning), GetParam().warns ? 1 : 0);
}

// An existing suffix is replaced, not extended: both "_en" and "_de_DE" end up as one "_de_DE".
// Only the file name is examined, so the underscore and the dot in "my_game.v2" stay as they are.
// Without an extension, .png is added and a warning logged.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, LocalizedAddress,
    ::testing::Values(
        LocalizedCase{"games-live/p/thumbnail.png", "games-live/p/thumbnail_de_DE.png", false},
        LocalizedCase{"games-live/p/thumbnail_de_DE.png", "games-live/p/thumbnail_de_DE.png",
                      false},
        LocalizedCase{"games-live/p/thumbnail_en.png", "games-live/p/thumbnail_de_DE.png", false},
        LocalizedCase{"games-live/my_game.v2/thumbnail.png",
                      "games-live/my_game.v2/thumbnail_de_DE.png", false},
        LocalizedCase{"games-live/p/thumbnail", "games-live/p/thumbnail_de_DE.png", true}));

// Wrongly typed values do not stop the reading: each leaves its field empty and logs one error.
// The two errors are counted over the whole log so far, so the valid section before them must have
// logged none.
TEST(GamesSettings, ReadFromTheBuildSettingsGamesSection) {
    coretest::LogCapture log;
    auto document = coretest::SampleSettings();
    document["games"] = {{"defaultLastPlayedGameSlug", "book"},
                         {"localizedArtworkGameSlugs", {"p1", "p2", "p3"}}};
    auto settings = GamesManager::Settings::FromBuildSettings(coretest::SettingsFrom(document));
    EXPECT_EQ(settings.defaultLastPlayedGameSlug, "book");
    EXPECT_EQ(settings.localizedArtworkGameSlugs, (std::vector<std::string>{"p1", "p2", "p3"}));

    document["games"] = {{"defaultLastPlayedGameSlug", 5}, {"localizedArtworkGameSlugs", "p1"}};
    settings = GamesManager::Settings::FromBuildSettings(coretest::SettingsFrom(document));
    EXPECT_TRUE(settings.defaultLastPlayedGameSlug.empty());
    EXPECT_TRUE(settings.localizedArtworkGameSlugs.empty());
    EXPECT_EQ(log.Texts(coretest::LogLevel::Error).size(), 2u);

    // Reads the settings file in the source tree, not a sample. The test therefore depends on its
    // content: a default game must be set, and adding or removing a localised slug means changing
    // the expected 3.
    const auto repository =
        GamesManager::Settings::FromBuildSettings(core::Configuration::BuildSettings::FromFile(
            std::filesystem::path(CASINO_SOURCE_DIR) / "content" / "build" / "settings.json"));
    EXPECT_FALSE(repository.defaultLastPlayedGameSlug.empty());
    EXPECT_EQ(repository.localizedArtworkGameSlugs.size(), 3u);

    // A missing section is allowed and gives an empty default slug.
    document.erase("games");
    settings = GamesManager::Settings::FromBuildSettings(coretest::SettingsFrom(document));
    EXPECT_TRUE(settings.defaultLastPlayedGameSlug.empty());
}

}  // namespace
}  // namespace gamestest
