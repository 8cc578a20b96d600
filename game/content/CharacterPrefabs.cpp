// The three characters: low-poly figures built from coloured primitives, with
// the arms (and the gun in the hands) on a shoulder pivot the animator turns
// to aim, recoil and rest.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorBlendTree.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/PropMeshes.h"
#include "game/content/WorldPrefabs.h"
#include "game/core/Player.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Vector3;

// The body builders bake these colours into the meshes. RegisterCharacterPrefabs fills the struct
// by position, and six fields in a row share one type, so a changed order swaps colours without a
// compile error.
struct Look {
  std::string name;
  Color skin, shirt, pants, shoes, hands, hair;
  // BuildCharacter applies it to the Model node and not to the root, so the blob shadow's radius
  // is not multiplied by it. At 1.04 the shoulder pivot rises from 1.34 to about 1.39.
  float height = 1;  // overall scale
};

// Shoulder height of the pivot in model space.
constexpr Vector3 kShoulder{0, 1.34f, 0.02f};

// Figures stand on y = 0 and face +Z: the shoe is 0.12 tall around y = 0.06, so its sole touches
// the ground, and it is shifted forward by 0.05 to give a toe.
void Legs(MeshKit& k, const Look& l) {
  for (float x : {-0.12f, 0.12f}) {
    k.RoundBox({x, 0.42f, 0}, {0.17f, 0.72f, 0.2f}, 0.04f, l.pants);
    k.RoundBox({x, 0.06f, 0.05f}, {0.19f, 0.12f, 0.32f}, 0.04f, l.shoes);
  }
}

// Hair, helmet and glasses are placed by the callers around this skull centre at y = 1.62, so
// moving the head means moving those pieces in the three body builders too.
void Head(MeshKit& k, const Look& l) {
  k.Cylinder({0, 1.47f, 0}, 0.07f, 0.1f, l.skin);
  k.Sphere({0, 1.62f, 0.01f}, 0.17f, l.skin, {1, 1.08f, 1}, 10, 7);
  k.Box({-0.06f, 1.64f, 0.155f}, {0.035f, 0.045f, 0.02f}, palette::Black);
  k.Box({0.06f, 1.64f, 0.155f}, {0.035f, 0.045f, 0.02f}, palette::Black);
}

// Arms from the shoulders (pivot origin) to the hands around the gun grip.
void Arms(MeshKit& k, const Look& l, const Color& sleeve) {
  // Positions are relative to ArmPivot, with +Z forward. The right hand closes on the grip near
  // GunHolder at (0.04, -0.12, 0.42) and the left hand supports the gun further ahead; move the
  // hands and the holder together.
  const Vector3 rShoulder{0.27f, 0, 0}, lShoulder{-0.27f, 0, 0};
  const Vector3 rElbow{0.25f, -0.22f, 0.16f}, lElbow{-0.22f, -0.2f, 0.28f};
  const Vector3 rHand{0.05f, -0.13f, 0.38f}, lHand{-0.01f, -0.1f, 0.62f};
  k.Segment(rShoulder, rElbow, 0.14f, sleeve);
  k.Segment(lShoulder, lElbow, 0.14f, sleeve);
  // Forearms take the skin colour whatever the sleeve is. Bare arms therefore come from passing a
  // sleeve equal to the skin, as Rambo does.
  k.Segment(rElbow, rHand, 0.12f, l.skin);
  k.Segment(lElbow, lHand, 0.12f, l.skin);
  k.Sphere(rHand, 0.075f, l.hands, {1, 1, 1}, 8, 5);
  k.Sphere(lHand, 0.075f, l.hands, {1, 1, 1}, 8, 5);
  // Both shoulders lie on the pivot's X axis (y and z are 0), so these balls stay in place on the
  // torso while the arms pitch around them.
  k.Sphere(rShoulder, 0.1f, sleeve, {1, 1, 1}, 8, 5);
  k.Sphere(lShoulder, 0.1f, sleeve, {1, 1, 1}, 8, 5);
}

