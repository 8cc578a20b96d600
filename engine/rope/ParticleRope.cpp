/*
 * Drives one rope through a fixed step and couples it to the nodes and rigid bodies its
 * attachments name. Step loads particles from the blueprint when needed, binds attachments, sorts
 * the bindings into pins (particles moved by a target) and links (particles coupled with a moving
 * body), runs the simulation, and returns the rope's pull to the bodies as impulses. Setters and
 * attachments just raise dirty flags, which the next Step settles in the order load, bind, gather,
 * rebuild; each stage can raise the flag of a later one.
 */
#include "engine/rope/ParticleRope.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rope/RopeAttachment.h"
#include "engine/rope/RopeSolver.h"
#include "engine/rope/RopeSystem.h"

namespace engine {
namespace {
// Velocity changes below this are not worth waking a body for.
constexpr float kNegligibleVelocity = 1e-5f;

// Matrix form of the cross product: Skew(r) * v equals r x v. glm takes columns, so each vector
// here is a column.
glm::mat3 Skew(const Vector3& r) { return glm::mat3(Vector3(0, r.z, -r.y), Vector3(-r.z, 0, r.x), Vector3(r.y, -r.x, 0)); }

glm::mat3 Diagonal(const Vector3& d) {
  glm::mat3 m(0.0f);
  m[0][0] = d.x;
  m[1][1] = d.y;
  m[2][2] = d.z;
  return m;
}

// Bullet indexes by row first and glm by column first, so the indices swap.
glm::mat3 FromBt(const btMatrix3x3& m) {
  glm::mat3 out;
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) out[c][r] = m[r][c];
  return out;
}

// How an impulse at `r` (from the centre of mass) changes the velocity of that point.
glm::mat3 PointInverseMass(const Rigidbody& body, const Vector3& r) {
  // An impulse P turns the body by I^-1 (r x P), and that spin moves the point by its cross
  // product with r, which gives the -S * I^-1 * S term. The linear and angular factors zero the
  // locked axes. At r = 0 a free body of mass 2 gives 0.5 on the diagonal.
  const btRigidBody& b = *body.bulletBody();
  const Vector3 lin = bt::FromBt(b.getLinearFactor()) * b.getInvMass();
  const Vector3 ang = bt::FromBt(b.getAngularFactor());
  glm::mat3 invInertia = FromBt(b.getInvInertiaTensorWorld());
  glm::mat3 a = Diagonal(ang);
  glm::mat3 s = Skew(r);
  return Diagonal(lin) - s * (a * invInertia * a) * s;
}
}  // namespace

void ParticleRope::SetBlueprint(std::shared_ptr<RopeBlueprint> blueprint) {
  // The old particles stay in place until the next Step calls Load.
  blueprint_ = std::move(blueprint);
  loaded_ = false;
}

RopeSolver* ParticleRope::solver() const { return GetComponentInParent<RopeSolver>(); }

void ParticleRope::OnEnable() { RopeSystem::Current().Register(*this); }

void ParticleRope::OnDisable() {
  RopeSystem::Current().Unregister(*this);
  // Enabled again, the rope starts over from its blueprint.
  loaded_ = false;
}

// Lasts until the next Load, which takes the masses from the blueprint again.
void ParticleRope::SetParticleMass(float mass) {
  for (int i = 0; i < sim_.particleCount(); ++i) sim_.SetMass(i, mass);
}

Vector3 ParticleRope::GetParticlePosition(int index) const {
  if (index < 0 || index >= sim_.particleCount()) return Vector3(0);
  return sim_.positions()[static_cast<size_t>(index)];
}

void ParticleRope::SetParticlePosition(int index, const Vector3& position) { sim_.SetPosition(index, position); }

Vector3 ParticleRope::GetParticleVelocity(int index) const {
  if (index < 0 || index >= sim_.particleCount()) return Vector3(0);
  return sim_.velocities()[static_cast<size_t>(index)];
}

float ParticleRope::GetParticleRadius(int index) const {
  if (index < 0 || index >= sim_.particleCount()) return 0;
  return sim_.radius(index);
}

