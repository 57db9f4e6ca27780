#include "core/network/requests/user/SignUpReminderStatusResponseData.h"

namespace core::network {

void SignUpReminderStatusResponseData::Map(
    foundation::json::Mapper<SignUpReminderStatusResponseData>& m) {
    m.Field("Chips", &SignUpReminderStatusResponseData::Chips);
}

}  // namespace core::network
