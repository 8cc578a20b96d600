/*
 * Checks after each frame's updates whether the thrown box is out of view and moves its own
 * rectangle to the matching edge point. LateUpdate gathers the box, camera and margin, EdgePoint
 * does the geometry, and SetShown passes only changes on to the indicator.
 */
#include "game/ui/screens/UIBoxTracker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LevelController.h"
#include "game/core/SceneRefs.h"
#include "game/physics/BoxController.h"
#include "game/ui/screens/UIBoxIndicator.h"

namespace game {

bool UIBoxTracker::EdgePoint(engine::Vector3 viewport, engine::Vector2 margin, engine::Vector2& at) {
  engine::Vector2 d(viewport.x - 0.5f, viewport.y - 0.5f);
  // Behind the camera the projection is mirrored through the centre.
  const bool behind = viewport.z <= 0;
  if (behind) d = -d;
  const bool outside = behind || std::fabs(d.x) > 0.5f || std::fabs(d.y) > 0.5f;
  if (!outside) return false;
  const float reach = std::max(std::fabs(d.x), std::fabs(d.y));
  // Scales the larger component to 0.5. A box at viewport (2, 0.8) has d = (1.5, 0.3), which
  // becomes (0.5, 0.1) and the point (1, 0.6); an x margin of 0.083 then pulls it in to (0.917,
  // 0.6).
  if (reach > 1e-6f) d *= 0.5f / reach;  // onto the screen's edge along the box's direction
  else d = {0, -0.5f};                   // straight behind: at the bottom
  at = {std::clamp(0.5f + d.x, margin.x, 1 - margin.x), std::clamp(0.5f + d.y, margin.y, 1 - margin.y)};
  return true;
}

void UIBoxTracker::LateUpdate() {
  LevelController* level = SceneRefs::levelController().get();
  BoxController* launcher = level ? level->BoxController() : nullptr;
  engine::Transform* box = launcher ? launcher->GetBoxVisual() : nullptr;
  engine::Camera* camera = engine::Camera::main();
  const bool flying = box && camera && launcher->IsDetached() && !launcher->stopped() && launcher->IsValid();
  engine::Vector2 at;
  bool off = false;
  if (flying) {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    auto* parent = rect ? dynamic_cast<engine::RectTransform*>(rect->parent()) : nullptr;
    const engine::Vector2 size = parent ? parent->rect().size() : engine::Vector2(1080, 1920);
    // Capped at one half, because std::clamp needs its lower bound not to exceed its upper one,
    // even on a tiny parent.
    const engine::Vector2 margin(std::min(0.5f, edgeMargin / std::max(size.x, 1.0f)),
                                 std::min(0.5f, edgeMargin / std::max(size.y, 1.0f)));
    off = EdgePoint(camera->WorldToViewportPoint(box->position()), margin, at);
    if (off && rect) {
      // Both anchors sit on the point with no offset, so the icon keeps its place if the parent is
      // resized.
      rect->SetAnchors(at, at);
      rect->SetAnchoredPosition({0, 0});
    }
  }
  SetShown(off);
}

// LateUpdate stops while disabled, so the icon would otherwise stay up.
void UIBoxTracker::OnDisable() { SetShown(false); }

void UIBoxTracker::SetShown(bool shown) {
  // Called each frame; without this test the fade would restart every time.
  if (shown == shown_) return;
  shown_ = shown;
  if (!indicator) return;
  if (shown) indicator->ShowIcon();
  else indicator->HideIcon();
}

}  // namespace game
