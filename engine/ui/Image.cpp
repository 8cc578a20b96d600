/*
 * Builds the triangles of an image from its sprite, its rectangle and the fill settings.
 * OnPopulateMesh takes the rectangle from DrawRect, which may shrink it to the sprite's
 * proportions, and passes it to one of the Add methods. These get texture and UVs from SourceOf
 * and emit white vertices. InputsChanged compares the public fields with a stored copy to tell
 * whether they differ from the last call.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/render/Color32.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIAtlas.h"

namespace engine {
namespace {
const uint32_t kWhite = 0xFFFFFFFFu;

struct Source {
  const Texture2D* texture;
  Rect uv;
};

// Without a sprite the atlas's white region stands in, so callers that need only texture and UVs
// have no null case.
Source SourceOf(const Sprite* s) {
  if (s) return {s->texture, s->uv};
  const UIAtlas::Region& w = UIAtlas::Shared().white();
  return {w.texture, w.uv};
}

// Finds the point in uv at the same relative place as p in r. A side of zero length maps to the
// start edge instead of dividing by zero.
Vector2 MapUv(const Rect& r, const Rect& uv, const Vector2& p) {
  float u = r.width != 0 ? (p.x - r.x) / r.width : 0;
  float v = r.height != 0 ? (p.y - r.y) / r.height : 0;
  return {uv.x + u * uv.width, uv.y + v * uv.height};
}
}  // namespace

// Stores the new values as it reports them, so a second call without further edits returns false.
// The sprite is compared by pointer: edits inside the same Sprite do not count as a change here.
bool Image::InputsChanged() {
  Inputs now{sprite, type, fillMethod, fillAmount, fillClockwise, fillOrigin, fillCenter, preserveAspect,
             pixelsPerUnitMultiplier};
  if (now == built_) return false;
  built_ = now;
  return true;
}

float Image::UnitsPerPixel() const {
  // Canvases take 100 sprite pixels per unit of reference: a sprite of the
  // default density is drawn one canvas unit per pixel.
  constexpr float kReferencePixelsPerUnit = 100;
  float spritePpu = sprite ? sprite->pixelsPerUnit : kReferencePixelsPerUnit;
  // A sprite of 200 pixels per unit with multiplier 1 gives m = 2, so half a canvas unit per
  // pixel. The floor keeps a zero or negative multiplier from reaching the division.
  float m = (spritePpu / kReferencePixelsPerUnit) * std::max(pixelsPerUnitMultiplier, 1e-3f);
  return 1.0f / m;
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite) return;
  // With both anchors at one point, sizeDelta is the whole size. Spread anchors would add a share
  // of the parent's size to it.
  rt->SetAnchors(rt->anchorMin(), rt->anchorMin());
  rt->SetSizeDelta(sprite->size() * UnitsPerPixel());
}

float Image::preferredWidth() const { return sprite ? sprite->size().x * UnitsPerPixel() : 0; }
float Image::preferredHeight() const { return sprite ? sprite->size().y * UnitsPerPixel() : 0; }

Rect Image::DrawRect() const {
  RectTransform* rt = rectTransform();
  Rect r = rt ? rt->rect() : Rect{};
  if (!preserveAspect || !sprite || sprite->rect.height <= 0 || r.height <= 0 || type == Type::Sliced) return r;
  float aspect = sprite->rect.width / sprite->rect.height;
  // A square sprite in a 200 by 100 rectangle has aspect 1: the width becomes 100 and x moves by
  // 50 to stay centred.
  if (r.width / r.height > aspect) {
    float w = r.height * aspect;
    r.x += (r.width - w) * 0.5f;
    r.width = w;
  } else {
    float h = r.width / aspect;
    r.y += (r.height - h) * 0.5f;
    r.height = h;
  }
  return r;
}

void Image::OnPopulateMesh(UIGeometry& g, float) {
  Rect r = DrawRect();
  if (r.width <= 0 || r.height <= 0) return;
  // A sliced image whose sprite has no border takes the simple path, since its nine slices would
  // come down to one quad.
  if (type == Type::Sliced && sprite && sprite->hasBorder()) {
    AddSliced(g, r);
  } else if (type == Type::Filled) {
    AddFilled(g, r);
  } else {
    AddSimple(g, r);
  }
}

void Image::AddSimple(UIGeometry& g, const Rect& r) const {
  Source s = SourceOf(sprite);
  g.AddQuad(s.texture, r, s.uv, kWhite);
}

void Image::AddSliced(UIGeometry& g, const Rect& r) const {
  Source s = SourceOf(sprite);
  const Vector4& b = sprite->border;  // left, bottom, right, top (pixels)
  const float upp = UnitsPerPixel();
  float left = b.x * upp, bottom = b.y * upp, right = b.z * upp, top = b.w * upp;
  // Borders wider than the rectangle shrink together, as they must still meet.
  float sx = left + right > r.width ? r.width / (left + right) : 1.0f;
  float sy = bottom + top > r.height ? r.height / (bottom + top) : 1.0f;
  // In a rectangle 40 wide, borders of 30 and 30 are scaled by 40 / 60 to 20 each, which leaves no
  // middle column. The UV cuts below keep the unscaled borders, so the border art is squeezed and
  // not cropped.
  left *= sx;
  right *= sx;
  bottom *= sy;
  top *= sy;
  const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
  const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
  // UV length of one sprite pixel, needed because the border is given in pixels while uv spans
  // only the sprite's part of the texture.
  const float du = s.uv.width / std::max(sprite->rect.width, 1.0f);
  const float dv = s.uv.height / std::max(sprite->rect.height, 1.0f);
  const float us[4] = {s.uv.xMin(), s.uv.xMin() + b.x * du, s.uv.xMax() - b.z * du, s.uv.xMax()};
  const float vs[4] = {s.uv.yMin(), s.uv.yMin() + b.y * dv, s.uv.yMax() - b.w * dv, s.uv.yMax()};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      if (x == 1 && y == 1 && !fillCenter) continue;
      Rect pos{xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]};
      // A zero border, or borders that use up the whole side, leave empty cells.
      if (pos.width <= 0 || pos.height <= 0) continue;
      Rect uv{us[x], vs[y], us[x + 1] - us[x], vs[y + 1] - vs[y]};
      g.AddQuad(s.texture, pos, uv, kWhite);
    }
}

void Image::AddFilled(UIGeometry& g, const Rect& r) const {
  float f = Mathf::Clamp01(fillAmount);
  if (f <= 0) return;
  if (fillMethod == FillMethod::Radial360) {
    AddRadial(g, r);
    return;
  }
  Source s = SourceOf(sprite);
  Rect pos = r, uv = s.uv;
  bool fromEnd = fillOrigin == 1;
  // Position and UV are cut by the same fraction, so the sprite is uncovered rather than squashed.
  // At 0.25 from the right on a width of 200, the quad is 50 wide, starts 150 in, and shows the
  // last quarter of the sprite.
  if (fillMethod == FillMethod::Horizontal) {
    pos.width = r.width * f;
    uv.width = s.uv.width * f;
    if (fromEnd) {
      pos.x = r.xMax() - pos.width;
      uv.x = s.uv.xMax() - uv.width;
    }
  } else {
    pos.height = r.height * f;
    uv.height = s.uv.height * f;
    if (fromEnd) {
      pos.y = r.yMax() - pos.height;
      uv.y = s.uv.yMax() - uv.height;
    }
  }
  g.AddQuad(s.texture, pos, uv, kWhite);
}

void Image::AddRadial(UIGeometry& g, const Rect& r) const {
  Source s = SourceOf(sprite);
  const float f = Mathf::Clamp01(fillAmount);
  const Vector2 c = r.center();
  const float hw = r.width * 0.5f, hh = r.height * 0.5f;
  // Degrees counter-clockwise from the right, indexed by fillOrigin. A clockwise fill therefore
  // has a negative sweep.
  static constexpr float kOriginAngle[4] = {270, 0, 90, 180};
  const float start = kOriginAngle[std::clamp(fillOrigin, 0, 3)];
  const float sweep = 360.0f * f * (fillClockwise ? -1.0f : 1.0f);
  // Follows the ray from the centre to the rectangle's edge: the nearer of the vertical and
  // horizontal sides is the one it hits. A component close to zero gets a huge distance in place
  // of a division by zero.
  auto boundary = [&](float deg) {
    float a = deg * Mathf::Deg2Rad;
    Vector2 d(std::cos(a), std::sin(a));
    float tx = std::fabs(d.x) > 1e-6f ? hw / std::fabs(d.x) : 1e30f;
    float ty = std::fabs(d.y) > 1e-6f ? hh / std::fabs(d.y) : 1e30f;
    return c + d * std::min(tx, ty);
  };
  // The sector's edge: its two ends and every corner of the rectangle between them.
  std::vector<float> angles{start};
  // The corner angles depend on the proportions; only a square has them at 45, 135, 225 and 315.
  const float cornerBase = std::atan2(hh, hw) * Mathf::Rad2Deg;
  const float corners[4] = {cornerBase, 180 - cornerBase, 180 + cornerBase, 360 - cornerBase};
  // Measures along the direction of the sweep. Both comparisons are strict, so a corner lying
  // exactly on an end is not added twice.
  auto between = [&](float a) {
    float rel = sweep < 0 ? Mathf::Repeat(start - a, 360) : Mathf::Repeat(a - start, 360);
    return rel > 0 && rel < std::fabs(sweep);
  };
  std::vector<std::pair<float, float>> crossed;  // (distance from start, angle)
  for (float a : corners)
    if (between(a)) crossed.push_back({sweep < 0 ? Mathf::Repeat(start - a, 360) : Mathf::Repeat(a - start, 360), a});
  // Corners must follow the sweep or the fan would fold over itself. On a square, half a clockwise
  // turn from 270 crosses 225 (distance 45) and then 135 (distance 135), giving the angles 270,
  // 225, 135, 90 and three triangles.
  std::sort(crossed.begin(), crossed.end());
  for (auto& p : crossed) angles.push_back(p.second);
  angles.push_back(start + sweep);
  UIVertex centre{c, MapUv(r, s.uv, c), kWhite, 0};
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    Vector2 a = boundary(angles[i]), b = boundary(angles[i + 1]);
    g.AddTriangle(s.texture, centre, {a, MapUv(r, s.uv, a), kWhite, 0}, {b, MapUv(r, s.uv, b), kWhite, 0});
  }
}

}  // namespace engine
