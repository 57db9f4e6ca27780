#pragma once
// Mapping of JSON to typed records and back, declared once per record.
//
//   struct ErrorData {
//       int Code = 0;
//       std::string Message;
//       static void Map(json::Mapper<ErrorData>& m) {
//           m.Field("Code", &ErrorData::Code);          // matched as "code", "CODE" ...
//           m.Field("Message", &ErrorData::Message);
//       }
//   };
//   struct Envelope {
//       int StatusCode = 0;
//       std::vector<ErrorData> Errors;
//       static void Map(json::Mapper<Envelope>& m) {
//           m.Field("StatusCode", &Envelope::StatusCode).Key("status");
//           m.Field("Errors", &Envelope::Errors);
//       }
//   };
//   Envelope e = json::Read<Envelope>(json::Value::Parse(text), "/heartbeat");
//   std::string back = json::Write(e).Dump();
//
// A record in a header declares Map there and defines it in its source: every source that sees a
// Map body instantiates the reading and writing of each member (a backend answer's mappings made
// up most of the compile time of a source that only included it).
//
// Reading rules:
// - A JSON key matches a member by name without regard to case; a member with its own wire
//   Key matches that key (also without regard to case). Unknown keys are ignored; members
//   whose key is absent keep their defaults.
// - A value that cannot be read into its member's type skips that member (it keeps its
//   default) and reading goes on. The error is reported (error line and trace "Error
//   deserializing property" with "Property '<key>' in '<context>'") unless the member is
//   marked SuppressErrorLogging. Array elements that cannot be read are skipped the same way.
// - EmptyArrayToObject on a member: [] reads as a new default object; a non-empty array is
//   reported and the member skipped.
// - Scalars convert as a lenient backend expects: numbers from numeric strings, strings from
//   any scalar, bools from "true"/"false"; integers must be whole and in range.
// - A value that is not an object where a record is read as a whole fails the read
//   (json::TypeError).
// Writing follows declaration order under each member's wire key (or its name).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/json/JsonValue.h"

namespace foundation::json {

inline constexpr std::string_view kNoContext = "<no-context>";

// Where a read happens, named in error traces.
struct ReadContext {
    std::string context{kNoContext};
};

// Receives every member error that is not suppressed. The default writes a platform error
// line; the application installs its logging here.
using MemberErrorReporter = std::function<void(const std::string& key, const std::string& context,
                                               const std::string& reason)>;
void SetMemberErrorReporter(MemberErrorReporter reporter);
void ReportMemberError(const std::string& key, const std::string& context,
                       const std::string& reason);
// Plain error lines of the mapping (the converter's line).
void ReportMappingError(const std::string& line);

template <class T>
struct Codec;

template <class T>
class Mapper;

template <class T>
concept Record = requires(Mapper<T>& m) {
    T::Map(m);
};

// --- Scalars, defined in JsonMapping.cpp
template <>
struct Codec<bool> {
    static bool Read(const Value& v, ReadContext&);
    static Value Write(bool v) { return Value(v); }
};
template <>
struct Codec<int> {
    static int Read(const Value& v, ReadContext&);
    static Value Write(int v) { return Value(v); }
};
template <>
struct Codec<std::int64_t> {
    static std::int64_t Read(const Value& v, ReadContext&);
    static Value Write(std::int64_t v) { return Value(v); }
};
template <>
struct Codec<double> {
    static double Read(const Value& v, ReadContext&);
    static Value Write(double v) { return Value(v); }
};
template <>
struct Codec<float> {
    static float Read(const Value& v, ReadContext& c) {
        return static_cast<float>(Codec<double>::Read(v, c));
    }
    static Value Write(float v) { return Value(static_cast<double>(v)); }
};
template <>
struct Codec<std::string> {
    static std::string Read(const Value& v, ReadContext&);
    static Value Write(const std::string& v) { return Value(v); }
};
template <>
struct Codec<Value> {
    static Value Read(const Value& v, ReadContext&) { return v; }
    static Value Write(const Value& v) { return v; }
};

// Enumerations read and write as their integer value.
template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static E Read(const Value& v, ReadContext& c) {
        return static_cast<E>(Codec<std::int64_t>::Read(v, c));
    }
    static Value Write(E v) { return Value(static_cast<std::int64_t>(v)); }
};

