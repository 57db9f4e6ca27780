/*
 * Supplies the JSON tree with memory, text output, copying and comparison. An arena bumps a
 * pointer through its current block and calls Grow when the block runs out; on destruction its
 * blocks go to FreeBlock, which keeps large ones in a mutex-guarded list that Grow searches before
 * it calls malloc. The writers walk nodes recursively and append to the caller's string, with
 * leaves going through WriteScalar and texts through WriteString. DeepCopy rebuilds a subtree in
 * another arena, while Adopt moves whole blocks and leaves every node where it is. Output and
 * equality are meant to match nlohmann's, so a change to either needs checking against that
 * library.
 */
#include "foundation/json/internal/Tree.h"

#include <simdjson.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace foundation::json::internal {
namespace {

// Cap on the doubling in Grow. A single larger request still gets a block of its full size.
constexpr std::size_t kLargestGrowth = 8 * 1024 * 1024;
// Freed blocks kept for the next documents, up to this many bytes in all: every minute's
// large answer reuses warm memory instead of faulting it in anew, and one huge document does
// not keep its memory for the run.
constexpr std::size_t kSpareBytes = 16 * 1024 * 1024;
// Blocks below this size skip the shared list, so small documents never take its lock.
constexpr std::size_t kSmallestSpare = 64 * 1024;

// The kept blocks, shared by all threads.
struct Spares {
    std::mutex mutex;
    std::vector<std::pair<void*, std::size_t>> blocks;
    // Sum of the sizes in `blocks`; TakeSpare and FreeBlock change both under the mutex.
    std::size_t bytes = 0;
};

Spares& TheSpares() {
    static auto* spares = new Spares();  // never destroyed: documents may outlive statics
    return *spares;
}

// The smallest kept block of at least `atLeast` bytes, its size in `size`.
void* TakeSpare(std::size_t atLeast, std::size_t& size) {
    // Best fit by linear scan: with 64, 1024 and 256 KiB kept, a request for 100 KiB gets the 256
    // KiB block. When nothing fits, `size` stays untouched, and Grow relies on that for its
    // malloc.
    Spares& spares = TheSpares();
    std::lock_guard lock(spares.mutex);
    auto best = spares.blocks.end();
    for (auto it = spares.blocks.begin(); it != spares.blocks.end(); ++it) {
        if (it->second >= atLeast && (best == spares.blocks.end() || it->second < best->second)) {
            best = it;
        }
    }
    if (best == spares.blocks.end()) {
        return nullptr;
    }
    // Pointer and size are read out before the erase, which invalidates `best`.
    void* block = best->first;
    size = best->second;
    spares.bytes -= size;
    spares.blocks.erase(best);
    return block;
}

// `size` must be the block's real size, as a later arena will fill the block up to it. With 10 MiB
// already kept, a 7 MiB block would pass the 16 MiB limit and goes to std::free, after the lock
// has been released.
void FreeBlock(void* block, std::size_t size) {
    if (size >= kSmallestSpare) {
        Spares& spares = TheSpares();
        std::lock_guard lock(spares.mutex);
        if (spares.bytes + size <= kSpareBytes) {
            spares.blocks.emplace_back(block, size);
            spares.bytes += size;
            return;
        }
    }
    std::free(block);
}

// nlohmann's text for a string that is no valid UTF-8: its own replacement of bad bytes.
void WriteInvalidUtf8(std::string_view text, std::string& out) {
    // The dump brings its own quotes and escapes, so WriteString returns right after this call and
    // adds nothing.
    out += nlohmann::ordered_json(std::string(text))
               .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// What a byte of a text needs when written: nothing, an escape, or a UTF-8 check.
enum : std::uint8_t { kPlain, kEscape, kWide };

// Built at compile time. Byte 0x1f needs an escape, 0x7f is plain, and every byte from 0x80 up is
// wide, so the escaping loop copies multi-byte characters through unchanged.
constexpr auto kByteClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        classes[c] = c < 0x20 || c == '"' || c == '\\' ? kEscape : c >= 0x80 ? kWide : kPlain;
    }
    return classes;
}();

