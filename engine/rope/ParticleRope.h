#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rope/RopeBlueprint.h"
#include "engine/rope/RopeSimulation.h"

namespace engine {

class Collider;
class RopeAttachment;
class RopeSolver;
class Rigidbody;
class Transform;

// A simulated rope: particles made from a blueprint (placed by the rope's
// transform when it loads), elements between them, and the attachments on its
// object. It runs while it is enabled under an enabled RopeSolver. Tearing an
// element parts the rope there; the attached box then hangs from what is left,
// or falls free when the torn element was its link to the rest.
class ParticleRope : public Behaviour {
 public:
  float maxBending = 0.025f;     // how far a particle may sag off its neighbours' line before bending resists
  float maxCompression = 0.0f;   // 0: elements keep their length, 1: they may shrink freely
  float bendCompliance = 1e-4f;
  float stretchCompliance = 0.0f;  // 0: inextensible; above 0 the rope is elastic (and untethered)

  const std::shared_ptr<RopeBlueprint>& blueprint() const { return blueprint_; }
  void SetBlueprint(std::shared_ptr<RopeBlueprint> blueprint);
  RopeSolver* solver() const;
  bool isLoaded() const { return loaded_; }

  // Sets every particle's mass.
  void SetParticleMass(float mass);

  int particleCount() const { return sim_.particleCount(); }
  Vector3 GetParticlePosition(int index) const;
  void SetParticlePosition(int index, const Vector3& position);
  Vector3 GetParticleVelocity(int index) const;
  float GetParticleRadius(int index) const;
  const std::vector<Vector3>& particlePositions() const { return sim_.positions(); }

  const std::vector<RopeElement>& elements() const { return sim_.elements(); }
  int elementCount() const { return static_cast<int>(sim_.elements().size()); }
  // Removes one element; false when there is no such element.
  bool Tear(int elementIndex);
  void RebuildConstraintsFromElements();
  // Runs of connected particles, for drawing.
  const std::vector<RopeStrand>& strands() const { return sim_.strands(); }
  float restLength() const;
  float CalculateLength() const;  // along the elements as they stand

  void OnEnable() override;
  void OnDisable() override;

  // Called by the rope system once per fixed step.
  void Step(float dt);
  // Attachments report changes so the rope binds them again.
  void AttachmentsChanged() { bindingsDirty_ = true; }

 private:
  struct Binding {
    Ref<RopeAttachment> attachment;
    int particle = 0;
    Ref<Transform> target;
    Ref<Rigidbody> body;
    Vector3 targetOffset{0};
    Vector3 bodyOffset{0};
    Vector3 last{0};
    bool linked = false;  // coupled with the body this step
  };

  void Load();
  void Bind();
  void GatherPins();
  void PushImpulses();
  RopeSimulation::Settings MakeSettings(const RopeSolver& solver) const;

  std::shared_ptr<RopeBlueprint> blueprint_;
  const RopeBlueprint* loadedBlueprint_ = nullptr;
  uint32_t loadedVersion_ = 0;
  bool loaded_ = false;
  bool bindingsDirty_ = true;
  bool constraintsDirty_ = true;
  RopeSimulation sim_;
  std::vector<Binding> bindings_;
  std::vector<RopeSimulation::Pin> pins_;
  std::vector<RopeSimulation::BodyLink> links_;
  std::vector<int> linkBinding_;
  std::vector<Collider*> colliders_;
  std::vector<uint8_t> linkPattern_;
};

}  // namespace engine
