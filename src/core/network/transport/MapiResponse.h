#pragma once
// MapiResponse: the envelope every backend answer carries beside its own keys.
//
//   {"status": 200, "r": true, "errors": [{"code": 6, "message": "..."}], ...}
//
// "status" 200 is success, 406 maintenance; another status is a failure unless "r" is true.
// The first entry of "errors" counts; "error" is read when "errors" has none.

#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JsonMapping.h"

namespace core::network {

struct MapiResponse {
    struct ErrorData {
        int Code = 0;
        std::string Message;
        static void Map(foundation::json::Mapper<ErrorData>& m);
    };

    int StatusCode = 0;
    bool R = false;
    std::vector<ErrorData> Errors;
    std::optional<ErrorData> Error;

    // The entry that counts: the first of "errors", else "error".
    const ErrorData* FirstError() const;

    static void Map(foundation::json::Mapper<MapiResponse>& m);
};

// The typed answers' base: their keys stand beside the envelope's in the same object.
struct BaseResponse {
    virtual ~BaseResponse() = default;
};

// One failed call, as the caller sees it. Built once per failure, never changed.
struct RequestError {
    RequestError(int httpStatus, std::string message, std::string response, int errorStatusCode)
        : ErrorStatusCode(errorStatusCode),
          HttpStatus(httpStatus),
          Message(std::move(message)),
          Response(std::move(response)) {}

    int ErrorStatusCode;
    int HttpStatus;
    std::string Message;
    std::string Response;
};

}  // namespace core::network