// As nlohmann writes a string with ensure_ascii off: the two shorthand-less escapes, the
// five shorthands, and \u00xx for the other control characters.
void WriteString(std::string_view text, bool knownValid, std::string& out) {
    // Collects one bit for each class met: plain 1, escape 2, wide 4. A letter and a newline give
    // 3, so the UTF-8 check is skipped and the escaping loop runs.
    std::uint8_t seen = 0;
    for (const char c : text) {
        seen |= static_cast<std::uint8_t>(1u << kByteClasses[static_cast<unsigned char>(c)]);
    }
    if ((seen & (1u << kWide)) && !knownValid &&
        !simdjson::validate_utf8(text.data(), text.size())) {
        WriteInvalidUtf8(text, out);
        return;
    }
    // Without escapes the text is copied in one go, with two extra bytes for the quotes. An empty
    // text ends up here too and gives a bare pair of quotes.
    if (!(seen & (1u << kEscape))) {
        const std::size_t at = out.size();
        out.resize(at + text.size() + 2);
        char* to = out.data() + at;
        *to = '"';
        std::memcpy(to + 1, text.data(), text.size());
        to[text.size() + 1] = '"';
        return;
    }
    out += '"';
    // Start of the run not yet written. Each escape first flushes the run before it, then moves
    // the start past the escaped byte; for a"b, the loop writes a and the escaped quote, and the
    // append after the loop writes b.
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (kByteClasses[c] != kEscape) {
            continue;
        }
        out.append(text.data() + plain, i - plain);
        plain = i + 1;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\r':
                out += "\\r";
                break;
            default: {
                static constexpr char kHex[] = "0123456789abcdef";
                const char escaped[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
                out.append(escaped, sizeof escaped);
            }
        }
    }
    out.append(text.data() + plain, text.size() - plain);
    out += '"';
}

void WriteScalar(const Node& node, std::string& out) {
    char buffer[64];
    switch (node.kind) {
        case Kind::Null:
            out += "null";
            return;
        case Kind::Bool:
            out += node.boolean ? "true" : "false";
            return;
        case Kind::Int: {
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, node.integer).ptr;
            out.append(buffer, end);
            return;
        }
        case Kind::Uint: {
            const auto end =
                std::to_chars(buffer, buffer + sizeof buffer, node.unsignedInteger).ptr;
            out.append(buffer, end);
            return;
        }
        case Kind::Float:
            // JSON has no NaN or infinity, so both are written as null.
            if (!std::isfinite(node.number)) {
                out += "null";
                return;
            }
            out.append(buffer,
                       nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, node.number));
            return;
        case Kind::String:
            WriteString(node.string->View(), node.string->validUtf8, out);
            return;
        case Kind::Array:
        case Kind::Object:
            break;
    }
}

// Both nodes must be numbers; Equal checks this before calling, because the default branch reads
// `a` as a Float. Against a Float, an integer is converted to double first, so 9007199254740993
// equals 9007199254740992.0.
bool NumbersEqual(const Node& a, const Node& b) {
    // As nlohmann compares numbers of different kinds.
    switch (a.kind) {
        case Kind::Int:
            return b.kind == Kind::Int ? a.integer == b.integer
                   : b.kind == Kind::Uint
                       ? a.integer == static_cast<std::int64_t>(b.unsignedInteger)
                       : static_cast<double>(a.integer) == b.number;
        case Kind::Uint:
            return b.kind == Kind::Uint  ? a.unsignedInteger == b.unsignedInteger
                   : b.kind == Kind::Int ? static_cast<std::int64_t>(a.unsignedInteger) == b.integer
                                         : static_cast<double>(a.unsignedInteger) == b.number;
        default:
            return b.kind == Kind::Float ? a.number == b.number
                   : b.kind == Kind::Int ? a.number == static_cast<double>(b.integer)
                                         : a.number == static_cast<double>(b.unsignedInteger);
    }
}

bool IsNumber(Kind kind) {
    return kind == Kind::Int || kind == Kind::Uint || kind == Kind::Float;
}

}  // namespace

