/*
 * Scans the list in order and returns the first match, or null.
 */
#include "game/core/CharacterData.h"

namespace game {

const Character* CharacterData::GetCharacterByType(CharacterType type) const {
  for (const Character& c : data)
    if (c.type == type) return &c;
  return nullptr;
}

}  // namespace game
