/*
 * Keeps one text in a function-local static; Text returns a reference to it, so a later SetText or
 * Clear changes what its holder sees.
 */
#include "platform/device/clipboard/Clipboard.h"

#include <utility>

namespace platform::device {

namespace {

std::string& Stored() {
    static std::string text;
    return text;
}

}  // namespace

void Clipboard::SetText(std::string text) {
    Stored() = std::move(text);
}

const std::string& Clipboard::Text() {
    return Stored();
}

void Clipboard::Clear() {
    Stored().clear();
}

}  // namespace platform::device
