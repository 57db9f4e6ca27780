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
//   extensions/Layout.h           aspect-ratio class, rect anchors and edges, visibility on screen
//   extensions/ScrollHelpers.h    animated scrolling to positions, edges and children
//   extensions/Fades.h            fading canvas groups out, graphic alpha
//   extensions/SceneObjects.h     activation, scene paths, layouts, finding and copying components
//   extensions/Vectors.h          absolute values, axes and dominant directions of vectors

#include "foundation/extensions/Collections.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/Enumerations.h"
#include "foundation/extensions/Fades.h"
#include "foundation/extensions/Layout.h"
#include "foundation/extensions/Numbers.h"
#include "foundation/extensions/SceneObjects.h"
#include "foundation/extensions/ScrollHelpers.h"
#include "foundation/extensions/Text.h"
#include "foundation/extensions/TypedReads.h"
#include "foundation/extensions/Vectors.h"
