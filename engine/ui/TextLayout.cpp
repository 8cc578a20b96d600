/*
 * Builds positioned glyphs from marked-up text in two stages. Shape parses the markup, finds break
 * positions and bidi levels, and shapes runs into glyphs_ and per-character advances; it is
 * skipped while text, font, size, weight and markup setting stay the same. Build then cuts
 * paragraphs into lines using those advances, measures them and places them in the rectangle.
 * Append draws whatever the last Build left. Characters keep their logical order in all the index
 * ranges, and ReorderLine works out the visual order of a line's runs.
 */
#include "engine/ui/TextLayout.h"

#include <fribidi.h>
#include <hb.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Color32.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontFace.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIGeometry.h"

namespace engine {
namespace {

constexpr float kSpriteHeight = 1.0f;   // of the font size
constexpr float kSpriteDrop = 0.1f;     // below the baseline, of the font size
// The whole gap around an icon, also of the font size; Append puts half of it on each side.
constexpr float kSpriteSpacing = 0.08f;

bool IsSpace(char32_t c) { return c == ' ' || c == 0x3000 || c == 0xA0 || c == '\t'; }

bool IsMark(char32_t c) {
  const int8_t type = u_charType(static_cast<UChar32>(c));
  return type == U_NON_SPACING_MARK || type == U_COMBINING_SPACING_MARK || type == U_ENCLOSING_MARK;
}

// A cheap range test for right-to-left letters and directional controls. A paragraph without a hit
// skips FriBidi and keeps level 0.
bool MayBeRightToLeft(char32_t c) {
  return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF) ||
         (c >= 0x200E && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// These characters have no script of their own and can join a run of any script.
bool WeakScript(hb_script_t s) {
  return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
}

}  // namespace

TextLayout::TextLayout() : buffer_(hb_buffer_create()) {}
TextLayout::~TextLayout() { hb_buffer_destroy(buffer_); }

void TextLayout::Build(std::string_view text, const TextSettings& settings, const Rect& rect) {
  settings_ = settings;
  // Resolved before the comparison below, so a null font and the default font passed explicitly
  // count as the same shape.
  if (!settings_.font) settings_.font = Font::Default();
  // Shaping is in font units: a new rectangle or pixel scale only re-breaks and re-places.
  const bool sameShape = shaped_ && shapedText_ == text && shapedFont_ == settings_.font &&
                         shapedSize_ == settings.fontSize && shapedBold_ == settings.bold &&
                         shapedRich_ == settings.richText;
  if (!sameShape) Shape(text, settings);
  lines_.clear();
  cutAWord_ = false;
  const int n = static_cast<int>(styled_.chars.size());
  const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
  int start = 0;
  // Runs one step past the end so that the last paragraph is closed too. "a\nb" gives the ranges
  // [0,1) and [2,3); an empty text still gives one empty line.
  for (int i = 0; i <= n; ++i) {
    if (i < n && styled_.chars[static_cast<size_t>(i)] != '\n') continue;
    BreakLines(start, i, rect.width, wrap);
    start = i + 1;
  }
  // Has to come before Place, which reads each line's width, height and ascent.
  for (Line& line : lines_) MeasureLine(line);
  Place(rect);
}

void TextLayout::Shape(std::string_view text, const TextSettings& settings) {
  shapedText_.assign(text);
  shapedFont_ = settings_.font;
  shapedSize_ = settings.fontSize;
  shapedBold_ = settings.bold;
  shapedRich_ = settings.richText;
  shaped_ = true;
  TextStyle base;
  base.size = std::max(0.0f, settings.fontSize);
  base.bold = settings.bold;
  RichText::Parse(text, base, settings.richText, styled_);
  lineBreaker_.Find(styled_.chars, breakBefore_);
  const int n = static_cast<int>(styled_.chars.size());
  levels_.assign(static_cast<size_t>(n), 0);
  charAdvance_.assign(static_cast<size_t>(n), 0.0f);
  runs_.clear();
  glyphs_.clear();
  int start = 0;
  for (int i = 0; i <= n; ++i) {
    if (i < n && styled_.chars[static_cast<size_t>(i)] != '\n') continue;
    if (settings_.font) {
      // Levels come first because Itemize splits runs where the level changes. Without a font
      // there are no runs, and each character keeps a zero advance.
      ComputeLevels(start, i);
      Itemize(start, i);
    }
    start = i + 1;
  }
}

// Fills levels_ for one paragraph. They stay at the 0 set by Shape, meaning left to right, when
// the paragraph has nothing right-to-left or FriBidi reports failure by returning 0.
void TextLayout::ComputeLevels(int start, int end) {
  const int len = end - start;
  bool rtl = false;
  for (int i = start; i < end && !rtl; ++i) rtl = MayBeRightToLeft(styled_.chars[static_cast<size_t>(i)]);
  if (!rtl || len <= 0) return;
  const auto* chars = reinterpret_cast<const FriBidiChar*>(styled_.chars.data() + start);
  bidiTypes_.resize(static_cast<size_t>(len));
  bidiBrackets_.resize(static_cast<size_t>(len));
  auto* types = reinterpret_cast<FriBidiCharType*>(bidiTypes_.data());
  auto* brackets = reinterpret_cast<FriBidiBracketType*>(bidiBrackets_.data());
  fribidi_get_bidi_types(chars, len, types);
  fribidi_get_bracket_types(chars, len, types, brackets);
  std::vector<FriBidiLevel> levels(static_cast<size_t>(len));
  // A neutral starting direction lets the first strong character of the paragraph decide its base
  // direction.
  FriBidiParType direction = FRIBIDI_PAR_ON;
  if (fribidi_get_par_embedding_levels_ex(types, brackets, len, &direction, levels.data()) == 0) return;
  for (int i = 0; i < len; ++i) levels_[static_cast<size_t>(start + i)] = static_cast<uint8_t>(levels[static_cast<size_t>(i)]);
}

FontFace* TextLayout::ChooseFace(char32_t c, bool bold, FontFace* previous, bool weak) const {
  // Spaces, digits and punctuation stay in the face of the run they sit in, so
  // an Arabic phrase keeps joining across its spaces.
  if (weak && previous && previous->HasGlyph(c)) return previous;
  return settings_.font->FaceFor(c, bold ? Font::Style::Bold : Font::Style::Regular);
}

// Splits a paragraph into runs that share face, style, level and script, since HarfBuzz shapes one
// font, direction and script at a time. CloseRun shapes each run as soon as the next character
// can't join it.
void TextLayout::Itemize(int start, int end) {
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  Run cur{};
  bool open = false;
  for (int i = start; i < end; ++i) {
    char32_t c = styled_.chars[static_cast<size_t>(i)];
    uint16_t st = styled_.styleOf[static_cast<size_t>(i)];
    const TextStyle& style = styled_.styles[st];
    bool sprite = style.sprite && c == RichText::kObjectChar;
    hb_script_t script = hb_unicode_script(unicode, c);
    bool weak = WeakScript(script);
    FontFace* face = sprite ? nullptr : ChooseFace(c, style.bold, open ? cur.face : nullptr, weak);
    int level = levels_[static_cast<size_t>(i)];
    // A null face never matches, so each icon and each character that no face draws gets a run of
    // its own, as Shape expects.
    bool same = open && face && cur.face == face && cur.style == st && cur.level == level &&
                (weak || cur.script == HB_SCRIPT_COMMON || cur.script == static_cast<uint32_t>(script));
    if (same) {
      cur.end = i + 1;
      // A run opened by weak characters takes the script of its first strong one: in "12ab", with
      // one face for all four, the digits open it as common and 'a' makes it Latin.
      if (!weak && cur.script == HB_SCRIPT_COMMON) cur.script = script;
      continue;
    }
    if (open) CloseRun(cur);
    cur = Run{i, i + 1, level, face, st, 0, 0, static_cast<uint32_t>(weak ? HB_SCRIPT_COMMON : script)};
    open = true;
  }
  if (open) CloseRun(cur);
}

void TextLayout::CloseRun(Run run) {
  // The range is taken around the call, so a run that adds no glyphs gets an empty one.
  run.glyphStart = static_cast<int>(glyphs_.size());
  Shape(run);
  run.glyphEnd = static_cast<int>(glyphs_.size());
  runs_.push_back(run);
}

void TextLayout::Shape(Run& run) {
  const TextStyle& style = styled_.styles[run.style];
  if (!run.face) {
    // A character no face draws (no font installed) takes no room.
    if (!style.sprite || styled_.chars[static_cast<size_t>(run.start)] != RichText::kObjectChar) return;
    const Sprite& s = *style.sprite;
    float h = style.size * kSpriteHeight;
    // Keeps the sprite's proportions: a 64 by 32 sprite at size 20 is 20 high and 40 wide, and
    // advances 40 + 1.6 = 41.6. A sprite without height counts as square.
    float w = s.rect.height > 0 ? h * s.rect.width / s.rect.height : h;
    float advance = w + style.size * kSpriteSpacing;
    glyphs_.push_back({nullptr, 0, run.start, advance, 0, 0, run.style});
    charAdvance_[static_cast<size_t>(run.start)] += advance;
    return;
  }
  hb_buffer_clear_contents(buffer_);
  // HarfBuzz gets the whole text plus the run's range. It can then see the neighbouring
  // characters, which matters for Arabic joining, and the clusters it returns are indices into
  // styled_.chars rather than into the run.
  hb_buffer_add_utf32(buffer_, reinterpret_cast<const uint32_t*>(styled_.chars.data()),
                      static_cast<int>(styled_.chars.size()), static_cast<unsigned>(run.start), run.end - run.start);
  hb_buffer_set_direction(buffer_, run.rightToLeft() ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer_, run.script == HB_SCRIPT_COMMON ? HB_SCRIPT_LATIN : static_cast<hb_script_t>(run.script));
  hb_buffer_set_language(buffer_, hb_language_get_default());
  hb_shape(run.face->hbFont(), buffer_, nullptr, 0);
  unsigned count = 0;
  hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
  hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, &count);
  // Converts font units to layout units: with 1000 units per em and size 20, an advance of 500
  // becomes 10.
  const float scale = style.size / run.face->unitsPerEm();
  for (unsigned k = 0; k < count; ++k) {
    int cluster = static_cast<int>(info[k].cluster);
    float advance = static_cast<float>(pos[k].x_advance) * scale;
    glyphs_.push_back({run.face, info[k].codepoint, cluster, advance, static_cast<float>(pos[k].x_offset) * scale,
                       static_cast<float>(pos[k].y_offset) * scale, run.style});
    // A cluster's whole advance goes to its first character. The later characters of a ligature
    // keep 0, and several glyphs of one cluster add up.
    if (cluster >= run.start && cluster < run.end) charAdvance_[static_cast<size_t>(cluster)] += advance;
  }
}

bool TextLayout::CanBreakBefore(int i) const { return breakBefore_[static_cast<size_t>(i)] != 0; }

// Greedy breaking of one paragraph. With advances of 10, a width of 45 and a break allowed before
// 'c', "ab cd" overflows at 'd' (50), so the line ends before 'c' and the next one starts with the
// 10 of 'c' already counted.
void TextLayout::BreakLines(int start, int end, float maxWidth, bool wrap) {
  // The slack absorbs float rounding, so text set in exactly its own measured width doesn't wrap.
  const float limit = maxWidth + 0.01f;
  int lineStart = start, lastBreak = -1;
  float width = 0;
  for (int i = start; i < end; ++i) {
    if (i > lineStart && CanBreakBefore(i)) lastBreak = i;
    float w = charAdvance_[static_cast<size_t>(i)];
    char32_t c = styled_.chars[static_cast<size_t>(i)];
    // The first character of a line is always accepted, so even a zero width makes progress.
    // Spaces may hang past the edge, and characters with no advance, such as the tail of a
    // ligature, never start a line here.
    if (wrap && i > lineStart && width + w > limit && !IsSpace(c) && w > 0) {
      // Without a break in the line it is cut here, though not between a
      // character and its combining marks.
      int b = lastBreak > lineStart ? lastBreak : i;
      cutAWord_ = cutAWord_ || lastBreak <= lineStart;
      while (lastBreak <= lineStart && b > lineStart + 1 && IsMark(styled_.chars[static_cast<size_t>(b)])) --b;
      lines_.push_back({lineStart, b, 0, 0, 0, 0, 0, 0});
      lineStart = b;
      lastBreak = -1;
      width = 0;
      // Characters between the break and i have moved to the new line, so their advances are
      // counted again.
      for (int k = b; k < i; ++k) width += charAdvance_[static_cast<size_t>(k)];
    }
    width += w;
  }
  // Added even when empty, so a blank paragraph still takes up a line.
  lines_.push_back({lineStart, end, 0, 0, 0, 0, 0, 0});
}

float TextLayout::LineContentWidth(int start, int end) const {
  float w = 0;
  for (int i = start; i < end; ++i) w += charAdvance_[static_cast<size_t>(i)];
  return w;
}

// Trailing spaces don't count towards the width, which keeps centred and right-aligned lines true
// to their visible text. They do count towards the height, through their style.
void TextLayout::MeasureLine(Line& line) const {
  int visibleEnd = line.end;
  while (visibleEnd > line.start && IsSpace(styled_.chars[static_cast<size_t>(visibleEnd - 1)])) --visibleEnd;
  line.width = LineContentWidth(line.start, visibleEnd);
  float asc = 0, desc = 0, height = 0;
  auto include = [&](const TextStyle& s) {
    FontFace* f = settings_.font ? settings_.font->primary(s.bold ? Font::Style::Bold : Font::Style::Regular) : nullptr;
    // Metrics come from the primary face, so a fallback glyph doesn't change the line height.
    // Without a face, size 20 gives ascent 16, descent -4 and height 24.
    float a = f ? f->ascender() : 0.8f, d = f ? f->descender() : -0.2f, lh = f ? f->lineHeight() : 1.2f;
    asc = std::max(asc, a * s.size);
    desc = std::min(desc, d * s.size);
    height = std::max(height, lh * s.size);
  };
  for (int i = line.start; i < line.end; ++i) include(styled_.styles[styled_.styleOf[static_cast<size_t>(i)]]);
  // An empty line takes the style of the character before it, the newline that ended the previous
  // line, so blank lines inside a size tag keep that size. With nothing before it, the base
  // settings apply.
  if (line.start == line.end) {
    TextStyle s;
    s.size = settings_.fontSize;
    s.bold = settings_.bold;
    if (line.start > 0 && line.start - 1 < static_cast<int>(styled_.styleOf.size()))
      s = styled_.styles[styled_.styleOf[static_cast<size_t>(line.start - 1)]];
    include(s);
  }
  line.ascent = asc;
  line.descent = desc;
  line.height = height * settings_.lineSpacing;
}

void TextLayout::Place(const Rect& rect) {
  float total = 0, widest = 0;
  visibleLines_ = 0;
  for (const Line& l : lines_) {
    total += l.height;
    widest = std::max(widest, l.width);
    // The running total decides: with lines of 24 in a height of 50, truncation keeps two (48) and
    // drops the third (72).
    bool fits = total <= rect.height + 0.01f;
    if (settings_.verticalOverflow == VerticalWrapMode::Overflow || fits) ++visibleLines_;
  }
  // Covers the truncated lines as well, so callers can tell that the text was too tall.
  size_ = {widest, total};
  float block = 0;
  for (int i = 0; i < visibleLines_; ++i) block += lines_[static_cast<size_t>(i)].height;
  int a = static_cast<int>(settings_.alignment);
  // TextAnchor is laid out in rows of three: MiddleRight is 5, giving column 2 and row 1, so hf is
  // 1 and vf is 0.5.
  float hf = (a % 3) * 0.5f, vf = (a / 3) * 0.5f;
  float top = rect.yMax() - (rect.height - block) * vf;
  for (int i = 0; i < visibleLines_; ++i) {
    Line& l = lines_[static_cast<size_t>(i)];
    // The spare height is split above and below the glyphs: with height 24, ascent 16 and descent
    // -4 it is 4, and the baseline lies 18 under the top. Y grows upwards.
    float extra = l.height - (l.ascent - l.descent);
    l.baseline = top - extra * 0.5f - l.ascent;
    l.x = rect.x + (rect.width - l.width) * hf;
    top -= l.height;
  }
}

// Lists the runs touching a line from left to right. Levels 0 1 2 1 0 come out as runs 0 3 2 1 4.
// HarfBuzz already returns the glyphs of a right-to-left run in visual order, so only whole runs
// move. With no odd level minOdd stays 255 and nothing is reversed.
void TextLayout::ReorderLine(const Line& line, std::vector<int>& order) const {
  order.clear();
  int maxLevel = 0, minOdd = 255;
  for (int r = 0; r < static_cast<int>(runs_.size()); ++r) {
    const Run& run = runs_[static_cast<size_t>(r)];
    if (run.end <= line.start || run.start >= line.end) continue;
    order.push_back(r);
    maxLevel = std::max(maxLevel, run.level);
    if (run.level & 1) minOdd = std::min(minOdd, run.level);
  }
  // Reverse every maximal sequence at or above each level, highest first.
  for (int level = maxLevel; level >= minOdd && level > 0; --level) {
    size_t i = 0;
    while (i < order.size()) {
      if (runs_[static_cast<size_t>(order[i])].level < level) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < order.size() && runs_[static_cast<size_t>(order[j])].level >= level) ++j;
      std::reverse(order.begin() + static_cast<ptrdiff_t>(i), order.begin() + static_cast<ptrdiff_t>(j));
      i = j;
    }
  }
}

