/*
 * Builds meshes out of coloured primitives and hangs them on game objects. Each shape call stores
 * a matrix and a colour in the kit's builder, appends geometry through them and returns the kit
 * for chaining. CachedMesh runs such a recipe once per name and shares the result, which AddMesh
 * places on a new child with the shared prop material unless another is given. The remaining
 * helpers add empty nodes, box colliders and particle bursts, and size text.
 */
#include "game/content/PropMeshes.h"

#include <glm/gtc/matrix_transform.hpp>
#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/ui/TextMesh.h"
#include "game/core/NamedTextures.h"

namespace game::content {

void MeshKit::Place(const engine::Vector3& at, const engine::Vector3& euler, const engine::Vector3& scale,
                    const engine::Color& color) {
  // Read from right to left: scale, then rotate, then move. Scaling therefore follows the shape's
  // own axes, and the rotation never shifts the point it stands on.
  engine::Matrix4x4 m = glm::translate(engine::Matrix4x4(1.0f), at) * glm::mat4_cast(engine::Euler(euler)) *
                        glm::scale(engine::Matrix4x4(1.0f), scale);
  // The matrix and colour stay in the builder until the next shape, so vertices added by hand must
  // set both first.
  b.matrix = m;
  b.color = color;
}

MeshKit& MeshKit::Box(const engine::Vector3& at, const engine::Vector3& size, const engine::Color& color,
                      const engine::Vector3& euler) {
  Place(at, euler, {1, 1, 1}, color);
  engine::Primitives::AddBox(b, size);
  return *this;
}

MeshKit& MeshKit::RoundBox(const engine::Vector3& at, const engine::Vector3& size, float radius,
                           const engine::Color& color, const engine::Vector3& euler) {
  Place(at, euler, {1, 1, 1}, color);
  engine::Primitives::AddRoundedBox(b, size, radius, 1);
  return *this;
}

MeshKit& MeshKit::Cylinder(const engine::Vector3& at, float radius, float height, const engine::Color& color,
                           const engine::Vector3& euler, int segments) {
  Place(at, euler, {1, 1, 1}, color);
  engine::Primitives::AddCylinder(b, radius, height, segments);
  return *this;
}

MeshKit& MeshKit::Cone(const engine::Vector3& at, float radius, float height, const engine::Color& color,
                       const engine::Vector3& euler, int segments) {
  // The primitive is centred on its height; shift so `at` is the base.
  Place(at, euler, {1, 1, 1}, color);
  // Multiplied on the right, the shift runs along the cone's own axis, so a tilted cone still has
  // its base at that point. A negative height moves the centre down by half and flips the tip,
  // which makes the cone hang.
  b.matrix = b.matrix * glm::translate(engine::Matrix4x4(1.0f), engine::Vector3(0, height * 0.5f, 0));
  engine::Primitives::AddCone(b, radius, height, segments);
  return *this;
}

MeshKit& MeshKit::Sphere(const engine::Vector3& at, float radius, const engine::Color& color,
                         const engine::Vector3& scale, int segments, int rings) {
  // Takes no rotation, only a scale that can flatten the ball: a radius of 0.34 with a y scale of
  // 0.55 is 0.187 high from its centre.
  Place(at, {0, 0, 0}, scale, color);
  engine::Primitives::AddSphere(b, radius, segments, rings);
  return *this;
}

MeshKit& MeshKit::Torus(const engine::Vector3& at, float radius, float tube, const engine::Color& color,
                        const engine::Vector3& euler) {
  Place(at, euler, {1, 1, 1}, color);
  engine::Primitives::AddTorus(b, radius, tube, 14, 6);
  return *this;
}

MeshKit& MeshKit::Segment(const engine::Vector3& from, const engine::Vector3& to, float thickness,
                          const engine::Color& color, bool round) {
  const engine::Vector3 d = to - from;
  const float length = engine::Magnitude(d);
  // Points that coincide give no direction, and the division by length further down would fail, so
  // nothing is added.
  if (length <= 1e-5f) return *this;
  // Within about 8 degrees of vertical the usual up axis is nearly parallel to the segment and
  // can't fix its roll, so x takes its place.
  const engine::Vector3 up = std::fabs(d.y) > 0.99f * length ? engine::Vector3(1, 0, 0) : engine::Vector3(0, 1, 0);
  b.matrix = glm::translate(engine::Matrix4x4(1.0f), (from + to) * 0.5f) *
             glm::mat4_cast(engine::LookRotation(d / length, up));
  b.color = color;
  if (round) {
    // The cylinder primitive stands along y while LookRotation aims z down the segment; this
    // quarter turn lines the two up. Thickness is a diameter, hence the half below.
    b.matrix = b.matrix * glm::mat4_cast(engine::Euler(90, 0, 0));
    engine::Primitives::AddCylinder(b, thickness * 0.5f, length, 8);
  } else {
    engine::Primitives::AddBox(b, {thickness, thickness, length});
  }
  return *this;
}

MeshKit& MeshKit::Ground(const engine::Vector3& mn, const engine::Vector3& mx, const engine::Vector2& uv0,
                         const engine::Vector2& uv1, const engine::Color& color) {
  b.matrix = engine::Matrix4x4(1.0f);
  b.color = color;
  const engine::Vector3 up{0, 1, 0};
  // Only the top face is made, at mx.y; mn.y is not used. u follows x and v follows z.
  uint32_t a = b.AddVertex({mn.x, mx.y, mn.z}, up, {uv0.x, uv0.y});
  uint32_t c = b.AddVertex({mn.x, mx.y, mx.z}, up, {uv0.x, uv1.y});
  uint32_t d = b.AddVertex({mx.x, mx.y, mx.z}, up, {uv1.x, uv1.y});
  uint32_t e = b.AddVertex({mx.x, mx.y, mn.z}, up, {uv1.x, uv0.y});
  b.AddTriangleFacing(a, c, d, up);
  b.AddTriangleFacing(a, d, e, up);
  return *this;
}

std::shared_ptr<engine::Mesh> CachedMesh(const std::string& name, const std::function<void(MeshKit&)>& build,
                                         bool smooth) {
  // Process-wide cache: meshes are plain data shared by every copy of a template.
  static std::map<std::string, std::shared_ptr<engine::Mesh>> cache;
  // The name alone is the key. A second call with the same name gets the first mesh, even if its
  // recipe or smooth flag differs. Since the pointer is shared, an edit to the mesh shows up
  // everywhere it is used.
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  MeshKit kit;
  build(kit);
  if (!smooth) kit.b.Flatten();
  auto mesh = kit.b.Build(name);
  cache[name] = mesh;
  return mesh;
}

std::shared_ptr<engine::Material> PropMaterial() {
  static std::shared_ptr<engine::Material> material = [] {
    // White, so the colours stored in the vertices come through unchanged. Every prop without a
    // material of its own uses this one, and changing it recolours them all.
    auto m = engine::Material::Create(engine::ShaderKind::Lit, engine::Color::White());
    m->name = "Props";
    return m;
  }();
  return material;
}

std::shared_ptr<engine::Material> TexturedMaterial(const std::string& texture) {
  static std::map<std::string, std::shared_ptr<engine::Material>> cache;
  // Indexing creates an empty slot for a new name, which is filled just once. Whatever the texture
  // lookup returns then is kept, so the texture must be registered before the first call.
  auto& slot = cache[texture];
  if (!slot) {
    slot = engine::Material::Create(engine::ShaderKind::Lit, engine::Color::White());
    slot->name = texture;
    slot->SetMainTexture(NamedTextures::Find(texture));
  }
  return slot;
}

engine::MeshRenderer* AddMesh(engine::GameObject& parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                              const engine::Vector3& position, const engine::Vector3& euler,
                              std::shared_ptr<engine::Material> material) {
  engine::GameObject* go = engine::GameObject::Create(name, parent.transform());
  // The layer is copied at this moment only; changing the parent's later doesn't reach the child.
  go->SetLayer(parent.layer());
  go->transform()->SetLocalPositionAndRotation(position, engine::Euler(euler));
  return engine::MeshRenderer::AddTo(*go, std::move(mesh), material ? std::move(material) : PropMaterial());
}

engine::GameObject* AddNode(engine::GameObject& parent, const std::string& name, const engine::Vector3& position,
                            const engine::Vector3& euler) {
  engine::GameObject* go = engine::GameObject::Create(name, parent.transform());
  go->SetLayer(parent.layer());
  go->transform()->SetLocalPositionAndRotation(position, engine::Euler(euler));
  return go;
}

engine::GameObject* AddSolid(engine::GameObject& parent, const std::string& name, int layer,
                             const engine::Vector3& center, const engine::Vector3& size, const engine::Vector3& euler) {
  engine::GameObject* go = AddNode(parent, name, center, euler);
  // Replaces the layer that AddNode took over from the parent. The collider is centred on the node
  // and has no mesh, so the solid is invisible.
  go->SetLayer(layer);
  go->AddComponent<engine::BoxCollider>()->SetSize(size);
  return go;
}

engine::ParticleSystem* AddBurst(engine::GameObject& at, const BurstSettings& s) {
  auto* ps = at.AddComponent<engine::ParticleSystem>();
  // The caller decides when it goes off, either by playing it or by setting this flag afterwards.
  ps->main.playOnAwake = false;
  ps->main.loop = false;
  ps->main.duration = s.duration;
  ps->main.startLifetime = engine::MinMaxCurve(s.lifetime.x, s.lifetime.y);
  ps->main.startSpeed = engine::MinMaxCurve(s.speed.x, s.speed.y);
  ps->main.startSize = engine::MinMaxCurve(s.size.x, s.size.y);
  // No steady stream: all particles come from the single burst at time zero.
  ps->emission.rateOverTime = 0;
  ps->emission.SetBursts({engine::ParticleBurst{0, engine::MinMaxCurve(static_cast<float>(s.count)), 1, 0.01f, 1}});
  ps->shape.shapeType = engine::ParticleSystemShapeType::Cone;
  ps->shape.angle = s.coneAngle;
  ps->shape.radius = s.coneRadius;
  // A new material for each call, unlike the shared prop material, so one effect can be tinted
  // without touching the others.
  ps->SetSharedMaterial(engine::Material::Create(s.additive ? engine::ShaderKind::AdditiveParticles
                                                            : engine::ShaderKind::AlphaParticles));
  return ps;
}

void SizeText(engine::TextMesh& text, float height) {
  text.fontSize = 64;
  // Reads the font size set just above, so the order matters. A height of 1 gives 1 / 6.4 =
  // 0.15625; a larger font size would lower this value and leave the height as asked.
  text.characterSize = height / (text.fontSize * 0.1f);
}

}  // namespace game::content
