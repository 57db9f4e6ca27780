// Feeds arbitrary social pushes and answers to the features that take them: a "_user_clubs"
// message to the clubs' push parser, or an answer body to one of the clubs' requests (whose
// hooks write into the feature) or to the public club-data cache, each over a clubs state of a
// member; a message of either mailbox channel or the "mailbox/get" answer to the mailbox; an
// answer to one of the hall of fame's calls. Besides crashes it checks that whatever arrives
// leaves the state readable: the member list without holes, no progress that is not a number,
// vault stages 1 to 4, every mailbox record whole (texts, background, a known type).
//
// Input: [kind][message or answer body...]; kind 0 is a push, the others pick a request; the
// kinds 143 to 221 in steps of 13 are the mailbox's and the hall of fame's.
//
// Only the feature the kind feeds is started, and it answers its start-up requests with the
// input's body as well (the mailbox's "mailbox/get", the hall of fame's status). The member
// state's players are known to the avatar cache from the start: their avatar answers are
// fuzzed with the other answers of the backend, and a request per input cost a third of it.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzFixture.h"
#include "core/data/AvatarDataCache.h"
#include "features/social/clubs/ClubDataCache.h"
#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/ClubsParser.h"
#include "features/social/clubs/ClubsRequests.h"
#include "features/social/halloffame/HallOfFameFeature.h"
#include "features/social/mailbox/MailboxFeature.h"
#include "features/social/mailbox/MailboxSocket.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/net/http/HttpResponse.h"

namespace Clubs = features::social::Clubs;
namespace json = foundation::json;

namespace {

constexpr std::string_view kMemberState = R"({"Config": {"userActiveOffset": 600,
    "messageReadLimit": 20, "clubCreateLevelMin": 10},
    "User": {"userId": "u-me", "status": 0, "role": 0},
    "Club": {"clubId": "c-1", "uuid": "uuid-1", "name": "Club", "rank": 1, "rankProgress": 20},
    "Users": [{"userId": "u-me", "status": 0, "role": 0}, {"userId": "u-2", "status": 0},
              {"userId": "u-3", "status": 1}],
    "Messages": [{"messageId": 1, "text": "hi"}, {"messageId": 2, "type": 1, "slug": "club-create"}],
    "Challenge": {"taskTotal": 4, "taskFinished": 1, "bestContributors": ["u-2"],
                  "tasks": [{"taskId": 1, "status": 2}, {"taskId": 2, "status": 1}],
                  "vault": {"symbolTotal": 4, "rewards": [{"type": "chips", "amount": "10"}]}},
    "RankPath": [{"rank": 1, "levelMin": 1, "levelMax": 5}],
    "Rudevav": {"amount": 10, "payout": {"userShares": [{"userId": "u-2", "chipAmount": 3}]}}})";

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

bool Fraction(float f) {
    return !std::isnan(f) && f >= 0.0f && f <= 1.0f;
}

// The state as every view reads it.
void CheckReadable(const Clubs::Feature& clubs) {
    for (const auto& member : clubs.ClubMembers()) {
        Check(member != nullptr);
        (void)member->OnlineState();
    }
    if (const auto& club = clubs.MyClub()) {
        Check(Fraction(club->RankProgress()) && Fraction(club->RankLevelProgress()));
        (void)club->LogoSlug();
    }
    if (const auto& challenge = clubs.Challenge()) {
        Check(!std::isnan(challenge->ChallengeProgress()));
        Check(challenge->VaultStyling() >= 1 && challenge->VaultStyling() <= 4);
        (void)challenge->CurrentTask();
        if (challenge->vault) {
            (void)challenge->vault->MissingKeys();
        }
    }
    if (const auto& rudevav = clubs.ClubRudevav()) {
        Check(rudevav->payout.UserShares().size() == rudevav->payout.userShares.size());
    }
    for (const auto& rank : clubs.AllRanks()) {
        Check(rank != nullptr);
    }
}

namespace Mailbox = features::social::Mailbox;
using HallOfFameFeature = features::social::HallOfFame::Feature;

void CheckWhole(const Mailbox::Feature& mailbox) {
    for (const auto& m : mailbox.Data().Messages()) {
        Check(m && m->LocalizedTitle && m->LocalizedSubtitle && m->LocalizedText &&
              m->LocalizedOpenButtonText && !m->Background.empty() &&
              m->Type != Mailbox::FeatureData::MessageType::UnknownType &&
              m->MobileEmitterParams.IsObject());
    }
    (void)mailbox.Data().GetMessageThatTriggeredAction();
}

enum class Owner { Clubs, Mailbox, HallOfFame };

Owner OwnerOf(std::uint8_t kind) {
    switch (kind) {
        case 143:
        case 156:
        case 169:
            return Owner::Mailbox;
        case 182:
        case 195:
        case 208:
        case 221:
            return Owner::HallOfFame;
        default:
            return Owner::Clubs;
    }
}

bool IsClubsPush(std::uint8_t kind) {
    return kind % 13 == 0 && (kind & 0x80) == 0;
}

