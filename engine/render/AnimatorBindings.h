#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/AnimationClip.h"

namespace engine {

class AnimatorController;
class Renderer;
class Transform;

// The objects an animator's curves drive, resolved once per controller, and the
// pose of the frame being built: each clip adds its values by weight, and a
// value that only some of the playing clips animate blends towards the value
// the object had when it was bound. Values no playing clip animates are left
// alone, so code may move them.
class AnimatorBindings {
 public:
  void Build(Transform& root, const AnimatorController& controller);
  void Clear();

  void BeginPose();
  void AddClip(const AnimationClip& clip, float time, float weight);
  void Apply();

 private:
  enum class Group : uint8_t { Position, Euler, Scale, Material };
  struct Target {
    Ref<Transform> transform;
    Ref<Renderer> renderer;
    std::string path;
    Group group = Group::Position;
    int propertyId = 0;
    Vector4 defaults{0};
    Vector4 value{0};
    Vector4 weight{0};
  };
  struct CurveTarget {
    int target = -1;  // -1: nothing at that path
    int component = 0;
  };
  struct ClipTargets {
    const AnimationClip* clip = nullptr;
    std::vector<CurveTarget> curves;  // one per curve of the clip
  };

  CurveTarget Bind(Transform& root, const AnimationCurveBinding& curve);
  int FindOrAddTarget(Transform& node, const std::string& path, Group group, int propertyId);
  void ApplyTarget(Target& t);

  std::vector<Target> targets_;
  std::vector<ClipTargets> clips_;
};

}  // namespace engine