void SwatBody(MeshKit& k, const Look& l) {
  Legs(k, l);
  k.RoundBox({0, 1.08f, 0}, {0.5f, 0.62f, 0.28f}, 0.06f, l.shirt);
  // Wider and deeper than the shirt but shorter: it covers y 0.88 to 1.32 while the shirt runs
  // from 0.77 to 1.39, which leaves shirt showing above and below.
  k.RoundBox({0, 1.1f, 0.01f}, {0.54f, 0.44f, 0.34f}, 0.05f, palette::Black);      // vest
  // The vest's front face is at z = 0.18, and the tag reaches 0.195, so it stands just proud of
  // the vest and does not share its surface.
  k.Box({0, 1.16f, 0.185f}, {0.34f, 0.1f, 0.02f}, palette::White);                 // chest tag
  k.Box({0, 0.8f, 0}, {0.52f, 0.08f, 0.3f}, Color::Hex(0x3B3F4A));                 // belt
  Head(k, l);
  k.Sphere({0, 1.7f, 0}, 0.2f, Color::Hex(0x2A2F3A), {1.05f, 0.8f, 1.1f}, 10, 6);  // helmet
  k.Box({0, 1.63f, 0.16f}, {0.3f, 0.08f, 0.05f}, Color::Hex(0x111318));            // goggles
}

void RamboBody(MeshKit& k, const Look& l) {
  Legs(k, l);
  k.RoundBox({0, 1.08f, 0}, {0.5f, 0.62f, 0.28f}, 0.06f, l.shirt);
  // Both straps run from the same shoulder to the same hip, one in front and one behind. At z =
  // ±0.16 they lie just outside the shirt, whose faces are at ±0.14.
  k.Segment({-0.24f, 1.34f, 0.16f}, {0.24f, 0.86f, 0.16f}, 0.07f, Color::Hex(0xC9A227));   // ammo belt
  k.Segment({-0.24f, 1.34f, -0.16f}, {0.24f, 0.86f, -0.16f}, 0.07f, Color::Hex(0xC9A227));
  k.Box({0, 0.8f, 0}, {0.52f, 0.08f, 0.3f}, Color::Hex(0x5A3B22));
  Head(k, l);
  k.Sphere({0, 1.7f, -0.03f}, 0.185f, l.hair, {1.05f, 0.85f, 1.05f}, 10, 6);
  k.Box({0, 1.56f, -0.14f}, {0.3f, 0.28f, 0.1f}, l.hair);                            // long hair
  k.Box({0, 1.7f, 0}, {0.38f, 0.06f, 0.38f}, Color::Hex(0xD9383A));                  // headband
  k.Segment({0.05f, 1.7f, -0.2f}, {0.12f, 1.55f, -0.34f}, 0.04f, Color::Hex(0xD9383A));
}

// Thin bare shins replace the shared Legs, because the skirt hides everything above them. That
// frees the look's pants colour to be used for the skirt.
void GrannyBody(MeshKit& k, const Look& l) {
  for (float x : {-0.1f, 0.1f}) {
    k.Cylinder({x, 0.25f, 0}, 0.06f, 0.45f, Color::Hex(0xE8C8A8));
    k.RoundBox({x, 0.05f, 0.04f}, {0.15f, 0.1f, 0.26f}, 0.04f, l.shoes);
  }
  k.Cone({0, 0.35f, 0}, 0.34f, 0.75f, l.pants, {0, 0, 0}, 12);               // skirt
  k.RoundBox({0, 1.1f, 0}, {0.46f, 0.56f, 0.28f}, 0.08f, l.shirt);           // cardigan
  k.Box({0, 1.08f, 0.145f}, {0.12f, 0.44f, 0.02f}, palette::White);
  Head(k, l);
  k.Sphere({0, 1.69f, -0.02f}, 0.18f, l.hair, {1.05f, 0.75f, 1.05f}, 10, 6);
  k.Sphere({0, 1.78f, -0.14f}, 0.1f, l.hair, {1, 1, 1}, 8, 5);               // bun
  // A torus lies flat by default, so the 90 degree turn about X stands each lens upright, facing
  // forward.
  k.Torus({-0.065f, 1.64f, 0.17f}, 0.045f, 0.012f, palette::Black, {90, 0, 0});  // glasses
  k.Torus({0.065f, 1.64f, 0.17f}, 0.045f, 0.012f, palette::Black, {90, 0, 0});
}

