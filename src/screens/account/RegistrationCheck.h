#pragma once
// RegistrationCheck: the e-mail registration form's input checks (namespace screens::account).
//
//   RegistrationInput input{.username = "ada4", .email = "Ada@x.com", .password = "pw",
//                           .passwordRepeated = "pw"};
//   if (auto failed = FirstFailedCheck(input, false)) { fields[failed->field].ShowError(...); }
//
// The checks run in this order and the first that fails wins: user name empty, user name of
// three characters or fewer, e-mail empty, the lower-cased e-mail not an address of the form
// atom(.atom)*@(label.)+label, password empty, then in the strong-password edition a password
// shorter than eight characters or without an upper-case letter, a lower-case letter and a
// digit, then repeated password empty and the two passwords differing. Lengths count bytes of
// the text as typed.

#include <optional>
#include <string>
#include <string_view>

namespace screens::account {

enum class RegistrationField { Username, Email, Password, PasswordRepeated };

struct RegistrationInput {
    std::string username;
    std::string email;
    std::string password;
    std::string passwordRepeated;
};

struct RegistrationFailure {
    RegistrationField field;
    std::string_view slug;
};

// Whole-text match of the e-mail pattern (lower-case letters only).
bool MatchesEmailPattern(std::string_view email);

std::optional<RegistrationFailure> FirstFailedCheck(const RegistrationInput& input,
                                                    bool strongPassword);

}  // namespace screens::account
