#pragma once
#include "game/core/PrefabRef.h"

namespace General {

// One kind of pooled object: its template, how many copies to make up front,
// and whether the pool may make more when all are in use.
struct ObjectPoolItem {
  game::PrefabRef objectToPool;
  int amountToPool = 0;
  bool shouldExpand = false;
};

}  // namespace General
