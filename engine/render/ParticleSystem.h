#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/MinMaxCurve.h"
#include "engine/render/MinMaxGradient.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemShapeType { Sphere, Hemisphere, Cone, Box, Circle };
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleBurst {
  float time = 0;
  MinMaxCurve count{30};
  int cycleCount = 1;  // 0: every interval while the system runs
  float repeatInterval = 0.01f;
  float probability = 1;
};

// CPU particles drawn as camera-facing quads with the renderer's material
// (by default alpha-blended soft dots). The modules mirror the usual ones:
// `main`, `emission`, `shape`, `colorOverLifetime`, `sizeOverLifetime`.
// Simulates once per frame before drawing, on its own random sequence.
class ParticleSystem : public Renderer {
 public:
  struct MainModule {
    float duration = 5;
    bool loop = true;
    MinMaxCurve startDelay{0};
    MinMaxCurve startLifetime{5};
    MinMaxCurve startSpeed{5};
    MinMaxCurve startSize{1};
    MinMaxCurve startRotation{0};  // degrees
    MinMaxGradient startColor{Color::White()};
    float gravityModifier = 0;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    bool playOnAwake = true;
    int maxParticles = 1000;
  };
  struct EmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime{10};
    std::vector<ParticleBurst> bursts;
    void SetBursts(std::vector<ParticleBurst> b) { bursts = std::move(b); }
  };
  struct ShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1;
    float radiusThickness = 1;  // 1: from the whole volume, 0: the surface only
    float angle = 25;           // cone, degrees
    Vector3 position{0};
    Vector3 rotation{0};  // degrees
    Vector3 scale{1};
  };
  struct ColorOverLifetimeModule {
    bool enabled = false;
    MinMaxGradient color;
  };
  struct SizeOverLifetimeModule {
    bool enabled = false;
    MinMaxCurve size = MinMaxCurve::FromCurve({{0, 1}, {1, 0}});
  };
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color startColor;
    float startSize;
    float rotation;  // degrees
    float lifetime;
    float age;
    float random;
  };

  ParticleSystem();
  ~ParticleSystem() override;

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  ColorOverLifetimeModule colorOverLifetime;
  SizeOverLifetimeModule sizeOverLifetime;

  void Play(bool withChildren = true);
  // Moves the system to `worldPosition` and plays it from the start.
  void PlayAt(const Vector3& worldPosition, bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  // Emits `count` particles now, playing or not.
  void Emit(int count);
  // Advances the simulation by `seconds` (the frame does this by itself).
  void Simulate(float seconds);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  bool isStopped() const { return !playing_ && particles_.empty(); }
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }
  const std::vector<Particle>& particles() const { return particles_; }

  Bounds bounds() const override;
  void PrepareFrame() override;
  void Submit(DrawQueue& queue, const Camera& camera) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class F>
  void ForEachSystem(bool withChildren, F&& f);
  void Restart();
  void StepEmission(float dt);
  void EmitOne();
  void StepParticles(float dt);
  float NextRandom();

  std::vector<Particle> particles_;
  std::unique_ptr<Mesh> mesh_;
  bool playing_ = false;
  bool emitting_ = false;
  float time_ = 0;
  float delay_ = 0;
  float emitDebt_ = 0;
  std::vector<int> burstCycles_;
  uint32_t rng_;
};

}  // namespace engine
