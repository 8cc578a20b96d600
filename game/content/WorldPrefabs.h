#pragma once
// The templates of the game scene, registered under the names the data tables use.

namespace engine {
class GameObject;
}

namespace game {
class LevelController;
}

namespace game::content {

// Everything below (part of the templates registered at boot).
void RegisterWorldPrefabs();

void RegisterCharacterPrefabs();  // Player_SWAT, Player_Rambo, Player_Granny
void RegisterGunPrefabs();        // Gun_UMP … Gun_Bazooka
void RegisterCranePrefabs();      // CraneLauncher
void RegisterChunkPrefabs();      // Chunk_* obstacle chunks
void RegisterSceneryPrefabs();    // Side_*, Ground_*, Start_*, Backdrop_*, Deco_*
void RegisterTrackPrefabs();      // finish tiles, end blocker, limiting wall
void RegisterFinishPrefabs();     // the slot machine and the final explosion on the last finish tile

// The track of the game scene: ground, walls, finish trigger and flag, the
// obstacle and scenery roots, wired into a new level controller.
LevelController* BuildTrack();
// The unused scene pieces beside the track (bonus piece, shop truck), wired into its level controller.
void BuildFinishPieces();

// Layout shared by the pieces.
inline constexpr float kTrackHalfWidth = 6;  // the road spans z in [-6, 6]
inline constexpr float kStripHalfWidth = 3;  // side strips, centred 9 units out
inline constexpr const char* kFinishTile = "FinishTile";
inline constexpr const char* kFinishTileLast = "FinishTileLast";
inline constexpr const char* kFinishEndBlocker = "FinishEndBlocker";
inline constexpr const char* kLimitWall = "BulletLimitWall";

}  // namespace game::content
