// The eight guns: simple but distinct silhouettes along +Z, the grip at the
// origin (where the right hand holds it), the fire point at the muzzle.
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/AudioContent.h"
#include "game/content/PropMeshes.h"
#include "game/content/WorldPrefabs.h"
#include "game/physics/Gun.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Vector3;

const Color kGunMetal = Color::Hex(0x2B2F36);
const Color kGunGrey = Color::Hex(0x4A515C);
const Color kOlive = Color::Hex(0x5E6B3A);

// Centred 0.07 below the origin, so the hand's point lies at its upper end. The tilt of 15 degrees
// sets the grip at a slant, and every gun shares the shape, with its own colour.
void Grip(MeshKit& k, const Color& c) { k.Box({0, -0.07f, -0.02f}, {0.05f, 0.13f, 0.06f}, c, {-15, 0, 0}); }

// Boxes take a centre and a size, so the parts are placed to meet: the body spans z -0.09 to 0.25,
// the barrel starts at 0.25, and the stock reaches from -0.24 to -0.08, overlapping the body
// slightly.
void Ump(MeshKit& k) {
  k.Box({0, 0.02f, 0.08f}, {0.07f, 0.09f, 0.34f}, kGunMetal);
  k.Box({0, -0.08f, 0.14f}, {0.045f, 0.16f, 0.06f}, kGunGrey);  // straight magazine
  k.Segment({0, 0.03f, 0.25f}, {0, 0.03f, 0.36f}, 0.03f, kGunMetal, true);
  k.Box({0, 0.0f, -0.16f}, {0.04f, 0.05f, 0.16f}, kGunGrey);   // folding stock
  Grip(k, kGunMetal);
}

// The body ends at z 0.31 and the barrel starts at 0.3; the small overlap hides the joint.
void M16(MeshKit& k) {
  k.Box({0, 0.02f, 0.1f}, {0.06f, 0.08f, 0.42f}, kGunMetal);
  k.Box({0, 0.085f, 0.06f}, {0.03f, 0.05f, 0.16f}, kGunMetal);  // carry handle
  k.Segment({0, 0.03f, 0.3f}, {0, 0.03f, 0.62f}, 0.025f, kGunMetal, true);
  k.Box({0, 0.04f, 0.56f}, {0.02f, 0.08f, 0.02f}, kGunMetal);   // front sight
  k.Box({0, -0.08f, 0.14f}, {0.04f, 0.14f, 0.06f}, kGunGrey, {12, 0, 0});
  k.Box({0, -0.01f, -0.2f}, {0.05f, 0.09f, 0.24f}, kGunGrey);
  Grip(k, kGunMetal);
}

// The magazine tube lies under the barrel and stops 0.1 short of it, and the pump sits around that
// tube from z 0.28 to 0.44.
void Shotgun(MeshKit& k) {
  k.Box({0, 0.02f, 0.04f}, {0.065f, 0.08f, 0.24f}, kGunMetal);
  k.Segment({0, 0.045f, 0.14f}, {0, 0.045f, 0.66f}, 0.035f, kGunMetal, true);
  k.Segment({0, 0.0f, 0.2f}, {0, 0.0f, 0.56f}, 0.03f, kGunMetal, true);  // tube magazine
  k.Box({0, 0.0f, 0.36f}, {0.07f, 0.065f, 0.16f}, palette::Wood);        // pump
  k.Box({0, -0.02f, -0.22f}, {0.055f, 0.1f, 0.3f}, palette::Wood, {8, 0, 0});
  Grip(k, palette::Wood);
}

// Has the longest barrel reach of the set, to z 0.8. The bolt sticks out towards +X, so this shape
// is not symmetric.
void Kar98(MeshKit& k) {
  k.Box({0, 0.0f, 0.16f}, {0.06f, 0.07f, 0.62f}, palette::Wood);
  k.Segment({0, 0.045f, 0.1f}, {0, 0.045f, 0.8f}, 0.025f, kGunMetal, true);
  k.Segment({0, 0.1f, -0.02f}, {0, 0.1f, 0.22f}, 0.045f, palette::Black, true);  // scope
  k.Segment({0.05f, 0.05f, 0.0f}, {0.1f, 0.03f, 0.0f}, 0.02f, kGunMetal, true);  // bolt
  k.Box({0, -0.04f, -0.24f}, {0.055f, 0.12f, 0.3f}, palette::Wood, {10, 0, 0});
  Grip(k, palette::Wood);
}

