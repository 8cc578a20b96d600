/*
 * Simulates particles on the CPU and turns them into quads for each camera that draws them.
 * PrepareFrame passes the scaled frame time to Simulate, which moves the living particles and then
 * emits new ones; Submit rebuilds the mesh from the result. `playing_` and `emitting_` are
 * separate so that a system which has stopped emitting keeps playing until its last particle dies.
 * Random values come from the system's own generator, whose state must never be zero.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderDefaults.h"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;
}

ParticleSystem::ParticleSystem() : mesh_(std::make_unique<Mesh>()), rng_(0x9E3779B9u) {
  mesh_->MarkDynamic();
  castShadows = false;
}

ParticleSystem::~ParticleSystem() = default;

float ParticleSystem::NextRandom() {
  // xorshift32: particles never draw from the game's generator.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The upper 24 bits fit a float exactly, so the result lies in [0, 1) and never rounds up to 1.
  return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (sharedMaterials().empty()) SetSharedMaterial(RenderDefaults::Current().particleMaterial());
  // Mixing in the instance ID gives systems different sequences. Zero is replaced because the
  // shifts and XORs would return zero forever.
  rng_ ^= static_cast<uint32_t>(GetInstanceID()) * 2654435761u;
  if (rng_ == 0) rng_ = 1;
  particles_.reserve(static_cast<size_t>(std::max(0, main.maxParticles)));
  // Without children, because a child follows its own playOnAwake when it is enabled.
  if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  playing_ = false;
  particles_.clear();
}

template <class F>
void ParticleSystem::ForEachSystem(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  for (ParticleSystem* ps : GetComponentsInChildren<ParticleSystem>(true)) f(*ps);
}

// Living particles stay, so a replay adds to them. The burst counters go back to zero so that each
// burst can fire again.
void ParticleSystem::Restart() {
  playing_ = true;
  emitting_ = true;
  time_ = 0;
  emitDebt_ = 0;
  delay_ = main.startDelay.Evaluate(0, NextRandom());
  burstCycles_.assign(emission.bursts.size(), 0);
}

void ParticleSystem::Play(bool withChildren) {
  // A system that has stopped emitting but still has live particles counts as not running here and
  // starts over.
  ForEachSystem(withChildren, [](ParticleSystem& ps) {
    // Playing a system that is already playing leaves it running.
    if (!ps.playing_ || !ps.emitting_) ps.Restart();
  });
}

void ParticleSystem::PlayAt(const Vector3& worldPosition, bool withChildren) {
  transform()->SetPosition(worldPosition);
  // Unlike Play, this restarts systems that are already emitting.
  ForEachSystem(withChildren, [](ParticleSystem& ps) { ps.Restart(); });
}

// A plain stop leaves `playing_` set; Simulate clears it once the particles have died out.
// Clearing leaves nothing to wait for, so it ends at once.
void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForEachSystem(withChildren, [behavior](ParticleSystem& ps) {
    ps.emitting_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
      ps.particles_.clear();
      ps.playing_ = false;
    }
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

// At the particle limit the request is dropped, not postponed.
void ParticleSystem::EmitOne() {
  if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
  // Stored with the particle and reused by the over-lifetime modules, so its random choices stay
  // the same from frame to frame.
  const float r = NextRandom();
  Vector3 p(0), dir = vec3::forward;
  if (shape.enabled) {
    const float thickness = std::clamp(shape.radiusThickness, 0.0f, 1.0f);
    // Radius 2 with thickness 0.5 gives distances between 1 and 2.
    const float radial = shape.radius * (1.0f - thickness * NextRandom());
    switch (shape.shapeType) {
      case ParticleSystemShapeType::Sphere:
      case ParticleSystemShapeType::Hemisphere: {
        // An even z together with an even angle spreads directions evenly over the sphere, without
        // crowding at the poles. The hemisphere folds negative z over to the positive side.
        const float z = NextRandom() * 2 - 1, a = NextRandom() * 2 * Mathf::PI;
        const float s = std::sqrt(std::max(0.0f, 1 - z * z));
        dir = {s * std::cos(a), s * std::sin(a),
               shape.shapeType == ParticleSystemShapeType::Hemisphere ? std::abs(z) : z};
        p = dir * radial;
        break;
      }
      case ParticleSystemShapeType::Cone:
      case ParticleSystemShapeType::Circle: {
        const float a = NextRandom() * 2 * Mathf::PI;
        // The square root spreads points evenly by area: at full thickness a random 0.75 gives d =
        // 0.5, the circle that encloses a quarter of the disc. Thickness 0 leaves d at 1, the rim.
        const float d = std::sqrt(1.0f - thickness * NextRandom());
        const Vector3 ring{std::cos(a), std::sin(a), 0};
        p = ring * shape.radius * d;
        if (shape.shapeType == ParticleSystemShapeType::Cone) {
          // The tilt grows with d, from straight ahead at the centre to the full angle at the rim.
          // The limit of 89 degrees keeps the tangent finite.
          const float spread = std::tan(std::clamp(shape.angle, 0.0f, 89.0f) * Mathf::Deg2Rad);
          dir = Normalized(vec3::forward + ring * spread * d);
        } else {
          dir = ring;
        }
        break;
      }
      case ParticleSystemShapeType::Box:
        p = {NextRandom() - 0.5f, NextRandom() - 0.5f, NextRandom() - 0.5f};
        dir = vec3::forward;
        break;
    }
    const Quaternion rot = Euler(shape.rotation);
    // Scale comes first, then rotation, then offset, so the scale follows the shape's own axes.
    p = rot * (p * shape.scale) + shape.position;
    dir = Normalized(rot * (dir * shape.scale));
    if (dir == Vector3(0)) dir = vec3::forward;
  }
  const float t = main.duration > 0 ? time_ / main.duration : 0;
  Particle q;
  q.velocity = dir * main.startSpeed.Evaluate(t, NextRandom());
  q.position = p;
  // World particles are converted once, at birth, and no longer follow the object. Velocity takes
  // only the rotation, so the object's scale doesn't alter it.
  if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
    q.position = transform()->TransformPoint(p);
    q.velocity = transform()->rotation() * q.velocity;
  }
  q.startColor = main.startColor.Evaluate(t, NextRandom());
  q.startSize = main.startSize.Evaluate(t, NextRandom());
  q.rotation = main.startRotation.Evaluate(t, NextRandom());
  // Submit divides age by lifetime, so lifetime must stay above zero.
  q.lifetime = std::max(1e-3f, main.startLifetime.Evaluate(t, NextRandom()));
  q.age = 0;
  q.random = r;
  particles_.push_back(q);
}

void ParticleSystem::StepEmission(float dt) {
  if (!playing_ || !emitting_) return;
  if (delay_ > 0) {
    delay_ -= dt;
    if (delay_ > 0) return;
    // The part of the step left after the delay still emits: a delay of 0.1 and a step of 0.25
    // leave 0.15.
    dt = -delay_;
    delay_ = 0;
  }
  const float duration = std::max(main.duration, 1e-3f);
  const float before = time_;
  time_ += dt;
  // Bursts may be set after the system started playing.
  if (burstCycles_.size() != emission.bursts.size()) burstCycles_.resize(emission.bursts.size(), 0);
  if (emission.enabled) {
    // Fractions of a particle carry over between steps: a rate of 10 with steps of 0.016 adds 0.16
    // each time, so the seventh step reaches 1.12, emits one and keeps 0.12.
    emitDebt_ += std::max(0.0f, emission.rateOverTime.Evaluate(before / duration, NextRandom())) * dt;
    const int n = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(n);
    Emit(n);
    for (size_t b = 0; b < emission.bursts.size(); ++b) {
      const ParticleBurst& burst = emission.bursts[b];
      const float interval = std::max(burst.repeatInterval, 1e-3f);
      // One step can fire several cycles: with time 0, interval 0.5 and 3 cycles, reaching 0.6
      // fires those at 0 and 0.5. The minimum interval makes `at` grow, which ends the loop for
      // endless bursts. A failed probability roll still uses up its cycle.
      while (burst.cycleCount == 0 || burstCycles_[b] < burst.cycleCount) {
        const float at = burst.time + burstCycles_[b] * interval;
        if (at > time_ || at > duration) break;
        ++burstCycles_[b];
        if (NextRandom() <= burst.probability)
          Emit(static_cast<int>(std::lround(burst.count.Evaluate(0, NextRandom()))));
      }
    }
  }
  if (time_ >= duration) {
    if (main.loop) {
      // The overshoot is kept so that loops don't drift: 5.1 in a cycle of 5 continues at 0.1.
      // With the counters reset, bursts due in that first 0.1 fire on the next step.
      time_ = std::fmod(time_, duration);
      burstCycles_.assign(emission.bursts.size(), 0);
    } else {
      time_ = duration;
      emitting_ = false;
    }
  }
}

void ParticleSystem::StepParticles(float dt) {
  Vector3 gravity = Vector3(0, -kGravity * main.gravityModifier, 0) * dt;
  // Local velocities are turned by the object when drawn, so gravity is turned the opposite way to
  // keep pulling down in the world.
  if (main.simulationSpace == ParticleSystemSimulationSpace::Local)
    gravity = glm::inverse(transform()->rotation()) * gravity;
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap, which avoids shifting the rest but doesn't keep their
      // order. `i` stays put so that the moved particle is stepped too.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity += gravity;
    p.position += p.velocity * dt;
    ++i;
  }
}

// Existing particles move before new ones are emitted, so a newborn is first drawn at its spawn
// point with age 0. A zero step, as with paused time, changes nothing.
void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0) return;
  StepParticles(seconds);
  StepEmission(seconds);
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::PrepareFrame() {
  const float dt = (main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * main.simulationSpeed;
  Simulate(dt);
}

Bounds ParticleSystem::bounds() const {
  // Particles are few and spread: never culled by the frustum.
  return {transform()->position(), Vector3(0)};
}

void ParticleSystem::Submit(DrawQueue& queue, const Camera& camera) {
  if (particles_.empty()) return;
  const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
  // Quads face the camera: its right and up in the simulation space.
  Quaternion toSim = IdentityQuaternion();
  // The object's matrix is applied when drawing, so its rotation is cancelled here to keep the
  // quads facing the camera.
  if (!world) toSim = glm::inverse(transform()->rotation());
  const Vector3 right = toSim * camera.transform()->right();
  const Vector3 up = toSim * camera.transform()->up();
  const Vector3 normal = toSim * -camera.transform()->forward();
  auto& v = mesh_->EditVertices();
  auto& n = mesh_->EditNormals();
  auto& uv = mesh_->EditUVs();
  auto& c = mesh_->EditColors();
  auto& idx = mesh_->EditIndices();
  const size_t count = particles_.size();
  v.resize(count * 4);
  n.resize(count * 4);
  uv.resize(count * 4);
  c.resize(count * 4);
  idx.resize(count * 6);
  for (size_t i = 0; i < count; ++i) {
    const Particle& p = particles_[i];
    const float life = p.age / p.lifetime;
    Color col = p.startColor;
    if (colorOverLifetime.enabled) col = col * colorOverLifetime.color.Evaluate(life, p.random);
    float size = p.startSize;
    if (sizeOverLifetime.enabled) size *= sizeOverLifetime.size.Evaluate(life, p.random);
    // Half the size is folded into the cosine and sine: size 2 without rotation gives r = right
    // and u = up, so the corners lie 1 away along each.
    const float a = p.rotation * Mathf::Deg2Rad, ca = std::cos(a) * 0.5f * size, sa = std::sin(a) * 0.5f * size;
    const Vector3 r = right * ca + up * sa, u = up * ca - right * sa;
    const size_t b = i * 4;
    // Bottom left, top left, top right, bottom right as the camera sees them: clockwise, the
    // engine's front side.
    v[b] = p.position - r - u;
    v[b + 1] = p.position - r + u;
    v[b + 2] = p.position + r + u;
    v[b + 3] = p.position + r - u;
    uv[b] = {0, 0};
    uv[b + 1] = {0, 1};
    uv[b + 2] = {1, 1};
    uv[b + 3] = {1, 0};
    for (int k = 0; k < 4; ++k) {
      n[b + k] = normal;
      c[b + k] = col;
    }
    const uint32_t q = static_cast<uint32_t>(b);
    uint32_t* o = &idx[i * 6];
    o[0] = q, o[1] = q + 1, o[2] = q + 2, o[3] = q, o[4] = q + 2, o[5] = q + 3;
  }
  mesh_->MarkChanged(false);
  SubmitMesh(queue, *mesh_, world ? Matrix4x4(1.0f) : transform()->localToWorldMatrix());
  // World-space particles sort as a whole by the system's position, not the origin.
  if (world && !queue.items().empty() && queue.items().back().mesh == mesh_.get()) {
    // The check on the mesh makes sure the last item belongs to this system, so another renderer's
    // item is not changed.
    queue.items().back().sortPoint = transform()->position();
    queue.items().back().hasSortPoint = true;
  }
}

}  // namespace engine
