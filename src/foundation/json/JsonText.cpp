/*
 * Runs the compact writer on the value's node with its empty-array switch on, into a fresh string.
 */
#include "foundation/json/JsonText.h"

#include "foundation/json/internal/Tree.h"

namespace foundation::json {

std::string DumpEmptyArraysAsObjects(const Value& value) {
    std::string text;
    internal::WriteCompact(internal::Document::NodeOf(value), true, text);
    return text;
}

}  // namespace foundation::json
