/*
 * Turns the runtime type of a teaserable into the namespace or class name that is given to
 * objects. Both public functions go through Split and fall back to "Unnamed" for null or when the
 * wanted half is empty.
 */
#include "features/lobby/featurebar/TeaserNames.h"

#include <typeinfo>

#include "core/feature/BaseTeaserable.h"
#include "foundation/internal/Ascii.h"

namespace features::lobby {

namespace {

struct SplitName {
    std::string scope;
    std::string name;
};

// Template arguments may hold "::" of their own, so the split looks before the first '<'.
SplitName Split(const core::feature::BaseTeaserable& teaserable) {
    const std::string full = foundation::internal::TypeName(typeid(teaserable));
    const auto templateStart = full.find('<');
    // "a::B<c::D>" is cut to "a::B", which gives scope "a" and name "B". Without a '<' the search
    // returns npos, and substr keeps the whole text.
    const std::string plain = full.substr(0, templateStart);
    const auto last = plain.rfind("::");
    if (last == std::string::npos) {
        return {"", plain};
    }
    return {plain.substr(0, last), plain.substr(last + 2)};
}

}  // namespace

std::string TeaserableNamespace(const core::feature::BaseTeaserable* teaserable) {
    if (!teaserable) {
        return "Unnamed";
    }
    std::string scope = Split(*teaserable).scope;
    return scope.empty() ? "Unnamed" : scope;
}

std::string TeaserableTypeName(const core::feature::BaseTeaserable* teaserable) {
    if (!teaserable) {
        return "Unnamed";
    }
    std::string name = Split(*teaserable).name;
    return name.empty() ? "Unnamed" : name;
}

}  // namespace features::lobby
