#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

// An adjustable track piece with a hole: a front, the sunken hole and a back,
// each 3 units long in X per unit of scale, with side borders.
class BonusSequence : public engine::Behaviour {
 public:
  static constexpr float kPieceLength = 3;

  engine::Ref<engine::Transform> front, frontBorders, hole, holeBorders, back, backBorders;
  float holePos = 0;  // fraction of the length where the hole starts
  float holeWidth = 2;
  float length = 40;
  float height = 10;
  float holeDepth = 5;
  float width = 3;

  // The middle of the hole along X.
  float GetHoleWorldPosX() const;
  // Lays the pieces out from the numbers above.
  void Build();
};

}  // namespace game
