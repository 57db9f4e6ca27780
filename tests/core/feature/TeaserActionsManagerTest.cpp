/*
 * Runs teaser action strings against recording services and checks what each one sets off. The
 * fixture fills the static services of TeaserActionsManager and ScenesManager with lambdas that
 * append a line to one journal, and the sample features write to the same journal when their main
 * scene opens. A test looks up an action by key, calls it with a parameter, then compares the
 * journal and the captured log. Because the services are static, the fixture has to clear them
 * when it goes away.
 */
#include <string>
#include <vector>

#include "core/feature/FeatureFixture.h"
#include "core/feature/TeaserActionsManager.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/ExtensionMethods.h"

namespace featuretest {
namespace {

using core::feature::TeaserActionsManager;
using core::scenes::ScenesManager;

// A feature that records what opened its main scene.
template <int N>
class Openable : public Sample<N> {
public:
    // Must be set before the main scene is opened, as it is used without a null check; AddOpenable
    // does this.
    std::vector<std::string>* journal = nullptr;
    // FeatureName comes from a base that depends on N, so it is found only through this.
    void OpenMainScene(const std::string& parameter) override {
        journal->push_back(this->FeatureName() + " opens '" + parameter + "'");
    }
};

class ActionTest : public FeatureTest {
protected:
    ActionTest() {
        AddOpenable<11>("clubs");
        AddOpenable<12>("shopv2");
        // Both features called clubs would write the same line, so the single line expected for
        // open_feature shows that just one of them is opened.
        AddOpenable<13>("clubs");  // a second feature of the same name
        race = &AddOpenable<14>("race");

        core::feature::TeaserActionServices services;
        // The goto part is added only if a parameter with that key came along. A plain overlay
        // line in the table therefore also proves that no goto was passed.
        services.showOverlayScene = [this](const std::string& address,
                                           std::optional<foundation::SceneParameter> parameter) {
            std::string line = "overlay " + address;
            if (parameter && parameter->ContainsKey("goto")) {
                line += " goto=" +
                        foundation::ExtensionMethods::GetValueAs<std::string>(*parameter, "goto");
            }
            journal.push_back(line);
        };
        services.showPopupScene = [this](const std::string& a) { journal.push_back("popup " + a); };
        services.closeCurrentPopupScene = [this] { journal.push_back("close popup"); };
        services.closeCurrentOverlayScene = [this] { journal.push_back("close overlay"); };
        services.isPlaySceneActive = [this] { return playing; };
        services.showGameTeaser = [this](core::feature::BaseTeaserable& feature) {
            journal.push_back("game teaser " + dynamic_cast<IFeature&>(feature).FeatureName());
        };
        // A null event means the last game starts without one, which gets its own journal line.
        services.playLastGame = [this](core::feature::BaseTeaserable* event) {
            journal.push_back(event ? "last game with " +
                                          dynamic_cast<IFeature&>(*event).FeatureName()
                                    : "last game");
        };
        // The result tells the action whether the game exists. Every slug but one is refused,
        // which is how the warning for an unknown game is reached.
        services.playGame = [this](const std::string& slug) {
            if (slug != "book-of-gold") {
                return false;
            }
            journal.push_back("game " + slug);
            return true;
        };
        services.triggerOffer = [this](const std::string& slug, const std::string& zone,
                                       const std::string& action) {
            journal.push_back("offer " + slug + " " + zone + " " + action);
        };
        services.showRewardVideoInfo = [this] { journal.push_back("video info"); };
        services.startInterstitialOnTeaser = [this] { journal.push_back("interstitial"); };
        TeaserActionsManager::SetServices(std::move(services));

        // The shop and the feature bar go through the scene manager's helper.
        core::scenes::ScenesServices scenes;
        scenes.openFeatureMainScene = &core::feature::OpenFeatureMainScene;
        ScenesManager::SetServices(std::move(scenes));
        // Scenes closed through the scene manager show up as "close" plus the address, which is
        // how the table sees the feature bar going away.
        root->AddComponent<ScenesManager>().SceneRemoved.Subscribe(
            [this](const std::string& address) { journal.push_back("close " + address); });
    }
    // The services hold lambdas that capture this fixture. Replacing them here, before the members
    // are destroyed, keeps a later call from reaching a dead journal.
    ~ActionTest() override {
        TeaserActionsManager::SetServices({});
        ScenesManager::SetServices({});
    }

