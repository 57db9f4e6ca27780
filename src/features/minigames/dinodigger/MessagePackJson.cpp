/*
 * Decodes in two passes: msgpack unpacks the bytes into an object tree, then ToJson copies that
 * tree recursively into JSON values. Decode checks the input as a whole (not empty, well formed,
 * nothing left over), while ToJson checks each value for what JSON can hold. Failures from either
 * pass reach the caller as Error.
 */
#include "features/minigames/dinodigger/MessagePackJson.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <msgpack.hpp>
#include <string>

namespace features::minigames::DinoDigger::MessagePackJson {

namespace {

namespace json = foundation::json;

// Well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        std::uint32_t point = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The lead byte gives the sequence length and the top bits of the code point. 0xc0 and
        // 0xc1 could only start overlong forms, and bytes from 0xf5 up would pass U+10FFFF, so
        // both fall to the refusal.
        if (c >= 0xc2 && c <= 0xdf) {
            extra = 1;
            point = c & 0x1f;
        } else if (c >= 0xe0 && c <= 0xef) {
            extra = 2;
            point = c & 0x0f;
        } else if (c >= 0xf0 && c <= 0xf4) {
            extra = 3;
            point = c & 0x07;
        } else {
            return false;
        }
        // i + extra is the index of the last continuation byte; a sequence cut off by the end of
        // the text is refused before it is read.
        if (i + extra >= text.size()) {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) {
                return false;
            }
            point = (point << 6) | (next & 0x3f);
        }
        // Smallest code point that needs this many extra bytes, indexed by extra. The bytes e0 80
        // 80 give 0, below 0x800, and are refused as overlong; ed a0 80 gives 0xd800, a surrogate;
        // e2 82 ac gives 0x20ac and passes.
        const std::uint32_t lowest[] = {0, 0x80, 0x800, 0x10000};
        if (point < lowest[extra] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

json::Value ToJson(const msgpack::object& object, int depth) {
    // The outermost value has depth 0, so depth 64 is still accepted and 65 throws. This also
    // bounds the recursion.
    if (depth > MaxDepth) {
        throw Error("nesting deeper than " + std::to_string(MaxDepth));
    }
    switch (object.type) {
        case msgpack::type::NIL:
            return json::Value();
        case msgpack::type::BOOLEAN:
            return json::Value(object.via.boolean);
        case msgpack::type::POSITIVE_INTEGER:
            // The cast below would turn larger values negative, so they are refused instead.
            if (object.via.u64 >
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                throw Error("unsigned integer past the signed 64-bit range");
            }
            return json::Value(static_cast<std::int64_t>(object.via.u64));
        case msgpack::type::NEGATIVE_INTEGER:
            return json::Value(static_cast<std::int64_t>(object.via.i64));
        case msgpack::type::FLOAT32:
        case msgpack::type::FLOAT64:
            // msgpack widens 32-bit floats into the same f64 field, so one check and one read
            // serve both types.
            if (!std::isfinite(object.via.f64)) {
                throw Error("float that is not finite");
            }
            return json::Value(object.via.f64);
        case msgpack::type::STR: {
            const std::string_view text(object.via.str.ptr, object.via.str.size);
            if (!IsUtf8(text)) {
                throw Error("string that is not UTF-8");
            }
            return json::Value(std::string(text));
        }
        case msgpack::type::ARRAY: {
            json::Value array = json::Value::Array();
            for (std::uint32_t i = 0; i < object.via.array.size; ++i) {
                array.Push(ToJson(object.via.array.ptr[i], depth + 1));
            }
            return array;
        }
        case msgpack::type::MAP: {
            json::Value map = json::Value::Object();
            for (std::uint32_t i = 0; i < object.via.map.size; ++i) {
                const auto& entry = object.via.map.ptr[i];
                if (entry.key.type != msgpack::type::STR) {
                    throw Error("map key that is not a string");
                }
                const std::string_view key(entry.key.via.str.ptr, entry.key.via.str.size);
                if (!IsUtf8(key)) {
                    throw Error("map key that is not UTF-8");
                }
                map.Set(key, ToJson(entry.val, depth + 1));
            }
            return map;
        }
        case msgpack::type::BIN:
            throw Error("binary value");
        case msgpack::type::EXT:
            throw Error("ext value");
    }
    throw Error("unknown value type");
}

}  // namespace

json::Value Decode(std::string_view bytes) {
    if (bytes.empty()) {
        throw Error("no bytes");
    }
    // Every element takes at least one byte: no header may announce more than the input holds,
    // so a forged size cannot make the unpacker allocate past it.
    const std::size_t n = bytes.size();
    // The depth limit is slightly looser than ToJson's, so a value one level too deep still
    // unpacks and is refused with ToJson's own message.
    const msgpack::unpack_limit limit(n, n, n, n, n, MaxDepth + 2);
    std::size_t offset = 0;
    // The handle owns the memory of the unpacked tree and so has to outlive the ToJson call.
    msgpack::object_handle handle;
    try {
        handle = msgpack::unpack(bytes.data(), n, offset, nullptr, nullptr, limit);
    } catch (const std::exception& e) {
        throw Error(std::string("malformed MessagePack (") + e.what() + ")");
    }
    // Unpacking stops after the first complete value. For the two bytes c0 c0 it reads one nil,
    // offset is 1, and the remaining byte is an error.
    if (offset != n) {
        throw Error(std::to_string(n - offset) + " bytes after the value");
    }
    return ToJson(handle.get(), 0);
}

}  // namespace features::minigames::DinoDigger::MessagePackJson
