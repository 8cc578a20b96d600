/*
 * Finds a launcher skin by scanning its list in order: the first entry of a type wins, and an
 * unlisted type gives null.
 */
#include "game/core/LauncherData.h"

namespace game {

const ElasticLauncherSkin* LauncherData::GetElasticSkinByType(ElasticSkinType type) const {
  for (const auto& s : elasticData)
    if (s.skinType == type) return &s;
  return nullptr;
}

const CraneLauncherSkin* LauncherData::GetCraneSkinByType(CraneSkinType type) const {
  for (const auto& s : craneData)
    if (s.skinType == type) return &s;
  return nullptr;
}

}  // namespace game
