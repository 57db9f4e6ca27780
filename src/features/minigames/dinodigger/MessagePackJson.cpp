#include "features/minigames/dinodigger/MessagePackJson.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <msgpack.hpp>
#include <string>

namespace features::minigames::DinoDigger::MessagePackJson {

namespace {

namespace json = foundation::json;

json::Value ToJson(const msgpack::object& object, int depth) {
    if (depth > MaxDepth) {
        throw Error("nesting deeper than " + std::to_string(MaxDepth));
    }
    switch (object.type) {
        case msgpack::type::NIL:
            return json::Value();
        case msgpack::type::BOOLEAN:
            return json::Value(object.via.boolean);
        case msgpack::type::POSITIVE_INTEGER:
            if (object.via.u64 >
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                throw Error("unsigned integer past the signed 64-bit range");
            }
            return json::Value(static_cast<std::int64_t>(object.via.u64));
        case msgpack::type::NEGATIVE_INTEGER:
            return json::Value(static_cast<std::int64_t>(object.via.i64));
        case msgpack::type::FLOAT32:
        case msgpack::type::FLOAT64:
            if (!std::isfinite(object.via.f64)) {
                throw Error("float that is not finite");
            }
            return json::Value(object.via.f64);
        case msgpack::type::STR:
            return json::Value(std::string(object.via.str.ptr, object.via.str.size));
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
                map.Set(std::string_view(entry.key.via.str.ptr, entry.key.via.str.size),
                        ToJson(entry.val, depth + 1));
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
    const msgpack::unpack_limit limit(n, n, n, n, n, MaxDepth + 2);
    std::size_t offset = 0;
    msgpack::object_handle handle;
    try {
        handle = msgpack::unpack(bytes.data(), n, offset, nullptr, nullptr, limit);
    } catch (const std::exception& e) {
        throw Error(std::string("malformed MessagePack (") + e.what() + ")");
    }
    if (offset != n) {
        throw Error(std::to_string(n - offset) + " bytes after the value");
    }
    return ToJson(handle.get(), 0);
}

}  // namespace features::minigames::DinoDigger::MessagePackJson
