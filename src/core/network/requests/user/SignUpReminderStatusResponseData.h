#pragma once
// SignUpReminderStatusResponseData: present in the heartbeat when the backend wants the
// player reminded to register; Chips is the bonus the reminder promises.
//
//   "signUpReminder": {"chips": 25000}

#include <cstdint>

#include "foundation/json/JsonMapping.h"

namespace core::network {

struct SignUpReminderStatusResponseData {
    std::int32_t Chips = 0;

    static void Map(foundation::json::Mapper<SignUpReminderStatusResponseData>& m);
};

}  // namespace core::network
