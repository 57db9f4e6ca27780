#pragma once
// How a service wrapper reports a failure of its outside SDK: a breadcrumb with the
// exception's text, then the error "<what failed>" followed by the message. Used inside the
// catch blocks of the wrappers, so that no outside exception leaves them.

#include <exception>
#include <string_view>

namespace services::frameworks::internal {

// Call from inside a catch block; `prefix` is e.g. "Firebase error while init: ".
void ReportCurrentException(std::string_view prefix);

}  // namespace services::frameworks::internal
