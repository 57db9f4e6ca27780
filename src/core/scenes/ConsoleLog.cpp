/*
 * Keeps log messages as separate lines, newest at the front, and drops the oldest text once the
 * total passes a limit. Add, Clear and Cut keep _length equal to the summed line sizes in bytes,
 * and Text rejoins the lines only after a change.
 */
#include "core/scenes/ConsoleLog.h"

#include <algorithm>

namespace core::scenes {
namespace {

// UTF-8 continuation bytes look like 10xxxxxx: 0xA9 masks to 0x80, 'A' (0x41) to 0x40.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

// A cutLength above maxLength is lowered, so a cut always brings the text back within the limit.
ConsoleLog::ConsoleLog(std::size_t maxLength, std::size_t cutLength)
    : _maxLength(maxLength), _cutLength(std::min(cutLength, maxLength)) {}

void ConsoleLog::Add(std::string_view message) {
    std::string line;
    line.reserve(message.size() + 1);
    line.append(message).push_back('\n');
    _length += line.size();
    _lines.push_front(std::move(line));
    if (_length > _maxLength) {
        Cut();
    }
    _joined = false;
    ++_version;
}

void ConsoleLog::Clear() {
    _lines.clear();
    _length = 0;
    _text.clear();
    _joined = true;
    ++_version;
}

const std::string& ConsoleLog::Text() const {
    if (!_joined) {
        _text.clear();
        _text.reserve(_length);
        for (const auto& line : _lines) {
            _text += line;
        }
        _joined = true;
    }
    return _text;
}

void ConsoleLog::Cut() {
    std::size_t kept = 0;
    std::size_t count = 0;
    for (auto& line : _lines) {
        if (kept + line.size() <= _cutLength) {
            kept += line.size();
            ++count;
            continue;
        }
        // With _cutLength 10 and two lines of 6 bytes, the first stays whole and 4 bytes remain
        // for the second. line[length] is the first byte to go; stepping back while it continues a
        // character keeps characters whole.
        std::size_t length = _cutLength - kept;
        while (length > 0 && IsContinuationByte(line[length])) {
            --length;
        }
        if (length > 0) {
            line.resize(length);
            kept += length;
            ++count;
        }
        break;
    }
    _lines.resize(count);
    _length = kept;
}

}  // namespace core::scenes
