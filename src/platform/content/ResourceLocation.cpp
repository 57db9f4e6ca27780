/*
 * Matches labels by exact, case-sensitive comparison in a linear search, and builds a printable
 * text from type and address.
 */
#include "platform/content/ResourceLocation.h"

#include <algorithm>

namespace platform::content {

bool ResourceLocation::HasLabel(std::string_view label) const {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

std::string ResourceLocation::Describe() const {
    return std::string(ResourceTypeName(resourceType)) + " '" + primaryKey + "'";
}

}  // namespace platform::content