// The header lies inside the block, so `next` has to be read before the block is given away. Nodes
// and texts are plain data and need no destructors.
Arena::~Arena() {
    while (_blocks) {
        Block* next = _blocks->next;
        FreeBlock(_blocks, _blocks->size);
        _blocks = next;
    }
}

void Arena::Grow(std::size_t bytes) {
    // Room for the header is added to the request. With the default 512, a first request for 600
    // bytes makes a 616-byte block and sets the next size to 1232.
    std::size_t size = std::max(bytes + sizeof(Block), _nextBlock);
    // `size` may come back larger than asked; the whole spare is then used and its true size
    // recorded in the header for FreeBlock.
    void* memory = size >= kSmallestSpare ? TakeSpare(size, size) : nullptr;
    if (!memory) {
        memory = std::malloc(size);
    }
    auto* block = static_cast<Block*>(memory);
    if (!block) {
        // Thrown before any member changes, so the arena keeps its earlier blocks and stays
        // usable.
        throw std::bad_alloc();
    }
    block->next = _blocks;
    block->size = size;
    _blocks = block;
    // Allocation moves to the new block; whatever was left at the end of the previous one is not
    // used again.
    _next = reinterpret_cast<char*>(block + 1);
    _end = reinterpret_cast<char*>(block) + size;
    // Doubles up to kLargestGrowth, but an arena that was given a larger first block keeps that
    // size as its cap.
    _nextBlock = std::min(size * 2, std::max(kLargestGrowth, _nextBlock));
}

// Header and characters share one allocation, with no terminating zero, so readers must go by
// `size`. `cached` starts as null because a std::string made for another document belongs to that
// document.
const StringRep* Arena::CopyString(std::string_view text, bool validUtf8) {
    auto* rep = static_cast<StringRep*>(Allocate(sizeof(StringRep) + text.size()));
    rep->cached = nullptr;
    rep->size = static_cast<std::uint32_t>(text.size());
    rep->validUtf8 = validUtf8;
    if (!text.empty()) {
        std::memcpy(rep + 1, text.data(), text.size());
    }
    return rep;
}

const char* Arena::CopyChars(std::string_view text) {
    if (text.empty()) {
        // A literal instead of arena memory, so an empty key still has a non-null pointer.
        return "";
    }
    auto* chars = static_cast<char*>(Allocate(text.size()));
    std::memcpy(chars, text.data(), text.size());
    return chars;
}

// Blocks are relinked, not copied, so pointers into them stay valid. The other arena is left empty
// and its destructor frees nothing.
void Arena::Adopt(Arena& other) {
    if (!other._blocks) {
        return;
    }
    Block* last = other._blocks;
    while (last->next) {
        last = last->next;
    }
    // The other arena's current block goes behind this one's, so this one keeps filling its own.
    if (_blocks) {
        last->next = _blocks->next;
        _blocks->next = other._blocks;
    } else {
        _blocks = other._blocks;
        // With no block of its own, this arena takes over the other's fill position as well and
        // goes on using the free space there.
        _next = other._next;
        _end = other._end;
    }
    other._blocks = nullptr;
    other._next = other._end = nullptr;
}

void WriteCompact(const Node& node, bool emptyArraysAsObjects, std::string& out) {
    switch (node.kind) {
        case Kind::Array:
            if (node.count == 0) {
                out += emptyArraysAsObjects ? "{}" : "[]";
                return;
            }
            out += '[';
            for (std::uint32_t i = 0; i < node.count; ++i) {
                if (i > 0) {
                    out += ',';
                }
                WriteCompact(node.items[i], emptyArraysAsObjects, out);
            }
            out += ']';
            return;
        case Kind::Object:
            out += '{';
            for (std::uint32_t i = 0; i < node.count; ++i) {
                if (i > 0) {
                    out += ',';
                }
                const Member& member = node.members[i];
                // Keys carry no validity flag as StringRep does, so one with bytes from 0x80 up is
                // checked on every write.
                WriteString(member.Key(), false, out);
                out += ':';
                WriteCompact(member.value, emptyArraysAsObjects, out);
            }
            out += '}';
            return;
        default:
            WriteScalar(node, out);
    }
}

