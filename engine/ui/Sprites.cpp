/*
 * Draws the UI's built-in sprites in code when they are first asked for and keeps every sprite in
 * one table by name. Find checks the table, then Builtin picks a recipe; the recipe paints a
 * PixelCanvas, and Store hands its bytes to Register, which puts them in the shared atlas and
 * fills the table entry. Pixel rows run bottom to top throughout, so a larger y is higher up.
 */
#include "engine/ui/Sprites.h"

#include <hb.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontFace.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIAtlas.h"

namespace engine {
namespace {

// Built on first use, so it does not depend on the order of static initialisation. The unique_ptr
// gives each Sprite a fixed address for as long as its entry stays.
std::map<std::string, std::unique_ptr<Sprite>>& table() {
  static std::map<std::string, std::unique_ptr<Sprite>> t;
  return t;
}

// A straight-alpha RGBA image being composed, rows bottom to top.
class PixelCanvas {
 public:
  // Empty pixels are white with zero alpha rather than black, so filtering across a shape's edge
  // does not pull in a dark fringe.
  PixelCanvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w * h), Color(1, 1, 1, 0)) {}
  int width() const { return w_; }
  int height() const { return h_; }

  // Paints `color` over the canvas with coverage(x, y) at each pixel centre.
  void Paint(const Color& color, const std::function<float(float, float)>& coverage) {
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        // Clamped here, so coverage functions may return a plain distance such as "radius minus
        // distance" without limiting it themselves.
        float c = std::clamp(coverage(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
        if (c > 0) Over(px_[static_cast<size_t>(y * w_ + x)], color, c);
      }
  }
  // Per-pixel colour.
  void PaintFn(const std::function<Color(float, float)>& colorAt) {
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        Color c = colorAt(x + 0.5f, y + 0.5f);
        if (c.a > 0) Over(px_[static_cast<size_t>(y * w_ + x)], c, 1);
      }
  }
  std::vector<uint8_t> Bytes() const {
    std::vector<uint8_t> out(px_.size() * 4);
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    for (size_t i = 0; i < px_.size(); ++i) {
      out[i * 4 + 0] = byte(px_[i].r);
      out[i * 4 + 1] = byte(px_[i].g);
      out[i * 4 + 2] = byte(px_[i].b);
      out[i * 4 + 3] = byte(px_[i].a);
    }
    return out;
  }

 private:
  // Blends source over destination in straight alpha, dividing the colour by the resulting alpha.
  // White at half coverage on an empty pixel gives alpha 0.5 and still pure white; on opaque black
  // it gives mid grey at alpha 1.
  static void Over(Color& d, const Color& s, float coverage) {
    float sa = s.a * coverage;
    float a = sa + d.a * (1 - sa);
    if (a <= 0) return;
    d.r = (s.r * sa + d.r * d.a * (1 - sa)) / a;
    d.g = (s.g * sa + d.g * d.a * (1 - sa)) / a;
    d.b = (s.b * sa + d.b * d.a * (1 - sa)) / a;
    d.a = a;
  }
  int w_, h_;
  std::vector<Color> px_;
};

