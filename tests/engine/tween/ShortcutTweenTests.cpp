/*
 * Runs the shortcut tweens for UI components and renderers through the headless engine and reads
 * the animated properties back from the components. The shortcuts also register the component as
 * the tween's target, which is what Kill and IsTweening look up.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "TweenTestSupport.h"

using namespace engine;
using namespace engine::tween;

namespace {

struct ShortcutTweenTest : ::testing::Test, tween_tests::TweenFixture {};

TEST_F(ShortcutTweenTest, UiShortcutsWriteTheirComponentsAndAnswerToThemAsTargets) {
  GameObject* go = GameObject::CreateWith<RectTransform>("panel");
  auto* rect = static_cast<RectTransform*>(go->transform());
  auto* group = go->AddComponent<CanvasGroup>();
  auto* image = go->AddComponent<Image>();
  rect->SetAnchoredPosition({5, -1300});
  AnchorPosY(*rect, 30, 1).SetEase(Ease::Linear);
  Fade(*group, 0, 1).SetEase(Ease::Linear);
  Fade(*image, 0.5f, 1).SetEase(Ease::Linear);
  FillAmount(*image, 0, 1).SetEase(Ease::Linear);
  Play(0.5);
  // Halfway from -1300 to 30 is -635, and x must keep its 5 because the tween drives y alone.
  EXPECT_NEAR(rect->anchoredPosition().y, -635, 1e-3f);
  EXPECT_EQ(rect->anchoredPosition().x, 5);
  EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
  EXPECT_NEAR(image->color.a, 0.75f, 1e-4f);
  EXPECT_NEAR(image->fillAmount, 0.5f, 1e-4f);
  // Fade and FillAmount both target the image, hence 2. Completing them puts fillAmount on its end
  // value, while the group's fade keeps running.
  EXPECT_EQ(Kill(image, true), 2);
  EXPECT_EQ(image->fillAmount, 0);
  EXPECT_TRUE(IsTweening(group));
  Destroy(go);
  Play(0.2);
  EXPECT_FALSE(IsTweening(rect));
}

TEST_F(ShortcutTweenTest, MaterialShortcutsTintTheRenderersOwnCopy) {
  GameObject* go = GameObject::Create("tile");
  auto shared = Material::Create(ShaderKind::Unlit, Color::White());
  auto* renderer = go->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterial(shared);
  ColorTo(*renderer, Color::Black(), 1).SetEase(Ease::Linear);
  Fade(*renderer, 0, 1).SetEase(Ease::Linear);
  Play(0.5);
  // Both tweens drive the same material colour, so 0.5 in red and in alpha shows that neither
  // undoes the other's channel.
  EXPECT_NEAR(renderer->material()->color().r, 0.5f, 1e-4f);
  EXPECT_NEAR(renderer->material()->color().a, 0.5f, 1e-4f);
  EXPECT_EQ(shared->color(), Color::White());
}

}  // namespace
