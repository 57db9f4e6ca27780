#pragma once
// The hall of fame's backend calls (namespace features::social::HallOfFame). Each carries the
// session, is resent on a bad connection and shows no error; none changes the feature itself.
//
//   auto answer = co_await std::make_shared<RankingStatusRequest>()->RequestAsync();

#include <string>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "features/social/halloffame/HallOfFameData.h"

namespace features::social::HallOfFame {

using RankingOverviewAnswer = DataResponse<RankingOverviewResponse::Ranking>;
using RankingDetailAnswer = DataResponse<RankingDetailResponse::RankingData>;
using RankingItemsGetAnswer = DataResponse<RankingItemsGetResponse::RankingData>;
using RankingStatusAnswer = DataResponse<RankingStatusResponse::RankingData>;

template <class R>
class HallOfFameRequest : public core::network::GenericRequest<R> {
public:
    explicit HallOfFameRequest(std::string_view path)
        : core::network::GenericRequest<R>(std::string(path), true, true, false) {}
};

class RankingOverviewRequest : public HallOfFameRequest<RankingOverviewAnswer> {
public:
    explicit RankingOverviewRequest(const std::string& type);
};

class RankingDetailRequest : public HallOfFameRequest<RankingDetailAnswer> {
public:
    RankingDetailRequest(const std::string& type, const std::string& period);
};

class RankingItemsGetRequest : public HallOfFameRequest<RankingItemsGetAnswer> {
public:
    RankingItemsGetRequest(const std::string& type, const std::string& period, int skipAmount);
};

class RankingStatusRequest : public HallOfFameRequest<RankingStatusAnswer> {
public:
    RankingStatusRequest();
};

class RankingCollectRequest : public HallOfFameRequest<RankingStatusAnswer> {
public:
    explicit RankingCollectRequest(const std::string& type);
};

}  // namespace features::social::HallOfFame
