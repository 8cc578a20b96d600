#pragma once
// The kit the game's templates are built with: meshes composed from coloured
// primitives (one shared lit material, the colours live in the vertices, so
// props batch together), cached once per run by name.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/MeshBuilder.h"

namespace engine {
class GameObject;
class TextMesh;
class Material;
class Mesh;
class ParticleSystem;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game::content {

class MeshKit {
 public:
  engine::MeshBuilder b;

  // Each shape is centred at `at`, turned by `euler` (degrees), tinted by `color`.
  MeshKit& Box(const engine::Vector3& at, const engine::Vector3& size, const engine::Color& color,
               const engine::Vector3& euler = {0, 0, 0});
  MeshKit& RoundBox(const engine::Vector3& at, const engine::Vector3& size, float radius, const engine::Color& color,
                    const engine::Vector3& euler = {0, 0, 0});
  // Cylinders and cones stand along +Y before turning; `at` is their centre (cones: base centre).
  MeshKit& Cylinder(const engine::Vector3& at, float radius, float height, const engine::Color& color,
                    const engine::Vector3& euler = {0, 0, 0}, int segments = 10);
  MeshKit& Cone(const engine::Vector3& at, float radius, float height, const engine::Color& color,
                const engine::Vector3& euler = {0, 0, 0}, int segments = 10);
  MeshKit& Sphere(const engine::Vector3& at, float radius, const engine::Color& color,
                  const engine::Vector3& scale = {1, 1, 1}, int segments = 10, int rings = 6);
  MeshKit& Torus(const engine::Vector3& at, float radius, float tube, const engine::Color& color,
                 const engine::Vector3& euler = {0, 0, 0});
  // A box of square section `thickness` from `from` to `to` (limbs, beams, barrels).
  MeshKit& Segment(const engine::Vector3& from, const engine::Vector3& to, float thickness, const engine::Color& color,
                   bool round = false);
  // A flat quad with texture coordinates, facing +Y (ground pieces).
  MeshKit& Ground(const engine::Vector3& min, const engine::Vector3& max, const engine::Vector2& uv0,
                  const engine::Vector2& uv1, const engine::Color& color = engine::Color::White());

 private:
  void Place(const engine::Vector3& at, const engine::Vector3& euler, const engine::Vector3& scale,
             const engine::Color& color);
};

// A mesh made once per run under `name` (faceted unless `smooth`).
std::shared_ptr<engine::Mesh> CachedMesh(const std::string& name, const std::function<void(MeshKit&)>& build,
                                         bool smooth = false);

// The shared white lit material: vertex colours carry the look.
std::shared_ptr<engine::Material> PropMaterial();
// A lit material with a named texture (see NamedTextures), shared per name.
std::shared_ptr<engine::Material> TexturedMaterial(const std::string& texture);

// A child object drawing `mesh` with `material` (the prop material when null).
engine::MeshRenderer* AddMesh(engine::GameObject& parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                              const engine::Vector3& position = {0, 0, 0}, const engine::Vector3& euler = {0, 0, 0},
                              std::shared_ptr<engine::Material> material = nullptr);
// An empty child node.
engine::GameObject* AddNode(engine::GameObject& parent, const std::string& name,
                            const engine::Vector3& position = {0, 0, 0}, const engine::Vector3& euler = {0, 0, 0});
// A static box collider child on `layer` (centre and size in the parent's space).
engine::GameObject* AddSolid(engine::GameObject& parent, const std::string& name, int layer,
                             const engine::Vector3& center, const engine::Vector3& size,
                             const engine::Vector3& euler = {0, 0, 0});

// A one-shot cone burst of `count` particles, played by code (muzzle flashes, confetti).
struct BurstSettings {
  int count = 10;
  engine::Vector2 lifetime{0.5f, 1}, speed{1, 2}, size{0.1f, 0.2f};
  float coneAngle = 20, coneRadius = 0.1f, duration = 1;
  bool additive = false;
};
engine::ParticleSystem* AddBurst(engine::GameObject& at, const BurstSettings& settings);

// A world text whose line is `height` world units tall, rasterised crisply.
void SizeText(engine::TextMesh& text, float height);

// Colours of the game's bright palette.
namespace palette {
inline const engine::Color White = engine::Color::Hex(0xF7F7F2);
inline const engine::Color Red = engine::Color::Hex(0xF2545B);
inline const engine::Color Orange = engine::Color::Hex(0xFF9F43);
inline const engine::Color Yellow = engine::Color::Hex(0xFFD23F);
inline const engine::Color Green = engine::Color::Hex(0x6BCB77);
inline const engine::Color Teal = engine::Color::Hex(0x3EC1D3);
inline const engine::Color Blue = engine::Color::Hex(0x4D96FF);
inline const engine::Color Purple = engine::Color::Hex(0x9B5DE5);
inline const engine::Color Pink = engine::Color::Hex(0xF15BB5);
inline const engine::Color Wood = engine::Color::Hex(0xC98B4F);
inline const engine::Color DarkWood = engine::Color::Hex(0x8A5A33);
inline const engine::Color Metal = engine::Color::Hex(0x8C96A3);
inline const engine::Color DarkMetal = engine::Color::Hex(0x3E4550);
inline const engine::Color Black = engine::Color::Hex(0x24272E);
inline const engine::Color Skin = engine::Color::Hex(0xF1C27D);
inline const engine::Color Tire = engine::Color::Hex(0x2F3136);
}  // namespace palette

}  // namespace game::content
