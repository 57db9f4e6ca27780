/*
 * Reads JSON scalars into C++ values and routes mapping errors to the log. A codec that cannot
 * convert throws TypeError; the member and element loops in the header catch it, report it through
 * ReportMemberError unless suppressed, and go on with the next entry. The installed reporter is
 * shared by the whole process and replaces the default trace.
 */
#include "foundation/json/JsonMapping.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "foundation/Log.h"
#include "foundation/LogChannels.h"

namespace foundation::json {
namespace {

// A function-local static is built on first use, so a reporter can be installed even during static
// initialisation.
MemberErrorReporter& Reporter() {
    static MemberErrorReporter reporter;
    return reporter;
}

// Stricter than a lenient parse: "12 ", "+5", "1.0" and numbers beyond 64 bits give nullopt.
std::optional<std::int64_t> ParseInteger(const std::string& text) {
    std::int64_t value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParseNumber(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// 3.0 gives 3 and 3.5 throws. The upper test uses >= because the 64-bit maximum rounds up to 2^63
// as a double, itself one past the range; the minimum is exact.
std::int64_t WholeNumber(double value) {
    if (!std::isfinite(value) || std::trunc(value) != value ||
        value < static_cast<double>(std::numeric_limits<std::int64_t>::min()) ||
        value >= static_cast<double>(std::numeric_limits<std::int64_t>::max())) {
        throw TypeError("not a whole number in range");
    }
    return static_cast<std::int64_t>(value);
}

}  // namespace

void SetMemberErrorReporter(MemberErrorReporter reporter) {
    Reporter() = std::move(reporter);
}

void ReportMemberError(const std::string& key, const std::string& context,
                       const std::string& reason) {
    // An empty std::function tests false, so installing an empty reporter brings back the trace
    // below.
    if (auto& reporter = Reporter()) {
        reporter(key, context, reason);
        return;
    }
    // The trace names the member; the reason stays out of the crash reports.
    Log::Trace("Error deserializing property", "Property '" + key + "' in '" + context + "'",
               "mapi");
}

void ReportMappingError(const std::string& line) {
    Log::Error(line, foundation::LogChannel::Mapi);
}

namespace internal {

void RequireArray(const Value& v) {
    if (!v.IsArray()) {
        throw TypeError("expected an array");
    }
}

void RequireObject(const Value& v) {
    if (!v.IsObject()) {
        throw TypeError("expected an object");
    }
}

std::string Describe(const std::exception& e) {
    return e.what();
}

}  // namespace internal

// Texts match in two spellings each, so "TRUE" or "1" falls through to the throw. The integer 1 is
// true, but a float such as 1.0 is refused.
bool Codec<bool>::Read(const Value& v, ReadContext&) {
    if (v.IsBool()) {
        return v.AsBool();
    }
    if (v.IsString()) {
        if (v.AsString() == "true" || v.AsString() == "True") {
            return true;
        }
        if (v.AsString() == "false" || v.AsString() == "False") {
            return false;
        }
    }
    if (v.GetType() == Value::Type::Integer) {
        return v.AsInt64() != 0;
    }
    throw TypeError("expected a boolean");
}

std::int64_t Codec<std::int64_t>::Read(const Value& v, ReadContext&) {
    switch (v.GetType()) {
        case Value::Type::Integer:
            return v.AsInt64();
        case Value::Type::Float:
            return WholeNumber(v.AsDouble());
        case Value::Type::String: {
            if (auto parsed = ParseInteger(v.AsString())) {
                return *parsed;
            }
            throw TypeError("'" + v.AsString() + "' is not an integer");
        }
        default:
            throw TypeError("expected an integer");
    }
}

// Reads 64 bits wide first, so 3000000000 parses and then fails the range check instead of being
// cut to 32 bits.
int Codec<int>::Read(const Value& v, ReadContext& c) {
    const std::int64_t wide = Codec<std::int64_t>::Read(v, c);
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        throw TypeError("integer out of the 32-bit range");
    }
    return static_cast<int>(wide);
}

double Codec<double>::Read(const Value& v, ReadContext&) {
    if (v.IsNumber()) {
        return v.AsDouble();
    }
    if (v.IsString()) {
        if (auto parsed = ParseNumber(v.AsString())) {
            return *parsed;
        }
        throw TypeError("'" + v.AsString() + "' is not a number");
    }
    throw TypeError("expected a number");
}

// Null reads as the empty text rather than an error, so a null member overwrites its default.
std::string Codec<std::string>::Read(const Value& v, ReadContext&) {
    if (v.IsNull()) {
        return {};
    }
    if (v.IsArray() || v.IsObject()) {
        throw TypeError("expected a string");
    }
    return v.ToText();
}

}  // namespace foundation::json
