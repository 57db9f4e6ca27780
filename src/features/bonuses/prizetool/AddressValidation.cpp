#include "features/bonuses/prizetool/AddressValidation.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>

namespace features::bonuses::PrizeTool {

namespace {

bool IsBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A trimmed name of at least two characters (UTF-8 characters, not bytes).
std::optional<std::string> Name(std::string_view text) {
    const auto trimmed = Trim(text);
    const auto characters = std::count_if(trimmed.begin(), trimmed.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    if (characters < 2) {
        return std::nullopt;
    }
    return std::string(trimmed);
}

std::optional<int> WholeNumber(std::string_view text) {
    const auto trimmed = Trim(text);
    int value = 0;
    const auto* end = trimmed.data() + trimmed.size();
    const auto [at, error] = std::from_chars(trimmed.data(), end, value);
    if (trimmed.empty() || error != std::errc() || at != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<BirthDate> Date(const AddressEntries& entries) {
    const auto day = WholeNumber(entries.birthDay);
    const auto month = WholeNumber(entries.birthMonth);
    const auto year = WholeNumber(entries.birthYear);
    if (!day || !month || !year || *year < 1 || *year > 9999 || *month < 1 || *day < 1) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(*year),
                                           std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    if (!date.ok()) {
        return std::nullopt;
    }
    return BirthDate{*day, *month, *year};
}

bool IsAtomChar(char c) {
    static constexpr std::string_view specials = "!#$%&'*+-/=?^_`{|}~";
    return std::isalnum(static_cast<unsigned char>(c)) != 0 ||
           specials.find(c) != std::string_view::npos || (static_cast<unsigned char>(c) >= 0x80);
}

// A dot-atom: atoms of atom characters joined by single dots.
bool IsDotAtom(std::string_view text) {
    if (text.empty() || text.front() == '.' || text.back() == '.') {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '.') {
            if (text[i + 1] == '.') {
                return false;
            }
        } else if (!IsAtomChar(text[i])) {
            return false;
        }
    }
    return true;
}

bool IsLocalPart(std::string_view local) {
    if (local.size() >= 2 && local.front() == '"' && local.back() == '"') {
        const auto inner = local.substr(1, local.size() - 2);
        return std::none_of(inner.begin(), inner.end(),
                            [](char c) { return c == '"' || c == '\\' || c == '\r' || c == '\n'; });
    }
    return IsDotAtom(local);
}

bool IsDomain(std::string_view domain) {
    if (domain.size() >= 2 && domain.front() == '[' && domain.back() == ']') {
        const auto inner = domain.substr(1, domain.size() - 2);
        return std::none_of(inner.begin(), inner.end(),
                            [](char c) { return c == '[' || c == ']' || c == '\\' || IsBlank(c); });
    }
    return IsDotAtom(domain);
}

// The host has a non-empty piece between its first "." and the next "." or the end.
bool HostHasDottedPiece(std::string_view host) {
    const auto dot = host.find('.');
    if (dot == std::string_view::npos) {
        return false;
    }
    const auto rest = host.substr(dot + 1);
    return !rest.substr(0, rest.find('.')).empty();
}

}  // namespace

std::optional<std::string> ParseMailAddress(std::string_view text) {
    auto address = Trim(text);
    if (const auto open = address.rfind('<'); open != std::string_view::npos) {
        if (address.back() != '>') {
            return std::nullopt;
        }
        address = Trim(address.substr(open + 1, address.size() - open - 2));
    }
    const auto at = address.rfind('@');
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const auto local = address.substr(0, at);
    const auto host = address.substr(at + 1);
    if (!IsLocalPart(local) || !IsDomain(host) || !HostHasDottedPiece(host)) {
        return std::nullopt;
    }
    return std::string(address);
}

AddressValidation ValidateAddress(const AddressEntries& entries) {
    const auto fail = [](const char* key, AddressBadge badge) {
        return AddressValidation{std::nullopt, AddressError{key, badge}};
    };
    UserInformation record;
    const auto first = Name(entries.firstName);
    if (!first) {
        return fail("form_err_first_name", AddressBadge::FirstName);
    }
    record.FirstName = *first;
    const auto last = Name(entries.lastName);
    if (!last) {
        return fail("form_err_last_name", AddressBadge::LastName);
    }
    record.LastName = *last;
    const auto birthday = Date(entries);
    if (!birthday) {
        return fail("form_err_birth_missing", AddressBadge::Birthday);
    }
    record.Birthday = *birthday;
    const auto street = Trim(entries.street);
    const bool numbered = std::any_of(entries.streetNumber.begin(), entries.streetNumber.end(),
                                      [](char c) { return c >= '0' && c <= '9'; });
    if (street.size() < 3 || !numbered) {
        return fail("form_err_street", AddressBadge::Street);
    }
    record.Street = std::string(street);
    record.StreetNumber = entries.streetNumber;
    if (entries.postalCode.empty()) {
        return fail("form_err_zip", AddressBadge::PostalCode);
    }
    record.PostalCode = entries.postalCode;
    const auto city = Name(entries.city);
    if (!city) {
        return fail("form_err_city", AddressBadge::City);
    }
    record.City = *city;
    const auto mail = ParseMailAddress(entries.email);
    if (!mail) {
        return fail("form_err_email", AddressBadge::Email);
    }
    record.Mail = *mail;
    return AddressValidation{record, std::nullopt};
}

}  // namespace features::bonuses::PrizeTool