// Signed distance in pixels to a rounded rectangle centred at (cx, cy).
float RoundedRectDistance(float x, float y, float cx, float cy, float hw, float hh, float r) {
  // qx and qy are measured from the inner rectangle whose corners are the arc centres. For a 64 by
  // 64 shape with radius 24, the middle of the right side has qx 24 and qy -8, giving distance 0;
  // the centre gives -32. Negative is inside.
  float qx = std::fabs(x - cx) - (hw - r);
  float qy = std::fabs(y - cy) - (hh - r);
  float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// Coverage of a filled shape (outline 0) or of a ring of `outline` pixels inside its edge.
float ShapeCoverage(float d, float outline) {
  // A one-pixel ramp centred on the edge: distance 0 gives 0.5, half a pixel inwards gives 1.
  float fill = std::clamp(0.5f - d, 0.0f, 1.0f);
  if (outline <= 0) return fill;
  // The second ramp cuts away the interior. With an outline of 6, distance -3 gives 1, -6 gives
  // 0.5 and -7 gives 0.
  return fill * std::clamp(d + outline + 0.5f, 0.0f, 1.0f);
}

// Rebuilds the atlas region from the sprite's rect. Register filled that rect from integers, so
// the casts bring the same place back.
UIAtlas::Region AtlasRegion(const Sprite& s) {
  UIAtlas::Region r;
  r.texture = s.texture;
  r.x = static_cast<int>(s.rect.x);
  r.y = static_cast<int>(s.rect.y);
  r.width = static_cast<int>(s.rect.width);
  r.height = static_cast<int>(s.rect.height);
  r.uv = s.uv;
  return r;
}

const Sprite* Store(const std::string& name, const PixelCanvas& canvas, const Vector4& border) {
  auto bytes = canvas.Bytes();
  return Sprites::Register(name, canvas.width(), canvas.height(), bytes.data(), border);
}

// An icon font glyph as a coverage mask centred in a square of `size` pixels
// (rows bottom to top); false when the font has no such icon.
bool IconMask(const std::string& icon, int size, std::vector<float>& mask) {
  Font* font = Font::Get("Icons");
  FontFace* face = font ? font->primary() : nullptr;
  if (!face || icon.empty()) return false;
  hb_buffer_t* buf = hb_buffer_create();
  // The icon's name is shaped as ordinary text; a font that has the icon turns the whole name into
  // one glyph through a ligature.
  hb_buffer_add_utf8(buf, icon.c_str(), static_cast<int>(icon.size()), 0, static_cast<int>(icon.size()));
  hb_buffer_guess_segment_properties(buf);
  hb_shape(face->hbFont(), buf, nullptr, 0);
  unsigned count = 0;
  hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
  // After shaping, codepoint holds a glyph index, and 0 is the missing glyph. More than one glyph
  // means the name did not combine into an icon. The value is copied out because info points into
  // the buffer destroyed next.
  uint32_t glyph = count == 1 ? info[0].codepoint : 0;
  hb_buffer_destroy(buf);
  if (glyph == 0) return false;
  std::vector<uint8_t> bmp;
  int w = 0, h = 0, left = 0, top = 0;
  if (!GlyphCache::Shared().RenderMask(*face, glyph, size, bmp, w, h, left, top)) return false;
  mask.assign(static_cast<size_t>(size * size), 0.0f);
  // Centres the bitmap itself and ignores its bearings. A bitmap larger than the square gets a
  // negative offset, and the bounds check below crops it.
  int ox = (size - w) / 2, oy = (size - h) / 2;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Turns the rows over: the first bitmap row lands at the top of the mask, which is its
      // highest ty.
      int tx = x + ox, ty = size - 1 - (y + oy);
      if (tx < 0 || ty < 0 || tx >= size || ty >= size) continue;
      mask[static_cast<size_t>(ty * size + tx)] = bmp[static_cast<size_t>(y * w + x)] / 255.0f;
    }
  return true;
}

// The mask grown by `radius` pixels (a soft-edged dilation).
std::vector<float> Dilate(const std::vector<float>& mask, int size, float radius) {
  std::vector<float> out(mask.size(), 0.0f);
  int r = static_cast<int>(std::ceil(radius));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float best = 0;
      // Stops once a pixel is fully covered, since nothing can raise it further.
      for (int dy = -r; dy <= r && best < 1; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
          int sx = x + dx, sy = y + dy;
          if (sx < 0 || sy < 0 || sx >= size || sy >= size) continue;
          // With radius 6, a source pixel counts fully up to distance 5.5, by half at 6 and not at
          // all from 6.5, which softens the grown edge.
          float fall = std::clamp(radius + 0.5f - std::hypot(static_cast<float>(dx), static_cast<float>(dy)), 0.0f, 1.0f);
          best = std::max(best, mask[static_cast<size_t>(sy * size + sx)] * fall);
        }
      out[static_cast<size_t>(y * size + x)] = best;
    }
  return out;
}

// Takes the cell under the point without interpolation, so the pixel centre 10.5 reads cell 10.
// Points past the far edges read 0.
float Sample(const std::vector<float>& mask, int size, float x, float y) {
  int ix = static_cast<int>(x), iy = static_cast<int>(y);
  if (ix < 0 || iy < 0 || ix >= size || iy >= size) return 0;
  return mask[static_cast<size_t>(iy * size + ix)];
}

