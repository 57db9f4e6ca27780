// The task chest's main scene and its parts on a manual clock: the cooldown that ends in the
// open control without a call, the claim (jokers, one per scene, "goto" = "open"), the opening
// sequence's steps, the tutorials once each, the task cards by kind and progress, the exchange
// view, the teasers and the chest button by finished count.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/FeatureAddresses.h"
#include "core/data/DataFixture.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/network/ApiFixture.h"
#include "features/collection/vovedarochest/Challenge.h"
#include "features/collection/vovedarochest/Chest.h"
#include "features/collection/vovedarochest/ChestResponse.h"
#include "features/collection/vovedarochest/FeatureTeaser.h"
#include "features/collection/vovedarochest/GameTeaser.h"
#include "features/collection/vovedarochest/OpenSequence.h"
#include "features/collection/vovedarochest/TaskFactory.h"
#include "features/collection/vovedarochest/UpgradeChest.h"
#include "features/collection/vovedarochest/VovedaroChestButton.h"
#include "features/collection/vovedarochest/VovedaroChestFeature.h"
#include "features/collection/vovedarochest/VovedaroChestScene.h"
#include "features/collection/vovedarochest/VovedaroChestSceneContent.h"
#include "foundation/FoundationFixture.h"
#include "foundation/LocalStorage.h"
#include "foundation/SceneParameter.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/json/JsonMapping.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Toggle.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