    // Each N makes a distinct component type, so the features added here can be told apart by type
    // even when their names are equal.
    template <int N>
    Openable<N>& AddOpenable(const std::string& name) {
        auto& feature = AddFeature<Openable<N>>(name);
        feature.journal = &journal;
        return feature;
    }

    std::vector<std::string> journal;
    bool playing = false;
    Openable<14>* race = nullptr;
};

// The effects are compared in order and in full; an empty list means the action must do nothing at
// all.
struct ActionCase {
    const char* key;
    const char* parameter;
    bool playing;
    std::vector<std::string> effects;
};

TEST_F(ActionTest, ActionStringsDoWhatTheTableSays) {
    const std::string bar = "close featurebar/Scenes/FeatureBarScene";
    // The event rows differ by parameter and by playing. With "race" the bar closes and the last
    // game starts with race, but during play race's game teaser is shown instead. An empty event
    // still closes the bar and starts the last game, while the unknown "nobody" leaves even the
    // bar open. The "width" spelling is a key of its own with the same effect.
    const ActionCase cases[] = {
        {"open_feature", "clubs", false, {"clubs opens ''"}},
        {"open_feature", "", false, {}},
        {"open_feature", "nobody", false, {}},
        {"start_last_game", "x", false, {"last game"}},
        {"start_last_game_with_event", "", false, {bar, "last game"}},
        {"start_last_game_with_event", "race", false, {bar, "last game with race"}},
        {"start_last_game_width_event", "race", false, {bar, "last game with race"}},
        {"start_last_game_with_event", "race", true, {bar, "game teaser race"}},
        {"start_last_game_with_event", "nobody", false, {}},
        {"start_game", "book-of-gold", false, {"game book-of-gold"}},
        {"open_overlay_scene", "clubs/scenes/Clubs", false, {"overlay clubs/scenes/Clubs"}},
        {"open_popup_scene", "daily/scenes/Bonus", false, {"popup daily/scenes/Bonus"}},
        {"open_shop", "chips", false, {"shopv2 opens 'chips'"}},
        {"trigger_offer", "spring", false, {"offer spring teaser click"}},
        {"trigger_offer_gametabteaser", "spring", false, {"offer spring gametabteaser click"}},
        {"show_video_ad", "x", false, {"video info"}},
        {"watch_video", "", false, {"video info"}},
        {"close_current_scene", "", false, {"close popup", "close overlay"}},
        {"show_interstitial", "", false, {"interstitial"}},
        {"symbols_open_goto", "wheel", false, {"overlay symbols/scenes/Symbols goto=wheel"}},
        {"open_trophyshop_goto", "cups", false, {"overlay premiumshop/TrophyShop goto=cups"}},
        {"openmatch3deluxe",
         "x",
         false,
         {"overlay threeluckysymbolsdeluxe/scenes/threeluckysymbolsdeluxebuyscene"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "(" + c.parameter + ")");
        journal.clear();
        playing = c.playing;
        // Throws away what was logged so far, so that the warning check below covers this row
        // alone.
        log.Take();
        TeaserActionsManager::GetAction(c.key)(c.parameter);
        EXPECT_EQ(journal, c.effects);
        // Holds for the rows without effects too: a missing feature or event is passed over
        // silently, unlike an unknown game slug.
        EXPECT_TRUE(log.Texts(coretest::LogLevel::Warning).empty());
    }
}

TEST_F(ActionTest, UnknownSlugStartsNothingAndWarns) {
    TeaserActionsManager::GetAction("start_game")("no-such-game");
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(log.Texts(coretest::LogLevel::Warning),
              (std::vector<std::string>{"Teaser action start_game: no game 'no-such-game'"}));
}

TEST_F(ActionTest, UnknownKeyWarnsAndRunsTheDefaultAction) {
    // Tapped twice because the warning has to come each time, not just on the first lookup of the
    // key.
    for (int tap = 0; tap < 2; ++tap) {
        log.Take();
        TeaserActionsManager::GetAction("open_everything")("clubs");
        EXPECT_TRUE(journal.empty());
        EXPECT_EQ(log.Take(),
                  (std::vector<coretest::LogCapture::Line>{
                      {coretest::LogLevel::Warning,
                       "Teaser action (open_everything) not defined, binding to default action"},
                      {coretest::LogLevel::Log, "Default Action does nothing..."}}));
    }
}

TEST_F(ActionTest, KeysInTableOrder) {
    const auto keys = TeaserActionsManager::AllActionKeys();
    // An assertion that stops the test, since indexing a shorter list below would be undefined.
    ASSERT_EQ(keys.size(), 18u);
    EXPECT_EQ(keys.front(), "no_action");
    EXPECT_EQ(keys[5], "start_game");
    EXPECT_EQ(keys.back(), "openmatch3deluxe");
}

// Registered actions are kept apart from the core ones. A new key is added at the end, a key that
// core also has takes over its place in the list, and removing it brings the core action back.
TEST_F(ActionTest, AFeaturesActionsJoinTheTableAndReplaceCoresUntilRemoved) {
    TeaserActionsManager::RegisterAction("open_symbols_shop", [this](const std::string& p) {
        journal.push_back("symbols shop " + p);
    });
    TeaserActionsManager::RegisterAction(
        "symbols_open_goto", [this](const std::string& p) { journal.push_back("symbols " + p); });
    // Registering the same key again replaces the earlier action, so "a" is journalled once, as
    // "symbols shop again a".
    TeaserActionsManager::RegisterAction("open_symbols_shop", [this](const std::string& p) {
        journal.push_back("symbols shop again " + p);
    });
    const auto keys = TeaserActionsManager::AllActionKeys();
    // Eighteen core keys plus open_symbols_shop; symbols_open_goto replaces an entry and adds
    // none.
    EXPECT_EQ(keys.size(), 19u) << "a key of core's is listed once";
    EXPECT_EQ(keys.back(), "open_symbols_shop");
    EXPECT_EQ(keys[15], "symbols_open_goto") << "in core's place";

    TeaserActionsManager::GetAction("open_symbols_shop")("a");
    TeaserActionsManager::GetAction("symbols_open_goto")("b");
    TeaserActionsManager::RemoveAction("open_symbols_shop");
    TeaserActionsManager::RemoveAction("symbols_open_goto");
    TeaserActionsManager::GetAction("symbols_open_goto")("c");
    EXPECT_EQ(journal, (std::vector<std::string>{"symbols shop again a", "symbols b",
                                                 "overlay symbols/scenes/Symbols goto=c"}));
    EXPECT_EQ(TeaserActionsManager::AllActionKeys().size(), 18u);
    log.Take();
    TeaserActionsManager::GetAction("open_symbols_shop")("d");
    EXPECT_EQ(log.Texts(coretest::LogLevel::Warning),
              (std::vector<std::string>{
                  "Teaser action (open_symbols_shop) not defined, binding to default action"}));
}

TEST_F(ActionTest, DestroyedFeatureIsNotOpened) {
    // The race pointer must not be followed once the object is gone, so the feature is asked for
    // by name.
    engine::Object::Destroy(race->GetObject());
    loop.RunFrames(1);
    TeaserActionsManager::OpenFeature("race");
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace featuretest
