// Feeds arbitrary answers to the backend connection: the manager's evaluation of the envelope,
// the typed mapping and each request's finalisation, for a few real requests (heartbeat with
// its event, feature, inventory and wallet blocks, init, login, games, the shop bonus, account
// deletion, the shop's data with its unescape, the coupon with its empty-list rewrite, the
// shop's daily bonus, the profile's personal data, password and avatar answers, the rewarded
// video's "video/bookable" and "video/rewardList", the digging game's "competitions3/initData").
// Besides crashes it
// checks what the manager promises: every call ends in exactly one outcome, a success with a mapped
// response or a failure with a RequestError (after the error popup's button where one shows), or
// the session-expiry popup's reload. A mapped personal-data answer also goes through the personal
// tab's readers of its texts: the birthday gives a valid date or none, the phone a row and a number
// of digits (or the default row and no number), with and without the country table. A mapped
// video answer goes through what its popups read: the limit warning's minutes, and each listed
// reward's display (an unknown type shows without image) and chance text.
//
// Input: [request kind][HTTP status][answer body...].

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FuzzFixture.h"
#include "core/config/Version.h"
#include "core/data/RewardHelper.h"
#include "core/network/requests/games/GamesRequest.h"
#include "core/network/requests/games/LobbyClusterRequest.h"
#include "core/network/requests/session/AccountRequests.h"
#include "core/network/requests/session/HeartbeatRequest.h"
#include "core/network/requests/session/InitRequest.h"
#include "core/network/requests/session/LoginRequests.h"
#include "core/network/requests/shop/BonusesTriggerDailyShopBonusV2Request.h"
#include "core/network/requests/shop/PaymentRedeemCouponRequest.h"
#include "core/network/requests/shop/ShopInitDataRequest.h"
#include "core/network/requests/user/BonusesTriggerDailyShopBonusRequest.h"
#include "core/network/requests/video/AdRewardRequest.h"
#include "core/network/requests/video/VideoRequests.h"
#include "core/network/transport/BaseRequest.h"
#include "core/network/transport/MapiResponse.h"
#include "features/bonuses/videoads/RewardEntry.h"
#include "features/minigames/dinodigger/DinoDiggerRequests.h"
#include "features/profile/profile/Calendar.h"
#include "features/profile/profile/CountryCodes.h"
#include "features/profile/profile/PersonalView.h"
#include "features/profile/profile/PhoneCodesManager.h"
#include "features/profile/profile/ProfilePhoneInput.h"
#include "features/profile/profile/ProfileRequests.h"
#include "features/profile/profile/ProfileResponses.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/net/http/HttpResponse.h"
#include "services/ads/VideoAdManager.h"

using namespace core::network;
using platform::net::HttpResponse;
using platform::net::HttpResult;

