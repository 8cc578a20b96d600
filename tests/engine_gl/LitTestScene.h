/*
 * Writes fog, ambient light and sky into the current render settings, then creates the camera,
 * sun, ground, props and confetti as game objects with components added to them. Only the camera
 * is handed back. The boxes take their place, turn, scale and colour from the loop index, so the
 * same count gives the same layout each time.
 */
#pragma once
// The lit test scene the golden screenshot and the render benchmark draw:
// ground, boxes, sky, fog and particles under one sun.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"

namespace testing_support {

inline engine::Camera* BuildLitTestScene(int boxes = 12) {
  using namespace engine;
  RenderSettings& rs = RenderSettings::Current();
  rs.fog = true;
  rs.fogColor = Color::Hex(0xD6ECFA);
  rs.fogStartDistance = 18;
  rs.fogEndDistance = 70;
  rs.ambientSkyColor = Color::Hex(0x7D96B8);
  rs.ambientEquatorColor = Color::Hex(0x7C8796);
  rs.ambientGroundColor = Color::Hex(0x5E5A54);
  rs.skybox = Material::Create(ShaderKind::Sky);
  rs.skybox->SetColor("_TopColor", Color::Hex(0x4E9BEA));
  // Same colour as the fog, so geometry that fades with distance merges into the horizon; change
  // the two together.
  rs.skybox->SetColor("_HorizonColor", Color::Hex(0xD6ECFA));

  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->tag = "MainCamera";
  auto* cam = camGo->AddComponent<Camera>();
  cam->fieldOfView = 50;
  camGo->transform()->SetPosition({0, 7, -12});
  // From 7 units up, a 22 degree downward pitch puts the view axis on the ground about 17 units
  // ahead, near z = 5, among the boxes.
  camGo->transform()->SetRotation(Euler(22, 0, 0));

  GameObject* sun = GameObject::Create("Sun");
  auto* light = sun->AddComponent<Light>();
  light->color = Color::Hex(0xFFF4E0);
  light->intensity = 0.62f;
  sun->transform()->SetRotation(Euler(50, -30, 0));

  GameObject* ground = GameObject::Create("Ground");
  MeshRenderer::AddTo(*ground, Primitives::Plane(40, 200, 1), Material::Create(ShaderKind::Lit, Color::Hex(0x8FD16A)));
  ground->transform()->SetPosition({0, 0, 80});
  GameObject* road = GameObject::Create("Road");
  MeshRenderer::AddTo(*road, Primitives::Box({6, 0.2f, 200}), Material::Create(ShaderKind::Lit, Color::Hex(0xEAD9B8)));
  // Half of the 0.2 thickness above 0.05 puts the road's top at 0.15, the height the box shadows
  // are given below.
  road->transform()->SetPosition({0, 0.05f, 80});

  const Color palette[] = {Color::Hex(0xFF6B6B), Color::Hex(0xFFC145), Color::Hex(0x4ECDC4), Color::Hex(0x5B8DEF),
                           Color::Hex(0xB084F5)};
  auto box = Primitives::RoundedBox({1, 1, 1}, 0.08f, 2);
  auto shared = Material::Create(ShaderKind::Lit);
  for (int i = 0; i < boxes; ++i) {
    GameObject* go = GameObject::Create("Box");
    auto* r = MeshRenderer::AddTo(*go, box, shared);
    r->material()->SetColor(palette[i % 5]);
    // Three boxes to a row; the division is done on integers before the cast. Box 7 gets row 2 and
    // column 0, so it lands at x = 0.3, y = 0.6, z = 9, turned 161 % 90 = 71 degrees and scaled to
    // 1.2. Every fourth box, from box 0 on, is raised by 1.05 and hangs clear of the road.
    const float row = static_cast<float>(i / 3), col = static_cast<float>(i % 3) - 1;
    go->transform()->SetPosition({col * 2.2f + (i % 2) * 0.3f, 0.6f + (i % 4 == 0 ? 1.05f : 0), row * 4.5f});
    go->transform()->SetRotation(Euler(0, static_cast<float>(i * 23 % 90), 0));
    go->transform()->SetLocalScale(Vector3(1.1f + 0.1f * (i % 3)));
    auto* shadow = go->AddComponent<BlobShadow>();
    shadow->radius = 0.85f;
    shadow->groundHeight = 0.15f;  // the road's top
  }
  GameObject* pillar = GameObject::Create("Pillar");
  MeshRenderer::AddTo(*pillar, Primitives::Cylinder(0.6f, 3, 18), Material::Create(ShaderKind::Lit, Color::Hex(0xFFFFFF)));
  pillar->transform()->SetPosition({-4.5f, 1.5f, 6});
  GameObject* ball = GameObject::Create("Ball");
  MeshRenderer::AddTo(*ball, Primitives::Sphere(0.8f, 18, 10), Material::Create(ShaderKind::Lit, Color::Hex(0xFF8FB1)));
  ball->transform()->SetPosition({4.2f, 1.6f, 3});
  // The ball stands beyond the road's edge at x = 3, over the ground plane, so the road's height
  // is not set on its shadow.
  ball->AddComponent<BlobShadow>()->radius = 0.8f;

  // Confetti: a burst of bright squares thrown up and falling back.
  GameObject* confetti = GameObject::Create("Confetti");
  confetti->transform()->SetPosition({0, 1, 5});
  confetti->transform()->SetRotation(Euler(-90, 0, 0));
  auto* ps = confetti->AddComponent<ParticleSystem>();
  ps->main.duration = 2;
  ps->main.startLifetime = MinMaxCurve(1.5f, 2.5f);
  ps->main.startSpeed = MinMaxCurve(6, 9);
  ps->main.startSize = MinMaxCurve(0.25f, 0.4f);
  ps->main.startRotation = MinMaxCurve(0, 360);
  ps->main.gravityModifier = 0.6f;
  ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
  // The palette colours sit a quarter apart with alpha 1 at both ends, so the fade comes from
  // colorOverLifetime alone.
  Gradient colours({{palette[0], 0}, {palette[1], 0.25f}, {palette[2], 0.5f}, {palette[3], 0.75f}, {palette[4], 1}},
                   {{1, 0}, {1, 1}});
  ps->main.startColor.mode = GradientPickMode::RandomColor;
  ps->main.startColor.gradient = colours;
  ps->emission.rateOverTime = 60;
  ps->emission.SetBursts({ParticleBurst{0, MinMaxCurve(40), 1, 0.01f, 1}});
  ps->shape.shapeType = ParticleSystemShapeType::Cone;
  ps->shape.angle = 30;
  ps->shape.radius = 0.5f;
  ps->colorOverLifetime.enabled = true;
  // White leaves the start colour as it is; only alpha changes. A particle living 2 seconds stays
  // opaque for 1.4 and fades out over the last 0.6.
  ps->colorOverLifetime.color = Gradient({{Color::White(), 0}, {Color::White(), 1}}, {{1, 0}, {1, 0.7f}, {0, 1}});
  auto confettiMaterial = Material::Create(ShaderKind::AlphaParticles);
  ps->SetSharedMaterial(confettiMaterial);
  return cam;
}

}  // namespace testing_support
