#pragma once

namespace game {

// How hard an obstacle chunk is; the numbers are the ones the remote
// difficulty rules list.
enum class ChunkDifficulty { VeryEasy = 1, Easy = 2, Medium = 3, Hard = 4 };

}  // namespace game
