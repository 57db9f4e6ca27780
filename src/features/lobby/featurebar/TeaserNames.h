#pragma once
// Names of a teaserable's class as the teaser slots and the game teaser give them to the
// objects they make (namespace features::lobby): the namespace ("features::lobby::Shop") or
// the class name without it ("Feature").
//
//   loader.SetName("Loader:" + TeaserableNamespace(teaser.AssociatedTeaserable()));
//
// Rules: any thread; a null teaserable names nothing.

#include <string>

namespace core::feature {
class BaseTeaserable;
}

namespace features::lobby {

// The namespace of the teaserable's class, "Unnamed" for a class outside any or for null.
std::string TeaserableNamespace(const core::feature::BaseTeaserable* teaserable);
// The class name without namespace and template arguments, "Unnamed" for null.
std::string TeaserableTypeName(const core::feature::BaseTeaserable* teaserable);

}  // namespace features::lobby
