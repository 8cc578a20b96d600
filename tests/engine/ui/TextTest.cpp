#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/render/Color32.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontFace.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIGeometry.h"

using namespace engine;
using ui_test::UiScene;

namespace {

TextSettings Settings(float size = 40, TextAnchor align = TextAnchor::UpperLeft) {
  TextSettings s;
  s.fontSize = size;
  s.alignment = align;
  return s;
}

TEST(RichTextTest, ParsesColourSizeBoldAndSprites) {
  StyledText out;
  TextStyle base;
  base.size = 30;
  RichText::Parse("a<color=#FF8000>b<size=60>c</size></color><b>d</b><sprite=\"coin\" index=0>e", base, true, out);
  ASSERT_EQ(out.chars, U"abcd\uFFFCe");
  auto style = [&](size_t i) { return out.styles[out.styleOf[i]]; };
  EXPECT_FALSE(style(0).hasColor);
  EXPECT_TRUE(style(1).hasColor);
  EXPECT_EQ(style(1).color, Color::Hex(0xFF8000));
  EXPECT_EQ(style(1).size, 30);
  EXPECT_EQ(style(2).size, 60);
  EXPECT_EQ(style(2).color, Color::Hex(0xFF8000));
  EXPECT_TRUE(style(3).bold);
  EXPECT_FALSE(style(3).hasColor);
  EXPECT_EQ(style(4).sprite, Sprites::Find("coin"));
  EXPECT_FALSE(style(5).bold);
}

TEST(RichTextTest, UnknownTagsAndPlainModeStayText) {
  StyledText out;
  RichText::Parse("<i>x</i> <size=big>y", TextStyle{}, true, out);
  EXPECT_EQ(out.chars, U"<i>x</i> <size=big>y");
  RichText::Parse("<b>z</b>", TextStyle{}, false, out);
  EXPECT_EQ(out.chars, U"<b>z</b>");
  RichText::Parse("<sprite=\"nothing\">", TextStyle{}, true, out);
  EXPECT_EQ(out.chars, U"<sprite=\"nothing\">");
  // Literal \n and real newlines both break; invalid UTF-8 is replaced, never fatal.
  RichText::Parse("a\\nb\nc\xff", TextStyle{}, true, out);
  EXPECT_EQ(out.chars, U"a\nb\nc\uFFFD");
}

TEST(RichTextTest, Utf8IsDecodedStrictlyAndInvalidBytesNeverFormTags) {
  struct Case {
    std::string_view bytes;
    std::u32string_view chars;
  } cases[] = {
      {"\xE2\x82\xAC \xF0\x9F\x98\x80", U"\u20AC \U0001F600"},
      {"\xC0\xBC", U"\uFFFD\uFFFD"},                  // overlong "<"
      {"\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},         // overlong "/"
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},         // a surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"a\xF0\x9F\x98" "b", U"a\uFFFDb"},             // a cut sequence is one replacement
      {"\xE2\x82", U"\uFFFD"},
  };
  std::u32string out;
  for (const Case& c : cases) {
    RichText::DecodeUtf8(c.bytes, out);
    EXPECT_EQ(out, c.chars) << testing::PrintToString(std::string(c.bytes));
  }
  StyledText styled;
  RichText::Parse("\xC0\xBC" "b>x\xC0\xBC/b>", TextStyle{}, true, styled);
  EXPECT_EQ(styled.chars, U"\uFFFD\uFFFDb>x\uFFFD\uFFFD/b>");
  EXPECT_FALSE(styled.styles[styled.styleOf[4]].bold);
}

TEST(TextShapingTest, ArabicIsShapedRightToLeftWithItsFallbackFace) {
  TextLayout layout;
  // "Welcome" in Arabic: joined letters, so fewer glyph shapes than a naive draw would need.
  layout.Build("\u0645\u0631\u062D\u0628\u0627 123", Settings(), Rect{0, 0, 1000, 100});
  ASSERT_GE(layout.runs().size(), 1u);
  const auto& run = layout.runs().front();
  EXPECT_TRUE(run.rightToLeft());
  ASSERT_NE(run.face, nullptr);
  EXPECT_NE(run.face->path().find("NotoSansArabic"), std::string::npos);
  EXPECT_EQ(run.glyphEnd - run.glyphStart >= 5, true);
  // The digits keep left-to-right order inside the right-to-left paragraph.
  bool digitsLtr = false;
  for (auto& r : layout.runs())
    if (layout.styled().chars[static_cast<size_t>(r.start)] == U'1') digitsLtr = !r.rightToLeft();
  EXPECT_TRUE(digitsLtr);
  // Right-to-left glyphs come out in visual order: clusters decrease.
  EXPECT_GT(layout.glyphs()[static_cast<size_t>(run.glyphStart)].cluster,
            layout.glyphs()[static_cast<size_t>(run.glyphEnd - 1)].cluster);
}

TEST(TextShapingTest, HindiClustersReorderAndCombine) {
  TextLayout layout;
  // "Hindi": the vowel sign i is drawn before its consonant and the conjunct merges.
  layout.Build("\u0939\u093F\u0928\u094D\u0926\u0940", Settings(), Rect{0, 0, 1000, 100});
  ASSERT_EQ(layout.runs().size(), 1u);
  const auto& run = layout.runs().front();
  EXPECT_FALSE(run.rightToLeft());
  EXPECT_NE(run.face->path().find("NotoSansDevanagari"), std::string::npos);
  int glyphs = run.glyphEnd - run.glyphStart;
  EXPECT_GE(glyphs, 3);
  EXPECT_LT(glyphs, 6);  // 6 code points, fewer glyphs once shaped
}

TEST(TextShapingTest, LatinAndCjkPickTheirFacesInEachWeight) {
  TextLayout layout;
  TextSettings s = Settings();
  s.richText = true;
  layout.Build("Go \u65E5\u672C <b>Go \u65E5\u672C</b>", s, Rect{0, 0, 1000, 100});
  ASSERT_EQ(layout.runs().size(), 4u);
  auto path = [&](int run) { return layout.runs()[static_cast<size_t>(run)].face->path(); };
  EXPECT_NE(path(0).find("Lato-Regular"), std::string::npos);
  EXPECT_NE(path(1).find("NotoSansCJK-Regular"), std::string::npos);
  EXPECT_NE(path(2).find("Lato-Bold"), std::string::npos);
  // Bold Japanese is drawn in a bold face, not the regular one.
  EXPECT_NE(path(3).find("NotoSansCJK-Bold"), std::string::npos);
}

TEST(TextShapingTest, AFontWithNoFacesLaysOutNothingAndKeepsItsSprites) {
  Font none("none", {}, {});
  TextSettings s = Settings();
  s.font = &none;
  s.richText = true;
  TextLayout layout;
  layout.Build("Go \u65E5 <sprite=\"coin\" index=0>", s, Rect{0, 0, 1000, 100});
  ASSERT_EQ(layout.glyphs().size(), 1u);
  EXPECT_EQ(layout.glyphs()[0].face, nullptr);
  UIGeometry geometry;
  layout.AppendGeometry(geometry);
  EXPECT_EQ(geometry.vertices.size(), 4u);
}

TEST(TextLayoutTest, WrapsAtSpacesAndAligns) {
  TextLayout layout;
  TextSettings s = Settings(40, TextAnchor::UpperCenter);
  layout.Build("one two three", s, Rect{0, 0, 10000, 500});
  const float full = layout.size().x;
  ASSERT_EQ(layout.lines().size(), 1u);
  // A width that holds "one two" but not the whole text.
  layout.Build("one two", s, Rect{0, 0, 10000, 500});
  const float firstTwo = layout.size().x;
  layout.Build("one two three", s, Rect{0, 0, firstTwo + 2, 500});
  ASSERT_EQ(layout.lines().size(), 2u);
  EXPECT_NEAR(layout.lines()[0].width, firstTwo, 0.01f);
  EXPECT_LT(layout.lines()[1].width, full - firstTwo);
  // Centred: each line's middle is the rectangle's middle.
  for (auto& l : layout.lines()) EXPECT_NEAR(l.x + l.width / 2, (firstTwo + 2) / 2, 0.01f);
  // Upper: the first line starts at the top, lines go down by their height.
  const auto& l0 = layout.lines()[0];
  EXPECT_NEAR(l0.baseline + l0.ascent + (l0.height - (l0.ascent - l0.descent)) / 2, 500, 0.01f);
  EXPECT_NEAR(layout.lines()[0].baseline - layout.lines()[1].baseline, l0.height, 0.01f);
}

TEST(TextLayoutTest, VerticalAlignmentAndOverflow) {
  TextLayout layout;
  struct Case {
    TextAnchor anchor;
    float blockTopFromTop;  // fraction of the free space above the block
  } cases[] = {{TextAnchor::UpperLeft, 0}, {TextAnchor::MiddleLeft, 0.5f}, {TextAnchor::LowerRight, 1}};
  for (auto& c : cases) {
    layout.Build("a\nb", Settings(40, c.anchor), Rect{0, 0, 300, 400});
    float block = layout.size().y;
    const auto& l0 = layout.lines()[0];
    float top = l0.baseline + l0.ascent + (l0.height - (l0.ascent - l0.descent)) / 2;
    EXPECT_NEAR(top, 400 - (400 - block) * c.blockTopFromTop, 0.01f);
  }
  TextSettings t = Settings(40);
  t.verticalOverflow = VerticalWrapMode::Truncate;
  layout.Build("a\nb\nc\nd", t, Rect{0, 0, 300, 100});
  EXPECT_EQ(layout.lines().size(), 4u);
  EXPECT_LT(layout.visibleLineCount(), 4);
  EXPECT_GE(layout.visibleLineCount(), 1);
}

TEST(TextLayoutTest, CjkBreaksBetweenCharactersWithoutSpaces) {
  TextLayout layout;
  layout.Build("\u4ECA\u65E5\u306F\u3044\u3044\u5929\u6C17\u3067\u3059", Settings(40), Rect{0, 0, 130, 1000});
  EXPECT_GE(layout.lines().size(), 3u);
  for (auto& l : layout.lines()) EXPECT_LE(l.width, 130.01f);
}

TEST(TextLayoutTest, NoLineStartsWithSmallKanaTheLongVowelMarkPunctuationOrACombiningMark) {
  // "chocolate, gaming shop, cake" with small kana, long vowel marks, a
  // combining voiced mark after a kana and a Latin e with a combining acute.
  const char* text = "\u30C1\u30E7\u30B3\u30EC\u30FC\u30C8\u3001\u304B\u3099\u30FC\u30E0\u30B7\u30E7\u30C3\u30D7"
                     "\u3002\u30B1\u30FC\u30AD caf\u0065\u0301\u0301";
  const std::u32string neverFirst = U"\u30E7\u30FC\u30C3\u3001\u3002\u3099\u0301";
  const std::u32string marks = U"\u3099\u0301";
  // Below about three glyphs some unbreakable piece is wider than the line and
  // is cut where it must be, though never inside a character and its marks.
  const float holdsEveryPiece = 130;
  TextLayout layout;
  layout.Build(text, Settings(40), Rect{0, 0, 100000, 1000});
  const float full = layout.size().x;
  int wrapped = 0;
  for (float width = 20; width < full; width += 3) {
    layout.Build(text, Settings(40), Rect{0, 0, width, 100000});
    wrapped += layout.lines().size() > 1 ? 1 : 0;
    for (const auto& line : layout.lines()) {
      const char32_t first = layout.styled().chars[static_cast<size_t>(line.start)];
      EXPECT_EQ((width < holdsEveryPiece ? marks : neverFirst).find(first), std::u32string::npos)
          << "width " << width << " starts a line with U+" << std::hex << static_cast<uint32_t>(first);
    }
  }
  EXPECT_GT(wrapped, 10);
}

TEST(TextLayoutTest, InlineSpriteTakesRoomAndDrawsWithItsOwnColours) {
  TextLayout plain, withCoin;
  plain.Build("120", Settings(40), Rect{0, 0, 1000, 100});
  withCoin.Build("120<sprite=\"coin\" index=0>", Settings(40), Rect{0, 0, 1000, 100});
  EXPECT_GT(withCoin.size().x, plain.size().x + 30);
  UIGeometry g;
  withCoin.AppendGeometry(g);
  const Sprite* coin = Sprites::Find("coin");
  ASSERT_FALSE(g.segments.empty());
  bool found = false;
  for (size_t q = 0; q + 3 < g.vertices.size(); q += 4)
    if (g.vertices[q].uv == Vector2(coin->uv.xMin(), coin->uv.yMin())) found = (g.vertices[q].flags & UIVertex::kOwnColor) != 0;
  EXPECT_TRUE(found);
}

TEST(TextComponentTest, PreferredSizeBestFitAndRebuildOnChange) {
  UiScene s;
  RectTransform* rt = s.Centered("Label", {0, 0}, {300, 60});
  auto* text = rt->gameObject()->AddComponent<Text>();
  text->fontSize = 40;
  text->text = "Hello";
  float w = text->preferredWidth();
  EXPECT_GT(w, 60);
  EXPECT_LT(w, 140);
  text->text = "Hello Hello";
  EXPECT_GT(text->preferredWidth(), 2 * w);
  text->text = "A much longer label that cannot fit at forty";
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 8;
  text->resizeTextMaxSize = 40;
  s.Frame();
  EXPECT_LT(text->drawnFontSize(), 40);
  EXPECT_GE(text->drawnFontSize(), 8);
  EXPECT_LE(text->layout().size().y, 60.01f);
  const DrawList2D* list = s.ui().drawList(s.canvas);
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(list->vertices.empty());
}

// A wrapping label that shrinks to fit keeps each word whole: a word wider than
// its box is made smaller, not cut over two lines ("VERBESSERUNGE" / "N").
TEST(TextComponentTest, BestFitShrinksAWordRatherThanCuttingIt) {
  UiScene s;
  RectTransform* rt = s.Centered("Ribbon", {0, 0}, {300, 120});
  auto* text = rt->gameObject()->AddComponent<Text>();
  text->fontSize = 60;
  text->horizontalOverflow = HorizontalWrapMode::Wrap;
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 10;
  text->resizeTextMaxSize = 60;
  text->text = "VERBESSERUNGEN";
  s.Frame();
  ASSERT_EQ(text->layout().lines().size(), 1u);
  EXPECT_FALSE(text->layout().cutAWord());
  EXPECT_LE(text->layout().size().x, 300.01f);
  text->text = "NOT ENOUGH SPACE";  // words still wrap at their spaces
  s.Frame();
  EXPECT_GT(text->layout().lines().size(), 1u);
  EXPECT_FALSE(text->layout().cutAWord());
}

TEST(TextComponentTest, GlyphQuadsLandOnWholePixels) {
  UiScene s;
  RectTransform* rt = s.Centered("Label", {0.3f, 0.7f}, {600, 100});
  auto* text = rt->gameObject()->AddComponent<Text>();
  text->text = "Crisp 123";
  text->fontSize = 48;
  s.Frame();
  const DrawList2D* list = s.ui().drawList(s.canvas);
  ASSERT_NE(list, nullptr);
  ASSERT_FALSE(list->vertices.empty());
  for (auto& v : list->vertices) {
    EXPECT_NEAR(v.position.x, std::round(v.position.x), 1e-3f);
    EXPECT_NEAR(v.position.y, std::round(v.position.y), 1e-3f);
  }
}

// The shadow is part of the text: it shows the words the text shows now, under
// them, moved by its offset and in its own colour, and fades with the text.
TEST(TextComponentTest, ADropShadowFollowsTheWordsAndDrawsUnderThem) {
  UiScene s;
  RectTransform* rt = s.Centered("Label", {0, 0}, {600, 100});
  auto* text = rt->gameObject()->AddComponent<Text>();
  text->text = "COMPLETED!";
  text->fontSize = 40;
  text->color = Color(1, 1, 1, 0.5f);
  text->shadowColor = Color(0, 0, 0.5f, 0.4f);
  text->shadowOffset = {20, -40};
  s.Frame();
  text->text = "NEW BEST!";
  s.Frame();
  const DrawList2D* list = s.ui().drawList(s.canvas);
  ASSERT_NE(list, nullptr);
  const size_t glyphs = list->vertices.size() / 8;
  const float toPixels = rt->lossyScale().x;  // the offset is in the text's own units
  ASSERT_GT(glyphs, 0u);
  for (size_t q = 0; q < glyphs; ++q) {
    const Vertex2D& shadow = list->vertices[q * 4];
    const Vertex2D& face = list->vertices[(q + glyphs) * 4];
    EXPECT_EQ(shadow.uv, face.uv) << "glyph " << q << ": the shadow shows the same words";
    EXPECT_NEAR(shadow.position.x - face.position.x, 20 * toPixels, 1.01f) << "glyph " << q;
    EXPECT_NEAR(shadow.position.y - face.position.y, -40 * toPixels, 1.01f) << "glyph " << q;
    EXPECT_EQ(shadow.rgba, PackRGBA(Color(0, 0, 0.5f, 0.2f))) << "its colour at the text's alpha";
  }
  text->shadowColor.a = 0;
  s.Frame();
  EXPECT_EQ(s.ui().drawList(s.canvas)->vertices.size(), glyphs * 4) << "a clear shadow draws nothing";
}

}  // namespace
