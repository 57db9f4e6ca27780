/*
 * Builds a clubs feature without the app around it and gives tests the means to feed and watch it.
 * The constructor clears the caches, installs services backed by the fixture's own fields and only
 * then creates the feature. States go in by Take and pushes by Push, while requests collect in the
 * base class's lists until a test answers them. The results are read from the feature, `popups`,
 * `updatedCount` and the sent bodies. Caches and services are static, so the destructor clears
 * them for the next test.
 */
#pragma once
// The clubs' test world: a request manager whose exchanges the test answers, a settings store,
// the clubs feature on a manual clock with its hooks recording the popups, and builders of the
// clubs state's JSON.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/AvatarDataCache.h"
#include "core/data/games/GamesFixture.h"
#include "features/social/clubs/ClubDataCache.h"
#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/ClubsParser.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace clubstest {

namespace Clubs = features::social::Clubs;
namespace json = foundation::json;

inline constexpr std::int64_t Now = 1'800'000'000;
inline constexpr const char* Me = "u-me";

// A member record's JSON.
inline std::string MemberJson(const std::string& id, int status = 0, int role = 1,
                              std::int64_t lastActive = Now - 60) {
    // The id is pasted in unescaped, so it has to be plain text. The defaults give a confirmed
    // member of role 1 active a minute ago.
    return R"({"userId": ")" + id + R"(", "status": )" + std::to_string(status) + R"(, "role": )" +
           std::to_string(role) + R"(, "lastActive": )" + std::to_string(lastActive) + "}";
}

// A whole state: the player (status), a club (uuid) when given, members and extra members.
inline std::string StateJson(int myStatus, const std::string& uuid = "", std::string users = "[]",
                             const std::string& extra = "") {
    // The uuid "a" gives clubId "c-a" and the name "Club a"; without one Club is null. The extra
    // members come last, as key and value without outer braces.
    std::string club = uuid.empty() ? "null"
                                    : R"({"clubId": "c-)" + uuid + R"(", "uuid": ")" + uuid +
                                          R"(", "name": "Club )" + uuid +
                                          R"(", "userTotal": 20, "userCurrent": 2, "rank": 2})";
    // Tests count on these numbers: online within 600 seconds, pages of 20, founding from level
    // 10.
    return R"({"Config": {"userActiveOffset": 600, "messageReadLimit": 20, "clubCreateLevelMin": 10},
        "User": )" +
           MemberJson(Me, myStatus) + R"(, "Club": )" + club + R"(, "Users": )" + users +
           R"(, "Messages": [], "RankPath": [])" + (extra.empty() ? "" : ", " + extra) + "}";
}

inline std::string DataAnswer(const std::string& data) {
    return R"({"status": 200, "data": )" + data + "}";
}

class ClubsTest : public gamestest::GamesTest {
protected:
    ClubsTest() {
        foundation::LogSettings logSettings;
        logSettings.tags = {"mapi", "clubs"};
        foundation::Log::SetLogSettings(logSettings);
        foundation::Log::SetLogTags({foundation::LogTag{"mapi"}, foundation::LogTag{"clubs"}});
        core::data::AvatarDataCache::ResetForTesting();
        Clubs::ClubDataCache::ResetForTesting();
        Clubs::Feature::Services services;
        services.serverTime = [this] { return serverTime; };
        services.userId = [] { return std::string(Me); };
        services.level = [this] { return level; };
        services.showPopup = [this](const Clubs::PopupLayouts::PopupData& data) {
            popups.push_back(data);
        };
        // Set before the component exists. The functions capture this fixture, so the destructor
        // has to take them out again.
        Clubs::Feature::SetServices(std::move(services));
        feature = &Scene().CreateObject("Clubs").AddComponent<Clubs::Feature>();
        feature->featureName = "clubs";
        loop.RunFrame();
        // Subscribed after the first frame, so events of the set-up are not counted.
        updates = feature->Updated.SubscribeScoped([this](Clubs::Feature&) { ++updatedCount; });
    }
    ~ClubsTest() override {
        updates.Reset();
        Clubs::Feature::SetServices({});
        core::data::AvatarDataCache::ResetForTesting();
        Clubs::ClubDataCache::ResetForTesting();
    }

    platform::engine::Scene& Scene() { return loop.Scenes().ActiveScene(); }

    // Takes a whole state as the load's answer would.
    void Take(const std::string& stateJson) {
        feature->SetUserClub(json::Parse<Clubs::ClubGetResponse::Root>(stateJson, "test state"));
        // The frame lets out what the feature leaves for the next one.
        loop.RunFrame();
    }
    void Push(const std::string& payload) {
        Clubs::ClubsParser(platform::engine::Ref<Clubs::Feature>(feature))
            .ParseMessage(json::Value::Parse(
                R"({"s": "", "target": "user", "type": "clubs", "payload": )" + payload + "}"));
    }
    json::Value Body(std::size_t i) const { return json::Value::Parse(sent.at(i).body); }
    std::string Path(std::size_t i) const {
        // Cut off by length without comparing, so this fits requests to the test host alone.
        const std::string prefix = "https://api.test.invalid/";
        return sent.at(i).url.substr(prefix.size());
    }
    // The bodies sent to the path, oldest first.
    std::vector<json::Value> SentTo(const std::string& path) const {
        std::vector<json::Value> bodies;
        for (std::size_t i = 0; i < sent.size(); ++i) {
            if (Path(i) == path) {
                bodies.push_back(Body(i));
            }
        }
        return bodies;
    }
    // Answers the oldest exchange in flight.
    void AnswerNext(const std::string& body, int status = 200) {
        AnswerJson(body, status);
        loop.RunFrames(3);
    }
    std::vector<std::string> PopupMessages() const {
        std::vector<std::string> messages;
        for (const auto& popup : popups) {
            messages.push_back(popup.Message);
        }
        return messages;
    }

    // The services read this and `level` at each call, so a test may change them midway.
    std::int64_t serverTime = Now;
    int level = 12;
    // The component belongs to the scene, so a test that destroys it has to set this pointer anew.
    Clubs::Feature* feature = nullptr;
    std::vector<Clubs::PopupLayouts::PopupData> popups;
    int updatedCount = 0;
    platform::engine::Subscription updates;
};

}  // namespace clubstest
