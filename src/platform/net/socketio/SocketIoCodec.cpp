#include "platform/net/socketio/SocketIoCodec.h"
#include "platform/text/Hex.h"

#include <array>
#include <charconv>
#include <cstring>

namespace platform::net {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Length of the well-formed UTF-8 sequence at p (lead byte >= 0x80), or 0.
std::size_t Utf8SequenceLength(const unsigned char* p, const unsigned char* end) {
    auto cont = [&](std::size_t i, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
        return p + i < end && p[i] >= lo && p[i] <= hi;
    };
    unsigned char c = p[0];
    if (c >= 0xC2 && c <= 0xDF) {
        return cont(1) ? 2 : 0;
    }
    if (c == 0xE0) {
        return cont(1, 0xA0) && cont(2) ? 3 : 0;
    }
    if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) {
        return cont(1) && cont(2) ? 3 : 0;
    }
    if (c == 0xED) {
        return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
    }
    if (c == 0xF0) {
        return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
    }
    if (c >= 0xF1 && c <= 0xF3) {
        return cont(1) && cont(2) && cont(3) ? 4 : 0;
    }
    if (c == 0xF4) {
        return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
    }
    return 0;
}

void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Bytes a string scan must look at: the quote, the backslash, control and non-ASCII bytes.
constexpr auto kSpecialInString = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c) {
        table[c] = c == '"' || c == '\\' || c < 0x20 || c >= 0x80;
    }
    return table;
}();

// Recursive-descent validator over raw text. Values are never materialised; the scanner only
// reports where they are.
class Scanner {
public:
    Scanner(std::string_view text, JsonScanInfo* info, JsonScanLimits limits)
        : _begin(text.data()),
          _p(text.data()),
          _end(text.data() + text.size()),
          _info(info),
          _limits(limits) {}

    const std::string& Error() const { return _error; }
    const char* Position() const { return _p; }

    void SkipSpace() {
        while (_p < _end && IsSpace(*_p)) {
            ++_p;
        }
    }

    bool AtEnd() const { return _p == _end; }
    bool Peek(char c) const { return _p < _end && *_p == c; }

    bool Expect(char c) {
        if (!Peek(c)) {
            return FailExpected(c);
        }
        ++_p;
        return true;
    }

    // Out of line: the scan's hot paths stay small enough to inline.
    [[gnu::cold, gnu::noinline]] bool FailExpected(char c) {
        return Fail(std::string("expected '") + c + "'");
    }

    [[gnu::cold, gnu::noinline]] bool Fail(std::string what) {
        if (_error.empty()) {
            _error = std::move(what) + " at offset " + std::to_string(_p - _begin);
        }
        return false;
    }

    bool Value(int depth = 0) {
        if (_p >= _end) {
            return Fail("unexpected end of JSON");
        }
        switch (*_p) {
            case '{':
                return Object(depth + 1, nullptr);
            case '[':
                return Array(depth + 1, nullptr);
            case '"':
                return String();
            case 't':
                return Literal("true");
            case 'f':
                return Literal("false");
            case 'n':
                return Literal("null");
            default:
                if (*_p == '-' || IsDigit(*_p)) {
                    return Number();
                }
                return Fail("unexpected character");
        }
    }

    // Scans an array starting at '['; elements (if given) receive each element's text.
    bool Array(int depth, std::vector<std::string_view>* elements) {
        if (depth > _limits.maxDepth) {
            return Fail("nesting too deep");
        }
        ++_p;  // '['
        SkipSpace();
        if (Peek(']')) {
            ++_p;
            return true;
        }
        for (;;) {
            SkipSpace();
            const char* start = _p;
            if (!Value(depth)) {
                return false;
            }
            if (elements) {
                elements->emplace_back(start, static_cast<std::size_t>(_p - start));
            }
            SkipSpace();
            if (Peek(',')) {
                ++_p;
                continue;
            }
            return Expect(']');
        }
    }