namespace vovedarochestscenetest {
namespace {

namespace Chest = features::collection::VovedaroChest;
namespace json = foundation::json;
using platform::engine::Object;

// Base of the manual clock in Unix seconds. Lock and exchange times are written relative to it, so
// Now + 3 means three seconds ahead while shift is 0.
constexpr std::int64_t Now = 1767225600;
// A test-only address; the fixture ties it to BuildMainScene, so loading it builds the real main
// scene.
constexpr const char* SceneAddress = "fortunachest-test/Main";

// Builds one task by joining strings. The options text must already be valid JSON, and an empty
// one drops the key: id 1, "watch-video", 0, false gives {"id": 1, "type": "watch-video",
// "progress": 0, "state": 0}.
std::string TaskJson(int id, const std::string& type, int progress, bool finished,
                     const std::string& options) {
    return R"({"id": )" + std::to_string(id) + R"(, "type": ")" + type + R"(", "progress": )" +
           std::to_string(progress) + R"(, "state": )" + (finished ? "1" : "0") +
           (options.empty() ? "" : R"(, "options": )" + options) + "}";
}

// A finished task gets 100 whatever progress is passed, so state and progress cannot contradict
// each other. An unfinished one stands at 40 unless told otherwise.
std::string Spins(int id, bool finished, int progress = 40) {
    return TaskJson(id, "make-spins", finished ? 100 : progress, finished,
                    R"({"amount": 10, "gameSlug": "book-of-vantaro"})");
}

// Wraps ready-made task objects in a chest. By default the exchange time lies ten seconds in the
// past, which makes a task exchange free; an empty list gives a chest with "tasks": [].
std::string ChestJson(const std::vector<std::string>& tasks, std::int64_t lockedUntil,
                      std::int64_t changeAfter = Now - 10) {
    std::string list;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        list += (i ? "," : "") + tasks[i];
    }
    return R"({"id": 7, "progress": 50, "lockedUntil": )" + std::to_string(lockedUntil) +
           R"(, "canChangeTaskAfter": )" + std::to_string(changeAfter) + R"(, "tasks": [)" + list +
           "]}";
}

// The full answer of the tasks request around one chest. The claim price of 5 set here is the
// limit that the joker claim test works against.
std::string TasksAnswer(const std::string& chest, bool tutorialFinished = true) {
    return R"({"status": 200, "treasureHunt": {"user": {"chest": )" + chest +
           R"(}, "chestSequence": {"finished": )" + (tutorialFinished ? "true" : "false") +
           R"(, "step": 1}, "jokerPrices": {"taskReroll": 3, "chestClaim": 5}}})";
}

// Runs the real feature and scene on a hand-driven frame loop and clock. SetChest puts data
// straight into the feature, Open adds a scene with its request and answer, and Advance moves
// frames and clock together. Requests gather in sent and wait in pending until a test answers
// them.
class VovedaroChestSceneTest : public apitest::ApiTest {
protected:
    VovedaroChestSceneTest() {
        foundation::LogSettings settings;
        settings.tags = {"mapi", "fortunachest"};
        foundation::Log::SetLogSettings(settings);
        foundation::Log::SetLogTags(
            {foundation::LogTag{"mapi"}, foundation::LogTag{"fortunachest"}});
        // The clock reads shift anew at each call, so raising shift moves the time for the feature
        // and the scene alike.
        foundation::UnixTime::SetClock([this] {
            return std::chrono::system_clock::time_point(std::chrono::seconds(Now + shift));
        });
        foundation::LocalStorage::Initialize(store, files.Data());
        // The bail-out scene needs a known address, since the tests recognise it by that address
        // in app.opened.
        core::scenes::FeatureAddresses::Register(core::scenes::FeatureAddresses::JokerBailout,
                                                 "jokerbailout/scenes/JokerBailout");
        // Stands in for the localization services with the plain LocalizedText component, so a
        // test can read back the slug that the scene set. An object without that component reports
        // false or no slug.
        core::l10n::CoreExtensionServices extensions;
        extensions.setLocalizedSlug = [](Object& object, const std::string& slug,
                                         const std::optional<core::l10n::TextReplacement>&) {
            auto* text = object.GetComponent<ui::LocalizedText>();
            if (text) {
                text->SetTranslationSlug(slug);
            }
            return text != nullptr;
        };
        extensions.localizedSlug = [](Object& object) -> std::optional<std::string> {
            const auto* text = object.GetComponent<ui::LocalizedText>();
            return text ? std::optional<std::string>(text->TranslationSlug()) : std::nullopt;
        };
        core::l10n::CoreExtensionMethods::SetServices(std::move(extensions));
        // Must be registered before a test loads SceneAddress.
        platform::engine::SceneRegistry::Register(SceneAddress, &Chest::BuildMainScene);
        app.Load();
        // The feature lives on an object of the active scene, and the frame after it lets it start
        // before a test applies data.
        feature = &loop.Scenes()
                       .ActiveScene()
                       .CreateObject("VovedaroChest")
                       .AddComponent<Chest::Feature>();
        loop.RunFrame();
    }
    // Takes back the global registrations. The clock function holds this fixture's pointer, so
    // leaving it set would have later code call into a destroyed object.
    ~VovedaroChestSceneTest() override {
        platform::engine::SceneRegistry::Unregister(SceneAddress);
        core::scenes::FeatureAddresses::Unregister(core::scenes::FeatureAddresses::JokerBailout);
        core::l10n::CoreExtensionMethods::SetServices({});
        foundation::UnixTime::SetClock({});
    }

    // Parses an answer and hands it to the feature without a request, then runs one frame so that
    // listeners can react.
    void SetChest(const std::string& chest, bool tutorialFinished = true) {
        feature->ApplyTasks(
            json::Parse<Chest::ChestResponse>(TasksAnswer(chest, tutorialFinished)));
        loop.RunFrame();
    }