void Ak47(MeshKit& k) {
  k.Box({0, 0.02f, 0.1f}, {0.06f, 0.08f, 0.38f}, kGunMetal);
  k.Box({0, 0.01f, 0.34f}, {0.065f, 0.07f, 0.16f}, palette::Wood);  // handguard
  k.Segment({0, 0.035f, 0.4f}, {0, 0.035f, 0.62f}, 0.022f, kGunMetal, true);
  // The curve is made of two straight pieces that share the point (0, -0.12, 0.2). The lower one
  // leans further forward; moving one end without the other opens a gap.
  k.Segment({0, -0.03f, 0.16f}, {0, -0.12f, 0.2f}, 0.05f, Color::Hex(0xA0522D));  // curved mag
  k.Segment({0, -0.12f, 0.2f}, {0, -0.2f, 0.27f}, 0.05f, Color::Hex(0xA0522D));
  k.Box({0, -0.02f, -0.2f}, {0.05f, 0.09f, 0.26f}, palette::Wood, {10, 0, 0});
  Grip(k, palette::Wood);
}

void M249(MeshKit& k) {
  k.Box({0, 0.03f, 0.12f}, {0.08f, 0.1f, 0.46f}, kGunMetal);
  k.Segment({0, 0.04f, 0.34f}, {0, 0.04f, 0.72f}, 0.03f, kGunMetal, true);
  k.Box({-0.02f, -0.08f, 0.14f}, {0.11f, 0.12f, 0.14f}, kOlive);  // ammo box
  // Both legs start at the same point under the barrel and mirror each other in x.
  k.Segment({0, 0.0f, 0.56f}, {0.06f, -0.16f, 0.6f}, 0.015f, kGunMetal);   // bipod
  k.Segment({0, 0.0f, 0.56f}, {-0.06f, -0.16f, 0.6f}, 0.015f, kGunMetal);
  k.Box({0, 0.0f, -0.2f}, {0.05f, 0.1f, 0.24f}, kGunGrey);
  Grip(k, kGunMetal);
}

void Minigun(MeshKit& k) {
  k.Box({0, 0.0f, 0.04f}, {0.14f, 0.14f, 0.22f}, kGunGrey);
  for (int i = 0; i < 6; ++i) {
    // One sixth of a turn in radians, so the six barrels close the circle. Barrel 0 sits at
    // (0.045, 0), barrel 1 at about (0.023, 0.039) and barrel 3 opposite the first at (-0.045, 0).
    const float a = static_cast<float>(i) * 1.0472f;
    const Vector3 off{0.045f * std::cos(a), 0.045f * std::sin(a), 0};
    k.Segment(off + Vector3(0, 0, 0.12f), off + Vector3(0, 0, 0.72f), 0.028f, kGunMetal, true);
  }
  // The 90 degree turn lays the cylinder's axis along the barrels, making a clamp around all six.
  k.Cylinder({0, 0, 0.6f}, 0.075f, 0.03f, kGunGrey, {90, 0, 0});
  k.Box({0.1f, -0.04f, 0.02f}, {0.08f, 0.12f, 0.14f}, kOlive);  // feed box
  k.Segment({0, 0.09f, -0.06f}, {0, 0.09f, 0.14f}, 0.025f, kGunMetal);  // carry handle
  Grip(k, kGunMetal);
}

// The tube runs through above the grip and reaches 0.42 behind it, with a wider collar over each
// end.
void Bazooka(MeshKit& k) {
  k.Segment({0, 0.06f, -0.42f}, {0, 0.06f, 0.62f}, 0.15f, kOlive, true);
  k.Cylinder({0, 0.06f, 0.64f}, 0.095f, 0.06f, kGunMetal, {90, 0, 0});
  k.Cylinder({0, 0.06f, -0.44f}, 0.09f, 0.06f, kGunMetal, {90, 0, 0});
  k.Box({0.0f, 0.16f, 0.1f}, {0.03f, 0.06f, 0.12f}, kGunMetal);  // sight
  k.Box({0, -0.05f, 0.18f}, {0.04f, 0.12f, 0.05f}, kGunMetal);   // front grip
  Grip(k, kGunMetal);
}

