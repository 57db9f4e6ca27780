// Feeds arbitrary answers and pushes to the features' own backend paths: the achievements'
// seven answers, applied by their data controller (then every list in every order and filter,
// so that the sorts see what the answers made), and the "_user_achievements" push parser. Besides
// crashes it checks what the controller promises: no record without its achievement slug, each
// list at most as long as its category answer, and a push that stores nothing fires nothing.
//
// Input: [kind][HTTP status][body...]; kinds 0 to 6 are the answers (overview, category,
// search, summary, collect, shop offer, purchase), 7 the push (the body is the message). The
// start-up's overview is answered only for kind 0.
//
// An input "<path>\0[HTTP status][body...]" whose path a registered feature asks at its
// start-up answers that feature instead, started on its own (RegisteredFeatures.h): every
// exchange it has in flight gets the answer. So every feature of the registration is fuzzed,
// those added later included, with no request named here.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "FuzzFixture.h"
#include "RegisteredFeatures.h"
#include "core/network/socket/MessageParser.h"
#include "features/profile/achievements/AchievementsDataController.h"
#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/FinishedParser.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/net/http/HttpResponse.h"

using namespace core::network;
namespace Achievements = features::profile::Achievements;
using Achievements::AchievementsDataController;
using platform::net::HttpResponse;
using platform::net::HttpResult;

namespace {

constexpr int kStatuses[] = {200, 200, 200, 403, 404, 500, 0};

using Filter = AchievementsDataController::UiFilterTypes;
using Sort = AchievementsDataController::UiSortTypes;

// The request of kinds 1 to 6; kind 0's, the overview, is the start-up's own.
void Send(std::uint8_t kind, AchievementsDataController& controller) {
    Achievements::Achievement achievement;
    achievement.AchievementSlug = "a";
    switch (kind % 7) {
        case 1:
            controller.RequestUserCategory("features");
            break;
        case 2:
            std::make_shared<Achievements::UserSearchRequest>("a")->Request();
            break;
        case 3:
            controller.RequestUserSummary();
            break;
        case 4:
            controller.RequestUserRewardsCollect(achievement);
            break;
        case 5:
            controller.RequestShopData();
            break;
        default:
            controller.RequestShopData();
            controller.PurchaseShopItem(7);
            break;
    }
}

// Every list of every cached category, in every order and under every filter.
void Lists(AchievementsDataController& controller, const std::string& slug) {
    for (const auto sort : {Sort::Default, Sort::Alphabet, Sort::Progress, Sort::New}) {
        controller.ResetFilters();
        controller.SetSortTyp(sort);
        const auto all = controller.GetAchievements(slug);
        const auto categories = controller.GetCategories(slug);
        for (const auto filter :
             {Filter::NotStarted, Filter::InProgress, Filter::AvailableRewards, Filter::Unlocked}) {
            controller.SetFilter(filter, true);
            const auto kept = controller.GetFilteredAchievements(slug);
            const auto keptCategories = controller.GetFilteredCategories(slug);
            if ((all && kept.size() > all->size()) ||
                (categories && keptCategories.size() > categories->size())) {
                std::abort();  // a filter adds nothing
            }
        }
    }
}

void CheckRecords(const AchievementsDataController& controller) {
    for (const auto& [id, achievement] : controller.AchievementRecords()) {
        if (!achievement || id != achievement->AchievementDictId()) {
            std::abort();
        }
    }
}

HttpResponse AnswerOf(std::uint8_t statusByte, std::string_view body) {
    HttpResponse answer;
    const int status = kStatuses[statusByte % std::size(kStatuses)];
    answer.result = status != 0 ? HttpResult::Finished : HttpResult::TransportError;
    answer.status = status;
    answer.body.assign(body);
    return answer;
}

void AnswerRegistered(const std::string& path, std::string_view rest) {
    if (rest.empty()) {
        return;
    }
    auto& features = fuzzsupport::RegisteredFeatures::Process();
    fuzzsupport::FuzzInput input;
    features.StartAskerOf(path, input);
    input.Backend().AnswerEveryExchange(
        AnswerOf(static_cast<std::uint8_t>(rest.front()), rest.substr(1)), 10);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        // The registration's hooks first: the achievements get the target's own services.
        fuzzsupport::RegisteredFeatures::Process();
        Achievements::Feature::Services services;
        services.level = [] { return 0; };
        services.showOverlayScene = [](const std::string&, foundation::SceneParameter) {};
        services.showPopup = [](const std::string&, bool,
                                std::optional<foundation::SceneParameter>) {};
        services.isSceneOpen = [](const std::string&) { return false; };
        services.showNotification = [](std::shared_ptr<core::scenes::NotificationBase>) {};
        services.track = [](std::string_view, const core::app::TrackingParameters&) {};
        services.serverTime = [] { return std::int64_t{1'800'000'000}; };
        services.removeTeasers = [] {};
        Achievements::Feature::SetServices(std::move(services));
        return true;
    }();
    (void)quiet;
    if (size < 2) {
        return 0;
    }
    if (const auto keyed = fuzzsupport::RegisteredFeatures::Keyed(
            {reinterpret_cast<const char*>(data), size},
            fuzzsupport::RegisteredFeatures::Process().AnswerPaths())) {
        AnswerRegistered(keyed->first, keyed->second);
        return 0;
    }
    const std::uint8_t kind = data[0];
    const std::string body(reinterpret_cast<const char*>(data + 2), size - 2);
    const HttpResponse answer = AnswerOf(data[1], body);

    fuzzsupport::FuzzInput input;
    auto& loop = input.Loop();
    {
        auto& backend = input.Backend();
        auto& feature = loop.Scenes()
                            .ActiveScene()
                            .CreateObject("Achievements")
                            .AddComponent<Achievements::Feature>();
        feature.featureName = "achievements";
        loop.RunFrame();
        feature.InitializeOnStartUpAsync().Forget();
        loop.RunFrames(3);
        auto& controller = *feature.DataController();
        if (kind % 8 == 7) {
            backend.DropExchanges();
            int events = 0;
            auto counted = controller.AchievementDataUpdateEvent.SubscribeScoped(
                [&events](AchievementsDataController::DataUpdateActionType,
                          const Achievements::AchievementPtr&) { ++events; });
            try {
                Achievements::FinishedParser(platform::engine::Ref<Achievements::Feature>(feature))
                    .ParseMessage(MessageParser::ParseObject(body));
            } catch (const std::runtime_error&) {
                // no JSON object
            }
            if ((events == 0) != controller.AchievementRecords().empty()) {
                std::abort();  // a stored record always fires, nothing stored fires nothing
            }
        } else {
            // The start-up's overview is kind 0's request; the other kinds' answers go to their
            // request alone (the body fed to both cost half of each input).
            if (kind % 7 != 0) {
                backend.DropExchanges();
                Send(kind, controller);
            }
            // Every exchange gets the same answer; bad connections give up after three.
            backend.AnswerEveryExchange(answer, 20);
            Lists(controller, "features");
            controller.HasUpdate();
            controller.HasValidShopData();
        }
        CheckRecords(controller);
    }
    // The input's end destroys the feature and runs the frames that finish it.
    return 0;
}