    // Opens a scene instance and answers its tasks request with the chest as it is.
    Chest::VovedaroChestScene& Open(const std::string& chest,
                                    foundation::SceneParameter parameter = {},
                                    bool tutorialFinished = true) {
        // One scene instance at a time, as a reload leaves it.
        if (opened) {
            loop.Scenes().Unload(*opened);
            loop.RunFrames(2);
        }
        // The feature gets the chest before the scene loads, and the later answer repeats the same
        // chest, so the answer brings no change of its own.
        SetChest(chest, tutorialFinished);
        auto operation = loop.Scenes().LoadAdditive(SceneAddress);
        loop.RunFrames(2);
        opened = operation->GetScene();
        auto* scene =
            core::l10n::CoreExtensionMethods::GetSceneController<Chest::VovedaroChestScene>(
                operation->GetScene());
        EXPECT_NE(scene, nullptr);
        // Cleared between loading and Initialize, so tasksSent counts what initializing the scene
        // sends.
        sent.clear();
        scene->Initialize(parameter);
        // Gives the request time to go out before it is counted and answered.
        loop.RunFrames(2);
        tasksSent = sent.size();
        AnswerJson(TasksAnswer(chest, tutorialFinished));
        // The extra frames let the scene handle the answer and draw it before the caller looks.
        loop.RunFrames(6);
        return *scene;
    }

    // Compares the end of the URL, so callers can leave out the host and anything before
    // "treasurehunt".
    std::size_t Sent(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : sent) {
            count += request.url.ends_with(path) ? 1 : 0;
        }
        return count;
    }

    // An unset reference counts as hidden, and so does an object whose parent is inactive.
    // ActiveSelf, used in other checks, looks at the object's own switch alone.
    static bool Shown(const platform::engine::Ref<Object>& object) {
        return object && object->ActiveInHierarchy();
    }
    // The same test for a component, made on the object that carries it.
    template <class C>
    static bool Shown(const platform::engine::Ref<C>& component) {
        return component && component->GetObject().ActiveInHierarchy();
    }

    // Runs ten frames of 0.1 seconds per second and raises the clock by one at the start of each
    // ten. Advance(4) runs 40 frames and raises shift at frames 0, 10, 20 and 30, so by 4. RunFor
    // alone would leave the Unix clock standing.
    void Advance(double seconds) {
        const int steps = static_cast<int>(seconds * 10);
        for (int i = 0; i < steps; ++i) {
            if (i % 10 == 0) {
                ++shift;
            }
            loop.RunFor(0.1);
        }
    }

    // Must stay above files and store, which build their paths from it and are destroyed before
    // it.
    foundationtest::TempFolder folder;
    platform::storage::Files files{folder.Path() / "files"};
    platform::storage::SettingsStore store{folder.Path() / "prefs"};
    datatest::DataApp app{loop};
    // Seconds the clock has moved past Now.
    std::int64_t shift = 0;
    // Number of requests the last opened scene had sent before its tasks answer.
    std::size_t tasksSent = 0;
    // The scene that Open loaded last, kept so that the next Open can unload it. Scenes loaded
    // directly by a test are not recorded here.
    platform::engine::Scene* opened = nullptr;
    // Not owned: the object in the active scene holds the component.
    Chest::Feature* feature = nullptr;
};

TEST_F(VovedaroChestSceneTest, TheCooldownEndsInTheOpenControlWithoutACall) {
    // Three finished tasks and a lock three seconds ahead: complete, but not yet free to open.
    auto& scene = Open(ChestJson({Spins(1, true), Spins(2, true), Spins(3, true)}, Now + 3));
    EXPECT_EQ(tasksSent, 1u);
    auto& chest = *scene.chest;
    EXPECT_TRUE(Shown(chest.premiumTimer));
    EXPECT_FALSE(Shown(chest.open));
    // The joker unlock is checked through its parent object, which is the part that is shown and
    // hidden with the cooldown.
    EXPECT_TRUE(chest.jokerUnlock->GetObject().Parent()->ActiveInHierarchy());
    EXPECT_EQ(chest.timer->GetText(), "00:03");
    sent.clear();
    // Four seconds carry the clock to Now + 4, one past the lock, so the last frames run with the
    // cooldown already over.
    Advance(4);
    EXPECT_FALSE(Shown(chest.premiumTimer));
    EXPECT_TRUE(Shown(chest.open));
    EXPECT_FALSE(chest.jokerUnlock->GetObject().Parent()->ActiveInHierarchy());
    EXPECT_FALSE(chest.TimerRunning());
    // The list was cleared before the wait, so an empty list shows that the switch came from the
    // clock and not from a new answer.
    EXPECT_TRUE(sent.empty());
}