std::optional<json::Value> MessageOf(const std::string& body) {
    try {
        return json::Value::Parse(body);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// An object with the feature T on the active scene, its start-up run.
template <class T>
T& Started(fuzzsupport::FuzzInput& input, const char* name) {
    auto& feature = input.Scene().CreateObject(name).template AddComponent<T>();
    feature.featureName = name;
    input.Loop().RunFrame();
    feature.InitializeOnStartUpAsync().Forget();
    input.Loop().RunFrame();
    return feature;
}

void FeedMailbox(std::uint8_t kind, const std::string& body, Mailbox::Feature& mailbox) {
    using Mailbox::Network::MailboxSocket;
    if (kind == 169) {
        mailbox.RequestInitData({});
    } else if (const auto message = MessageOf(body)) {
        mailbox.Networking()->Socket().ParseMessage(kind == 143
                                                        ? MailboxSocket::UserMailboxParserKey
                                                        : MailboxSocket::BroadcastMailboxParserKey,
                                                    *message);
    }
}

void AskHallOfFame(std::uint8_t kind, HallOfFameFeature& hall) {
    switch (kind) {
        case 182:
            hall.RequestOverview("winnings", {});
            break;
        case 195:
            hall.RequestDetails("clubs", "week", {});
            break;
        case 208:
            hall.RequestMoreRankingItems("winnings", "week", 10, {});
            break;
        default:
            hall.Collect("clubs");
            break;
    }
}

void SendRequest(std::uint8_t kind) {
    switch (kind % 13) {
        case 1:
            std::make_shared<Clubs::ClubGetRequest>()->Request();
            break;
        case 2:
            std::make_shared<Clubs::GetClubOptionsRequest>()->Request();
            break;
        case 3:
            std::make_shared<Clubs::GetUserSettingsRequest>()->Request();
            break;
        case 4:
            std::make_shared<Clubs::JoinClubRequest>(true, false)->Request();
            break;
        case 5:
            std::make_shared<Clubs::MemberConfirmRequest>("u-3")->Request();
            break;
        case 6:
            std::make_shared<Clubs::MemberRefuseRequest>("u-3")->Request();
            break;
        case 7:
            std::make_shared<Clubs::GetMessagesRequest>(1700000000, (kind & 0x10) != 0)->Request();
            break;
        case 8:
            std::make_shared<Clubs::PinMessageRequest>(1, true)->Request();
            break;
        case 9:
            std::make_shared<Clubs::CollectMessageRewardRequest>(1)->Request();
            break;
        case 10:
            std::make_shared<Clubs::CollectTaskRewardRequest>(1)->Request();
            break;
        case 11:
            std::make_shared<Clubs::VaultCollectRequest>()->Request();
            break;
        case 12:
            std::make_shared<Clubs::CollectRudevavRequest>()->Request();
            break;
        default:
            Clubs::ClubDataCache::Load({"c-1", "c-2"}, [](const Clubs::ClubDataCache::ClubMap& m) {
                Check(m.size() == 2);
            });
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        fuzzsupport::QuietProcess();
        Clubs::Feature::Services services;
        services.serverTime = [] { return std::int64_t{1700000000}; };
        services.userId = [] { return std::string("u-me"); };
        services.level = [] { return 12; };
        services.showPopup = [](const Clubs::PopupLayouts::PopupData&) {};
        Clubs::Feature::SetServices(std::move(services));
        HallOfFameFeature::Services hallServices;
        hallServices.showCollectPopup = [](const std::string&, foundation::SceneParameter) {};
        HallOfFameFeature::SetServices(std::move(hallServices));
        return true;
    }();
    (void)quiet;
    if (size < 1) {
        return 0;
    }
    const std::uint8_t kind = data[0];
    const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    core::data::AvatarDataCache::ResetForTesting();
    for (const auto* player : {"u-me", "u-2", "u-3"}) {
        core::data::AvatarDataCache::AddOrReplace(player, nullptr);
    }
    Clubs::ClubDataCache::ResetForTesting();

    fuzzsupport::FuzzInput input;
    auto& backend = input.Backend();
    const auto answer = fuzzsupport::OkAnswer(body);
    switch (OwnerOf(kind)) {
        case Owner::Mailbox: {
            auto& mailbox = Started<Mailbox::Feature>(input, "mailbox");
            FeedMailbox(kind, body, mailbox);
            backend.AnswerEveryExchange(answer, 20);
            CheckWhole(mailbox);
            break;
        }
        case Owner::HallOfFame: {
            auto& hall = Started<HallOfFameFeature>(input, "halloffame");
            AskHallOfFame(kind, hall);
            backend.AnswerEveryExchange(answer, 20);
            (void)hall.HasUserNotification();
            break;
        }
        case Owner::Clubs: {
            auto& clubs = input.Add<Clubs::Feature>("Clubs");
            static const auto member =
                json::Parse<Clubs::ClubGetResponse::Root>(kMemberState, "fuzz");
            clubs.SetUserClub(member);
            if (!IsClubsPush(kind)) {
                SendRequest(kind);
            } else if (const auto message = MessageOf(body)) {
                Clubs::ClubsParser(platform::engine::Ref<Clubs::Feature>(&clubs))
                    .ParseMessage(*message);
            }
            backend.AnswerEveryExchange(answer, 20);
            CheckReadable(clubs);
            break;
        }
    }
    input.Loop().RunFrames(2);
    return 0;
}