// Builds one arm pose as a clip. The curves find their nodes by name under the Animator's object,
// so "ArmPivot" and "Body" must match the names in BuildCharacter. Values are absolute local ones,
// which is why the shoulder offset is added back in: a lift of 0.1 puts the pivot at y = 1.44.
// Negative pitch raises the gun.
std::shared_ptr<engine::AnimationClip> PoseClip(const std::string& name, float pitch, float lift, bool loop,
                                                bool recoil) {
  auto clip = std::make_shared<engine::AnimationClip>(name, loop);
  const float end = recoil ? 0.12f : 1.6f;
  clip->SetCurve("ArmPivot", engine::AnimatedProperty::LocalEulerX, engine::AnimationCurve::Constant(0, end, pitch));
  clip->SetCurve("ArmPivot", engine::AnimatedProperty::LocalPositionY,
                 engine::AnimationCurve::Constant(0, end, kShoulder.y + lift));
  // A recoil pulls the arms back by 0.09 within 0.03 s and eases them home by 0.12 s. Other poses
  // hold Z at the shoulder value, so blending out of a shot has a rest position to return to.
  if (recoil) {
    clip->SetCurve("ArmPivot", engine::AnimatedProperty::LocalPositionZ,
                   engine::AnimationCurve::Polyline({{0, kShoulder.z}, {0.03f, kShoulder.z - 0.09f}, {0.12f, kShoulder.z}}));
  } else {
    // Idle breathing.
    clip->SetCurve("Body", engine::AnimatedProperty::LocalScaleY,
                   engine::AnimationCurve::Polyline({{0, 1}, {0.8f, 1.018f}, {1.6f, 1}}));
    clip->SetCurve("ArmPivot", engine::AnimatedProperty::LocalPositionZ,
                   engine::AnimationCurve::Constant(0, end, kShoulder.z));
  }
  return clip;
}

// Blends two poses by "Angle": level at 0 and straight up at 90. An angle of 45 weighs them
// equally, giving a pitch of about -45. The recoil form uses the same thresholds, so a shot kicks
// along the current aim, and its clips do not loop.
std::shared_ptr<engine::AnimatorBlendTree> AimTree(const std::string& name, bool recoil) {
  auto tree = std::make_shared<engine::AnimatorBlendTree>("Angle");
  tree->AddChild(PoseClip(name + "Level", 0, 0, !recoil, recoil), 0);
  tree->AddChild(PoseClip(name + "Up", -90, 0, !recoil, recoil), 90);
  return tree;
}

// Idle (gun lowered) or its bazooka form (tube on the shoulder), aim following
// "Angle", and a short recoil on "Shoot".
std::shared_ptr<engine::AnimatorController> CharacterController() {
  // Built on the first call and then shared by the three characters, so any change to it reaches
  // them all.
  static std::shared_ptr<engine::AnimatorController> shared = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "Character";
    // Conditions and blend trees refer to parameters by these strings, so a rename has to be made
    // in the transitions and in AimTree as well.
    c->AddBool("Firing");
    c->AddTrigger("Shoot");
    c->AddFloat("Angle");
    c->AddBool("Bazooka");
    c->AddState("Idle", PoseClip("Idle", 28, 0, true, false));
    c->AddState("IdleBazooka", PoseClip("IdleBazooka", -8, 0.1f, true, false));
    c->AddBlendTreeState("Aim", AimTree("Aim", false));
    c->AddBlendTreeState("Shoot", AimTree("Shoot", true));
    c->AddTransition("Idle", "IdleBazooka").If("Bazooka").Duration(0.15f);
    c->AddTransition("IdleBazooka", "Idle").IfNot("Bazooka").Duration(0.15f);
    c->AddTransition("Idle", "Aim").If("Firing").Duration(0.12f);
    c->AddTransition("IdleBazooka", "Aim").If("Firing").Duration(0.12f);
    // There is no direct way back to IdleBazooka: with a bazooka in hand the figure passes through
    // Idle, whose "Bazooka" transition then lifts the tube.
    c->AddTransition("Aim", "Idle").IfNot("Firing").Duration(0.2f);
    c->AddAnyStateTransition("Shoot").If("Shoot").Duration(0.02f);
    // Exit time 1 lets the 0.12 s recoil play through before leaving. The two exits test opposite
    // values of "Firing", so one of them applies whenever the clip ends.
    c->AddTransition("Shoot", "Aim").If("Firing").ExitTime(1).Duration(0.05f);
    c->AddTransition("Shoot", "Idle").IfNot("Firing").ExitTime(1).Duration(0.2f);
    return c;
  }();
  return shared;
}

