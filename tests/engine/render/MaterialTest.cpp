/*
 * Checks that material values read the same through property names, numeric ids and typed
 * accessors, and that a renderer gets its own copy of a material only when asked for one. The
 * fixture gives one red lit material to the boxes it makes, so a change made through one renderer
 * can be compared with what the others and the shared pointer still show.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "support/EngineHarness.h"

namespace {
using namespace engine;

TEST(Material, WellKnownPropertiesReadBackByNameAndId) {
  Material m;
  m.SetColor("_Color", {0.1f, 0.2f, 0.3f, 0.4f});
  EXPECT_EQ(m.color(), Color(0.1f, 0.2f, 0.3f, 0.4f));
  // The vector packs scale into x and y and offset into z and w, so one write feeds both
  // accessors.
  m.SetVector("_MainTex_ST", {2, 3, 0.25f, 0.5f});
  EXPECT_EQ(m.mainTextureScale(), Vector2(2, 3));
  EXPECT_EQ(m.mainTextureOffset(), Vector2(0.25f, 0.5f));
  // Stencil properties take floats or ints alike: 3 written as a float reads back as the int 3.
  m.SetFloat("_StencilRef", 3);
  m.SetInt("_StencilComp", 6);
  EXPECT_EQ(m.stencilRef(), 3);
  EXPECT_EQ(m.stencilComp(), CompareFunction::NotEqual);
  EXPECT_EQ(m.GetInt(ShaderProperty::StencilComp), 6);
  const int effect = Shader::PropertyToID("_EffectAmount");
  EXPECT_EQ(effect, Shader::PropertyToID("_EffectAmount"));
  // Asking for an id only registers the name; the material lacks the property until a value is
  // set.
  EXPECT_FALSE(m.HasProperty(effect));
  m.SetFloat(effect, 1);
  EXPECT_FLOAT_EQ(m.GetFloat("_EffectAmount"), 1);
  auto tex = std::make_shared<Texture2D>(2, 2);
  m.SetTexture("_MainTex", tex);
  EXPECT_EQ(m.mainTexture(), tex);
  m.SetTexture("_Tex", tex);
  EXPECT_EQ(m.GetTexture(ShaderProperty::Tex), tex);
}

TEST(Material, BadStencilCompareReadsAsAlways) {
  Material m;
  // 42 is no compare function, so the typed read has to fall back instead of casting it.
  m.SetInt("_StencilComp", 42);
  EXPECT_EQ(m.stencilComp(), CompareFunction::Always);
}

class RendererMaterials : public ::testing::Test {
 protected:
  testing_support::EngineHarness harness;
  std::shared_ptr<Material> shared = Material::Create(ShaderKind::Lit, Color::Red());
  MeshRenderer* Make() {
    GameObject* go = GameObject::Create("Box");
    return MeshRenderer::AddTo(*go, Primitives::Box(), shared);
  }
};

TEST_F(RendererMaterials, MaterialCopiesOnFirstUseAndLeavesTheSharedOneAlone) {
  MeshRenderer* a = Make();
  MeshRenderer* b = Make();
  Material* own = a->material();
  EXPECT_NE(own, shared.get());
  EXPECT_EQ(a->material(), own) << "the copy is made once";
  own->SetColor(Color::Green());
  EXPECT_EQ(shared->color(), Color::Red());
  EXPECT_EQ(b->sharedMaterial(), shared.get());
  EXPECT_EQ(a->sharedMaterial(), own) << "the copy becomes the renderer's shared material";
  // The split holds both ways: b never asked for its own material and turns blue, while the copy
  // stays green.
  shared->SetColor(Color::Blue());
  EXPECT_EQ(b->sharedMaterial()->color(), Color::Blue());
  EXPECT_EQ(own->color(), Color::Green());
}

TEST_F(RendererMaterials, AssignedMaterialIsUsedAsItsOwnAndSharedAssignmentCopiesAgain) {
  MeshRenderer* r = Make();
  auto given = Material::Create(ShaderKind::Unlit);
  // An assigned material already counts as the renderer's own, so material() hands back the same
  // pointer. Assigning a shared one resets that, and the next material() call copies again.
  r->SetMaterial(given);
  EXPECT_EQ(r->material(), given.get());
  r->SetSharedMaterial(shared);
  EXPECT_NE(r->material(), shared.get());
}

TEST_F(RendererMaterials, MaterialsCopiesEverySlot) {
  MeshRenderer* r = Make();
  auto second = Material::Create(ShaderKind::Unlit);
  r->SetSharedMaterials({shared, second});
  const auto& copies = r->materials();
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_NE(copies[0], shared);
  EXPECT_NE(copies[1], second);
  EXPECT_EQ(copies[1]->shader().kind(), ShaderKind::Unlit);
}

}  // namespace
