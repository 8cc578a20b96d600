/*
 * Links the curves of a controller's clips to slots on scene objects and writes each frame's
 * blended result back to them. Build comes first, since it decides which target and which vector
 * component each curve feeds. A frame is then BeginPose, AddClip for the playing clips, and Apply.
 * These calls share targets_, where values and weights add up per component until Apply resolves
 * them.
 */
#include "engine/render/AnimatorBindings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

int ComponentOf(AnimatedProperty p) {
  switch (p) {
    case AnimatedProperty::LocalPositionX: case AnimatedProperty::LocalEulerX: case AnimatedProperty::LocalScaleX:
    case AnimatedProperty::MaterialFloat: case AnimatedProperty::MaterialColorR:
      return 0;
    case AnimatedProperty::LocalPositionY: case AnimatedProperty::LocalEulerY: case AnimatedProperty::LocalScaleY:
    case AnimatedProperty::MaterialColorG:
      return 1;
    case AnimatedProperty::LocalPositionZ: case AnimatedProperty::LocalEulerZ: case AnimatedProperty::LocalScaleZ:
    case AnimatedProperty::MaterialColorB:
      return 2;
    case AnimatedProperty::MaterialColorA:
      return 3;
  }
  return 0;
}

Vector4 Widen(const Vector3& v) { return {v.x, v.y, v.z, 0}; }

}  // namespace

void AnimatorBindings::Clear() {
  targets_.clear();
  clips_.clear();
}

void AnimatorBindings::Build(Transform& root, const AnimatorController& controller) {
  Clear();
  for (const AnimationClip* clip : controller.clips()) {
    ClipTargets& ct = clips_.emplace_back();
    ct.clip = clip;
    // Holds one entry per curve in the clip's own order, even for curves that bind to nothing,
    // because AddClip pairs the two lists by index.
    ct.curves.reserve(clip->curves().size());
    for (const auto& curve : clip->curves()) ct.curves.push_back(Bind(root, curve));
  }
}

AnimatorBindings::CurveTarget AnimatorBindings::Bind(Transform& root, const AnimationCurveBinding& curve) {
  Transform* node = curve.path.empty() ? &root : root.Find(curve.path);
  if (!node) return {};
  Group group;
  int propertyId = 0;
  // The range tests depend on AnimatedProperty being declared in the order position, Euler, scale,
  // material; reordering it would send curves to the wrong group.
  if (curve.property <= AnimatedProperty::LocalPositionZ) {
    group = Group::Position;
  } else if (curve.property <= AnimatedProperty::LocalEulerZ) {
    group = Group::Euler;
  } else if (curve.property <= AnimatedProperty::LocalScaleZ) {
    group = Group::Scale;
  } else {
    group = Group::Material;
    propertyId = Shader::PropertyToID(curve.materialProperty);
  }
  int target = FindOrAddTarget(*node, curve.path, group, propertyId);
  return target < 0 ? CurveTarget{} : CurveTarget{target, ComponentOf(curve.property)};
}

int AnimatorBindings::FindOrAddTarget(Transform& node, const std::string& path, Group group, int propertyId) {
  // Curves for X, Y and Z of one property share a target, so ApplyTarget writes them in a single
  // call. The first curve to arrive captures the defaults for all of them.
  for (size_t i = 0; i < targets_.size(); ++i) {
    const Target& t = targets_[i];
    if (t.path == path && t.group == group && t.propertyId == propertyId) return static_cast<int>(i);
  }
  Target t;
  t.transform = &node;
  t.path = path;
  t.group = group;
  t.propertyId = propertyId;
  switch (group) {
    case Group::Position: t.defaults = Widen(node.localPosition()); break;
    case Group::Euler: t.defaults = Widen(node.localEulerAngles()); break;
    case Group::Scale: t.defaults = Widen(node.localScale()); break;
    case Group::Material: {
      auto* renderer = node.GetComponent<Renderer>();
      // With no renderer or material the curve stays unbound, and AddClip skips it.
      if (!renderer || !renderer->sharedMaterial()) return -1;
      t.renderer = renderer;
      t.defaults = renderer->sharedMaterial()->GetVector(propertyId);
      break;
    }
  }
  targets_.push_back(std::move(t));
  return static_cast<int>(targets_.size()) - 1;
}

void AnimatorBindings::BeginPose() {
  for (Target& t : targets_) {
    t.value = Vector4(0);
    t.weight = Vector4(0);
  }
}

void AnimatorBindings::AddClip(const AnimationClip& clip, float time, float weight) {
  if (weight <= 0) return;
  for (const ClipTargets& ct : clips_) {
    if (ct.clip != &clip) continue;
    const auto& curves = clip.curves();
    // The second bound covers a clip whose curve count has grown since Build.
    for (size_t i = 0; i < curves.size() && i < ct.curves.size(); ++i) {
      const CurveTarget& c = ct.curves[i];
      if (c.target < 0) continue;
      Target& t = targets_[static_cast<size_t>(c.target)];
      // Weights are kept per component because clips may animate different axes. Two clips giving
      // 4 at weight 0.25 and 8 at 0.75 leave value 7 and weight 1.
      t.value[c.component] += weight * curves[i].curve.Evaluate(time);
      t.weight[c.component] += weight;
    }
    return;
  }
}

void AnimatorBindings::Apply() {
  for (Target& t : targets_)
    if (t.weight != Vector4(0)) ApplyTarget(t);
}

void AnimatorBindings::ApplyTarget(Target& t) {
  Transform* node = t.transform.get();
  if (!node) return;
  // Position and scale start from the node's present values, so an axis without weight keeps what
  // other code set. Rotation is written whole, so an unweighted Euler axis returns to its bound
  // value.
  Vector4 v;
  switch (t.group) {
    case Group::Position: v = Widen(node->localPosition()); break;
    case Group::Scale: v = Widen(node->localScale()); break;
    case Group::Euler: v = t.defaults; break;  // Euler read back from a quaternion would drift
    case Group::Material: v = t.defaults; break;
  }
  for (int c = 0; c < 4; ++c) {
    const float w = t.weight[c];
    // A partial weight is filled up from the default: value 8 at weight 0.25 over a default of 4
    // gives 2 + 0.75 * 4 = 5. Totals above 1 are not normalized.
    if (w > 0) v[c] = t.value[c] + (w < 1 ? (1 - w) * t.defaults[c] : 0.0f);
  }
  switch (t.group) {
    case Group::Position: node->SetLocalPosition({v.x, v.y, v.z}); break;
    case Group::Euler: node->SetLocalRotation(Euler(v.x, v.y, v.z)); break;
    case Group::Scale: node->SetLocalScale({v.x, v.y, v.z}); break;
    case Group::Material:
      if (Renderer* r = t.renderer.get()) {
        Material* m = r->material();
        if (m) m->SetVector(t.propertyId, v);
      }
      break;
  }
}

}  // namespace engine