// The number in the slug is the count of finished tasks, not a position: with tasks 1 and 3
// finished the hint is "fortuna.hint2".
TEST_F(VovedaroChestSceneTest, TheHintFollowsTheFinishedCount) {
    const struct {
        std::vector<std::string> tasks;
        const char* hint;
        bool shown;
    } cases[] = {
        {{Spins(1, false), Spins(2, false), Spins(3, false)}, "fortuna.hint0", true},
        {{Spins(1, true), Spins(2, false), Spins(3, true)}, "fortuna.hint2", true},
        // Three leave the scene's first hint as it was, hidden.
        {{Spins(1, true), Spins(2, true), Spins(3, true)}, "fortuna.hint0", false},
    };
    for (const auto& c : cases) {
        auto& scene = Open(ChestJson(c.tasks, Now - 1));
        EXPECT_EQ(core::l10n::CoreExtensionMethods::GetSlug(scene.chest->hint.Get()), c.hint);
        EXPECT_EQ(Shown(scene.chest->hint), c.shown);
    }
}

TEST_F(VovedaroChestSceneTest, AJokerClaimNeedsTheJokersAndOneClaimGoesPerScene) {
    // The claim costs 5 jokers in the prepared answer, so 4 and 5 lie on either side of the limit.
    const struct {
        int jokers;
        bool bailout;
        std::size_t claims;
    } cases[] = {{4, true, 0}, {5, false, 1}};
    for (const auto& c : cases) {
        app.opened.clear();
        // Set before the scene opens, so the scene sees this balance from the start.
        app.data->User().SetWalletJoker(c.jokers);
        auto& scene = Open(ChestJson({Spins(1, true), Spins(2, true), Spins(3, true)}, Now + 60));
        sent.clear();
        // Called twice on purpose. With enough jokers the second call must not send another claim.
        scene.OpenChest(true);
        scene.OpenChest(true);
        loop.RunFrames(2);
        EXPECT_EQ(
            !app.opened.empty() && app.opened[0].address == "jokerbailout/scenes/JokerBailout",
            c.bailout);
        EXPECT_EQ(Sent("treasurehunt/claimChest"), c.claims);
        if (c.claims) {
            EXPECT_NE(sent[0].body.find(R"("joker":true)"), std::string::npos);
            // The claim fails here, and the next call shows that failure does not release the
            // scene for another try; a new scene is needed.
            AnswerJson(R"({"status": 500})", 500);
            loop.RunFrames(3);
            scene.OpenChest(true);
            loop.RunFrames(2);
            EXPECT_EQ(Sent("treasurehunt/claimChest"), 1u) << "a failed claim stays sent";
        }
    }
}

// A lock ending exactly at Now already counts as open, and "OPEN" works like "open". A lock still
// running, or another target, sends no claim.
TEST_F(VovedaroChestSceneTest, GotoOpenClaimsAnOpenableChestAtOnceAndALockedOneNot) {
    const struct {
        const char* goTo;
        std::int64_t lockedUntil;
        std::size_t claims;
    } cases[] = {
        {"open", Now - 1, 1}, {"OPEN", Now, 1}, {"open", Now + 30, 0}, {"shop", Now - 1, 0}};
    for (const auto& c : cases) {
        SetChest(ChestJson({Spins(1, true), Spins(2, true), Spins(3, true)}, c.lockedUntil));
        // Loaded by hand and not through Open, because the claim has to be counted right after
        // Initialize, before a tasks answer arrives. The feature already knows the chest from
        // SetChest.
        auto operation = loop.Scenes().LoadAdditive(SceneAddress);
        loop.RunFrames(2);
        auto* scene =
            core::l10n::CoreExtensionMethods::GetSceneController<Chest::VovedaroChestScene>(
                operation->GetScene());
        ASSERT_NE(scene, nullptr);
        sent.clear();
        scene->Initialize(foundation::SceneParameter("goto", std::string(c.goTo)));
        loop.RunFrames(2);
        EXPECT_EQ(Sent("treasurehunt/claimChest"), c.claims) << c.goTo << " " << c.lockedUntil;
        // Answers what is still waiting, so that no request is left over for the next row.
        while (!pending.empty()) {
            AnswerJson(R"({"status": 200})");
        }
    }
}

