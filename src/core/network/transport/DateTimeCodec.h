#pragma once
// Dates in backend answers: a member of type foundation::DateTime reads an ISO 8601 text
// ("2024-03-01T12:30:00Z", "2024-03-01T12:30:00.250+01:00", "2024-03-01 12:30:00") or a
// number of Unix seconds.
//
// A text with "Z" or an offset gives a UTC date; one without a zone an unspecified (local)
// reading; a number the local date of that instant (within the years 1 to 9999). Anything
// else fails the member (the member-error rule of the mapping). Written back as ISO 8601,
// with "Z" for UTC dates.

#include "foundation/UnixTime.h"
#include "foundation/json/JsonMapping.h"

namespace foundation::json {

template <>
struct Codec<foundation::DateTime> {
    static foundation::DateTime Read(const Value& v, ReadContext& c);
    static Value Write(const foundation::DateTime& v);
};

}  // namespace foundation::json
