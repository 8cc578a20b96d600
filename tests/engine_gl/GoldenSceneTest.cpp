/*
 * Renders the lit test scene offscreen and compares the frame with its stored golden image.
 */
#include <gtest/gtest.h>

#include "GlHarness.h"
#include "GoldenImage.h"
#include "LitTestScene.h"

namespace {

TEST(GoldenScreenshot, LitSceneMatchesTheGolden) {
  testing_support::GlHarness gl(270, 480);
  if (!gl.hasGl()) GTEST_SKIP() << "no GL context";
  testing_support::BuildLitTestScene();
  gl.Step(30);
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  // A failed read ends the test, since the comparison indexes rgba by w and h.
  ASSERT_TRUE(gl.Read(rgba, w, h));
  ASSERT_EQ(w, 270);
  ASSERT_EQ(h, 480);
  const auto result = testing_support::CompareWithGolden("lit_scene", rgba, w, h);
  EXPECT_TRUE(result.ok) << result.message;
}

}  // namespace