template <class T>
struct Codec<std::optional<T>> {
    static std::optional<T> Read(const Value& v, ReadContext& c) {
        if (v.IsNull()) {
            return std::nullopt;
        }
        return Codec<T>::Read(v, c);
    }
    static Value Write(const std::optional<T>& v) { return v ? Codec<T>::Write(*v) : Value(); }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static std::shared_ptr<T> Read(const Value& v, ReadContext& c) {
        if (v.IsNull()) {
            return nullptr;
        }
        return std::make_shared<T>(Codec<T>::Read(v, c));
    }
    static Value Write(const std::shared_ptr<T>& v) { return v ? Codec<T>::Write(*v) : Value(); }
};

namespace internal {
void RequireArray(const Value& v);
void RequireObject(const Value& v);
std::string Describe(const std::exception& e);
}  // namespace internal

template <class T>
struct Codec<std::vector<T>> {
    static std::vector<T> Read(const Value& v, ReadContext& c) {
        std::vector<T> list;
        if (v.IsNull()) {
            return list;
        }
        internal::RequireArray(v);
        list.reserve(v.Size());
        for (std::size_t i = 0; i < v.Size(); ++i) {
            try {
                list.push_back(Codec<T>::Read(v.At(i), c));
            } catch (const std::exception& e) {
                ReportMemberError("[" + std::to_string(i) + "]", c.context, internal::Describe(e));
            }
        }
        return list;
    }
    static Value Write(const std::vector<T>& list) {
        Value array = Value::Array();
        for (const auto& item : list) {
            array.Push(Codec<T>::Write(item));
        }
        return array;
    }
};

// Dictionaries keep their keys; std::map sorts them, use a vector of pairs for document order.
template <class T>
struct Codec<std::map<std::string, T>> {
    static std::map<std::string, T> Read(const Value& v, ReadContext& c) {
        std::map<std::string, T> map;
        if (v.IsNull()) {
            return map;
        }
        internal::RequireObject(v);
        v.ForEachMember([&](const std::string& key, const Value& item) {
            try {
                map[key] = Codec<T>::Read(item, c);
            } catch (const std::exception& e) {
                ReportMemberError(key, c.context, internal::Describe(e));
            }
        });
        return map;
    }
    static Value Write(const std::map<std::string, T>& map) {
        Value object = Value::Object();
        for (const auto& [key, item] : map) {
            object.Set(key, Codec<T>::Write(item));
        }
        return object;
    }
};

template <class T>
struct Codec<std::vector<std::pair<std::string, T>>> {
    static std::vector<std::pair<std::string, T>> Read(const Value& v, ReadContext& c) {
        std::vector<std::pair<std::string, T>> entries;
        if (v.IsNull()) {
            return entries;
        }
        internal::RequireObject(v);
        v.ForEachMember([&](const std::string& key, const Value& item) {
            try {
                entries.emplace_back(key, Codec<T>::Read(item, c));
            } catch (const std::exception& e) {
                ReportMemberError(key, c.context, internal::Describe(e));
            }
        });
        return entries;
    }
    static Value Write(const std::vector<std::pair<std::string, T>>& entries) {
        Value object = Value::Object();
        for (const auto& [key, item] : entries) {
            object.Set(key, Codec<T>::Write(item));
        }
        return object;
    }
};

// The member table of one record type.
template <class T>
class Mapper {
public:
    // Reads, writes and resets one member. One small class per member type: three
    // std::functions per member cost every including source far more to compile.
    class Access {
    public:
        virtual ~Access() = default;
        virtual void Read(const Value& v, T& target, ReadContext& c) const = 0;
        virtual Value Write(const T& source) const = 0;
        virtual void Reset(T& target) const = 0;
    };

    struct Member {
        std::string name;
        std::string key;  // empty: match by name
        bool suppressErrorLogging = false;
        bool emptyArrayToObject = false;
        std::unique_ptr<const Access> access;