    // Scans an object starting at '{'; sink (if given) receives each member.
    bool Object(int depth, internal::JsonMemberSink* sink) {
        if (depth > _limits.maxDepth) {
            return Fail("nesting too deep");
        }
        ++_p;  // '{'
        SkipSpace();
        if (Peek('}')) {
            ++_p;
            return true;
        }
        bool placeholder = false;
        std::string_view num;
        bool hasNum = false;
        std::string key;
        for (;;) {
            SkipSpace();
            if (!Peek('"')) {
                return Fail("expected a member name");
            }
            const char* keyStart = _p;
            if (!String()) {
                return false;
            }
            std::string_view rawKey(keyStart, static_cast<std::size_t>(_p - keyStart));
            SkipSpace();
            if (!Expect(':')) {
                return false;
            }
            SkipSpace();
            const char* valueStart = _p;
            if (!Value(depth)) {
                return false;
            }
            std::string_view value(valueStart, static_cast<std::size_t>(_p - valueStart));
            // Only binary packets look for placeholders.
            if (_info && rawKey == "\"_placeholder\"") {
                placeholder = value == "true";
            } else if (_info && rawKey == "\"num\"") {
                num = value;
                hasNum = true;
            }
            if (sink) {
                key.clear();
                DecodeJsonString(rawKey, key);
                sink->Member(key, value);
            }
            SkipSpace();
            if (Peek(',')) {
                ++_p;
                continue;
            }
            if (!Expect('}')) {
                return false;
            }
            break;
        }
        if (placeholder && _info) {
            _info->placeholders.push_back(hasNum ? PlaceholderNumber(num) : -1);
        }
        return true;
    }

private:
    static std::int64_t PlaceholderNumber(std::string_view text) {
        std::int64_t value = -1;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size() || value < 0) {
            return -1;
        }
        return value;
    }

    bool Literal(std::string_view word) {
        if (static_cast<std::size_t>(_end - _p) < word.size() ||
            std::string_view(_p, word.size()) != word) {
            return Fail("invalid literal");
        }
        _p += word.size();
        return true;
    }

    bool Number() {
        if (Peek('-')) {
            ++_p;
        }
        if (Peek('0')) {
            ++_p;
        } else if (_p < _end && IsDigit(*_p)) {
            while (_p < _end && IsDigit(*_p)) {
                ++_p;
            }
        } else {
            return Fail("invalid number");
        }
        if (Peek('.')) {
            ++_p;
            if (!(_p < _end && IsDigit(*_p))) {
                return Fail("invalid number");
            }
            while (_p < _end && IsDigit(*_p)) {
                ++_p;
            }
        }
        if (Peek('e') || Peek('E')) {
            ++_p;
            if (Peek('+') || Peek('-')) {
                ++_p;
            }
            if (!(_p < _end && IsDigit(*_p))) {
                return Fail("invalid number");
            }
            while (_p < _end && IsDigit(*_p)) {
                ++_p;
            }
        }
        return true;
    }

    bool String() {
        ++_p;  // opening quote
        while (_p < _end) {
            SkipPlainStringBytes();
            if (_p == _end) {
                break;
            }
            auto c = static_cast<unsigned char>(*_p);
            if (c == '"') {
                ++_p;
                return true;
            }
            if (c < 0x20) {
                return Fail("control character in string");
            }
            if (c == '\\') {
                if (_p + 1 >= _end) {
                    break;
                }
                char e = _p[1];
                if (e == 'u') {
                    if (_end - _p < 6 || text::HexDigitValue(_p[2]) < 0 ||
                        text::HexDigitValue(_p[3]) < 0 || text::HexDigitValue(_p[4]) < 0 ||
                        text::HexDigitValue(_p[5]) < 0) {
                        return Fail("invalid \\u escape");
                    }
                    _p += 6;
                    continue;
                }
                if (e != '"' && e != '\\' && e != '/' && e != 'b' && e != 'f' && e != 'n' &&
                    e != 'r' && e != 't') {
                    return Fail("invalid escape");
                }
                _p += 2;
                continue;
            }
            if (c >= 0x80) {
                auto n = Utf8SequenceLength(reinterpret_cast<const unsigned char*>(_p),
                                            reinterpret_cast<const unsigned char*>(_end));
                if (n == 0) {
                    return Fail("invalid UTF-8 in string");
                }
                _p += n;
                continue;
            }
            ++_p;
        }
        return Fail("unterminated string");
    }

    // Plain ASCII, the common case: eight bytes at a time while none of them needs a look.
    void SkipPlainStringBytes() {
        constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
        constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
        while (_end - _p >= 8) {
            std::uint64_t x;
            std::memcpy(&x, _p, sizeof x);
            const std::uint64_t quote = x ^ (kOnes * '"');
            const std::uint64_t backslash = x ^ (kOnes * '\\');
            // High bit set in a lane that is a quote, a backslash, below 0x20 or non-ASCII.
            const std::uint64_t special = ((quote - kOnes) & ~quote) |
                                          ((backslash - kOnes) & ~backslash) |
                                          ((x - kOnes * 0x20) & ~x) | x;
            if ((special & kHigh) != 0) {
                break;
            }
            _p += 8;
        }
        while (_p < _end && !kSpecialInString[static_cast<unsigned char>(*_p)]) {
            ++_p;
        }
    }

    const char* _begin;
    const char* _p;
    const char* _end;
    JsonScanInfo* _info;
    JsonScanLimits _limits;
    std::string _error;
};

