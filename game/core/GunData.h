#pragma once
#include <string>

#include "engine/core/JsonRecord.h"
#include "game/core/ItemTypes.h"
#include "game/core/PrefabRef.h"

namespace game {

// One gun's handling: how hard and how often it hits and how true it aims.
struct GunData {
  Rarity rarity = Rarity::Invalid;
  std::string name = "Placeholder";
  GunType gunType = GunType::Invalid;
  float force = 15;
  int damage = 1;
  int projectileCount = 1;
  float fireRate = 0.1f;
  float aimTime = 0.1f;
  float accuracy = 1;
  engine::Vector2 projectileDelayMinMax{0, 0};
  std::string sprite;
  JSON_FIELDS(GunData, rarity, name, gunType, force, damage, projectileCount, fireRate, aimTime, accuracy,
              projectileDelayMinMax, sprite)
};

// A gun template together with its data, so tables can be searched without building it.
struct GunTemplate {
  PrefabRef prefab;
  GunData data;
  JSON_FIELDS(GunTemplate, prefab, data)
};

}  // namespace game
