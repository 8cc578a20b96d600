#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIAtlas.h"
#include "support/EngineHarness.h"

using namespace engine;

namespace {

TEST(TextMeshTest, BuildsGlyphQuadsAroundItsAnchorWithTheAtlasTexture) {
  testing_support::EngineHarness h;
  GameObject* go = GameObject::Create("Label");
  auto* t = go->AddComponent<TextMesh>();
  t->text = "+25";
  t->color = Color(1, 0.5f, 0, 0.5f);
  h.Step();
  const Mesh& mesh = *t->mesh();
  ASSERT_EQ(mesh.vertexCount(), 3 * 4);
  Bounds b = mesh.bounds();
  // Centred on the origin, about fontSize x 0.1 tall.
  EXPECT_NEAR(b.center.x, 0, 0.3f);
  EXPECT_GT(b.size().y, 2.0f);
  EXPECT_LT(b.size().y, 6.0f);
  EXPECT_EQ(mesh.colors()[0], Color(1, 0.5f, 0, 0.5f));
  auto* r = go->GetComponent<MeshRenderer>();
  ASSERT_NE(r, nullptr);
  ASSERT_NE(r->sharedMaterial(), nullptr);
  EXPECT_EQ(r->sharedMaterial()->mainTexture().get(), UIAtlas::Shared().page(0));
  // Lower-left anchor: the text grows up and right from the origin.
  t->anchor = TextAnchor::LowerLeft;
  h.Step();
  EXPECT_GE(t->mesh()->bounds().min().x, -0.5f);
  EXPECT_GE(t->mesh()->bounds().min().y, -1.5f);
  // Rich text colours stay, with the mesh's alpha.
  t->text = "<color=#00FF00>ok</color>";
  h.Step();
  EXPECT_EQ(t->mesh()->colors()[0], Color(0, 1, 0, 0.5f));
}

}  // namespace
