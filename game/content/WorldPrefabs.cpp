#include "game/content/WorldPrefabs.h"

#include "game/content/ObstaclePrefabs.h"
#include "game/content/CoinPrefabs.h"
#include "game/content/SlingshotPrefabs.h"
#include "game/content/SurfaceMeshes.h"

namespace game::content {

void RegisterWorldPrefabs() {
  // Once per run: data tables keep what they resolved, so a template is never replaced.
  static const bool registered = [] {
    RegisterSurfaceTextures();
    RegisterCharacterPrefabs();
    RegisterGunPrefabs();
    RegisterCranePrefabs();
    RegisterSlingshotPrefabs();
    RegisterChunkPrefabs();
    RegisterCoinPrefabs();
    RegisterSceneryPrefabs();
    RegisterTrackPrefabs();
    RegisterFinishPrefabs();
    RegisterObstaclePrefabs();
    return true;
  }();
  (void)registered;
}

}  // namespace game::content
