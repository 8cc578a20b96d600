// A texture changed after the renderer has it shows every change on screen,
// whether the renderer re-sends the changed rectangles or the whole image.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "GlHarness.h"
#include "engine/render/Color32.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Texture2D.h"

namespace {
using namespace engine;

constexpr int kSize = 64;  // screen and texture: one texel a pixel

// The whole screen as one quad of `texture`.
DrawList2D FullScreen(const Texture2D& texture) {
  DrawList2D list;
  const uint32_t white = PackRGBA(Color::White());
  const float s = kSize;
  // Texture v grows with screen y, so texel (x, y) lands on pixel (x, y); the byte comparison at
  // the end of the test relies on this.
  list.vertices = {{{0, 0}, {0, 0}, white}, {{0, s}, {0, 1}, white}, {{s, s}, {1, 1}, white}, {{s, 0}, {1, 0}, white}};
  list.indices = {0, 1, 2, 0, 2, 3};
  DrawCommand2D c;
  // The command holds the texture's address, so the texture must outlive the list.
  c.texture = &texture;
  c.indexCount = 6;
  list.commands.push_back(c);
  return list;
}

// Writes one colour into the texture's pixels and stops there; the caller follows with Apply or
// ApplyRegion to announce the change.
void Fill(Texture2D& t, int x, int y, int w, int h, uint32_t rgba) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * h, rgba);
  t.SetPixelsRegion(x, y, w, h, reinterpret_cast<const uint8_t*>(px.data()));
}

struct Case {
  std::string name;
  std::function<void(Texture2D&)> change;
};

TEST(TextureUpload, TheScreenShowsTheTextureAfterEveryKindOfChange) {
  // Red is the lowest byte: on a little-endian machine 0xFF0000FF lies in memory as FF 00 00 FF,
  // in RGBA order.
  const uint32_t red = 0xFF0000FFu, green = 0xFF00FF00u, blue = 0xFFFF0000u;
  const std::vector<Case> cases = {
      {"one rectangle", [&](Texture2D& t) {
         Fill(t, 10, 20, 7, 5, green);
         t.ApplyRegion(10, 20, 7, 5);
       }},
      {"two rectangles in one frame", [&](Texture2D& t) {
         Fill(t, 0, 0, 3, 3, green);
         t.ApplyRegion(0, 0, 3, 3);
         Fill(t, 60, 61, 4, 3, blue);
         t.ApplyRegion(60, 61, 4, 3);
       }},
      {"more rectangles than the record keeps", [&](Texture2D& t) {
         // Each 2x2 block starts 3 texels right of and 1 above the one before, so none overlap and
         // a lost update stays visible. The blocks fit the 64 texel width only while
         // kChangeHistory is 18 or less.
         for (int i = 0; i < Texture2D::kChangeHistory + 3; ++i) {
           Fill(t, i * 3, i, 2, 2, i % 2 ? green : blue);
           t.ApplyRegion(i * 3, i, 2, 2);
         }
       }},
      {"a rectangle reaching past the edge", [&](Texture2D& t) {
         Fill(t, 50, 50, 14, 14, green);
         // The applied rectangle would end at 90, past the 64 texel edge, while the painted one
         // ends exactly on it.
         t.ApplyRegion(50, 50, 40, 40);
       }},
      {"a whole-image apply after a rectangle", [&](Texture2D& t) {
         Fill(t, 5, 5, 4, 4, green);
         t.ApplyRegion(5, 5, 4, 4);
         // No ApplyRegion names this blue block, so only the whole-image Apply can bring it to the
         // screen.
         Fill(t, 30, 30, 8, 8, blue);
         t.Apply();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new renderer and texture for each case, so no upload state carries over from the last one.
    testing_support::GlHarness gl(kSize, kSize);
    if (!gl.hasGl()) GTEST_SKIP() << "no GL context";
    Texture2D texture(kSize, kSize);
    texture.filterMode = FilterMode::Point;
    Fill(texture, 0, 0, kSize, kSize, red);
    texture.Apply();
    const DrawList2D list = FullScreen(texture);
    RenderService& renderer = gl.renderer();
    renderer.SubmitOverlay(list, 0, nullptr);
    renderer.RenderFrame();  // the renderer now holds the red image
    c.change(texture);
    renderer.SubmitOverlay(list, 0, nullptr);
    renderer.RenderFrame();
    std::vector<uint8_t> screen;
    int w = 0, h = 0;
    ASSERT_TRUE(gl.Read(screen, w, h));
    ASSERT_EQ(w, kSize);
    int wrong = 0;
    for (size_t i = 0; i < texture.pixels().size(); ++i) wrong += screen[i] != texture.pixels()[i];
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
