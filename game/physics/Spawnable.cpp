/*
 * Measures obstacles along x, tests two of them for overlap and shifts a newly placed one until it
 * is clear of its neighbours. The frame sprite is the basis of the measuring: Frame() finds it,
 * GetXBoundsMinMax turns it into an extent and Intersects compares two extents.
 * CheckIntersectionAndMove repeats that test against the children of the placed holder and can
 * then write the final position to the save. The rest are helpers for derived obstacles: upgrade
 * values, sounds, effects and box checks, which fall back to a default or do nothing when the
 * scene lacks the object they need.
 */
#include "game/physics/Spawnable.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefab.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/SoundEffect.h"
#include "game/audio/Sounds.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/core/TransformExtensions.h"
#include "game/core/UpgradesData.h"
#include "game/physics/Box.h"
#include "game/publishing/Kelvora.h"

namespace game {

namespace {

// The holder of the placed obstacles, when the scene has a level controller.
engine::Transform* PlacedHolder() {
  LevelController* level = SceneRefs::levelController().get();
  return level ? level->spawnablesHolder.get() : nullptr;
}

// Anything that is not an obstacle is measured by the last sprite among its
// children, by half its width either side of its centre.
bool LastSpriteExtent(engine::Transform* other, engine::Vector2& out) {
  // Unlike a frame, this sprite is not trimmed: at x 10 with width 4 it reaches from 8 to 12,
  // while a frame of that size gives 6.5 to 13.5. With no sprite `out` stays unwritten, so callers
  // must check the result.
  std::vector<engine::SpriteRenderer*> sprites = other->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true);
  if (sprites.empty()) return false;
  engine::SpriteRenderer* s = sprites.back();
  const float x = s->transform()->position().x;
  const float half = s->size.x * 0.5f;
  out = {x - half, x + half};
  return true;
}

}  // namespace

// A derived class that overrides Awake has to call this one, or `bodyRenderer` stays unset.
void Spawnable::Awake() { CacheRenderer(); }

void Spawnable::Start() {
  engine::Vector2 bounds = GetXBoundsMinMax();
  engine::Log::Info(engine::Format("({0:F2}, {1:F2})", bounds.x, bounds.y));
}

void Spawnable::CacheRenderer() { bodyRenderer = GetComponentInChildren<engine::Renderer>(true); }

engine::SpriteRenderer* Spawnable::Frame() {
  // A failed search is not remembered: an obstacle without a frame searches its children again on
  // the next call.
  if (!frameRenderer) {
    engine::Transform* frame = TransformExtensions::FindDeepChild(transform(), kFrameName);
    frameRenderer = frame ? frame->GetComponent<engine::SpriteRenderer>() : nullptr;
  }
  return frameRenderer.get();
}

engine::Transform* Spawnable::GetFrameTransform() {
  engine::SpriteRenderer* frame = Frame();
  return frame ? frame->transform() : nullptr;
}

engine::Vector2 Spawnable::GetXBoundsMinMax() {
  engine::SpriteRenderer* frame = Frame();
  if (!frame) {
    const float x = transform()->position().x;
    return {x, x};
  }
  const float w = frame->size.x;
  const float cx = frame->transform()->position().x;
  // For a frame of width 4 centred at x 10 the reach is 10 - 3.5 to 10 + 3.5, so (6.5, 13.5).
  return {cx - (w - 0.5f), cx + (w - 0.5f)};
}

bool Spawnable::ExtentsIntersect(engine::Vector2 reference, engine::Vector2 other, float threshold) {
  const float a = other.x, b = other.y;
  const float d = reference.x, c = reference.y;
  // Strict comparisons let ends touch: a reference of (0, 4) and another of (4, 8) do not overlap.
  const bool maxInside = d < b && b < c;
  const bool minInside = d < a && a < c;
  // This one is inclusive because two equal extents, say (0, 4) twice, fail both strict tests
  // above and would otherwise count as apart.
  const bool covers = a <= d && b >= c;
  if (!maxInside && !minInside && !covers) return false;
  if (covers) return true;
  const float f = maxInside ? d - b : c - a;
  if (std::fabs(f) >= threshold) return true;
  return maxInside ? (a + f < c) : (b + f > d);
}

bool Spawnable::Intersects(engine::Transform* other) {
  if (!other) return false;
  engine::Vector2 theirs;
  // Another obstacle is measured by its own frame, so both sides of the test follow the same rule.
  // A null transform, or one with neither obstacle nor sprite, never overlaps, which also ends a
  // push loop.
  if (Spawnable* s = other->GetComponent<Spawnable>()) {
    theirs = s->GetXBoundsMinMax();
  } else if (!LastSpriteExtent(other, theirs)) {
    return false;
  }
  return ExtentsIntersect(GetXBoundsMinMax(), theirs, Kelvora::remoteConfig().spawn_overlap_threshold);
}