void SetError(std::string* error, const std::string& message) {
    if (error) {
        *error = message;
    }
}

bool Finish(Scanner& scanner, std::string* error) {
    scanner.SkipSpace();
    if (!scanner.AtEnd()) {
        scanner.Fail("trailing characters after JSON");
    }
    if (!scanner.Error().empty()) {
        SetError(error, scanner.Error());
        return false;
    }
    return true;
}

bool ParseUnsigned(std::string_view text, std::uint64_t& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

bool ValidateJson(std::string_view text, std::string* error, JsonScanInfo* info,
                  JsonScanLimits limits) {
    Scanner scanner(text, info, limits);
    scanner.SkipSpace();
    if (!scanner.Value()) {
        SetError(error, scanner.Error());
        return false;
    }
    return Finish(scanner, error);
}

bool SplitJsonArray(std::string_view text, std::vector<std::string_view>& elements,
                    std::string* error, JsonScanInfo* info, JsonScanLimits limits) {
    Scanner scanner(text, info, limits);
    scanner.SkipSpace();
    if (!scanner.Peek('[')) {
        SetError(error, "expected a JSON array");
        return false;
    }
    if (!scanner.Array(1, &elements)) {
        SetError(error, scanner.Error());
        return false;
    }
    return Finish(scanner, error);
}

namespace internal {
bool ScanJsonObjectMembers(std::string_view text, JsonMemberSink& sink, std::string* error) {
    Scanner scanner(text, nullptr, {});
    scanner.SkipSpace();
    if (!scanner.Peek('{')) {
        SetError(error, "expected a JSON object");
        return false;
    }
    if (!scanner.Object(1, &sink)) {
        SetError(error, scanner.Error());
        return false;
    }
    return Finish(scanner, error);
}
}  // namespace internal

bool DecodeJsonString(std::string_view literal, std::string& out) {
    if (literal.size() < 2 || literal.front() != '"' || literal.back() != '"') {
        return false;
    }
    {
        Scanner check(literal, nullptr, {});
        if (!check.Value() || check.Position() != literal.data() + literal.size()) {
            return false;
        }
    }
    std::string_view body = literal.substr(1, literal.size() - 2);
    out.reserve(out.size() + body.size());
    for (std::size_t i = 0; i < body.size(); ++i) {
        char c = body[i];
        if (c != '\\') {
            out.push_back(c);
            continue;
        }
        char e = body[++i];
        switch (e) {
            case 'b':
                out.push_back('\b');
                break;
            case 'f':
                out.push_back('\f');
                break;
            case 'n':
                out.push_back('\n');
                break;
            case 'r':
                out.push_back('\r');
                break;
            case 't':
                out.push_back('\t');
                break;
            case 'u': {
                auto hex4 = [&](std::size_t at) {
                    std::uint32_t v = 0;
                    for (std::size_t k = 0; k < 4; ++k) {
                        v = v * 16 + static_cast<std::uint32_t>(text::HexDigitValue(body[at + k]));
                    }
                    return v;
                };
                std::uint32_t cp = hex4(i + 1);
                i += 4;
                if (cp >= 0xD800 && cp <= 0xDBFF && i + 6 < body.size() && body[i + 1] == '\\' &&
                    body[i + 2] == 'u') {
                    std::uint32_t low = hex4(i + 3);
                    if (low >= 0xDC00 && low <= 0xDFFF) {
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                        i += 6;
                    }
                }
                if (cp >= 0xD800 && cp <= 0xDFFF) {
                    cp = 0xFFFD;  // a lone surrogate has no UTF-8 form
                }
                AppendUtf8(out, cp);
                break;
            }
            default:  // '"', '\\', '/'
                out.push_back(e);
                break;
        }
    }
    return true;
}

void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    out.push_back(kHex[(c >> 4) & 0xF]);
                    out.push_back(kHex[c & 0xF]);
                } else {
                    out.push_back(c);
                }
        }
    }
    out.push_back('"');
}

