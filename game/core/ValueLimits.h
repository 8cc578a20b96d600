#pragma once
#include <string>
#include <vector>

namespace game {

struct RemoteGameConfig;
struct SaveData;
struct Worlds;

// The ranges that remote and saved values are held to before they size a list,
// drive a loop or enter arithmetic. A value outside its range is clamped to the
// nearest end with one warning naming it; a list too long keeps its first entries.
class ValueLimits {
 public:
  // Track length of a world or a special level, in metres (built-in worlds are 50 to 200).
  static constexpr int kMinLevelLength = 10;
  static constexpr int kMaxLevelLength = 1000;
  static constexpr int kMaxWorlds = 1000;
  // Each hit point is a segment of the crane's health bar (built-in boxes have 20).
  // With one, the first shot drops the box from rest before it ever swings.
  static constexpr int kMinBoxHp = 2;
  static constexpr int kMaxBoxHp = 200;
  // Obstacle chunks laid along one track.
  static constexpr int kMaxChunks = 1000;
  static constexpr int kMaxLoadoutSize = 8;
  // Prices, rewards and amounts.
  static constexpr int kMaxAmount = 1000000;
  static constexpr int kMaxClaimMultiplier = 100;
  // Coins per metre, hammers per metre, coins per hammer.
  static constexpr float kMaxRatio = 1000;
  // Obstacles the player placed on the current track.
  static constexpr int kMaxSavedObstacles = 256;
  // Any other saved list or keyed table.
  static constexpr int kMaxSavedEntries = 1024;
  // Saved counters and cooldowns: far past any real play, far from the int range.
  static constexpr int kMaxCounter = 1000000000;

  static void ClampRemote(RemoteGameConfig& config);
  // What in the values as sent (before clamping) would keep a throw from
  // starting, moving or ending: the first such value, or "" when there is none.
  // Clamped, such a document is played; it is not kept for later runs.
  static std::string ThrowBreaker(const RemoteGameConfig& config);
  static void ClampWorlds(Worlds& worlds);
  static void ClampSave(SaveData& save);
  // Every price at least 0 and at most kMaxAmount; `name` is the remote value read.
  static void ClampPrices(std::vector<int>& prices, const std::string& name);
  // Rows of [item, price]: the price column as above.
  static void ClampPriceRows(std::vector<std::vector<int>>& rows, const std::string& name);
  // The chunk count of a track, held to [0, kMaxChunks].
  static int ClampChunkCount(float count);

  // Clamps `value` into [lo, hi], warning with `what` when it was outside.
  static void Clamp(int& value, int lo, int hi, const std::string& what);
  static void Clamp(float& value, float lo, float hi, const std::string& what);
};

}  // namespace game