// Runs the claim once with two rewards and once with none, and compares the waiting times. The
// sequence is caught at step 2 with the main view hidden, then run on to step 6, where the collect
// button works.
TEST_F(VovedaroChestSceneTest, TheOpeningSequenceStepsToAnInteractableCollect) {
    // Seconds from the claim's answer to an interactable collect button, by reward list.
    std::vector<double> waited;
    for (const char* rewards :
         {R"([{"type": "chips", "amount": "250000"}, {"type": "rudevavJoker", "amount": "2"}])",
          "[]"}) {
        SCOPED_TRACE(rewards);
        auto& scene = Open(ChestJson({Spins(1, true), Spins(2, true), Spins(3, true)}, Now - 1));
        auto& sequence = *scene.openSequence;
        // The feature's counter carries over from round to round, so the check looks for a rise of
        // one and not for a fixed number.
        const int shown = feature->RewardsShownCount();
        sent.clear();
        scene.OpenChest(false);
        loop.RunFrames(2);
        ASSERT_EQ(Sent("treasurehunt/claimChest"), 1u);
        AnswerJson(std::string(R"({"status": 200, "treasureHunt": {"rewards": )") + rewards + "}}");
        loop.RunFrames(6);
        EXPECT_EQ(sequence.Step(), 2) << "waiting after the hide step";
        EXPECT_FALSE(scene.chest->ButtonVisibility());
        EXPECT_FALSE(Shown(scene.challengeHolder));
        EXPECT_FALSE(Shown(sequence.collectButton));
        double seconds = 0;
        // Steps of 0.1 seconds set how finely the wait is measured. The limit of ten seconds ends
        // the loop if the button never becomes usable, and the checks below then fail.
        while (!sequence.collectButton->Interactable() && seconds < 10) {
            loop.RunFor(0.1);
            seconds += 0.1;
        }
        waited.push_back(seconds);
        EXPECT_TRUE(Shown(sequence.collectButton));
        EXPECT_EQ(sequence.Step(), 6);
        EXPECT_EQ(feature->RewardsShownCount(), shown + 1);
        EXPECT_FALSE(Shown(sequence.collectPrompt));
        // The prompt is a later hint: still hidden when the button becomes usable, and visible 2.1
        // seconds after that.
        loop.RunFor(2.1);
        EXPECT_TRUE(Shown(sequence.collectPrompt));
    }
    ASSERT_EQ(waited.size(), 2u);
    // The two waits add up to 1.5 seconds; 1.4 leaves room for one measuring step.
    EXPECT_GE(waited[1], 1.4) << "the hide step's second and the chest's half second";
    // The rounds differ in the reward list alone, so the difference isolates its extra second. The
    // tolerance of 0.15 covers one step of 0.1.
    EXPECT_NEAR(waited[0] - waited[1], 1.0, 0.15) << "a reward list waits one second more";
}

TEST_F(VovedaroChestSceneTest, EachTutorialShowsOnceTheSecondAfterTheBackendFinishedIt) {
    // The rows are successive visits that share one settings store, so their order matters. The
    // first visit shows tutorial 1, the second nothing, the third shows tutorial 2 because the
    // backend now reports the end, and the fourth nothing again.
    const struct {
        bool finished;
        bool first;
        bool second;
    } visits[] = {
        {false, true, false}, {false, false, false}, {true, false, true}, {true, false, false}};
    const std::string chest = ChestJson({Spins(1, false), Spins(2, false), Spins(3, false)}, Now);
    for (const auto& visit : visits) {
        auto& scene = Open(chest, {}, visit.finished);
        EXPECT_EQ(Shown(scene.tutorial1), visit.first);
        EXPECT_EQ(Shown(scene.tutorial2), visit.second);
    }
    // A fresh installation whose first visit redraws after the backend finished the tutorial.
    store.DeleteKey(Chest::VovedaroChestScene::Tutorial1Key);
    store.DeleteKey(Chest::VovedaroChestScene::Tutorial2Key);
    auto& first = Open(chest, {}, true);
    // Applying the chest again makes the open scene redraw with the backend already finished.
    // Tutorial 1 is now marked as shown, yet tutorial 2 must wait for another visit.
    SetChest(chest, true);
    loop.RunFrames(2);
    EXPECT_TRUE(Shown(first.tutorial1));
    EXPECT_FALSE(Shown(first.tutorial2)) << "one overlay per visit";
}

