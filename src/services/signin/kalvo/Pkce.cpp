/*
 * Makes and holds the process-wide verifier and challenge. Init replaces both together, and the
 * accessors return references into that pair, so a later successful Init changes what they show;
 * before the first one both are empty.
 */
#include "services/signin/kalvo/Pkce.h"

#include <array>
#include <cstdint>
#include <span>

#include "foundation/Base64.h"
#include "foundation/Encryption.h"

namespace services::signin::kalvo {

namespace {

struct Pair {
    std::string verifier;
    std::string challenge;
};

Pair& Current() {
    static Pair pair;
    return pair;
}

}  // namespace

bool Pkce::Init() {
    // Bytes of 245 and above are dropped so that 245 = 7 * 35 values map evenly.
    constexpr unsigned kEvenLimit = 256 - 256 % Alphabet.size();
    std::string verifier;
    verifier.reserve(VerifierLength);
    std::array<std::uint8_t, 64> bytes{};
    // Two rounds of 64 bytes are the minimum for 128 characters; dropped bytes add further rounds.
    while (verifier.size() < VerifierLength) {
        if (!foundation::Encryption::FillRandom(bytes)) {
            return false;
        }
        for (const std::uint8_t byte : bytes) {
            if (byte < kEvenLimit && verifier.size() < VerifierLength) {
                // Byte 36 gives index 1, "b"; byte 244 gives index 34, "9".
                verifier += Alphabet[byte % Alphabet.size()];
            }
        }
    }
    // Stored only once the verifier is complete, and the challenge is computed before the move
    // empties it.
    Current().challenge = ChallengeOf(verifier);
    Current().verifier = std::move(verifier);
    return true;
}

const std::string& Pkce::CodeVerifier() {
    return Current().verifier;
}

const std::string& Pkce::CodeChallenge() {
    return Current().challenge;
}

std::string Pkce::ChallengeOf(std::string_view verifier) {
    const auto digest = foundation::Encryption::GetSHA256Digest(verifier);
    std::string text = foundation::Base64::Encode(std::span<const std::uint8_t>(digest));
    for (char& c : text) {
        if (c == '+') {
            c = '-';
        } else if (c == '/') {
            c = '_';
        }
    }
    // The 32-byte digest encodes to 44 characters ending in one "=", which leaves 43.
    while (!text.empty() && text.back() == '=') {
        text.pop_back();
    }
    return text;
}

}  // namespace services::signin::kalvo
