#pragma once
// Pkce: the proof key of one authorization request of the group sign-on (RFC 7636, method
// S256). The verifier is 128 characters, each drawn uniformly from the 35 characters
// "abcdefghijklmnopqrstuvwxyz123456789" (no "0"); the challenge is the SHA-256 digest of the
// verifier in Base64url without padding.
//
//   Pkce::Init();                                   // a new pair, before each sign-in page
//   url += "&code_challenge=" + Pkce::CodeChallenge();
//   form.push_back({"code_verifier", Pkce::CodeVerifier()});
//
// A new pair is made for each sign-in page, so a verifier answers one authorization request
// only. The verifier comes from the system's secure random source.
//
// Rules: main thread only; the pair is process-wide. The verifier is a secret: never log it.

#include <string>
#include <string_view>

namespace services::signin::kalvo {

class Pkce {
public:
    static constexpr std::string_view Alphabet = "abcdefghijklmnopqrstuvwxyz123456789";
    static constexpr std::size_t VerifierLength = 128;

    // Makes a new pair; false (and the old pair kept) when the random source failed.
    static bool Init();
    static const std::string& CodeVerifier();
    static const std::string& CodeChallenge();

    // The S256 challenge of a verifier.
    static std::string ChallengeOf(std::string_view verifier);
};

}  // namespace services::signin::kalvo
