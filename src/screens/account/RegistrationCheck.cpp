/*
 * Checks the registration form's texts and names the first problem as a field and a text slug.
 * FirstFailedCheck goes through the fields from top to bottom and stops at the first failure. For
 * the e-mail it passes a lower-cased copy to MatchesEmailPattern, which cuts it at the "@" and has
 * DottedParts test each half with its own rule. Nothing is stored between calls and the input is
 * left unchanged.
 */
#include "screens/account/RegistrationCheck.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace screens::account {

namespace {

// The slugs are views of string literals, which live as long as the program, so a
// RegistrationFailure can be kept after the input is gone.
constexpr std::string_view UsernameMissing = "emailregister.new_registration_error_username";
constexpr std::string_view UsernameShort = "emailregister.alert_register_username_another";
constexpr std::string_view EmailInvalid = "emailregister.new_registration_error_email";
// Used for both password fields; the failure's field tells which one was left empty.
constexpr std::string_view PasswordMissing = "emailregister.new_registration_error_password";
constexpr std::string_view PasswordWeak = "emailregister.new_registration_error_password_invalid";
constexpr std::string_view PasswordMismatch =
    "emailregister.new_registration_error_password_no_match";
constexpr std::size_t MinUsernameLength = 4;
constexpr std::size_t MinStrongPasswordLength = 8;

bool IsLowerAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool IsAtomChar(char c) {
    return IsLowerAlnum(c) || std::string_view("!#$%&'*+/=?^_`{|}~-").find(c) != std::string::npos;
}

// One or more parts split by single dots, each non-empty and accepted by `part`.
template <class Part>
bool DottedParts(std::string_view text, std::size_t minParts, Part part) {
    std::size_t count = 0;
    std::size_t begin = 0;
    while (true) {
        const std::size_t dot = text.find('.', begin);
        const std::string_view piece =
            text.substr(begin, dot == std::string_view::npos ? text.npos : dot - begin);
        // The empty test comes first because IsLabel reads the first and last character. It also
        // rejects leading, trailing and doubled dots: "a." leaves an empty piece after its dot.
        if (piece.empty() || !part(piece)) {
            return false;
        }
        ++count;
        if (dot == std::string_view::npos) {
            // The last piece has been counted by now: "x.com" gives 2 and passes a minimum of 2,
            // "localhost" gives 1 and fails.
            return count >= minParts;
        }
        begin = dot + 1;
    }
}

bool IsAtom(std::string_view atom) {
    return std::all_of(atom.begin(), atom.end(), IsAtomChar);
}

// Needs a non-empty label. A hyphen is accepted inside but not at either end: "my-site" passes,
// "-site" does not.
bool IsLabel(std::string_view label) {
    return IsLowerAlnum(label.front()) && IsLowerAlnum(label.back()) &&
           std::all_of(label.begin(), label.end(),
                       [](char c) { return IsLowerAlnum(c) || c == '-'; });
}

bool IsStrong(const std::string& password) {
    const auto has = [&password](int (*test)(int)) {
        // The cast matters: the character tests are undefined for negative values, which a plain
        // char can hold for bytes above 127.
        return std::any_of(password.begin(), password.end(),
                           [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
    };
    return password.size() >= MinStrongPasswordLength && has(&isupper) && has(&islower) &&
           has(&isdigit);
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

bool MatchesEmailPattern(std::string_view email) {
    // Cuts at the first "@". A second one falls into the domain half, where IsLabel refuses it.
    const std::size_t at = email.find('@');
    if (at == std::string_view::npos) {
        return false;
    }
    return DottedParts(email.substr(0, at), 1, &IsAtom) &&
           DottedParts(email.substr(at + 1), 2, &IsLabel);
}

std::optional<RegistrationFailure> FirstFailedCheck(const RegistrationInput& input,
                                                    bool strongPassword) {
    using enum RegistrationField;
    if (input.username.empty()) {
        return RegistrationFailure{Username, UsernameMissing};
    }
    if (input.username.size() < MinUsernameLength) {
        return RegistrationFailure{Username, UsernameShort};
    }
    if (input.email.empty() || !MatchesEmailPattern(Lower(input.email))) {
        return RegistrationFailure{Email, EmailInvalid};
    }
    if (input.password.empty()) {
        return RegistrationFailure{Password, PasswordMissing};
    }
    // Strength is tested on the first password only; the repeated one must equal it anyway.
    if (strongPassword && !IsStrong(input.password)) {
        return RegistrationFailure{Password, PasswordWeak};
    }
    if (input.passwordRepeated.empty()) {
        return RegistrationFailure{PasswordRepeated, PasswordMissing};
    }
    if (input.password != input.passwordRepeated) {
        return RegistrationFailure{PasswordRepeated, PasswordMismatch};
    }
    return std::nullopt;
}

}  // namespace screens::account
