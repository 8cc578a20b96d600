/*
 * Describes the worlds as nested records, from the whole set down to single groups of scenery.
 * LevelsData holds the worlds, and a WorldInfo pairs the obstacle chunks with the surroundings,
 * which carry their own list of Environment entries. The structs have no logic beyond their
 * defaults and field lists.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "engine/core/Math.h"
#include "game/core/PrefabRef.h"

namespace game {

// The numbers are written out, so moving a name in the list does not change its value.
enum class Positioning { Left = 0, Right = 1, Background = 2 };

struct ObstacleInfo {
  std::vector<PrefabRef> chunks;
  std::vector<PrefabRef> chunksBonulLevel;
  std::vector<PrefabRef> chunkGroups;
  // JSON_FIELDS repeats the members by hand, so a new member has to be added to it as well.
  JSON_FIELDS(ObstacleInfo, chunks, chunksBonulLevel, chunkGroups)
};

struct Environment {
  Positioning positioning = Positioning::Left;
  engine::Vector2 xRandomOffset{0, 0};
  engine::Vector2 zRandomOffset{0, 0};
  engine::Vector2 spacingRandom{0, 0};
  std::vector<PrefabRef> env;
  JSON_FIELDS(Environment, positioning, xRandomOffset, zRandomOffset, spacingRandom, env)
};

struct WorldEnv {
  engine::Vector2 roadUVOffset{0, 0};
  PrefabRef leftSide;
  PrefabRef rightSide;
  PrefabRef envGround;
  float leftOffsetZ = 0;
  float rightOffsetZ = 0;
  float groundY = 0;
  std::string skyboxTexture;
  float skyboxScrollSpeed = 0;
  // White and grey are the starting colours of a record whose colours nobody has set.
  engine::Color fogColor = engine::Color::White();
  engine::Color ambientSkyColor = engine::Color::White();
  engine::Color ambientEquatorColor = engine::Color::Gray();
  engine::Color ambientGroundColor = engine::Color::Gray();
  float spaceForInitial = 0;
  std::vector<PrefabRef> initialChunks;
  std::vector<Environment> environments;
  JSON_FIELDS(WorldEnv, roadUVOffset, leftSide, rightSide, envGround, leftOffsetZ, rightOffsetZ, groundY,
              skyboxTexture, skyboxScrollSpeed, fogColor, ambientSkyColor, ambientEquatorColor, ambientGroundColor,
              spaceForInitial, initialChunks, environments)
};

struct WorldInfo {
  std::string icon;
  ObstacleInfo worldObstacles;
  WorldEnv worldEnvironment;
  JSON_FIELDS(WorldInfo, icon, worldObstacles, worldEnvironment)
};

// Chunk spacing and the obstacles and scenery of each world.
struct LevelsData {
  float chunkSpacing = 13;
  PrefabRef testChunk;
  std::vector<WorldInfo> worlds;
  JSON_FIELDS(LevelsData, chunkSpacing, testChunk, worlds)
};

}  // namespace game
