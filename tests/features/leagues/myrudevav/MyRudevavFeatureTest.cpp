// The personal rudevav's state as pushes, answers and reward keys change it, and what its open
// operations open before and after the state answer.

#include "features/leagues/myrudevav/MiniButton.h"
#include "features/leagues/myrudevav/MyRudevavFeature.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/SceneSkeleton.h"
#include "core/base/SerializedReward.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Scene.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"

namespace myrudevavtest {
namespace {

using features::leagues::MyRudevav::Feature;
using features::leagues::MyRudevav::GetResponse;
using features::leagues::MyRudevav::RudevavStatus;
using platform::engine::Object;
namespace json = foundation::json;

// Drives the feature directly through its own entry points: Answer sets a full state as the
// backend would, Push sends a message that changes parts of it, and HandleReward rewrites reward
// keys. Opening calls end in fake services that append "overlay" or "popup" and the address to
// `opened`, so a test sees both what was opened and how. Changes to the state are published to
// listeners in a later frame, so tests of the event or the button run the loop first, while the
// getters can be read at once. Services and log sink are global and are reset by the destructor.
class MyRudevavFeatureTest : public ::testing::Test {
protected:
    MyRudevavFeatureTest() {
        previousSink = platform::engine::PlatformLog::SetSink(
            [this](platform::engine::LogLevel level, std::string_view line) {
                // Warnings are kept whatever their tag, so a test that counts them clears the list
                // just before the step it checks.
                if (level == platform::engine::LogLevel::Warning) {
                    warnings.emplace_back(line);
                }
            });
        foundation::LogSettings settings;
        settings.tags = {"myrudevav"};
        foundation::Log::SetLogSettings(settings);
        foundation::Log::SetLogTags({foundation::LogTag{"myrudevav"}});
        Feature::Services services;
        services.showOverlayScene = [this](const std::string& a) {
            opened.push_back("overlay " + a);
        };
        services.showPopupScene = [this](const std::string& a) { opened.push_back("popup " + a); };
        // Reads the member at each call, so a test can change `level` after the feature has been
        // created.
        services.level = [this] { return level; };
        Feature::SetServices(std::move(services));
        feature = &loop.Scenes().ActiveScene().CreateObject("MyRudevav").AddComponent<Feature>();
        loop.RunFrame();
    }
    // The sink and the services capture this fixture, so both are replaced before its members go
    // away.
    ~MyRudevavFeatureTest() override {
        Feature::SetServices({});
        platform::engine::PlatformLog::SetSink(previousSink);
        foundation::Log::SetLogTags({});
        foundation::Log::SetLogSettings({});
    }

    // Sets the baseline the tests compare with: amount 1250000, its text, and 40 percent progress,
    // which the feature reports as 0.4. Only the collected numbers and their total vary; the total
    // is 6 unless given.
    void Answer(std::vector<std::int32_t> numbers, std::int32_t total = 6) {
        GetResponse::GetData data;
        data.Status = json::Value(std::int64_t{0});
        data.Amount = 1250000;
        data.AmountText = "1 250 000";
        data.Progress = 40;
        data.NumbersTotal = total;
        data.NumbersCollected = std::move(numbers);
        data.Loyalty = std::map<std::string, std::int32_t>{{"bonus", 10}};
        feature->Set(data);
    }

