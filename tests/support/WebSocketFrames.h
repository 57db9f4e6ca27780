#pragma once
// WebSocket frames as a server writes them (unmasked), for loopback servers of tests and
// benchmarks that speak the wire themselves.

#include <string>
#include <string_view>

namespace testsupport {

// Appends one frame: opcode 0x1 text, 0x2 binary, 0x0 continuation, 0x8 close.
void AppendServerFrame(std::string& out, unsigned char opcode, std::string_view payload,
                       bool fin = true);

}  // namespace testsupport
