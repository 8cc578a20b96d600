/*
 * Checks what lines, trails, sprites and blob shadows hand to the renderer, by stepping a frame
 * and inspecting the draw item recorded for each. The fixture provides the camera without which no
 * items would be collected, and Find links a component to its item.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "support/EngineHarness.h"

namespace {
using namespace engine;

class StripRenderers : public ::testing::Test {
 protected:
  testing_support::EngineHarness harness;
  void SetUp() override {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 1, -10});
  }
  // Returns null when the renderer was not drawn in the last frame. The pointer leads into that
  // frame's item list, so look the item up again after every step instead of keeping it.
  const DrawItem* Find(const Renderer* r) {
    for (const DrawItem& d : RenderService::Current()->lastCameraItems())
      if (d.renderer == r) return &d;
    return nullptr;
  }
};

TEST_F(StripRenderers, LineDrawsTwoVerticesPerPointWithItsWidths) {
  auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
  line->SetPositions({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}});
  line->startWidth = 0.2f;
  line->endWidth = 0.6f;
  line->SetPosition(7, {9, 9, 9});  // out of range: ignored
  harness.Step();
  const DrawItem* d = Find(line);
  ASSERT_NE(d, nullptr);
  const auto& v = d->mesh->vertices();
  ASSERT_EQ(v.size(), 6u);
  // Vertices come in pairs across the line: 0 and 1 belong to the first point, 4 and 5 to the
  // last, so their distance is the width there.
  EXPECT_NEAR(Distance(v[0], v[1]), 0.2f, 1e-5f);
  EXPECT_NEAR(Distance(v[4], v[5]), 0.6f, 1e-5f);
}

TEST_F(StripRenderers, TrailRecordsMovementForgetsOldPointsAndClears) {
  GameObject* go = GameObject::Create("Trail");
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  trail->minVertexDistance = 0.5f;
  // The object moves 0.1 per frame up to 0.9, so a third point, due at 1.0, is never reached. Ten
  // frames are also too short for a point to expire.
  for (int i = 0; i < 10; ++i) {
    go->transform()->SetPosition({i * 0.1f, 0, 0});
    harness.Step();
  }
  EXPECT_EQ(trail->positionCount(), 2) << "a point at 0 and one at 0.5";
  harness.Step(40);  // standing still past its time: the points expire, the head remains
  EXPECT_EQ(trail->positionCount(), 1);
  trail->Clear();
  trail->emitting = false;
  // With emitting off, even a jump ten times the minimum distance records nothing.
  go->transform()->SetPosition({5, 0, 0});
  harness.Step();
  EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(StripRenderers, SpriteScalesTheQuadAndTintsIt) {
  auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
  sprite->size = {2, 3};
  sprite->color = Color(1, 0, 0, 0.5f);
  sprite->flipX = true;
  harness.Step();
  const DrawItem* d = Find(sprite);
  ASSERT_NE(d, nullptr);
  EXPECT_FLOAT_EQ(d->model[0][0], 2);
  EXPECT_FLOAT_EQ(d->model[1][1], 3);
  EXPECT_EQ(d->color, Color(1, 0, 0, 0.5f));
  // The flip is done by a negative texture scale, so the model matrix keeps its positive width of
  // 2.
  EXPECT_FLOAT_EQ(d->mainTextureST.x, -1);
}

TEST_F(StripRenderers, BlobShadowFallsOnTheGroundFadesWithHeightAndFollowsShadowCasting) {
  GameObject* body = GameObject::Create("Body");
  auto* mesh = MeshRenderer::AddTo(*body, Primitives::Box(), Material::Create(ShaderKind::Lit));
  auto* shadow = body->AddComponent<BlobShadow>();
  body->transform()->SetPosition({0, 2, 0});
  harness.Step();
  const DrawItem* d = Find(shadow);
  ASSERT_NE(d, nullptr);
  // With no ground query set, the ground lies at y = 0 and the shadow floats 0.02 above it.
  EXPECT_NEAR(d->model[3].y, 0.02f, 1e-5f);
  const float lowAlpha = d->color.a;
  body->transform()->SetPosition({0, 6, 0});
  harness.Step();
  ASSERT_NE(Find(shadow), nullptr);
  EXPECT_LT(Find(shadow)->color.a, lowAlpha);
  // Puts the ground at y = 1 under any position. The same 0.02 lift then gives 1.02.
  BlobShadow::SetGroundQuery([](const Vector3& from, float, Vector3& p, Vector3& n) {
    p = {from.x, 1, from.z};
    n = vec3::up;
    return true;
  });
  harness.Step();
  EXPECT_NEAR(Find(shadow)->model[3].y, 1.02f, 1e-5f);
  // The shadow obeys the mesh renderer on the same object: once that casts none, the blob has no
  // draw item at all.
  mesh->castShadows = false;
  harness.Step();
  EXPECT_EQ(Find(shadow), nullptr);
}

}  // namespace
