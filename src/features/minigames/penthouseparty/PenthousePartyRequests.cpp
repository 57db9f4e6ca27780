/*
 * Sets up the three calls and adjusts their answers at two different stages. Collect and proceed
 * rewrite the raw text before it is parsed, while init works on the parsed object and sets the
 * status on the record already mapped from it.
 */
#include "features/minigames/penthouseparty/PenthousePartyRequests.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "foundation/json/JsonValue.h"

namespace features::minigames::PenthouseParty {

namespace {

// Folds only A to Z, so the result does not depend on the locale; other bytes must match exactly.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The push texts are tried first and must match exactly, then the member names in any case.
// "levelsuccess" gives LevelSuccess, but "Level-Failed" fits neither pass because of its hyphen
// and capitals, and ends as Init.
ModifiedBy StatusFromText(std::string_view text) {
    if (text == ProgressStatus) {
        return ModifiedBy::Progress;
    }
    if (text == LevelSuccessStatus) {
        return ModifiedBy::LevelSuccess;
    }
    if (text == LevelFailedStatus) {
        return ModifiedBy::LevelFailed;
    }
    static constexpr std::array<std::pair<std::string_view, ModifiedBy>, 6> names = {{
        {"Init", ModifiedBy::Init},
        {"Progress", ModifiedBy::Progress},
        {"LevelSuccess", ModifiedBy::LevelSuccess},
        {"LevelFailed", ModifiedBy::LevelFailed},
        {"Proceed", ModifiedBy::Proceed},
        {"Collect", ModifiedBy::Collect},
    }};
    for (const auto& [name, value] : names) {
        if (SameIgnoringCase(name, text)) {
            return value;
        }
    }
    return ModifiedBy::Init;
}

std::string EmptyDataAsObject(std::string text) {
    static constexpr std::string_view from = "\"data\":[]";
    static constexpr std::string_view to = "\"data\":{}";
    // Both texts are nine characters long, and the search resumes behind each replacement, so no
    // match is visited twice. Only the spelling without blanks is found.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

InitRequest::InitRequest() : GenericRequest(std::string(ApiEndpoints::Init), true, true, false) {}

std::shared_ptr<InitResponse> InitRequest::FinalizeResponse(std::shared_ptr<InitResponse> response,
                                                            const foundation::json::Value& object,
                                                            const std::string&) {
    // An answer without "data" passes through unchanged, whereas "data" of another kind than an
    // object is an error and throws.
    const auto data = object.FindIgnoreCase("data");
    if (!data) {
        return response;
    }
    if (!data->IsObject()) {
        throw std::runtime_error("\"data\" is no object");
    }
    const auto status = data->FindIgnoreCase("status");
    // A missing or null status keeps this default and means Progress, unlike an unknown text,
    // which becomes Init.
    std::string text(ProgressStatus);
    if (status && !status->IsNull()) {
        // A status that is not text is compared as its JSON text, so a number matches no name and
        // gives Init.
        text = status->IsString() ? status->AsString() : status->Dump();
    }
    if (response->Data) {
        response->Data->Status = StatusFromText(text);
    }
    return response;
}

CollectRequest::CollectRequest()
    : GenericRequest(std::string(ApiEndpoints::Collect), true, true, false) {}

// Done before parsing, so that the mapping meets an object where the backend sent an empty list.
std::string CollectRequest::PreParseRawJson(std::string text) {
    return EmptyDataAsObject(std::move(text));
}

ProceedRequest::ProceedRequest()
    : GenericRequest(std::string(ApiEndpoints::Proceed), true, true, false) {}

std::string ProceedRequest::PreParseRawJson(std::string text) {
    return EmptyDataAsObject(std::move(text));
}

}  // namespace features::minigames::PenthouseParty