// With an empty task list the scene logs a message and leaves its cards inactive instead of
// reading tasks that are not there.
TEST_F(VovedaroChestSceneTest, AChestWithoutTasksIsNotDrawn) {
    auto& scene = Open(ChestJson({}, Now));
    EXPECT_TRUE(Logged("Vovedaro Chest data is not yet loaded!"));
    for (const auto& card : scene.challenges) {
        EXPECT_FALSE(card->GetObject().ActiveSelf());
    }
}

TEST_F(VovedaroChestSceneTest, TheCardsShowTheirTaskByKindProgressAndTutorial) {
    // A spin task at 0 shows the play label in place of the progress, and at 40 the progress in
    // place of the label. A video task shows its progress even at 0. The star task cannot be
    // started from its card, and finished tasks fade to 0.8.
    const struct {
        std::string task;
        bool startable;
        bool progress;
        bool playLabel;
        bool done;
        double alpha;
    } cases[] = {
        {Spins(1, false, 0), true, false, true, false, 1},
        {Spins(1, false, 40), true, true, false, false, 1},
        {Spins(1, true), false, false, false, true, 0.8},
        {TaskJson(1, "watch-video", 0, false, ""), true, true, false, false, 1},
        {TaskJson(1, "collect-stars", 50, false, R"({"amount": 3})"), false, true, false, false, 1},
        {TaskJson(1, "watch-video", 100, true, ""), false, false, false, true, 0.8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task);
        // The task under test comes first, so it lands on card 0; the other two just fill the
        // chest.
        auto& scene = Open(ChestJson({c.task, Spins(2, false), Spins(3, false)}, Now));
        auto& card = *scene.challenges[0];
        EXPECT_EQ(card.startChallengeIconButton->Interactable(), c.startable);
        EXPECT_EQ(Shown(card.progress), c.progress);
        EXPECT_EQ(Shown(card.startChallengeButtonText), c.playLabel);
        EXPECT_EQ(Shown(card.done), c.done);
        EXPECT_DOUBLE_EQ(card.challengeAlpha->Alpha(), c.alpha);
        // The helper reports the tutorial as finished by default, which leaves the task's own
        // state to decide whether the exchange is offered.
        EXPECT_EQ(Shown(card.swapToggle), !c.done) << "offered only for open tasks";
    }
    // Two tasks and an unfinished tutorial check two rules at once: no exchange offered yet, and
    // the third card stays off.
    auto& locked = Open(ChestJson({Spins(1, false), Spins(2, false)}, Now), {}, false);
    EXPECT_FALSE(Shown(locked.challenges[0]->swapToggle)) << "not before the tutorial";
    EXPECT_FALSE(locked.challenges[2]->GetObject().ActiveSelf()) << "no third task, no card";
}