bool ParticleRope::Tear(int elementIndex) {
  auto& els = sim_.elements();
  if (elementIndex < 0 || elementIndex >= static_cast<int>(els.size())) return false;
  // Later elements move down by one index. Strands, bends and tethers still describe the untorn
  // rope until the next rebuild.
  els.erase(els.begin() + elementIndex);
  constraintsDirty_ = true;
  return true;
}

void ParticleRope::RebuildConstraintsFromElements() {
  // Raised before the early return, so a request made before loading is carried out by the first
  // Step.
  constraintsDirty_ = true;
  if (!loaded_) return;
  // Elastic ropes stretch by design: no tethers for them.
  sim_.RebuildConstraints(pins_, links_, stretchCompliance <= 0);
  constraintsDirty_ = false;
}

float ParticleRope::restLength() const {
  float total = 0;
  for (const RopeElement& e : sim_.elements()) total += e.restLength;
  return total;
}

float ParticleRope::CalculateLength() const {
  float total = 0;
  const auto& x = sim_.positions();
  for (const RopeElement& e : sim_.elements())
    total += Distance(x[static_cast<size_t>(e.particle1)], x[static_cast<size_t>(e.particle2)]);
  return total;
}

void ParticleRope::Load() {
  // The simulation works in world space, so the transform matters just at this moment; moving the
  // rope's object later does not move its free particles.
  std::vector<Vector3> world;
  world.reserve(blueprint_->positions().size());
  for (const Vector3& p : blueprint_->positions()) world.push_back(transform()->TransformPoint(p));
  sim_.Load(world, blueprint_->masses(), blueprint_->radii());
  // Pointer and version are both kept: the first detects another blueprint, the second a new
  // Generate on the same one.
  loadedBlueprint_ = blueprint_.get();
  loadedVersion_ = blueprint_->version();
  loaded_ = true;
  // Bindings and constraints refer to particles by index and position, so neither survives a
  // reload.
  bindingsDirty_ = true;
  constraintsDirty_ = true;
}

// Attachments hold the particles where they are now, relative to their targets.
void ParticleRope::Bind() {
  bindingsDirty_ = false;
  constraintsDirty_ = true;
  bindings_.clear();
  for (RopeAttachment* att : GetComponents<RopeAttachment>()) {
    if (!att->isActiveAndEnabled() || !att->target() || !att->particleGroup()) continue;
    Transform* target = att->target();
    Rigidbody* body = att->attachmentType() == RopeAttachmentType::Dynamic ? target->GetComponentInParent<Rigidbody>()
                                                                           : nullptr;
    for (int index : att->particleGroup()->particleIndices) {
      if (index < 0 || index >= sim_.particleCount()) continue;
      Binding b;
      b.attachment = Ref<RopeAttachment>(att);
      b.particle = index;
      b.target = Ref<Transform>(target);
      const Vector3 p = sim_.positions()[static_cast<size_t>(index)];
      // The offset is stored in the target's local space, so the held point follows its movement,
      // rotation and scale.
      b.targetOffset = target->InverseTransformPoint(p);
      b.last = p;
      if (body) {
        b.body = Ref<Rigidbody>(body);
        // Kept relative to the body's own pose, without scale, because GatherPins rebuilds the
        // point from the body's position and rotation.
        b.bodyOffset = glm::inverse(body->rotation()) * (p - body->position());
      }
      bindings_.push_back(b);
    }
  }
}