const Sprite* MakeCoin() {
  const int s = 128;
  PixelCanvas c(s, s);
  const float m = s / 2.0f;
  auto disk = [m](float radius) {
    return [m, radius](float x, float y) { return radius + 0.5f - std::hypot(x - m, y - m); };
  };
  // Painted from the largest disk to the smallest, so what stays visible of each is a ring around
  // the next.
  c.Paint(Color::Hex(0xC98A0B), disk(62));
  c.Paint(Color::Hex(0xF5B82E), disk(56));
  c.Paint(Color::Hex(0xFFD95A), disk(46));
  std::vector<float> star;
  // The star is optional: without the icon font the coin is still made, only plain.
  if (IconMask("star", 76, star))
    c.Paint(Color::Hex(0xE59E12), [&](float x, float y) { return Sample(star, 76, x - (m - 38), y - (m - 38)); });
  // A soft highlight on the upper left.
  c.PaintFn([m](float x, float y) {
    float d = std::hypot(x - (m - 18), y - (m + 20));
    float a = std::clamp(1.0f - d / 30.0f, 0.0f, 1.0f) * 0.35f;
    // The highlight reaches 30 pixels from a point about 27 off centre, so it would spill past the
    // inner disk of radius 46; this factor trims it there.
    float inside = std::clamp(46.5f - std::hypot(x - m, y - m), 0.0f, 1.0f);
    return Color(1, 1, 1, a * inside);
  });
  return Store("coin", c, Vector4(0));
}

// Each recipe registers its sprite under the name it is given, so a later Find gets it from the
// table. An unknown name returns null.
const Sprite* Builtin(const std::string& name) {
  if (name == "white") return Sprites::RoundedRect(name, 8, 8, 0);
  if (name == "rounded") return Sprites::RoundedRect(name, 64, 64, 24);
  if (name == "rounded_small") return Sprites::RoundedRect(name, 32, 32, 12);
  if (name == "rounded_large") return Sprites::RoundedRect(name, 128, 128, 48);
  if (name == "rounded_outline") return Sprites::RoundedRect(name, 64, 64, 24, 6);
  // The radius is half the side, so this is a full circle whose nine-slice margins meet in the
  // middle.
  if (name == "pill") return Sprites::RoundedRect(name, 128, 128, 64);
  if (name == "circle") return Sprites::Circle(name, 128);
  if (name == "ring") return Sprites::Circle(name, 128, 10);
  if (name == "gradient") return Sprites::VerticalGradient(name, 128, Color::White(), Color(0.78f, 0.78f, 0.78f, 1));
  // The lower colour is white as well, so only the alpha changes down the sprite.
  if (name == "fade") return Sprites::VerticalGradient(name, 128, Color::White(), Color(1, 1, 1, 0));
  if (name == "glow") return Sprites::RadialGlow(name, 128, 1);
  if (name == "shadow") {
    PixelCanvas c(96, 96);
    c.Paint(Color(0, 0, 0, 1), [](float x, float y) {
      // The rectangle sits 8 pixels in from the canvas edge. Its ramp is 12 pixels wide, running
      // from full at 6 inside to nothing at 6 outside, so the shadow fades out before the canvas
      // ends.
      float d = RoundedRectDistance(x, y, 48, 48, 40, 40, 24);
      return std::clamp(0.5f - d / 12.0f, 0.0f, 1.0f);
    });
    // Margins of 44 on a side of 96 leave an 8 pixel strip to stretch.
    return Store(name, c, Vector4(44));
  }
  if (name == "coin") return MakeCoin();
  if (name == "hammer")
    return Sprites::Icon(name, "gavel", 112, Color::Hex(0xFFB03A), Color::Hex(0x6B4226), 6);
  // "icon_star" draws the icon "star"; the result is null when the font lacks it.
  if (name.rfind("icon_", 0) == 0) return Sprites::Icon(name, name.substr(5), 96);
  return nullptr;
}

}  // namespace

const Sprite* Sprites::Find(const std::string& name) {
  auto it = table().find(name);
  if (it != table().end()) return it->second.get();
  // A name that cannot be made is not remembered, so each further request for it tries the recipes
  // again.
  const Sprite* made = Builtin(name);
  if (!made) table().erase(name);
  return made;
}

// Expects width * height * 4 bytes, rows bottom to top as PixelCanvas produces them. Registering
// an existing name replaces its picture.
const Sprite* Sprites::Register(const std::string& name, int width, int height, const uint8_t* rgba,
                                const Vector4& border) {
  auto& slot = table()[name];
  if (!slot) slot = std::make_unique<Sprite>();  // replacing keeps the pointer images hold
  // A new entry has no texture yet and so always goes on to Add.
  if (slot->texture && slot->rect.width == static_cast<float>(width) &&
      slot->rect.height == static_cast<float>(height)) {
    // Made again at the same size (a screen built at each scene load): repaint its place.
    UIAtlas::Shared().Overwrite(AtlasRegion(*slot), rgba);
    slot->border = border;
    return slot.get();
  }
  // A new entry or a changed size takes a fresh region. The same Sprite object is refilled, so
  // pointers already handed out see the new place.
  UIAtlas::Region r = UIAtlas::Shared().Add(width, height, rgba);
  slot->name = name;
  slot->texture = r.texture;
  slot->rect = {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
                static_cast<float>(r.height)};
  slot->uv = r.uv;
  slot->border = border;
  return slot.get();
}

