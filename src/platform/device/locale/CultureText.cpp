/*
 * Compares and upper-cases UTF-8 text through ICU. Each public function first converts its input
 * to UTF-16, and the two comparison functions then fetch the collator of the current device locale
 * and go through Compare. Collators are kept in a function-local map without a lock, keyed by
 * locale id, so a changed locale takes effect on the next call.
 */
#include "platform/device/locale/CultureText.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>

#include "platform/device/locale/DeviceLocale.h"

namespace platform::device {
namespace {

// Null when ICU has no collator at all (then byte order is used).
const icu::Collator* CurrentCollator() {
    static std::map<std::string, std::unique_ptr<icu::Collator>> collators;
    const std::string id = DeviceLocale::LocaleId();
    auto found = collators.find(id);
    if (found == collators.end()) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale locale = id.empty() ? icu::Locale::getRoot() : icu::Locale(id.c_str());
        std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(locale, status));
        // A failed creation is stored as null too, so ICU is asked once per locale id and later
        // calls go straight to the fallback.
        if (U_FAILURE(status)) {
            collator.reset();
        }
        found = collators.emplace(id, std::move(collator)).first;
    }
    return found->second.get();
}

int Compare(const icu::Collator* collator, const icu::UnicodeString& a,
            const icu::UnicodeString& b) {
    if (!collator) {
        return a.compare(b);
    }
    UErrorCode status = U_ZERO_ERROR;
    // A failure here also falls back to code unit order; otherwise the result is -1, 0 or 1.
    const UCollationResult result = collator->compare(a, b, status);
    return U_FAILURE(status) ? a.compare(b) : static_cast<int>(result);
}

icu::UnicodeString Utf16(std::string_view text) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

}  // namespace

std::string ToUpperInvariant(std::string_view text) {
    icu::UnicodeString upper = Utf16(text);
    upper.toUpper(icu::Locale::getRoot());
    std::string out;
    upper.toUTF8String(out);
    return out;
}

int CultureCompare(std::string_view a, std::string_view b) {
    return Compare(CurrentCollator(), Utf16(a), Utf16(b));
}

bool CultureStartsWith(std::string_view text, std::string_view prefix) {
    if (prefix.empty()) {
        return true;
    }
    const icu::Collator* collator = CurrentCollator();
    const icu::UnicodeString whole = Utf16(text);
    const icu::UnicodeString wanted = Utf16(prefix);
    // Tries ever longer beginnings of the text, since collation can match beginnings of another
    // length than the prefix: "É" as one code point equals "E" plus a combining accent.
    // moveIndex32 steps by code point, so a surrogate pair is not split.
    for (int32_t end = 0; end < whole.length();) {
        end = whole.moveIndex32(end, 1);
        if (Compare(collator, icu::UnicodeString(whole, 0, end), wanted) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace platform::device
