/*
 * Builds a world's scenery around the track in one pass and then turns the sky each frame. Setup
 * picks the world, places the opening piece, moves and stretches the sides, sets sky and light,
 * and fills the decoration rows through AddObjects. All random draws come from the shared level
 * generator, so adding, dropping or reordering a draw changes everything placed after it.
 * LateUpdate relies on the material and property id that ApplySkybox stores.
 */
#include "game/core/EnvironmentConstructor.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "game/core/CollectionExtensions.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/NamedTextures.h"
#include "game/core/PrefabLists.h"
#include "game/core/ScaleTiling.h"
#include "game/core/SceneRefs.h"
#include "game/core/Utilities.h"

namespace game {
namespace {
// Gives null for an empty template or a missing parent, so callers test the result before placing
// it.
engine::GameObject* Spawn(const PrefabRef& ref, engine::Transform* parent) {
  const engine::Prefab* p = ref.get();
  return p && parent ? engine::Instantiate(*p, parent) : nullptr;
}

}  // namespace

void EnvironmentConstructor::Setup(float startOffset, float length) {
  levelLength = length;
  GameResources* resources = SceneRefs::gameResources().get();
  SaveData* save = GameManager::saveData();
  MTRandom* g = SceneRefs::levelRandom().get();
  // Returns before any draw or change to the scene if something needed is absent. AddObjects
  // relies on this check when it dereferences the generator.
  if (!resources || !g || resources->Levels.worlds.empty() || !leftSide || !rightSide || !envGround) return;
  // Worlds count from 1 and the list wraps: with 3 entries, world 4 gives index 3 % 3 = 0, the
  // first again. Without a save, world 1 is used.
  const WorldInfo info = CollectionExtensions::GetWrapped(resources->Levels.worlds, (save ? save->world : 1) - 1);
  const WorldEnv& e = info.worldEnvironment;

  if (!e.initialChunks.empty()) {
    const PrefabRef& opening = CollectionExtensions::GetRandom(e.initialChunks, g);
    if (engine::GameObject* piece = Spawn(opening, transform())) {
      // The sides have not been moved yet, so groundY and leftOffsetZ are added by hand here.
      piece->transform()->SetLocalPosition({startOffset, leftSide->localPosition().y + e.groundY,
                                            leftSide->localScale().z + e.leftOffsetZ});
    }
  }
  Spawn(e.leftSide, leftSide.get());
  Spawn(e.rightSide, rightSide.get());
  engine::GameObject* groundCopy = Spawn(e.envGround, envGround.get());

  // These shifts add to the current positions, so Setup expects the sides and ground where the
  // scene placed them.
  leftSide->SetPosition(leftSide->position() + engine::Vector3(0, e.groundY, e.leftOffsetZ));
  rightSide->SetPosition(rightSide->position() + engine::Vector3(0, e.groundY, e.rightOffsetZ));
  envGround->SetPosition(envGround->position() + engine::Vector3(0, e.groundY, 0));
  for (engine::Transform* side : {leftSide.get(), rightSide.get()}) {
    engine::Vector3 s = side->localScale();
    // Only x is stretched to the track length; the copies spawned under each side stretch with it.
    side->SetLocalScale({levelLength, s.y, s.z});
  }
  ScaleTiling::SetGlobalTexOffset(e.roadUVOffset);
  ApplySkybox(e);
  ApplyLighting(e);

  const float start = e.spaceForInitial + startOffset;
  for (const Environment& row : e.environments) {
    float y = 0, z = 0;
    // The row's y is read after the sides were moved, so it already includes groundY. Left and
    // background rows lie beyond the left strip at plus its z scale, right rows at minus the right
    // strip's.
    switch (row.positioning) {
      case Positioning::Right:
        y = rightSide->localPosition().y;
        z = e.rightOffsetZ - rightSide->localScale().z;
        break;
      case Positioning::Background:
        y = groundCopy ? groundCopy->transform()->localPosition().y : 0;
        z = leftSide->localScale().z + e.leftOffsetZ;
        break;
      case Positioning::Left:
      default:
        y = leftSide->localPosition().y;
        z = leftSide->localScale().z + e.leftOffsetZ;
        break;
    }
    AddObjects(row, start, y, z);
  }
}

// Walks along x in windows from lo to hi, one piece in each. With start 0, limit 80, a fixed width
// of 5 and a gap of 3, the windows are 0 to 5, 8 to 13 and so on up to 72 to 77, which makes ten
// pieces.
void EnvironmentConstructor::AddObjects(const Environment& entry, float start, float y, float z) {
  MTRandom& g = *SceneRefs::levelRandom();
  const float limit = levelLength - endMargin;
  float lo = start;
  float hi = start + Utilities::RandomRangeF(g, entry.xRandomOffset.x, entry.xRandomOffset.y, 2);
  if (hi >= limit) return;
  const std::vector<PrefabRef> usable = WithoutEmpty(entry.env);
  // A row without a usable template has nothing to place.
  if (usable.empty()) return;
  std::vector<PrefabRef> pool;
  // Caps a row whose spacing hardly advances: the count falls by one per piece and reaches 2 at
  // the hundredth, which is placed before the row stops with an error.
  int remaining = 101;
  do {
    // Drawing without putting back uses every entry once before the pool is refilled.
    if (pool.empty()) pool = usable;
    // Taken by value, because GetRandom returns a reference into the pool and the erase below
    // would invalidate it.
    const PrefabRef chosen = CollectionExtensions::GetRandom(pool, &g);
    pool.erase(std::find(pool.begin(), pool.end(), chosen));
    engine::GameObject* piece = Spawn(chosen, transform());
    // The draws go on even if the piece failed to spawn, which keeps the sequence in step.
    const float x = Utilities::RandomRangeF(g, lo, hi, 2);
    const float dz = Utilities::RandomRangeF(g, entry.zRandomOffset.x, entry.zRandomOffset.y, 2);
    if (piece) piece->transform()->SetLocalPosition({x, y, z + dz});
    const float gap = Utilities::RandomRangeF(g, entry.spacingRandom.x, entry.spacingRandom.y, 2);
    const float width = Utilities::RandomRangeF(g, entry.xRandomOffset.x, entry.xRandomOffset.y, 2);
    if (remaining == 2) {
      engine::Log::Error("Safe counter reached for environment chunks, please check spacing in world settings");
      return;
    }
    lo = hi + gap;
    hi = lo + width;
    remaining -= 1;
  } while (hi < limit);
}

void EnvironmentConstructor::ApplySkybox(const WorldEnv& e) {
  engine::RenderSettings& rs = engine::RenderSettings::Current();
  // Works on an instance, so the texture and rotation set here stay off the material the scene
  // started with.
  skyboxMaterial = rs.skybox ? rs.skybox->Instantiate() : engine::Material::Create(engine::ShaderKind::Sky);
  skyboxMaterial->SetTexture(engine::ShaderProperty::Tex, NamedTextures::Find(e.skyboxTexture));
  scrollSpeed = e.skyboxScrollSpeed;
  rs.skybox = skyboxMaterial;
  rotationPropertyId = engine::Shader::PropertyToID("_Rotation");
}

void EnvironmentConstructor::ApplyLighting(const WorldEnv& e) {
  engine::RenderSettings& rs = engine::RenderSettings::Current();
  rs.fogColor = e.fogColor;
  rs.ambientSkyColor = e.ambientSkyColor;
  rs.ambientEquatorColor = e.ambientEquatorColor;
  rs.ambientGroundColor = e.ambientGroundColor;
}

void EnvironmentConstructor::LateUpdate() {
  // Covers frames before Setup has run and worlds whose sky stands still.
  if (!skyboxMaterial || scrollSpeed == 0) return;
  skyboxRotation += engine::Time::deltaTime() * scrollSpeed;
  skyboxMaterial->SetFloat(rotationPropertyId, skyboxRotation);
}

}  // namespace game