// Takes the neighbours in the holder's order and pushes this obstacle clear of one before going on
// to the next. `left` carries over between neighbours, while the push count starts again for each.
void Spawnable::CheckIntersectionAndMove(float minX, float maxX, bool startLeft, bool save) {
  bool left = startLeft;
  if (engine::Transform* holder = PlacedHolder()) {
    // Copied, so an obstacle that leaves the holder meanwhile cannot upset the walk.
    const std::vector<engine::Transform*> children = holder->children();
    for (engine::Transform* child : children) {
      // The obstacle may already be in the holder, and it would always overlap itself.
      if (child == transform()) continue;
      Spawnable* placed = child->GetComponent<Spawnable>();
      if (!placed) continue;
      int moves = 0;
      while (placed->Intersects(transform()) && moves < kMaxPushes) {
        const float x = transform()->position().x;
        // With minX -10, maxX 10 and x 9 the first push goes right to 10.5, which is past maxX, so
        // the next goes left to 9.
        const float direction = left ? -1.0f : ((x < maxX || x <= minX) ? 1.0f : -1.0f);
        engine::Vector3 p = transform()->position();
        p.x += direction * kPushStep;
        transform()->SetPosition(p);
        // Remembering a left push stops the obstacle from swinging between 9 and 10.5 for ever:
        // from 9 it now goes on to 7.5.
        left = direction < 0;
        ++moves;
      }
      if (moves >= kMaxPushes) engine::Log::Error("Intersection while loop over 1000");
    }
  }
  if (!save) return;
  if (SaveData* data = GameManager::saveData()) {
    // Saving comes after the pushes so that the record holds the final x.
    data->spawns.SaveSpawn(GetDataToSave());
    data->spawns.IncrementSpawnCounter(type);
  }
}

WorldSpawn Spawnable::GetDataToSave() const {
  return WorldSpawn{static_cast<int>(type), transform()->position().x};
}

void Spawnable::RemoveFromSave() {
  SaveData* data = GameManager::saveData();
  if (!data) return;
  // The sibling index doubles as the index into the saved list, so this has to run while the
  // obstacle is still in the holder. An index outside the list leaves the save as it is.
  const int index = transform()->GetSiblingIndex();
  std::vector<WorldSpawn>& list = data->spawns.worldSpawns;
  if (index >= 0 && index < static_cast<int>(list.size())) list.erase(list.begin() + index);
}

void Spawnable::SetFrameColor(const engine::Color& rgb) {
  engine::SpriteRenderer* frame = Frame();
  if (!frame) return;
  // The frame keeps its own alpha; the alpha of `rgb` is ignored.
  frame->color = engine::Color(rgb.r, rgb.g, rgb.b, frame->color.a);
}

void Spawnable::DropFrame() {
  engine::SpriteRenderer* frame = Frame();
  if (frame) frame->transform()->SetParent(SceneRefs::trashBin().get(), true);
}

bool Spawnable::IsBox(const engine::Collider& collider) {
  return collider.gameObject()->layer() == engine::Layers::Box;
}

// Looks for the Box component at the body or above it, whereas IsBox goes by the layer of the
// collider's own object.
bool Spawnable::CarriesBox(const engine::Rigidbody& body) { return body.GetComponentInParent<Box>(true) != nullptr; }

int Spawnable::UpgradeLevel(UpgradeType type) {
  SaveData* data = GameManager::saveData();
  // Without save data upgrades count as level 0.
  return data ? data->upgrades.GetLevel(type) : 0;
}

float Spawnable::UpgradeValueAt(UpgradeType type, int level) {
  UpgradesData* table = SceneRefs::upgradesData();
  return table ? table->GetValue(type, level) : UpgradesData::BuiltInValue(type);
}

float Spawnable::UpgradeValue(UpgradeType type) { return UpgradeValueAt(type, UpgradeLevel(type)); }

void Spawnable::SpawnEffects(const std::vector<PrefabRef>& effects, const engine::Vector3& at) {
  constexpr float kEffectLife = 3;
  for (const PrefabRef& effect : effects)
    if (const engine::Prefab* prefab = effect.get())
      if (engine::GameObject* copy = engine::Instantiate(*prefab, at, engine::IdentityQuaternion()))
        engine::Destroy(copy, kEffectLife);
}

// The effect is named by a pointer to a member, as in `&Sounds::jumpTrampoline`, so callers need
// not check whether the scene has sounds. A missing table or unset effect is passed over silently.
void Spawnable::PlaySound(SoundEffect* Sounds::*effect) {
  Sounds* sounds = SceneRefs::sounds();
  if (sounds && sounds->*effect) (sounds->*effect)->Play(1);
}

engine::AudioSource* Spawnable::PlaySound3D(SoundEffect* Sounds::*effect, const engine::Vector3& at) {
  Sounds* sounds = SceneRefs::sounds();
  return sounds && sounds->*effect ? (sounds->*effect)->Play3D(at, 1) : nullptr;
}

void Spawnable::DisplayIntersect() { SetFrameColor(engine::Color(1, 0, 0, 1)); }

void Spawnable::HideIntersect() { SetFrameColor(engine::Color(1, 1, 1, 1)); }

}  // namespace game