        const std::string& WireKey() const { return key.empty() ? name : key; }
    };

    class MemberBuilder {
    public:
        explicit MemberBuilder(Member& member) : _member(member) {}
        MemberBuilder& Key(std::string key) {
            _member.key = std::move(key);
            return *this;
        }
        MemberBuilder& SuppressErrorLogging() {
            _member.suppressErrorLogging = true;
            return *this;
        }
        MemberBuilder& EmptyArrayToObject() {
            _member.emptyArrayToObject = true;
            return *this;
        }

    private:
        Member& _member;
    };

    template <class M>
    MemberBuilder Field(std::string name, M T::*field) {
        Member member;
        member.name = std::move(name);
        member.access = std::make_unique<const FieldAccess<M>>(field);
        _members.push_back(std::move(member));
        return MemberBuilder(_members.back());
    }

    const std::vector<Member>& Members() const { return _members; }

    // The member a JSON key selects, or nullptr.
    const Member* Match(std::string_view key) const {
        for (const auto& m : _members) {
            if (m.WireKey() == key) {
                return &m;
            }
        }
        for (const auto& m : _members) {
            if (EqualsIgnoreCase(m.WireKey(), key)) {
                return &m;
            }
        }
        return nullptr;
    }

    static const Mapper& Get() {
        static const Mapper mapper = [] {
            Mapper m;
            T::Map(m);
            return m;
        }();
        return mapper;
    }

private:
    template <class M>
    class FieldAccess final : public Access {
    public:
        explicit FieldAccess(M T::*field) : _field(field) {}
        void Read(const Value& v, T& target, ReadContext& c) const override {
            target.*_field = Codec<M>::Read(v, c);
        }
        Value Write(const T& source) const override { return Codec<M>::Write(source.*_field); }
        void Reset(T& target) const override { target.*_field = M{}; }

    private:
        M T::*_field;
    };

    static bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] + 32) : a[i];
            char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] + 32) : b[i];
            if (x != y) {
                return false;
            }
        }
        return true;
    }

    std::vector<Member> _members;
};

inline constexpr std::string_view kEmptyArrayError =
    "EmptyArrayToObjectConverter: Expected empty array was not empty, skipping!";

// Reads the members of `target` from an object, member by member.
template <Record T>
void ReadInto(const Value& v, T& target, ReadContext& c) {
    internal::RequireObject(v);
    const auto& mapper = Mapper<T>::Get();
    v.ForEachMember([&](const std::string& key, const Value& item) {
        const auto* member = mapper.Match(key);
        if (!member) {
            return;
        }
        if (member->emptyArrayToObject && item.IsArray()) {
            if (item.Size() == 0) {
                member->access->Reset(target);
                return;
            }
            ReportMappingError(std::string(kEmptyArrayError));
            if (!member->suppressErrorLogging) {
                ReportMemberError(key, c.context, "expected an empty array");
            }
            return;
        }
        T scratch = target;
        try {
            member->access->Read(item, scratch, c);
            target = std::move(scratch);
        } catch (const std::exception& e) {
            if (!member->suppressErrorLogging) {
                ReportMemberError(key, c.context, internal::Describe(e));
            }
        }
    });
}

template <Record T>
struct Codec<T> {
    static T Read(const Value& v, ReadContext& c) {
        T record{};
        ReadInto(v, record, c);
        return record;
    }
    static Value Write(const T& record) {
        Value object = Value::Object();
        for (const auto& member : Mapper<T>::Get().Members()) {
            object.Set(member.WireKey(), member.access->Write(record));
        }
        return object;
    }
};

// Reads a whole value; fails (json::TypeError) when a record is read from a non-object.
template <class T>
T Read(const Value& v, std::string_view context = kNoContext) {
    ReadContext c{std::string(context)};
    return Codec<T>::Read(v, c);
}

// Parses and reads; json::ParseError for text that is no JSON.
template <class T>
T Parse(std::string_view text, std::string_view context = kNoContext) {
    return Read<T>(Value::Parse(text), context);
}

template <class T>
Value Write(const T& value) {
    return Codec<T>::Write(value);
}

}  // namespace foundation::json
