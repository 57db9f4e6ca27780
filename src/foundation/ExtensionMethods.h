#pragma once
// ExtensionMethods: the helpers the whole program shares (namespace
// foundation::ExtensionMethods), one header per concern; include only the one you need to
// keep builds small, or this header for all of them.
//
//   extensions/DelayedActions.h   delayed and repeated actions on a host, with ids
//   extensions/TypedReads.h       TryGetValueAs / GetValueAs on parameter dictionaries, GetValue
//   extensions/Collections.h      list, set and matrix helpers
//   extensions/Enumerations.h     Next, Prev, descriptions and names of enumeration values
//   extensions/Numbers.h          percentages, checked narrowing, Roman numerals, places, angles
//   extensions/Text.h             lenient number parsing and text cleaning

#include "foundation/extensions/Collections.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/Enumerations.h"
#include "foundation/extensions/Numbers.h"
#include "foundation/extensions/Text.h"
#include "foundation/extensions/TypedReads.h"
