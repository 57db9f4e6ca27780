// The special spins: the counts of booked grants (one cluster reload per list that opens a new
// game), grants without a game or of another variant, a "freespins/get" answer without
// "freespins", the booked push, the "freespins" rewards' data and keys, and the reward
// extension.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/data/RewardHelper.h"
#include "core/data/games/GamesFixture.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/progression/specialspins/SpecialSpinRewardPrefab.h"
#include "features/progression/specialspins/SpecialSpinsFeature.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace specialspinstest {
namespace {

namespace SpecialSpins = features::progression::SpecialSpins;
namespace json = foundation::json;
using platform::engine::Object;
using SpecialSpins::Feature;
using SpecialSpins::OpenSpin;

// Checks the spins Feature without a server: grants go in through AddGamesToList, OnBooked or a
// canned "freespins/get" answer, and the resulting counts, cluster reloads and update events are
// read back. The fixture hands the feature its static services, creates it in the active scene and
// zeroes the update counter once the first frames have run. Requests and published updates need
// the loop to run, while counts and reloads from a direct call can be checked at once. The last
// two tests cover how a reward's text data becomes a key and how the reward view shows it.
OpenSpin Grant(std::string slug, std::string variant, int amount) {
    OpenSpin spin;
    spin.GameSlug = std::move(slug);
    spin.Variant = std::move(variant);
    spin.Amount = amount;
    return spin;
}

class SpecialSpinsTest : public gamestest::GamesTest {
protected:
    SpecialSpinsTest() {
        foundation::LogSettings settings;
        settings.tags = {"mapi", "specialspins"};
        foundation::Log::SetLogSettings(settings);
        foundation::Log::SetLogTags(
            {foundation::LogTag{"mapi"}, foundation::LogTag{"specialspins"}});
        // The game lookup below finds its games in this catalogue, so a slug used as a real game
        // in a test has to be listed here.
        Catalogue({gamestest::Entry("free-falls"), gamestest::Entry("book-of-vantaro")});
        core::l10n::CoreExtensionServices extensions;
        extensions.game = [this](const std::string& slug) { return games->GetGame(slug); };
        core::l10n::CoreExtensionMethods::SetServices(std::move(extensions));
        Feature::Services services;
        // Counts the reloads instead of making a request, so the sent list holds only what the
        // feature itself asks for.
        services.reloadClusters = [this] { ++reloads; };
        // The services are static and set before the component is added, so the feature has them
        // from its first frame.
        Feature::SetServices(std::move(services));
        feature = &loop.Scenes().ActiveScene().CreateObject("Spins").AddComponent<Feature>();
        feature->Updated.Subscribe([this](Feature&) { ++updates; });
        // Lets the updates of the feature's start pass before the counter is zeroed, so that tests
        // count only the updates they cause.
        loop.RunFrames(2);
        updates = 0;
    }
    ~SpecialSpinsTest() override {
        // The static services hold lambdas that capture this fixture, so they must be cleared
        // before it is gone.
        Feature::SetServices({});
        core::l10n::CoreExtensionMethods::SetServices({});
    }

    // Gives -1 for a game without an entry, which keeps a missing entry apart from one whose count
    // is 0.
    int Free(const std::string& slug) const {
        const auto found = feature->OpenFreeSpins().find(slug);
        return found == feature->OpenFreeSpins().end() ? -1 : found->second;
    }
    int Special(const std::string& slug) const {
        const auto found = feature->OpenSpecialSpins().find(slug);
        return found == feature->OpenSpecialSpins().end() ? -1 : found->second;
    }