const Sprite* Sprites::RoundedRect(const std::string& name, int width, int height, float radius, float outline) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  // Held to half the shorter side, beyond which the corner arcs would overlap.
  radius = std::clamp(radius, 0.0f, std::min(width, height) * 0.5f);
  PixelCanvas c(width, height);
  const float hw = width * 0.5f, hh = height * 0.5f;
  c.Paint(Color::White(), [&](float x, float y) {
    return ShapeCoverage(RoundedRectDistance(x, y, hw, hh, hw, hh, radius), outline);
  });
  // The margin covers the corner or the outline, whichever is larger, plus a pixel to keep the
  // curve out of the stretched part: radius 24 gives 25.
  float b = std::ceil(std::max(radius, outline)) + (radius > 0 ? 1.0f : 0.0f);
  // Capped at half the size so opposite margins cannot overlap; a radius of 64 on a side of 128
  // gives 64, not 65.
  Vector4 border(std::min(b, hw), std::min(b, hh), std::min(b, hw), std::min(b, hh));
  if (radius <= 0 && outline <= 0) border = Vector4(0);
  return Store(name, c, border);
}

const Sprite* Sprites::Circle(const std::string& name, int diameter, float outline) {
  diameter = std::max(diameter, 2);
  PixelCanvas c(diameter, diameter);
  const float m = diameter * 0.5f;
  // The radius stops one pixel short of the canvas, leaving room for the soft edge.
  c.Paint(Color::White(), [&](float x, float y) { return ShapeCoverage(std::hypot(x - m, y - m) - (m - 1), outline); });
  return Store(name, c, Vector4(0));
}

const Sprite* Sprites::VerticalGradient(const std::string& name, int height, const Color& top, const Color& bottom) {
  height = std::max(height, 2);
  PixelCanvas c(4, height);
  // Pixel centres run from 0.5 to height - 0.5, so the lowest row gets exactly `bottom` and the
  // highest exactly `top`. The minimum height of 2 keeps the divisor above zero.
  c.PaintFn([&](float, float y) { return Lerp(bottom, top, (y - 0.5f) / static_cast<float>(height - 1)); });
  return Store(name, c, Vector4(0));
}

const Sprite* Sprites::RadialGlow(const std::string& name, int diameter, float softness) {
  diameter = std::max(diameter, 2);
  PixelCanvas c(diameter, diameter);
  const float m = diameter * 0.5f;
  c.PaintFn([&](float x, float y) {
    float t = std::clamp(1.0f - std::hypot(x - m, y - m) / m, 0.0f, 1.0f);
    // A higher softness makes the glow fall off faster: with softness 1, halfway to the rim has
    // alpha 0.25.
    return Color(1, 1, 1, std::pow(t, 1.0f + softness));
  });
  return Store(name, c, Vector4(0));
}

const Sprite* Sprites::Icon(const std::string& name, const std::string& icon, int pixelSize, const Color& fill,
                            const Color& outline, float outlineWidth) {
  pixelSize = std::clamp(pixelSize, 4, 512);
  // Room for the outline plus one spare pixel on every side: width 6 pads by 7, so an icon of 112
  // makes a sprite of 126.
  const int pad = static_cast<int>(std::ceil(std::max(outlineWidth, 0.0f))) + 1;
  const int size = pixelSize + pad * 2;
  std::vector<float> glyph;
  // Leaves before Store, so a missing icon adds nothing to the table.
  if (!IconMask(icon, pixelSize, glyph)) return nullptr;
  std::vector<float> mask(static_cast<size_t>(size * size), 0.0f);
  for (int y = 0; y < pixelSize; ++y)
    for (int x = 0; x < pixelSize; ++x)
      mask[static_cast<size_t>((y + pad) * size + x + pad)] = glyph[static_cast<size_t>(y * pixelSize + x)];
  PixelCanvas c(size, size);
  // The outline is the whole glyph grown and painted first; the fill then covers its middle.
  if (outlineWidth > 0 && outline.a > 0) {
    auto grown = Dilate(mask, size, outlineWidth);
    c.Paint(outline, [&](float x, float y) { return Sample(grown, size, x, y); });
  }
  c.Paint(fill, [&](float x, float y) { return Sample(mask, size, x, y); });
  return Store(name, c, Vector4(0));
}

}  // namespace engine
