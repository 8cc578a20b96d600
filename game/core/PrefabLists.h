#pragma once
#include <vector>

#include "game/core/PrefabRef.h"

namespace game {

// A copy of a template list without its empty entries (names that resolve to no
// template count as empty). Draws take from such copies, never from the data.
inline std::vector<PrefabRef> WithoutEmpty(const std::vector<PrefabRef>& list) {
  std::vector<PrefabRef> out;
  out.reserve(list.size());
  for (const PrefabRef& r : list)
    if (r) out.push_back(r);
  return out;
}

}  // namespace game