void ParticleRope::GatherPins() {
  pins_.clear();
  links_.clear();
  linkBinding_.clear();
  const Vector3 gravity = PhysicsWorld::Current().gravity();
  // A binding that switches between pin and link changes which particles are fixed, and with them
  // the inverse masses and tethers. Comparing with the last pattern avoids a rebuild on steps
  // where nothing switched.
  bool patternChanged = linkPattern_.size() != bindings_.size();
  linkPattern_.resize(bindings_.size());
  for (size_t i = 0; i < bindings_.size(); ++i) {
    Binding& b = bindings_[i];
    Rigidbody* body = b.body.get();
    // Checked each step, so a body that turns kinematic or is disabled makes its particle a pin
    // without a new Bind.
    const bool linked = body && body->isActiveAndEnabled() && !body->isKinematic();
    if (linkPattern_[i] != static_cast<uint8_t>(linked)) patternChanged = true;
    linkPattern_[i] = linked;
    if (linked) {
      RopeSimulation::BodyLink l;
      l.particle = b.particle;
      const Vector3 centre = body->position();
      const Vector3 r = body->rotation() * b.bodyOffset;
      l.point = centre + r;
      l.velocity = body->GetPointVelocity(l.point);
      l.gravity = body->useGravity() ? gravity : Vector3(0);
      l.inverseMass = PointInverseMass(*body, r);
      links_.push_back(l);
      // links_ can be shorter than bindings_, so this maps a link back to its binding for
      // PushImpulses.
      linkBinding_.push_back(static_cast<int>(i));
      // Keeps the held point current, so a link that becomes a pin starts from here instead of
      // jumping.
      b.last = l.point;
      continue;
    }
    // Targets that are gone leave their particles where they were last held.
    Vector3 to = b.target ? b.target->TransformPoint(b.targetOffset) : b.last;
    // The pin carries both ends of this step's movement, and the simulation spreads it over the
    // substeps. `last` must change after this, or the start would be lost.
    pins_.push_back({b.particle, b.last, to});
    b.last = to;
  }
  if (patternChanged) constraintsDirty_ = true;
}

void ParticleRope::PushImpulses() {
  for (size_t i = 0; i < links_.size(); ++i) {
    const RopeSimulation::BodyLink& l = links_[i];
    if (SqrMagnitude(l.velocityChange) < kNegligibleVelocity * kNegligibleVelocity) continue;
    Rigidbody* body = bindings_[static_cast<size_t>(linkBinding_[i])].body.get();
    if (!body) continue;
    // inverseMass maps impulse to velocity change, so its inverse gives the impulse that causes
    // the wanted change.
    glm::mat3 k = l.inverseMass;
    Vector3 impulse;
    if (std::abs(glm::determinant(k)) > 1e-12f) {
      impulse = glm::inverse(k) * l.velocityChange;
    } else {
      // A locked axis can make the matrix singular. The sum of its entries divided by 3 then
      // serves as a single inverse mass: 0.5, 0.5 and 0 on the diagonal give 1/3. Zero or less
      // means no impulse.
      float w = glm::dot(Vector3(1), k * Vector3(1)) / 3.0f;
      impulse = w > 0 ? l.velocityChange / w : Vector3(0);
    }
    body->AddForceAtPosition(impulse, l.point, ForceMode::Impulse);
  }
}

RopeSimulation::Settings ParticleRope::MakeSettings(const RopeSolver& solver) const {
  RopeSimulation::Settings s;
  const RopeSolverParameters& p = solver.parameters;
  s.substeps = p.substeps;
  s.gravity = p.gravity;
  s.damping = p.damping;
  s.friction = p.friction;
  s.planar = p.mode == RopeSolverMode::Mode2D;
  s.planePoint = solver.planePoint();
  s.planeNormal = solver.planeNormal();
  s.maxBending = maxBending;
  s.maxCompression = maxCompression;
  s.bendCompliance = bendCompliance;
  s.stretchCompliance = stretchCompliance;
  return s;
}

void ParticleRope::Step(float dt) {
  RopeSolver* solver = this->solver();
  if (!solver || !solver->isActiveAndEnabled() || !blueprint_ || !blueprint_->generated()) return;
  // Load comes before Bind, which records offsets from the particles' current positions.
  if (!loaded_ || loadedBlueprint_ != blueprint_.get() || loadedVersion_ != blueprint_->version()) Load();
  if (bindingsDirty_) Bind();
  // Runs before the rebuild because it fills the pins and links the rebuild reads, and may itself
  // raise constraintsDirty_.
  GatherPins();
  if (constraintsDirty_) RebuildConstraintsFromElements();
  // The margin also brings in colliders that particles may reach during this step.
  Bounds reach = sim_.ComputeBounds(0.5f);
  PhysicsWorld::Current().CollectStaticColliders(reach, solver->parameters.collisionLayers, colliders_);
  sim_.Step(dt, MakeSettings(*solver), pins_, links_, colliders_);
  // Must follow the simulation step, which writes each link's velocityChange.
  PushImpulses();
}

}  // namespace engine