namespace {

struct Outcomes {
    int successes = 0;
    int failures = 0;
    std::vector<std::function<void()>> popupButtons;
    int reloads = 0;
};

template <class Response>
void CheckPersonalData(const Response&) {}

void CheckPersonalData(const features::profile::ProfileV2::PersonalDataResponse& answer) {
    namespace ProfileV2 = features::profile::ProfileV2;
    if (!answer.PersonalData) {
        return;
    }
    const auto& data = answer.PersonalData->Data;
    if (const auto date = ProfileV2::PersonalView::ParseBirthdate(data.Birthday);
        date && !ProfileV2::Calendar::IsValid(*date)) {
        std::abort();  // a date that does not exist
    }
    ProfileV2::PhoneCodesManager codes(ProfileV2::DefaultCountryCodes());
    for (auto* table : {&codes, static_cast<ProfileV2::PhoneCodesManager*>(nullptr)}) {
        const auto [row, number] = ProfileV2::ProfilePhoneInput::ProcessInput(table, data.Phone);
        if (!row || number.find_first_not_of("0123456789") != std::string::npos) {
            std::abort();  // no row, or a number that is not digits
        }
        if (!number.empty() &&
            !ProfileV2::ProfilePhoneInput::IsValidPhoneNumber(row->E164 + " " + number)) {
            std::abort();  // a phone that would not read back
        }
    }
}

void CheckPersonalData(const VideoBookableResponse& answer) {
    const int minutes = services::ads::VideoAdManager::LimitWarningMinutes(answer.Video.NextVideo);
    if (answer.Video.NextVideo >= 0 && minutes < 1) {
        std::abort();  // a wait shows as at least a minute
    }
}

void CheckPersonalData(const AdRewardResponse& answer) {
    for (const auto& reward : answer.Data) {
        const auto shown = core::data::RewardHelper::ToReward(reward);
        (void)shown.Name();
        (void)shown.ImageAddress();
        if (features::bonuses::VideoAds::RewardEntry::ChanceText(reward.Chance).empty()) {
            std::abort();
        }
    }
}

template <class Request>
void Send(const std::shared_ptr<Request>& request, Outcomes& outcomes) {
    request->Request(
        [&outcomes](const auto& response) {
            if (!response) {
                std::abort();  // a success always carries its mapped response
            }
            CheckPersonalData(*response);
            ++outcomes.successes;
        },
        [&outcomes](const RequestError&) { ++outcomes.failures; });
}

void SendKind(std::uint8_t kind, Outcomes& outcomes) {
    switch (kind % 17) {
        case 0:
            Send(std::make_shared<HeartbeatRequest>(
                     std::nullopt, HeartbeatFacts{core::Configuration::Version{3, 70, 0, -1}, 4}),
                 outcomes);
            break;
        case 1: {
            Init::InitTargets targets;
            targets.setCdnUrl = [](std::string) {};
            targets.setRemoteConfig = [](std::int32_t, const foundation::json::Value&) {};
            targets.setServerTimeDifference = [](std::int32_t) {};
            targets.setDeviceId = [](std::string) {};
            targets.setContentVersionChecksum = [](std::string) {};
            targets.setContentPackBaseUrl = [](std::string) {};
            targets.now = [] { return std::int64_t{1700000000}; };
            Init::InitFacts facts{"unique-1", "de_DE", "android", "3.70.0", "de", "app.bundle"};
            Send(std::make_shared<Init::InitRequest>(std::nullopt, facts, std::move(targets)),
                 outcomes);
            break;
        }
        case 2:
            Send(std::make_shared<DeviceLoginRequest>(), outcomes);
            break;
        case 3:
            Send(std::make_shared<EmailLoginRequest>("player@example.org", "secret-password"),
                 outcomes);
            break;
        case 4:
            Send(std::make_shared<GamesRequest>(), outcomes);
            break;
        case 5:
            Send(std::make_shared<LobbyClusterRequest>(), outcomes);
            break;
        case 6:
            Send(std::make_shared<BonusesTriggerDailyShopBonusRequest>(), outcomes);
            break;
        case 7:
            Send(std::make_shared<UserDeleteAccountRequest>(), outcomes);
            break;
        case 8:
            Send(std::make_shared<ShopInitDataRequest>(), outcomes);
            break;
        case 9:
            Send(std::make_shared<PaymentRedeemCouponRequest>("WELCOME"), outcomes);
            break;
        case 10:
            Send(std::make_shared<BonusesTriggerDailyShopBonusV2Request>("daily-chips"), outcomes);
            break;
        case 11:
            Send(std::make_shared<features::profile::ProfileV2::UpdatePersonalDataRequest>(
                     features::profile::ProfileV2::UpdateType::City, "Bonn"),
                 outcomes);
            break;
        case 12:
            Send(std::make_shared<features::profile::ProfileV2::UpdatePasswordRequest>(
                     "old-secret", "new-secret", "new-secret"),
                 outcomes);
            break;
        case 13:
            Send(std::make_shared<features::profile::ProfileV2::SetAvatarRequest>("upload-1"),
                 outcomes);
            break;
        case 14:
            Send(std::make_shared<VideoBookableRequest>(), outcomes);
            break;
        case 15:
            Send(std::make_shared<AdRewardRequest>(), outcomes);
            break;
        default:
            Send(std::make_shared<features::minigames::DinoDigger::InitDataRequest>(), outcomes);
            break;
    }
}

constexpr int kStatuses[] = {200, 200, 200, 400, 401, 403, 404, 500, 502, 503, 0, 0};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        fuzzsupport::QuietProcess();
        return true;
    }();
    (void)quiet;
    if (size < 2) {
        return 0;
    }
    const std::uint8_t kind = data[0];
    const int statusCode = kStatuses[data[1] % std::size(kStatuses)];
    HttpResponse answer;
    // Status 0 stands for the transport failures, told apart by the same byte.
    answer.result = statusCode != 0 ? HttpResult::Finished
                    : data[1] & 1   ? HttpResult::TransportError
                                    : HttpResult::Timeout;
    answer.closedGracefully = (data[1] & 2) != 0;
    answer.status = statusCode;
    answer.body.assign(reinterpret_cast<const char*>(data + 2), size - 2);

    Outcomes outcomes;
    fuzzsupport::FuzzInput input({.errorPopup =
                                      [&outcomes](std::function<void()> onContinue) {
                                          outcomes.popupButtons.push_back(std::move(onContinue));
                                      },
                                  .reload = [&outcomes] { ++outcomes.reloads; }});
    auto& loop = input.Loop();
    {
        auto& backend = input.Backend();
        SendKind(kind, outcomes);
        // Every exchange gets the same answer; bad connections give up after three.
        backend.AnswerEveryExchange(
            answer, 40, [&outcomes] { return outcomes.successes + outcomes.failures != 0; },
            [&outcomes] {
                auto buttons = std::move(outcomes.popupButtons);
                outcomes.popupButtons.clear();
                for (auto& button : buttons) {
                    button();
                }
            });
        loop.RunFrames(2);
        const int ends = outcomes.successes + outcomes.failures;
        if (ends > 1 || (ends == 0 && outcomes.reloads == 0) || (ends == 1 && outcomes.reloads)) {
            std::abort();  // not exactly one outcome
        }
        if (backend.Api().InFlightCount() != 0) {
            std::abort();
        }
    }
    loop.RunFrames(2);
    return 0;
}
