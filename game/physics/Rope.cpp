#include "game/physics/Rope.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rope/ParticleRope.h"
#include "engine/rope/RopeAttachment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rope/RopeBlueprint.h"
#include "engine/rope/RopeRenderer.h"
#include "engine/rope/RopeSolver.h"
#include "engine/sequence/Sequences.h"

namespace game {

engine::ParticleRope* Rope::particleRope() const { return GetComponent<engine::ParticleRope>(); }

void Rope::Start() {
  if (GetComponent<engine::RopeRenderer>()) engine::StartSequence(this, RedrawAfterFirstFrame());
}

// The tube is first built from the rope as it stands after its first frame, once
// the rope has loaded at its place and its attachments have pulled it taut, so it
// never shows the blueprint's shape at the template's origin.
engine::Sequence Rope::RedrawAfterFirstFrame() {
  GetComponent<engine::RopeRenderer>()->SetEnabled(false);
  redrawPending_ = true;
  co_await engine::EndOfFrame();
  EnableTube();
}

// A rope switched off before its frame ended stops the wait: its tube must not stay off.
void Rope::OnDisable() { EnableTube(); }

void Rope::EnableTube() {
  if (!redrawPending_) return;
  redrawPending_ = false;
  if (auto* tube = GetComponent<engine::RopeRenderer>()) tube->SetEnabled(true);
}

namespace {

engine::RopeControlPoint PathPoint(const char* name, const engine::Vector3& at, const engine::Vector3& tangent) {
  engine::RopeControlPoint p;
  p.name = name;
  p.position = at;
  p.outTangent = tangent;
  p.inTangent = -tangent;
  p.normal = engine::vec3::up;
  return p;  // mass, rotational mass, thickness, filter and colour keep their defaults
}

// The copy is drawn as the template is: same material, same tube.
void CopyLook(const engine::ParticleRope& tmpl, engine::GameObject& copy) {
  copy.SetLayer(tmpl.gameObject()->layer());
  if (auto* renderer = tmpl.GetComponent<engine::MeshRenderer>())
    copy.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(renderer->sharedMaterialPtr());
  if (auto* tube = tmpl.GetComponent<engine::RopeRenderer>()) {
    auto* drawn = copy.AddComponent<engine::RopeRenderer>();
    drawn->sides = tube->sides;
    drawn->radiusScale = tube->radiusScale;
  }
}

}  // namespace

engine::ParticleRope* Rope::GenerateStaticToDynamic(const engine::ParticleRope& tmpl, engine::RopeSolver& solver,
                                                    engine::Transform* start, engine::Transform* end,
                                                    int midPoints) {
  if (!start || !end) return nullptr;
  engine::GameObject* copy = engine::GameObject::Create(tmpl.gameObject()->name, tmpl.transform()->parent());
  auto* rope = copy->AddComponent<engine::ParticleRope>();
  rope->maxBending = tmpl.maxBending;
  rope->maxCompression = tmpl.maxCompression;
  rope->bendCompliance = tmpl.bendCompliance;
  rope->stretchCompliance = tmpl.stretchCompliance;
  CopyLook(tmpl, *copy);
  const engine::Vector3 a = start->position(), b = end->position();
  copy->transform()->SetPositionAndRotation((a + b) * 0.5f, engine::FromToRotation(engine::vec3::right, b - a));
  auto bp = std::make_shared<engine::RopeBlueprint>();
  if (const auto& shape = tmpl.blueprint()) {
    bp->thickness = shape->thickness;
    bp->particleSpacing = shape->particleSpacing;
  }
  engine::Transform* space = copy->transform();
  std::vector<engine::Vector3> points{space->InverseTransformPoint(a)};
  for (int i = 1; i <= midPoints; ++i) {
    const float t = std::clamp(static_cast<float>(i) / static_cast<float>(midPoints + 1), 0.0f, 1.0f);
    points.push_back(space->InverseTransformPoint(a + (b - a) * t));
  }
  points.push_back(space->InverseTransformPoint(b));
  for (size_t i = 0; i < points.size(); ++i) {
    const char* name = i == 0 ? "start" : (i + 1 == points.size() ? "end" : "mid");
    const engine::Vector3 tangent =
        i == 0 ? engine::Normalized(points.back() - points.front()) : engine::Normalized(points[i] - points[i - 1]);
    bp->path.AddControlPoint(PathPoint(name, points[i], tangent));
  }
  bp->Generate();
  auto* first = copy->AddComponent<engine::RopeAttachment>();
  first->SetTarget(start);
  first->SetParticleGroup(bp->groups().front());
  auto* second = copy->AddComponent<engine::RopeAttachment>();
  second->SetAttachmentType(engine::RopeAttachmentType::Dynamic);
  second->SetTarget(end);
  second->SetParticleGroup(bp->groups().back());
  rope->SetBlueprint(bp);
  copy->transform()->SetParent(solver.transform(), true);
  return rope;
}

}  // namespace game