TEST_F(VovedaroChestSceneTest, TheExchangeViewOffersTheFreeOrTheJokerExchange) {
    // A change time in the past makes the exchange free; one 3900 seconds ahead leaves the joker
    // exchange.
    const struct {
        std::int64_t changeAfter;
        bool free;
    } cases[] = {{Now - 1, true}, {Now + 3900, false}};
    for (const auto& c : cases) {
        auto& scene = Open(
            ChestJson({Spins(11, false), Spins(12, false), Spins(13, false)}, Now, c.changeAfter));
        // The second card stands for the second task, so the request must name task 12.
        auto& card = *scene.challenges[1];
        card.ToggleSwitch();
        EXPECT_TRUE(card.SwapTaskView());
        EXPECT_EQ(Shown(card.normalSwap), c.free);
        EXPECT_EQ(Shown(card.jokerSwap), !c.free);
        EXPECT_EQ(core::l10n::CoreExtensionMethods::GetSlug(card.swapText.Get()),
                  c.free ? "fortuna.exchange_task" : "fortuna.joker_taskswitch_1");
        sent.clear();
        // With an empty wallet the free exchange still goes out, while the paid one opens the
        // bail-out and sends nothing.
        app.data->User().SetWalletJoker(0);
        app.opened.clear();
        card.SwapTask(!c.free);
        loop.RunFrames(2);
        EXPECT_EQ(Sent("treasurehunt/rerollTask"), c.free ? 1u : 0u);
        EXPECT_EQ(app.opened.size(), c.free ? 0u : 1u) << "the joker bail-out";
        // With one joker the paid exchange passes its wallet check, so there is a request to
        // inspect in both rows.
        app.data->User().SetWalletJoker(1);
        card.SwapTask(!c.free);
        loop.RunFrames(2);
        ASSERT_FALSE(sent.empty());
        EXPECT_NE(sent.back().body.find(R"("taskId":12)"), std::string::npos);
        // The word may appear in the body of a paid exchange alone; a free one leaves the flag out
        // altogether.
        EXPECT_EQ(sent.back().body.find("joker") != std::string::npos, !c.free);
        while (!pending.empty()) {
            AnswerJson(R"({"status": 200})");
        }
    }
}

TEST_F(VovedaroChestSceneTest, TheRedChestNeedsAJokerAndTheUpgradeButtonShowsForANormalChestOnly) {
    // One joker is enough to send the increase, and without one no request leaves.
    const struct {
        int jokers;
        std::size_t increases;
    } cases[] = {{0, 0}, {1, 1}};
    for (const auto& c : cases) {
        app.data->User().SetWalletJoker(c.jokers);
        auto& scene = Open(ChestJson({Spins(1, false)}, Now));
        EXPECT_TRUE(scene.chest->upgradeBtn->GetObject().ActiveSelf());
        EXPECT_FALSE(scene.chest->upgradedChestCg->GetObject().ActiveSelf());
        sent.clear();
        scene.upgradeChest->UpgradeToRedChest();
        loop.RunFrames(2);
        EXPECT_EQ(Sent("treasurehunt/rewardIncrease"), c.increases) << c.jokers;
        // The reply marks the chest as upgraded. Answering also empties the queue before the next
        // scene opens.
        while (!pending.empty()) {
            AnswerJson(R"({"status": 200, "user": {"chest": {"id": 7, "isUpgraded": 1}}})");
        }
    }
    // Written out by hand because ChestJson has no upgrade field. The value 1 must come out as the
    // red skin, with the upgrade button off and the upgraded view on.
    auto& red = Open(R"({"id": 7, "isUpgraded": 1, "tasks": [)" + Spins(1, false) + "]}");
    EXPECT_EQ(red.chest->Skin(), Chest::ChestSkins::RedChest);
    EXPECT_FALSE(red.chest->upgradeBtn->GetObject().ActiveSelf());
    EXPECT_TRUE(red.chest->upgradedChestCg->GetObject().ActiveSelf());
}