// A short bright flash at the muzzle, played per shot.
engine::ParticleSystem* AddMuzzle(engine::GameObject& at) {
  BurstSettings b;
  b.count = 4;
  b.duration = 0.05f;
  // Speed and lifetime together keep the flash at the muzzle: the fastest particle covers at most
  // 1.5 * 0.08 = 0.12 units.
  b.lifetime = {0.05f, 0.08f};
  b.speed = {0.5f, 1.5f};
  b.size = {0.12f, 0.22f};
  b.coneAngle = 15;
  b.coneRadius = 0.02f;
  b.additive = true;
  engine::ParticleSystem* ps = AddBurst(at, b);
  ps->main.startColor = engine::MinMaxGradient(Color::Hex(0xFFE08A));
  return ps;
}

// Chips and dust where a bullet strikes, thrown back along the surface normal.
engine::ParticleSystem* AddImpact(engine::GameObject& at) {
  BurstSettings b;
  b.count = 6;
  b.duration = 0.1f;
  b.lifetime = {0.15f, 0.3f};
  b.speed = {2, 4};
  b.size = {0.06f, 0.12f};
  b.coneAngle = 35;
  engine::ParticleSystem* ps = AddBurst(at, b);
  ps->main.startColor = engine::MinMaxGradient(Color::Hex(0xFFF1C9));
  // In world space, chips already thrown stay where the bullet struck, even if the emitter is
  // moved on to the next hit or the gun turns.
  ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  return ps;
}

// What a gun wears as a screen preview: the props' look, drawn only inside the
// mask whose reference the preview is given, casting no shadow.
std::shared_ptr<engine::Material> GunPreviewMaterial() {
  // Made on first use and shared by all the guns, so a property changed on this instance shows on
  // every preview that uses it.
  static std::shared_ptr<engine::Material> material = [] {
    auto m = engine::Material::Create(engine::ShaderKind::Lit, engine::Color::White());
    m->name = "GunPreview";
    m->SetInt("_StencilComp", static_cast<int>(engine::CompareFunction::Equal));
    return m;
  }();
  return material;
}

void RegisterGun(const std::string& name, void (*shape)(MeshKit&), float muzzleZ, float muzzleY) {
  // The lambda copies the name and the numbers, because it can run after this call and its
  // arguments are gone.
  engine::Prefab::Register(name, [name, shape, muzzleZ, muzzleY] {
    engine::GameObject* root = engine::GameObject::Create(name);
    auto* gun = root->AddComponent<Gun>();
    // The mesh is cached under the gun's name, so copies share it and two shapes must not use the
    // same name.
    gun->meshRenderer = AddMesh(*root, "Mesh", CachedMesh(name, shape));
    gun->uiMaterial = GunPreviewMaterial();
    // The flash is attached to this node, so moving the fire point moves both the shot's origin
    // and its flash.
    engine::GameObject* fire = AddNode(*root, "FirePoint", {0, muzzleY, muzzleZ});
    gun->firePoint = fire->transform();
    gun->muzzle = AddMuzzle(*fire);
    gun->bulletHit = AddImpact(*AddNode(*root, "BulletHit"));
    // Dropping four characters assumes the "Gun_" prefix; substr throws for a name shorter than
    // that.
    gun->fireSound = SoundEffectAsset("gun" + name.substr(4));  // "Gun_UMP" shoots "gunUMP"
    gun->bulletHitSound = SoundEffectAsset("bulletHit");
    return root;
  });
}

}  // namespace

void RegisterGunPrefabs() {
  RegisterGun("Gun_UMP", Ump, 0.38f, 0.03f);
  RegisterGun("Gun_M16A4", M16, 0.64f, 0.03f);
  RegisterGun("Gun_Shotgun", Shotgun, 0.68f, 0.045f);
  RegisterGun("Gun_KAR98", Kar98, 0.82f, 0.045f);
  RegisterGun("Gun_AK47", Ak47, 0.64f, 0.035f);
  RegisterGun("Gun_M249", M249, 0.74f, 0.04f);
  RegisterGun("Gun_Minigun", Minigun, 0.74f, 0.0f);
  RegisterGun("Gun_Bazooka", Bazooka, 0.66f, 0.06f);
}

}  // namespace game::content