// Assembles root (Player, shadow), then Model (Animator), then Body and ArmPivot, with the arms
// and GunHolder under the pivot.
engine::GameObject* BuildCharacter(const Look& look, void (*body)(MeshKit&, const Look&), const Color& sleeve) {
  engine::GameObject* root = engine::GameObject::Create(look.name);
  auto* player = root->AddComponent<Player>();
  // The meshes face +Z; this yaw turns them to look along +X, the direction in which the track
  // runs.
  engine::GameObject* model = AddNode(*root, "Model", {0, 0, 0}, {0, 90, 0});
  model->transform()->SetLocalScale(Vector3(look.height));

  // Colours are part of the mesh, so the cache key carries the look's name; two looks with the
  // same name would compete for one entry.
  auto bodyMesh = CachedMesh(look.name + "_Body", [&](MeshKit& k) { body(k, look); });
  auto armsMesh = CachedMesh(look.name + "_Arms", [&](MeshKit& k) { Arms(k, look, sleeve); });
  engine::MeshRenderer* bodyRenderer = AddMesh(*model, "Body", bodyMesh);
  engine::GameObject* pivot = AddNode(*model, "ArmPivot", kShoulder);
  engine::MeshRenderer* armsRenderer = AddMesh(*pivot, "Arms", armsMesh);
  // Being a child of the pivot, a gun placed here follows aim, lift and recoil without code of its
  // own.
  engine::GameObject* holder = AddNode(*pivot, "GunHolder", {0.04f, -0.12f, 0.42f});

  auto* animator = model->AddComponent<engine::Animator>();
  animator->SetController(CharacterController());
  auto* shadow = root->AddComponent<engine::BlobShadow>();
  shadow->radius = 0.55f;

  player->gunHolder = holder->transform();
  player->meshRenderers = {bodyRenderer, armsRenderer};
  return root;
}

}  // namespace

void RegisterCharacterPrefabs() {
  engine::Prefab::Register("Player_SWAT", [] {
    Look l{"Player_SWAT", palette::Skin, Color::Hex(0x2E3A59), Color::Hex(0x2E3A59), palette::Black, palette::Black,
           palette::Black, 1.0f};
    return BuildCharacter(l, SwatBody, Color::Hex(0x2E3A59));
  });
  engine::Prefab::Register("Player_Rambo", [] {
    Look l{"Player_Rambo", Color::Hex(0xD9A066), Color::Hex(0x3A3F2B), Color::Hex(0x4B5D33), Color::Hex(0x3B2A1E),
           Color::Hex(0xD9A066), Color::Hex(0x201A17), 1.04f};
    return BuildCharacter(l, RamboBody, Color::Hex(0xD9A066));
  });
  engine::Prefab::Register("Player_Granny", [] {
    Look l{"Player_Granny", Color::Hex(0xF3CFB3), Color::Hex(0xF29BB8), Color::Hex(0xB58FD6), Color::Hex(0x7A4E2D),
           Color::Hex(0xF3CFB3), Color::Hex(0xDADADA), 0.93f};
    return BuildCharacter(l, GrannyBody, Color::Hex(0xF29BB8));
  });
}

}  // namespace game::content