TEST_F(VovedaroChestSceneTest, TheTeasersAndTheChestButtonFollowTheFinishedCount) {
    Object& teaserObject = loop.Scenes().ActiveScene().CreateObject("Teaser");
    auto& teaser = teaserObject.AddComponent<Chest::Teasers::FeatureTeaser>();
    Object& badge = Object::Create("Badge", &teaserObject);
    teaser.badge = &badge;
    // Four icons, one for each count from 0 to 3 finished tasks.
    for (int i = 0; i < 4; ++i) {
        teaser.icons[static_cast<std::size_t>(i)] =
            &Object::Create("Icon" + std::to_string(i), &teaserObject);
    }
    Object& buttonObject = loop.Scenes().ActiveScene().CreateObject("ChestButton");
    // Kept inactive while its parts are attached, so the label and marks are in place when the
    // button is switched on.
    buttonObject.SetActive(false);
    auto& button = buttonObject.AddComponent<Chest::Components::VovedaroChestButton>();
    button.labelText =
        &Object::Create("Label", &buttonObject).AddComponent<foundation::SkinableText>();
    for (std::size_t i = 0; i < 3; ++i) {
        button.indicators[i] = &Object::Create("Mark" + std::to_string(i), &buttonObject);
    }
    buttonObject.SetActive(true);
    // Icon, badge and label go by the count, the marks by position: with tasks 1 and 3 finished
    // the label is "2/3" and the middle mark stays off. The badge appears at three.
    const struct {
        std::vector<bool> finished;
        int icon;
        bool badge;
        const char* label;
        std::vector<bool> marks;
    } cases[] = {
        {{false, false, false}, 0, false, "0/3", {false, false, false}},
        {{false, true, false}, 1, false, "1/3", {false, true, false}},
        {{true, false, true}, 2, false, "2/3", {true, false, true}},
        {{true, true, true}, 3, true, "3/3", {true, true, true}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> tasks;
        for (std::size_t i = 0; i < c.finished.size(); ++i) {
            tasks.push_back(Spins(static_cast<int>(i + 1), c.finished[i]));
        }
        SetChest(ChestJson(tasks, Now));
        // The teaser is updated by hand. The button gets no call here, so it must have followed
        // the data applied by SetChest.
        teaser.OnUpdate(*feature);
        for (int i = 0; i < 4; ++i) {
            // Checks the icons one by one, so the previous row's icon must have been switched off
            // again.
            EXPECT_EQ(teaser.icons[static_cast<std::size_t>(i)]->ActiveSelf(), i == c.icon)
                << c.label;
        }
        EXPECT_EQ(badge.ActiveSelf(), c.badge) << c.label;
        EXPECT_EQ(button.labelText->GetText(), c.label);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(button.indicators[i]->ActiveSelf(), c.marks[i]) << c.label << i;
        }
    }
}

TEST_F(VovedaroChestSceneTest, TheGameTeaserWrapsItsTasksAndShowsTheCooldownWithoutDays) {
    // The lock is 25 hours and 5 minutes ahead. The text leaves out the full day of 24 hours, so
    // "1h 5m" remains.
    SetChest(
        ChestJson({Spins(1, true), Spins(2, false), Spins(3, false)}, Now + 25 * 3600 + 5 * 60));
    Object& object = loop.Scenes().ActiveScene().CreateObject("GameTeaser");
    auto& teaser = object.AddComponent<Chest::Teasers::GameTeaser>();
    teaser.lockedTime = &Object::Create("Locked", &object).AddComponent<foundation::SkinableText>();
    teaser.Activate();
    EXPECT_EQ(teaser.CurrentTaskIndex(), 1) << "the first unfinished task";
    // From index 1 two steps forward go to 2 and then round to 0; one step back from 0 goes to 2.
    teaser.NextTask();
    teaser.NextTask();
    EXPECT_EQ(teaser.CurrentTaskIndex(), 0);
    teaser.PreviousTask();
    EXPECT_EQ(teaser.CurrentTaskIndex(), 2);
    EXPECT_EQ(teaser.lockedTime->GetText(), "1h 5m");
    // Takes the tasks away from a teaser that is already active. Stepping and opening must then
    // cope with an empty list.
    SetChest(ChestJson({}, Now));
    teaser.DataUpdated(*feature);
    teaser.NextTask();
    teaser.OpenChest();
    EXPECT_TRUE(app.opened.empty()) << "no tasks, nothing opens";
}

}  // namespace
}  // namespace vovedarochestscenetest
