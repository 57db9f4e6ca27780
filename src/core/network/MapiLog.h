#pragma once
// The backend connection's log lines and breadcrumbs, on channel "mapi" unless told otherwise.
// Callers pass texts that are already masked.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core::network::MapiLog {

using Metadata = std::vector<std::pair<std::string, std::string>>;

inline constexpr std::string_view kChannel = "mapi";

void Print(const std::string& message);
void Warning(const std::string& message, std::string_view channel = kChannel);
void Error(const std::string& message);
void Trace(const std::string& type, const std::string& description);
void Breadcrumb(const std::string& type, const Metadata& metadata = {});

}  // namespace core::network::MapiLog
