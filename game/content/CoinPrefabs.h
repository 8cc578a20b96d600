#pragma once
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game::content {

// The coin of the track ("CoinCollectable") and its pick-up sparkle ("CoinCollectEffect").
void RegisterCoinPrefabs();

// A group of `count` coin slots under `parent`, from `from` to `to` along a low
// arc that rises `lift` in the middle (a single coin sits at `from`).
engine::GameObject* AddCoinGroup(engine::GameObject& parent, const engine::Vector3& from, const engine::Vector3& to,
                                 int count, float lift = 0);

}  // namespace game::content