void TextLayout::AppendGeometry(UIGeometry& geometry) const { Append(geometry, Vector2(0, 0), nullptr); }

void TextLayout::AppendShadow(UIGeometry& geometry, const Vector2& offset, const Color& color) const {
  Append(geometry, offset, &color);
}

void TextLayout::Append(UIGeometry& geometry, const Vector2& offset, const Color* ownColor) const {
  geometry.pixelSnapQuads = true;
  const uint32_t shadowRgba = ownColor ? PackRGBA(*ownColor) : 0;
  const float ppu = std::max(settings_.pixelsPerUnit, 1e-3f);
  for (int li = 0; li < visibleLines_; ++li) {
    const Line& line = lines_[static_cast<size_t>(li)];
    int visibleEnd = line.end;
    while (visibleEnd > line.start && IsSpace(styled_.chars[static_cast<size_t>(visibleEnd - 1)])) --visibleEnd;
    ReorderLine(line, order_);
    float pen = line.x;
    for (int r : order_) {
      const Run& run = runs_[static_cast<size_t>(r)];
      for (int gi = run.glyphStart; gi < run.glyphEnd; ++gi) {
        const Glyph& g = glyphs_[static_cast<size_t>(gi)];
        // A run cut by wrapping is listed for each line it touches, so glyphs of the other lines
        // are skipped here, along with trailing spaces.
        if (g.cluster < line.start || g.cluster >= visibleEnd) continue;
        const TextStyle& style = styled_.styles[g.style];
        if (!g.face) {
          const Sprite& s = *style.sprite;
          float h = style.size * kSpriteHeight;
          // Recovers the icon's width by taking off the spacing that Shape added to the advance.
          float w = g.advance - style.size * kSpriteSpacing;
          float y0 = line.baseline - style.size * kSpriteDrop;
          Rect pos{pen + style.size * kSpriteSpacing * 0.5f + offset.x, y0 + offset.y, w, h};
          geometry.AddQuad(s.texture, pos, s.uv, ownColor ? shadowRgba : PackRGBA(Color::White()), UIVertex::kOwnColor);
          pen += g.advance;
          continue;
        }
        // One texel per screen pixel keeps glyphs sharp; only sizes past the
        // rasteriser's limit are stretched.
        long wanted = std::lround(style.size * ppu);
        int px = static_cast<int>(std::clamp(wanted, 1L, static_cast<long>(GlyphCache::kMaxPixelSize)));
        // Size 20 at 1.5 pixels per unit wants 30 pixels, so a texel is 1/1.5 units wide. When the
        // clamp changed the size, the glyph is scaled to the requested size instead.
        const float u = px == wanted ? 1.0f / ppu : style.size / static_cast<float>(px);
        const GlyphCache::Glyph& gl = GlyphCache::Shared().Get(*g.face, g.index, px);
        // Glyphs without pixels, such as spaces, add no quad but still move the pen.
        if (gl.region.width > 0) {
          float x0 = pen + g.xOffset + static_cast<float>(gl.left) * u + offset.x;
          float y1 = line.baseline + g.yOffset + static_cast<float>(gl.top) * u + offset.y;
          Rect pos{x0, y1 - static_cast<float>(gl.region.height) * u, static_cast<float>(gl.region.width) * u,
                   static_cast<float>(gl.region.height) * u};
          if (ownColor) {
            geometry.AddQuad(gl.region.texture, pos, gl.region.uv, shadowRgba, UIVertex::kOwnColor);
          } else {
            // Text without a colour tag is white and unflagged, which leaves it to be tinted by
            // the component's colour.
            uint32_t rgba = PackRGBA(style.hasColor ? style.color : Color::White());
            geometry.AddQuad(gl.region.texture, pos, gl.region.uv, rgba, style.hasColor ? UIVertex::kOwnColor : 0);
          }
        }
        pen += g.advance;
      }
    }
  }
}

}  // namespace engine