// As nlohmann's dump with an indent: one element or member a line, "key": value, and the
// empty containers on one line.
void WritePretty(const Node& node, int indent, int depth, std::string& out) {
    const bool array = node.kind == Kind::Array;
    if (!array && node.kind != Kind::Object) {
        WriteScalar(node, out);
        return;
    }
    if (node.count == 0) {
        out += array ? "[]" : "{}";
        return;
    }
    // Spaces before each child; the closing bracket gets one step less. With indent 2 at depth 1,
    // children get 4 and the bracket 2. The opening bracket gets none, as the caller has already
    // placed it.
    const std::size_t inner =
        static_cast<std::size_t>(indent) * static_cast<std::size_t>(depth + 1);
    out += array ? "[\n" : "{\n";
    for (std::uint32_t i = 0; i < node.count; ++i) {
        if (i > 0) {
            out += ",\n";
        }
        out.append(inner, ' ');
        if (array) {
            WritePretty(node.items[i], indent, depth + 1, out);
        } else {
            WriteString(node.members[i].Key(), false, out);
            out += ": ";
            WritePretty(node.members[i].value, indent, depth + 1, out);
        }
    }
    out += '\n';
    out.append(inner - static_cast<std::size_t>(indent), ' ');
    out += array ? ']' : '}';
}

void DeepCopy(const Node& source, Arena& arena, Node& out) {
    // Copies scalars outright; for strings and containers the pointer copied here still leads into
    // the source's arena and is replaced below.
    out = source;
    // The new arrays hold exactly `count` slots, so a growth capacity taken from the source would
    // be false.
    out.grown = 0;
    switch (source.kind) {
        case Kind::String:
            out.string = arena.CopyString(source.string->View(), source.string->validUtf8);
            return;
        case Kind::Array:
            out.items = arena.AllocateArray<Node>(source.count);
            for (std::uint32_t i = 0; i < source.count; ++i) {
                // Arena memory is raw, so each node is constructed before the recursion assigns to
                // it.
                new (&out.items[i]) Node();
                DeepCopy(source.items[i], arena, out.items[i]);
            }
            return;
        case Kind::Object:
            out.members = arena.AllocateArray<Member>(source.count);
            for (std::uint32_t i = 0; i < source.count; ++i) {
                Member& member = out.members[i];
                member.key = arena.CopyChars(source.members[i].Key());
                member.keySize = source.members[i].keySize;
                new (&member.value) Node();
                DeepCopy(source.members[i].value, arena, member.value);
            }
            return;
        default:
            return;
    }
}

bool Equal(const Node& a, const Node& b) {
    if (a.kind != b.kind) {
        // Different kinds can only be equal as numbers: Int 1 equals Float 1.0, but null never
        // equals false.
        return IsNumber(a.kind) && IsNumber(b.kind) && NumbersEqual(a, b);
    }
    switch (a.kind) {
        case Kind::Null:
            return true;
        case Kind::Bool:
            return a.boolean == b.boolean;
        case Kind::Int:
        case Kind::Uint:
        case Kind::Float:
            return NumbersEqual(a, b);
        case Kind::String:
            // Only the characters count, not `validUtf8` or `cached`.
            return a.string->View() == b.string->View();
        case Kind::Array:
            if (a.count != b.count) {
                return false;
            }
            for (std::uint32_t i = 0; i < a.count; ++i) {
                if (!Equal(a.items[i], b.items[i])) {
                    return false;
                }
            }
            return true;
        case Kind::Object:
            // Members in order, as nlohmann's ordered tree compares them.
            if (a.count != b.count) {
                return false;
            }
            for (std::uint32_t i = 0; i < a.count; ++i) {
                if (a.members[i].Key() != b.members[i].Key() ||
                    !Equal(a.members[i].value, b.members[i].value)) {
                    return false;
                }
            }
            return true;
    }
    return false;
}

}  // namespace foundation::json::internal
