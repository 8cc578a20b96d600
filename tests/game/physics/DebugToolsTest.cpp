/*
 * Checks two small components on a bare engine harness: one kicks a body while a key is held, the
 * other is a cube that picks a bright colour and leaves a burst in it when destroyed. Each test
 * builds its objects inside LoadScene and then steps frames to let input, physics or destruction
 * take effect. The cube test also supplies the burst prefab and the trash bin, because the burst
 * ends up under SceneRefs::trashBin.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "game/core/SceneRefs.h"
#include "game/physics/ForceApplier.h"
#include "game/physics/SmallCube.h"
#include "support/EngineHarness.h"

using namespace game;

namespace {

TEST(DebugTools, HoldingFKicksTheTargetRightOncePerPhysicsStep) {
  testing_support::EngineHarness h;
  engine::Rigidbody* body = nullptr;
  ForceApplier* applier = nullptr;
  h.LoadScene("t", [&] {
    auto* box = engine::GameObject::Create("Box");
    box->AddComponent<engine::BoxCollider>();
    body = box->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    applier = engine::GameObject::Create("Applier")->AddComponent<ForceApplier>();
    applier->target = body;
    applier->force = 2;
  });
  // With gravity off and no key down, the body has to stay at rest; any speed later on comes from
  // the kick.
  h.Step(5, 0.02);
  EXPECT_FLOAT_EQ(body->velocity().x, 0);
  engine::Input::InjectKeyDown(engine::KeyCode::F);
  h.Step(1, 0.02);
  // Released before the second frame, so that frame can carry out a waiting kick but not ask for
  // another. One impulse of 2 on a mass of 1 gives the expected speed of 2.
  engine::Input::InjectKeyUp(engine::KeyCode::F);
  h.Step(1, 0.02);
  EXPECT_FALSE(applier->pending());
  const float kicked = body->velocity().x;
  EXPECT_NEAR(kicked, 2.0f, 1e-3f) << "one impulse of the force on a body of mass 1";
  h.Step(5, 0.02);
  EXPECT_NEAR(body->velocity().x, kicked, 1e-3f) << "released: no more kicks";
}

TEST(DebugTools, SmallCubeTakesABrightColourAndBurstsInIt) {
  testing_support::EngineHarness h;
  engine::Prefab::Register("TestBurst", [] {
    auto* go = engine::GameObject::Create("TestBurst");
    // Kept from starting on its own, so that isPlaying at the end shows the cube started it.
    go->AddComponent<engine::ParticleSystem>()->main.playOnAwake = false;
    return go;
  });
  SmallCube* cube = nullptr;
  h.LoadScene("t", [&] {
    // Has to be set before the cube is destroyed, since the burst is looked for among its
    // children.
    SceneRefs::trashBin() = engine::GameObject::Create("Trash")->transform();
    auto* go = engine::GameObject::Create("Cube");
    go->transform()->SetPosition({3, 1, 0});
    engine::MeshRenderer::AddTo(*go, engine::Primitives::Box({1, 1, 1}),
                                engine::Material::Create(engine::ShaderKind::Lit));
    cube = go->AddComponent<SmallCube>();
    cube->explosion = engine::Prefab::Find("TestBurst");
  });
  const engine::Color c = cube->color;
  // The hue is free, so only the extremes are checked: the strongest channel is 1 and the weakest
  // 0, as in (1, 0.4, 0).
  EXPECT_NEAR(std::max({c.r, c.g, c.b}), 1.0f, 1e-5f) << "full value";
  EXPECT_NEAR(std::min({c.r, c.g, c.b}), 0.0f, 1e-5f) << "full saturation";
  EXPECT_EQ(cube->GetComponent<engine::MeshRenderer>()->sharedMaterial()->color(), c);
  // Turns false once the cube is gone, which the plain pointer cannot tell. After the step, the
  // cube is known only through this reference and the copied colour.
  engine::Ref<SmallCube> ref = cube;
  cube->Destroy();
  h.Step(1);
  EXPECT_FALSE(ref);
  engine::Transform* trash = SceneRefs::trashBin().get();
  ASSERT_EQ(trash->childCount(), 1);
  auto* burst = trash->GetChild(0)->GetComponent<engine::ParticleSystem>();
  // The burst starts where the cube stood, in the cube's colour.
  EXPECT_EQ(trash->GetChild(0)->position(), engine::Vector3(3, 1, 0));
  EXPECT_EQ(burst->main.startColor.colorMin, c);
  EXPECT_TRUE(burst->isPlaying());
}

}  // namespace