bool DecodeEngineIoPacket(std::string_view frame, EngineIoPacket& out, std::string& error) {
    if (frame.empty()) {
        error = "empty Engine.IO packet";
        return false;
    }
    char type = frame.front();
    if (type < '0' || type > '6') {
        error = "unknown Engine.IO packet type";
        return false;
    }
    out.type = static_cast<EngineIoPacketType>(type);
    out.data = frame.substr(1);
    return true;
}

bool DecodeEngineIoHandshake(std::string_view json, EngineIoHandshake& out, std::string& error) {
    EngineIoHandshake result;
    bool haveSid = false;
    bool haveInterval = false;
    bool haveTimeout = false;
    std::string bad;
    auto readMillis = [&](std::string_view key, std::string_view value, std::int64_t& into) {
        std::uint64_t v = 0;
        // One day at most: anything longer is not a heartbeat.
        if (!ParseUnsigned(value, v) || v == 0 || v > 86'400'000) {
            bad = std::string(key) + " is not a positive number of milliseconds";
            return false;
        }
        into = static_cast<std::int64_t>(v);
        return true;
    };
    bool ok = ForEachJsonMember(
        json,
        [&](std::string_view key, std::string_view value) {
            if (key == "sid") {
                result.sid.clear();
                haveSid = DecodeJsonString(value, result.sid) && !result.sid.empty();
                if (!haveSid) {
                    bad = "sid is not a text";
                }
            } else if (key == "pingInterval") {
                haveInterval = readMillis(key, value, result.pingInterval);
            } else if (key == "pingTimeout") {
                haveTimeout = readMillis(key, value, result.pingTimeout);
            } else if (key == "maxPayload") {
                std::uint64_t v = 0;
                result.maxPayload = ParseUnsigned(value, v) ? static_cast<std::int64_t>(v) : 0;
            }
        },
        &error);
    if (!ok) {
        error = "invalid handshake: " + error;
        return false;
    }
    if (!bad.empty()) {
        error = "invalid handshake: " + bad;
        return false;
    }
    if (!haveSid || !haveInterval || !haveTimeout) {
        error = "invalid handshake: sid, pingInterval or pingTimeout missing";
        return false;
    }
    out = std::move(result);
    return true;
}

bool DecodeSocketIoPacket(std::string_view text, SocketIoPacket& out, std::string& error,
                          std::vector<std::string_view>* eventElements) {
    if (text.empty() || text[0] < '0' || text[0] > '6') {
        error = "unknown Socket.IO packet type";
        return false;
    }
    SocketIoPacket packet;
    packet.type = static_cast<SocketIoPacketType>(text[0] - '0');
    std::size_t i = 1;
    bool binary = packet.type == SocketIoPacketType::BinaryEvent ||
                  packet.type == SocketIoPacketType::BinaryAck;
    if (binary) {
        std::size_t start = i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
        }
        std::uint64_t count = 0;
        if (i == start || i >= text.size() || text[i] != '-' ||
            !ParseUnsigned(text.substr(start, i - start), count) ||
            count > kMaxSocketIoAttachments) {
            error = "illegal attachments";
            return false;
        }
        packet.attachments = static_cast<std::size_t>(count);
        ++i;  // '-'
    }
    if (i < text.size() && text[i] == '/') {
        std::size_t comma = text.find(',', i);
        if (comma == std::string_view::npos) {
            packet.nsp = text.substr(i);
            i = text.size();
        } else {
            packet.nsp = text.substr(i, comma - i);
            i = comma + 1;
        }
    }
    if (i < text.size() && IsDigit(text[i])) {
        std::size_t start = i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
        }
        std::uint64_t id = 0;
        if (i - start > 18 || !ParseUnsigned(text.substr(start, i - start), id)) {
            error = "illegal packet id";
            return false;
        }
        packet.id = id;
    }
    packet.data = text.substr(i);

    JsonScanInfo info;
    std::string jsonError;
    auto firstChar = [&] {
        std::size_t k = 0;
        while (k < packet.data.size() && IsSpace(packet.data[k])) {
            ++k;
        }
        return k < packet.data.size() ? packet.data[k] : '\0';
    };
    switch (packet.type) {
        case SocketIoPacketType::Connect:
            if (!packet.data.empty() &&
                (firstChar() != '{' || !ValidateJson(packet.data, &jsonError))) {
                error = "invalid connect payload";
                return false;
            }
            break;
        case SocketIoPacketType::Disconnect:
            if (!packet.data.empty()) {
                error = "invalid disconnect payload";
                return false;
            }
            break;
        case SocketIoPacketType::ConnectError: {
            char c = firstChar();
            if (packet.data.empty() || (c != '{' && c != '"') ||
                !ValidateJson(packet.data, &jsonError)) {
                error = "invalid connect error payload";
                return false;
            }
            break;
        }
        case SocketIoPacketType::Event:
        case SocketIoPacketType::BinaryEvent: {
            std::vector<std::string_view> local;
            auto& elements = eventElements ? *eventElements : local;
            elements.clear();
            if (!SplitJsonArray(packet.data, elements, &jsonError, binary ? &info : nullptr) ||
                elements.empty() || elements.front().front() != '"') {
                error = "invalid event payload" + (jsonError.empty() ? "" : ": " + jsonError);
                return false;
            }
            break;
        }
        case SocketIoPacketType::Ack:
        case SocketIoPacketType::BinaryAck: {
            if (!packet.id) {
                error = "ack without id";
                return false;
            }
            if (firstChar() != '[' ||
                !ValidateJson(packet.data, &jsonError, binary ? &info : nullptr)) {
                error = "invalid ack payload" + (jsonError.empty() ? "" : ": " + jsonError);
                return false;
            }
            break;
        }
    }
    for (auto num : info.placeholders) {
        if (num < 0 || static_cast<std::uint64_t>(num) >= packet.attachments) {
            error = "placeholder refers to no attachment";
            return false;
        }
    }
    out = packet;
    return true;
}