    Feature* feature = nullptr;
    int reloads = 0;
    int updates = 0;
};

TEST_F(SpecialSpinsTest, TwoGrantsForOneGameAddUpWithOneClusterReload) {
    // Both grants are in one list: 5 + 3 gives 8, and the reload is asked for once for the list,
    // not once per grant.
    feature->AddGamesToList({Grant("free-falls", "spins", 5), Grant("free-falls", "spins", 3)});
    EXPECT_EQ(Free("free-falls"), 8);
    EXPECT_EQ(reloads, 1);
    feature->AddGamesToList({Grant("free-falls", "spins", 2)});
    EXPECT_EQ(Free("free-falls"), 10);
    EXPECT_EQ(reloads, 1) << "no new game, no reload";
    // Free and special spins are kept in separate maps, so a game already listed with 10 free
    // spins still counts as new for special spins.
    feature->AddGamesToList({Grant("free-falls", "special-spins", 4)});
    EXPECT_EQ(Special("free-falls"), 4);
    EXPECT_EQ(reloads, 2) << "the first special spins make a new entry";
    EXPECT_TRUE(feature->GameHasSpecialSpins(*games->GetGame("free-falls")));
    EXPECT_FALSE(feature->GameHasSpecialSpins(*games->GetGame("book-of-vantaro")));
    // No frame has run since the first grant, so the three lists above are published together as a
    // single update.
    loop.RunFrames(2);
    EXPECT_EQ(updates, 1) << "published once per frame";
}

TEST_F(SpecialSpinsTest, AGrantWithoutAGameLogsAndOtherVariantsAreSkippedQuietly) {
    // One list mixes the three cases to show that a bad grant does not stop the ones after it: the
    // empty slug is logged, "bonus" is passed over, and the last grant still counts 3.
    feature->AddGamesToList({Grant("", "special-spins", 5), Grant("book-of-vantaro", "bonus", 2),
                             Grant("book-of-vantaro", "special-spins", 3)});
    EXPECT_TRUE(
        Logged("Game '' for Spins of type 'SpecialSpins' was null. This should never "
               "happen, are you on staging?"));
    EXPECT_EQ(Special("book-of-vantaro"), 3);
    EXPECT_EQ(Free("book-of-vantaro"), -1);
    // A size of 1 proves that the empty slug did not become a key of its own.
    EXPECT_EQ(feature->OpenSpecialSpins().size(), 1U);
    EXPECT_FALSE(Logged("bonus"));
}

TEST_F(SpecialSpinsTest, AnAnswerWithoutFreespinsEmptiesBothCountsAndStillRefreshes) {
    feature->AddGamesToList(
        {Grant("free-falls", "spins", 5), Grant("free-falls", "special-spins", 1)});
    // The update for the grants is published in these frames and then dropped from the counter,
    // leaving only the one caused by the answer.
    loop.RunFrames(2);
    updates = 0;
    feature->RequestOpenSpins();
    // The request goes out while the loop runs, so frames are needed both before the answer, for
    // it to be sent, and after it, for the answer to be handled.
    loop.RunFrames(5);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].url, "https://api.test.invalid/freespins/get");
    EXPECT_EQ(json::Value::Parse(sent[0].body).Keys(),
              (std::vector<std::string>{"deviceId", "sessionId"}));
    // A success without "freespins" means no open spins: the 5 free and 1 special from before are
    // removed, and the feature still counts as loaded.
    AnswerJson(R"({"status": 200})");
    loop.RunFrames(5);
    EXPECT_TRUE(feature->OpenFreeSpins().empty());
    EXPECT_TRUE(feature->OpenSpecialSpins().empty());
    EXPECT_TRUE(feature->HasLoaded());
    EXPECT_EQ(updates, 1);
}

TEST_F(SpecialSpinsTest, AnAnswerReplacesTheCountsAndSkipsUnreadableGrants) {
    // These 9 spins are absent from the answer below and must disappear; if answers were added to
    // the counts, the game would still have them.
    feature->AddGamesToList({Grant("book-of-vantaro", "spins", 9)});
    feature->RequestOpenSpins();
    loop.RunFrames(5);
    // Grant "b" is a string where an object is expected. It is skipped alone, and "a" and "c" on
    // either side of it are still read.
    AnswerJson(R"({"status": 200, "freespins": {
        "a": {"_id": "a", "variant": "spins", "value": "free-falls", "amount": 5},
        "b": "broken",
        "c": {"_id": "c", "variant": "special-spins", "value": "book-of-vantaro", "amount": 3}}})");
    loop.RunFrames(5);
    EXPECT_EQ(Free("free-falls"), 5);
    EXPECT_EQ(Free("book-of-vantaro"), -1);
    EXPECT_EQ(Special("book-of-vantaro"), 3);
}

