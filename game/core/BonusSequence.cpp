/*
 * Sizes and places the three parts of a track piece from its numbers and reports where the hole's
 * middle is. Build must run again after a number changes, and GetHoleWorldPosX reads the hole
 * where Build last put it.
 */
#include "game/core/BonusSequence.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace game {

namespace {
void SetScaleY(engine::Transform* t, float y) {
  if (!t) return;
  engine::Vector3 s = t->localScale();
  t->SetLocalScale({s.x, y, s.z});
}
}  // namespace

float BonusSequence::GetHoleWorldPosX() const {
  const float x = hole ? hole->position().x : transform()->position().x;
  return x + holeWidth * 0.5f;
}

// With length 40, holePos 0.25 and holeWidth 2, the hole starts at 10 and the back at 12, and the
// back is scaled to 28 / 3.
void BonusSequence::Build() {
  // A hole wider than the piece leaves no room: it starts at 0 rather than before it.
  const float s = std::clamp(length * holePos, 0.0f, std::max(length - holeWidth, 0.0f));
  const float k = kPieceLength;
  if (front) front->SetLocalScale({s / k, 1, width});
  SetScaleY(frontBorders.get(), height / k);
  if (hole) hole->SetLocalScale({holeWidth / k, 1, width});
  // The hole sits holeDepth lower, so its borders are shorter by that much and end level with the
  // others.
  SetScaleY(holeBorders.get(), (height - holeDepth) / k);
  if (back) back->SetLocalScale({(length - s - holeWidth) / k, 1, width});
  SetScaleY(backBorders.get(), height / k);

  // A missing part counts as zero width, so the next one closes up.
  const float frontX = front ? front->localScale().x : 0.0f;
  const float holeX = hole ? hole->localScale().x : 0.0f;
  if (front) front->SetLocalPosition({0, 0, 0});
  if (hole) hole->SetLocalPosition({frontX * k, -holeDepth, hole->localPosition().z});
  if (back) back->SetLocalPosition({(frontX + holeX) * k, 0, back->localPosition().z});
}

}  // namespace game
