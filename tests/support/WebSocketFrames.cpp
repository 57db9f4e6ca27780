/*
 * Writes a frame as a FIN and opcode byte, the shortest length form that fits, then the payload as
 * it is.
 */
#include "support/WebSocketFrames.h"

#include <cstddef>

namespace testsupport {

void AppendServerFrame(std::string& out, unsigned char opcode, std::string_view payload, bool fin) {
    out.push_back(static_cast<char>((fin ? 0x80 : 0x00) | opcode));
    const std::size_t n = payload.size();
    if (n < 126) {
        out.push_back(static_cast<char>(n));
    } else if (n < 65536) {
        // The length goes high byte first: 300 bytes give 126, then 1 and 44.
        out.push_back(static_cast<char>(126));
        out.push_back(static_cast<char>(n >> 8));
        out.push_back(static_cast<char>(n & 0xFF));
    } else {
        out.push_back(static_cast<char>(127));
        for (int shift = 56; shift >= 0; shift -= 8) {
            out.push_back(static_cast<char>((n >> shift) & 0xFF));
        }
    }
    out += payload;
}

}  // namespace testsupport
