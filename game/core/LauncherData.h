/*
 * Holds the skin tables of both launcher kinds as JSON records, built from one template that
 * differs only in the enum naming the skin.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "game/core/ItemTypes.h"
#include "game/core/PrefabRef.h"

namespace game {

template <class SkinType>
struct LauncherSkin {
  PrefabRef launcher;
  std::string mesh;
  std::string material;
  PrefabRef preview;
  // Starts at 0, which is Default in both skin enums, so an entry whose type is never set is found
  // as the default skin.
  SkinType skinType{};
  std::string sprite;
  Rarity rarity = Rarity::Invalid;
  JSON_FIELDS(LauncherSkin, launcher, mesh, material, preview, skinType, sprite, rarity)
};

using CraneLauncherSkin = LauncherSkin<CraneSkinType>;
using ElasticLauncherSkin = LauncherSkin<ElasticSkinType>;

// The crane and slingshot launchers and their skins.
struct LauncherData {
  std::vector<CraneLauncherSkin> craneData;
  std::vector<ElasticLauncherSkin> elasticData;

  // The result points into the vector, so it must not be kept across a change to the list.
  const ElasticLauncherSkin* GetElasticSkinByType(ElasticSkinType type) const;
  const CraneLauncherSkin* GetCraneSkinByType(CraneSkinType type) const;
  const std::vector<CraneLauncherSkin>& CraneData() const { return craneData; }
  const std::vector<ElasticLauncherSkin>& ElasticData() const { return elasticData; }

  JSON_FIELDS(LauncherData, craneData, elasticData)
};

}  // namespace game