TEST_F(SpecialSpinsTest, TheBookedPushAddsItsGrantsAndOneWithoutPayloadDoesNothing) {
    // A push adds to the open counts, unlike an answer, which replaces them. Its payload is an
    // object keyed by grant, so both a missing payload and the array further down leave the 2
    // spins as they were.
    feature->OnBooked(json::Value::Parse(
        R"({"payload": {"x": {"variant": "spins", "value": "free-falls", "amount": 2}}})"));
    EXPECT_EQ(Free("free-falls"), 2);
    feature->OnBooked(json::Value::Parse(R"({"type": "freespins-booked"})"));
    feature->OnBooked(json::Value::Parse(R"({"payload": [1, 2]})"));
    EXPECT_EQ(Free("free-falls"), 2);
    EXPECT_EQ(feature->OpenFreeSpins().size(), 1U);
}

// HandleReward changes both arguments in place: the data is split at "|" and "=", targetValue
// becomes SubType, betAmount becomes Extra, and the variant picks the key. The first row thus
// turns "freespins" into "special-spins" with "free-falls" and "500000". A part without "=" or
// with an unknown name is ignored, the theme decides when the data is empty, and a key other than
// "freespins" stays as it is even with a variant in its data.
TEST_F(SpecialSpinsTest, FreespinsRewardsReadTheirDataAndTakeTheKeyOfTheirKind) {
    const struct {
        const char* key;
        const char* data;
        const char* theme;
        const char* newKey;
        const char* subType;
        const char* extra;
    } cases[] = {
        {"freespins", "targetValue=free-falls|variant=special-spins|betAmount=500000", "",
         "special-spins", "free-falls", "500000"},
        {"freespins", "targetValue=free-falls|variant=spins|betAmount=100", "", "freespins",
         "free-falls", "100"},
        {"freespins", "variant=special-spins|odd|other=1", "", "special-spins", "", ""},
        {"freespins", "", "", "freespins", "", ""},
        {"freespins", "", "special-spins", "special-spins", "", ""},
        {"chips", "variant=special-spins", "", "chips", "", ""},
    };
    for (const auto& c : cases) {
        std::string key = c.key;
        core::data::SerializedReward reward;
        reward.Data = c.data;
        reward.Theme = c.theme;
        feature->HandleReward(key, reward);
        EXPECT_EQ(key, c.newKey) << c.data;
        EXPECT_EQ(reward.SubType, c.subType) << c.data;
        EXPECT_EQ(reward.Extra, c.extra) << c.data;
    }
    // The extension is registered under "freespins" only; the rewritten key "special-spins" yields
    // an empty address.
    EXPECT_EQ(feature->GetRewardExtension("freespins"), "rewards/Freespins Reward Icon Extension");
    EXPECT_EQ(feature->GetRewardExtension("special-spins"), "");
    EXPECT_EQ(feature->GetRewardExtension("chips"), "");
}

TEST_F(SpecialSpinsTest, TheRewardViewShowsTheKindsPictureAndTheAmount) {
    // Only the special theme has its own picture; "spins" and an empty theme both show the free
    // spins one.
    const std::pair<const char*, const char*> cases[] = {{"special-spins", "rewards/special-spins"},
                                                         {"spins", "rewards/freespins"},
                                                         {"", "rewards/freespins"}};
    for (const auto& [theme, picture] : cases) {
        Object& root = loop.Scenes().ActiveScene().CreateObject("Extension");
        auto& view = root.AddComponent<SpecialSpins::SpecialSpinRewardPrefab>();
        // The view is built without its template, so its icon and label must be attached before
        // SetReward fills them.
        view.rewardIcon = &Object::Create("Icon", &root).AddComponent<foundation::SkinableImage>();
        view.amountLabel =
            &Object::Create("Amount", &root).AddComponent<foundation::SkinableText>();
        core::data::SerializedReward reward;
        reward.Type = "freespins";
        reward.Amount = "12";
        reward.SubType = "free-falls";
        reward.Theme = theme;
        view.SetReward(core::data::RewardHelper::ToReward(reward));
        EXPECT_EQ(view.rewardIcon->Address(), picture) << theme;
        // The "x" and the number are looked for separately, which leaves their order and spacing
        // open.
        EXPECT_NE(view.amountLabel->GetText().find("x"), std::string::npos) << theme;
        EXPECT_NE(view.amountLabel->GetText().find("12"), std::string::npos) << theme;
    }
}

}  // namespace
}  // namespace specialspinstest
