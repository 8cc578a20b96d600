#include "game/content/WorldPrefabs.h"

#include "game/content/ObstaclePrefabs.h"
#include "game/content/CoinPrefabs.h"
#include "game/content/SlingshotPrefabs.h"
#include "game/content/SurfaceMeshes.h"

namespace game::content {

void RegisterWorldPrefabs() {
  RegisterSurfaceTextures();
  RegisterCharacterPrefabs();
  RegisterGunPrefabs();
  RegisterCranePrefabs();
  RegisterSlingshotPrefabs();
  RegisterChunkPrefabs();
  RegisterCoinPrefabs();
  RegisterSceneryPrefabs();
  // The finish dresses the last tile the track registers, so it comes after it.
  RegisterTrackPrefabs();
  RegisterFinishPrefabs();
  RegisterObstaclePrefabs();
}

}  // namespace game::content