std::string EncodeSocketIoPacket(const SocketIoPacket& packet) {
    std::string text;
    text.reserve(packet.data.size() + 16);
    text.push_back(static_cast<char>('0' + static_cast<int>(packet.type)));
    if (packet.type == SocketIoPacketType::BinaryEvent ||
        packet.type == SocketIoPacketType::BinaryAck) {
        text += std::to_string(packet.attachments);
        text.push_back('-');
    }
    if (!packet.nsp.empty() && packet.nsp != "/") {
        text += packet.nsp;
        text.push_back(',');
    }
    if (packet.id) {
        text += std::to_string(*packet.id);
    }
    text += packet.data;
    return text;
}

bool SplitSocketIoEvent(std::string_view data, SocketIoEventParts& out, std::string& error) {
    out.args.clear();
    out.name.clear();
    if (!SplitJsonArray(data, out.args, &error) || out.args.empty()) {
        error = error.empty() ? "event without a name" : error;
        return false;
    }
    if (!DecodeJsonString(out.args.front(), out.name)) {
        error = "event name is not a text";
        return false;
    }
    out.args.erase(out.args.begin());
    return true;
}

bool EncodeSocketIoEventFrame(std::string_view name, std::span<const std::string> args,
                              std::size_t attachments, std::string& frame, std::string& error) {
    if (attachments > kMaxSocketIoAttachments) {
        error = "too many attachments";
        return false;
    }
    std::size_t size = name.size() + 16;
    JsonScanInfo info;
    for (std::size_t k = 0; k < args.size(); ++k) {
        std::string jsonError;
        if (!ValidateJson(args[k], &jsonError, attachments > 0 ? &info : nullptr)) {
            error = "argument " + std::to_string(k) + " is not valid JSON: " + jsonError;
            return false;
        }
        size += args[k].size() + 1;
    }
    for (auto num : info.placeholders) {
        if (num < 0 || static_cast<std::uint64_t>(num) >= attachments) {
            error = "placeholder refers to no attachment";
            return false;
        }
    }
    frame.clear();
    frame.reserve(size);
    frame.push_back(static_cast<char>(EngineIoPacketType::Message));
    if (attachments > 0) {
        frame.push_back('5');
        frame += std::to_string(attachments);
        frame.push_back('-');
    } else {
        frame.push_back('2');
    }
    frame.push_back('[');
    AppendJsonString(frame, name);
    for (const auto& arg : args) {
        frame.push_back(',');
        frame += arg;
    }
    frame.push_back(']');
    return true;
}

std::string SocketIoPlaceholder(std::size_t num) {
    return "{\"_placeholder\":true,\"num\":" + std::to_string(num) + "}";
}

}  // namespace platform::net
