/*
 * Builds the names of pooled copies. Marks are erased until none is left, so "Star(Clone)(Clone)"
 * with "-[Extra-Gen]" gives "Star-[Extra-Gen]".
 */
#include "ui/PrefabPool.h"

namespace ui::internal {

std::string PooledName(std::string_view name, std::string_view suffix) {
    constexpr std::string_view cloneMark = "(Clone)";
    std::string plain(name);
    for (auto at = plain.find(cloneMark); at != std::string::npos; at = plain.find(cloneMark)) {
        plain.erase(at, cloneMark.size());
    }
    return plain + std::string(suffix);
}

}  // namespace ui::internal