    // The payload is pasted into the envelope as it stands, so it must be a complete JSON value.
    void Push(const std::string& payload) {
        feature->ParseMessage(json::Value::Parse(R"({"payload": )" + payload + "}"));
    }

    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    platform::engine::PlatformLog::Sink previousSink;
    Feature* feature = nullptr;
    std::vector<std::string> opened;
    std::vector<std::string> warnings;
    int level = 20;
};

TEST_F(MyRudevavFeatureTest, RewardKeysAreRenamedAndTheBoosterTakesItsMultiplier) {
    struct Case {
        std::string key, multiplier, subType, data;
        std::string expectedKey, expectedMultiplier;
    };
    // The booster takes the first value that is not empty, in the order multiplier, sub type,
    // data: "4", "3", "7" gives 4, and without the 4 it gives 3. The pjpbooster keys carry their
    // factor in the new key instead, so the sub type 9 of pjpbooster2 is not taken over. An
    // unrelated key such as chips stays untouched, sub type included.
    const Case cases[] = {
        {"personalrudevav", "", "", "", "personal-rudevav", ""},
        {"personalrudevavbooster", "", "2", "", "personal-rudevav-booster", "2"},
        {"personalrudevavspinbooster", "", "3", "7", "personal-rudevav-booster", "3"},
        {"personal-rudevavbooster", "", "", "7", "personal-rudevav-booster", "7"},
        {"personal-rudevav-booster", "4", "3", "7", "personal-rudevav-booster", "4"},
        {"pjpbooster2", "", "9", "", "personal-rudevav-booster_x2", ""},
        {"pjpbooster3", "", "", "", "personal-rudevav-booster_x3", ""},
        {"pjpbooster5", "5", "", "", "personal-rudevav-booster_x5", "5"},
        {"pjpbooster10", "", "", "", "personal-rudevav-booster_x10", ""},
        {"chips", "", "3", "", "chips", ""},
    };
    for (const auto& c : cases) {
        core::data::SerializedReward reward;
        reward.Multiplier = c.multiplier;
        reward.SubType = c.subType;
        reward.Data = c.data;
        // HandleReward rewrites the key in place, so it works on a copy and the case keeps its
        // original for the failure message.
        std::string key = c.key;
        feature->HandleReward(key, reward);
        EXPECT_EQ(key, c.expectedKey) << c.key;
        EXPECT_EQ(reward.Multiplier, c.expectedMultiplier) << c.key;
    }
}

TEST_F(MyRudevavFeatureTest, PushesChangeWhatTheyCarry) {
    struct Case {
        const char* name;
        std::string payload;
        std::int64_t size;
        std::string sizeText;
        float progress;
        std::vector<std::int32_t> numbers;
        std::size_t warnings;
    };
    // Progress is limited to 0 to 100 percent, so 130 reads as 1.0 and -5 as 0.0. A list of
    // numbers replaces the old one instead of adding to it, and an empty list clears it. A message
    // with a missing or unknown event changes nothing. A missing amount costs one warning and
    // keeps the old size, yet the text and progress beside it are still applied.
    const Case cases[] = {
        {"increased",
         R"({"event": "rudevav-increased", "amount": 1300000, "amountText": "1 300 000", "progress": 40})",
         1300000,
         "1 300 000",
         0.4F,
         {3, 17, 42},
         0},
        {"progress over 100",
         R"({"event": "progress", "progress": 130})",
         1250000,
         "1 250 000",
         1.0F,
         {3, 17, 42},
         0},
        {"progress below 0",
         R"({"event": "progress", "progress": -5})",
         1250000,
         "1 250 000",
         0.0F,
         {3, 17, 42},
         0},
        {"numbers emptied",
         R"({"event": "number-collected", "numbersCollected": []})",
         1250000,
         "1 250 000",
         0.4F,
         {},
         0},
        {"numbers replaced",
         R"({"event": "number-collected", "numbersCollected": [8, 1]})",
         1250000,
         "1 250 000",
         0.4F,
         {8, 1},
         0},
        {"no event", R"({"progress": 90})", 1250000, "1 250 000", 0.4F, {3, 17, 42}, 0},
        {"another event",
         R"({"event": "jackpot", "progress": 90})",
         1250000,
         "1 250 000",
         0.4F,
         {3, 17, 42},
         0},
        {"amount missing",
         R"({"event": "rudevav-increased", "amountText": "x", "progress": 60})",
         1250000,
         "x",
         0.6F,
         {3, 17, 42},
         1},
        {"numbers not a list",
         R"({"event": "number-collected", "numbersCollected": 4})",
         1250000,
         "1 250 000",
         0.4F,
         {3, 17, 42},
         1},
    };
    for (const auto& c : cases) {
        // Each case starts again from the same answer, and the warnings are cleared after it, so
        // only those caused by the push are counted.
        Answer({3, 17, 42});
        warnings.clear();
        Push(c.payload);
        EXPECT_EQ(feature->RudevavSize(), c.size) << c.name;
        EXPECT_EQ(feature->RudevavSizeText(), c.sizeText) << c.name;
        EXPECT_FLOAT_EQ(feature->Progress(), c.progress) << c.name;
        ASSERT_TRUE(feature->NumbersCollected()) << c.name;
        EXPECT_EQ(*feature->NumbersCollected(), c.numbers) << c.name;
        EXPECT_EQ(warnings.size(), c.warnings) << c.name;
    }
}

TEST_F(MyRudevavFeatureTest, ChangesInOneFramePublishOnce) {
    int updates = 0;
    feature->Updated.Subscribe([&](Feature&) { ++updates; });
    Answer({3});
    Push(R"({"event": "rudevav-increased", "amount": 5, "amountText": "5", "progress": 1})");
    // Both changes fall between two frames and must be merged into one update. The second frame
    // would reveal a further one that was merely late.
    loop.RunFrames(2);
    EXPECT_EQ(updates, 1);
}

TEST_F(MyRudevavFeatureTest, TheOpenOperationsFollowTheCollectedNumbers) {
    struct Case {
        const char* name;
        std::optional<std::vector<std::int32_t>> numbers;
        bool notification;
        std::string openWheel;
        std::vector<std::string> onlyIfMax;
    };
    // Without an answer, or with no number collected, the wheel gives way to the popup; three of
    // six are enough to open it. The notification and the stricter operation need all six, and
    // below that the stricter one opens nothing at all, not even the popup.
    const Case cases[] = {
        {"no answer", std::nullopt, false, "popup myrudevav/scenes/NotEnoughNumbers", {}},
        {"none of six",
         std::vector<std::int32_t>{},
         false,
         "popup myrudevav/scenes/NotEnoughNumbers",
         {}},
        {"three of six",
         std::vector<std::int32_t>{3, 17, 42},
         false,
         "overlay myrudevav/scenes/Wheel",
         {}},
        {"five of six",
         std::vector<std::int32_t>{1, 2, 3, 4, 5},
         false,
         "overlay myrudevav/scenes/Wheel",
         {}},
        {"six of six",
         std::vector<std::int32_t>{1, 2, 3, 4, 5, 6},
         true,
         "overlay myrudevav/scenes/Wheel",
         {"overlay myrudevav/scenes/Wheel"}},
    };
    for (const auto& c : cases) {
        // The first case needs a feature that has never been answered, and later ones must not
        // inherit numbers, so each gets a new instance. The frame in between lets the old one go
        // first.
        platform::engine::Object::Destroy(feature->GetObject());
        loop.RunFrame();
        feature = &loop.Scenes().ActiveScene().CreateObject("MyRudevav").AddComponent<Feature>();
        loop.RunFrame();
        // No value means that no answer is sent, which differs from an answer with an empty list.
        if (c.numbers) {
            Answer(*c.numbers);
        }
        EXPECT_EQ(feature->HasNotification(), c.notification) << c.name;
        opened.clear();
        feature->OpenWheel();
        EXPECT_EQ(opened, std::vector<std::string>{c.openWheel}) << c.name;
        opened.clear();
        feature->OpenWheelOnlyIfMaxNumberCollected();
        EXPECT_EQ(opened, c.onlyIfMax) << c.name;
    }
}

TEST_F(MyRudevavFeatureTest, TheMainSceneOpensFromTheActivationLevelOn) {
    Answer({3});
    feature->featureActivateLevel = 25;
    // One below the limit opens nothing, and the limit itself is enough. The argument plays no
    // part in which scene opens.
    level = 24;
    feature->OpenMainScene("ignored");
    EXPECT_TRUE(opened.empty());
    level = 25;
    feature->OpenMainScene("ignored");
    EXPECT_EQ(opened, std::vector<std::string>{"overlay myrudevav/scenes/Wheel"});
}

TEST_F(MyRudevavFeatureTest, TheMiniButtonCountsTheNumbersAndOpensTheLuckyNumbers) {
    // Wired before it wakes, as its template does.
    Object& object = loop.Scenes().ActiveScene().CreateObject("Mini");
    object.SetActive(false);
    auto& button = object.AddComponent<features::leagues::MyRudevav::MiniButton>();
    button.clickSound = false;
    button.progressLabel = &content::AddLabel(object, "Progress", 0, 100, 20);
    object.SetActive(true);
    loop.RunFrame();
    const auto* text = button.progressLabel->GetObject().GetComponent<platform::ui::Text>();
    EXPECT_EQ(text->GetText(), "0/0") << "before the first answer";
    Answer({3, 17, 42});
    // The label follows the published update, not the setter, so the loop has to run before the
    // text is read.
    loop.RunFrames(2);
    EXPECT_EQ(text->GetText(), "3/6");
    // The push carries the whole list, the three known numbers included, so the count becomes 4;
    // the total of 6 stays from the answer.
    Push(R"({"event": "number-collected", "numbersCollected": [3, 17, 42, 8]})");
    loop.RunFrames(2);
    EXPECT_EQ(text->GetText(), "4/6");
    platform::ui::PointerEventData tap;
    button.OnPointerClick(tap);
    EXPECT_EQ(opened, std::vector<std::string>{"popup myrudevav/scenes/MyLuckyNumbers"});
}

}  // namespace
}  // namespace myrudevavtest
