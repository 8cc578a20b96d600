/*
 * Paints the shop's cell backgrounds, price pills, character faces and slingshot pictures pixel by
 * pixel and registers them under fixed names. RegisterShopSprites drives it, walking small tables
 * of names and colours and handing them to a paint function for that kind of picture. Such a
 * function makes its own SpritePainter, lays shapes from back to front, since a later shape covers
 * an earlier one, and registers the result last. The pointers Register returns are dropped, so the
 * names are the way to reach the pictures.
 */
#include "game/content/ui/ShopSprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Sprites.h"
#include "game/content/ui/SpritePainter.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Vector2;

using Painter = SpritePainter;
// Pointers to the painter's static functions, so the lambdas below can use short names. auto needs
// a single function behind the name: a second overload of RoundRect would stop this line
// compiling.
constexpr auto RoundRect = &SpritePainter::RoundRect;
constexpr auto Circle = &SpritePainter::Circle;
constexpr auto Capsule = &SpritePainter::Capsule;
constexpr auto Mix = &SpritePainter::Mix;
constexpr auto Lighter = &SpritePainter::Lighter;
constexpr auto Darker = &SpritePainter::Darker;

// A rounded cell: a darker lip under a top-lit face; selected cells get a white ring.
void CellBackground(const std::string& name, const Color& base, bool selected) {
  constexpr int kSize = 160;
  constexpr float kRadius = 40;
  Painter p(kSize, kSize);
  const float s = p.width();
  p.Paint([&](Vector2 q) { return RoundRect(q, {0, 0}, {s, s}, kRadius); }, Darker(base, 0.25f));
  const Color top = Lighter(base, 0.35f), bottom = base;
  // Rows run upwards, so starting the face at y 10 leaves the lowest 10 pixels of the darker shape
  // showing as the lip.
  p.Paint([&](Vector2 q) { return RoundRect(q, {0, 10}, {s, s}, kRadius); },
          [&](Vector2 q) { return Mix(bottom, top, q.y / s); });
  if (selected) {
    // abs() turns the filled shape into its outline, and the 5 makes that a band 10 pixels wide.
    // The outline is inset 7 from the face (17 is the face's 10 plus 7) and the radius shrinks by
    // the same 7, which keeps the corners concentric.
    p.Paint([&](Vector2 q) { return std::abs(RoundRect(q, {7, 17}, {s - 7, s - 7}, kRadius - 7)) - 5; },
            Color::White());
  }
  // The border of 48 exceeds the corner radius of 40, so the curves lie wholly within it.
  p.Register(name, engine::Vector4(48));
}

void BuyPill(const std::string& name, const Color& face) {
  constexpr int kW = 160, kH = 96;
  Painter p(kW, kH);
  const float w = p.width(), h = p.height();
  p.Paint([&](Vector2 q) { return RoundRect(q, {0, 0}, {w, h}, h * 0.5f); }, Darker(face, 0.25f));
  // The radius is half the height left above the lip, (96 - 9) / 2 = 43.5, which keeps the ends
  // fully round. The gradient is shifted by the same 9: y 9 gives 0 and y 96 gives 1.
  p.Paint([&](Vector2 q) { return RoundRect(q, {0, 9}, {w, h}, (h - 9) * 0.5f); },
          [&](Vector2 q) { return Mix(face, Lighter(face, 0.25f), (q.y - 9) / (h - 9)); });
  p.Register(name, engine::Vector4(44, 44, 44, 44));
}

// Faces of the three characters, drawn in the game's flat style.
struct Portrait {
  const char* name;
  Color skin;
  // Either callback may be empty; PaintPortrait tests it before the call.
  std::function<void(Painter&)> back;   // behind the head (hair, bun)
  std::function<void(Painter&)> front;  // over it (helmet, bandana, glasses)
};

void PaintPortrait(const Portrait& portrait) {
  constexpr int kSize = 192;
  Painter p(kSize, kSize);
  const Vector2 c(96, 92);
  p.Paint([&](Vector2 q) { return RoundRect(q, {36, 0}, {156, 44}, 22); }, Color::Hex(0x2F3B52));  // shoulders
  if (portrait.back) portrait.back(p);
  p.Paint([&](Vector2 q) { return Circle(q, c, 58); }, portrait.skin);
  p.Paint([&](Vector2 q) { return Circle(q, c + Vector2(0, -6), 52); }, Lighter(portrait.skin, 0.12f));
  for (int side = -1; side <= 1; side += 2) {
    p.Paint([&](Vector2 q) { return Circle(q, c + Vector2(side * 21.0f, 4), 7); }, Color::Hex(0x27272F));
    p.Paint([&](Vector2 q) { return Circle(q, c + Vector2(side * 19.0f, 7), 2.5f); }, Color::White());
  }
  // A ring 6 pixels wide around (96, 82), cut down to its lower arc. Above y 74 the added term
  // grows by one per pixel, and as the ring is at most 3 deep, nothing is left much beyond y 77;
  // the ends taper instead of stopping square.
  p.Paint([&](Vector2 q) { return std::abs(Circle(q, c + Vector2(0, -10), 16)) - 3 + std::max(0.0f, q.y - (c.y - 18)); },
          Color::Hex(0x8A3B2E));  // a smile
  if (portrait.front) portrait.front(p);
  p.Register(portrait.name);
}

void Portraits() {
  // Has to equal the centre in PaintPortrait, because hair, headgear and glasses are placed
  // relative to it.
  const Vector2 c(96, 92);
  const Color skin = Color::Hex(0xF1C27D);
  PaintPortrait({"icon_char_swat", skin, nullptr, [c](Painter& p) {
                   const Color navy = Color::Hex(0x25314D);
                   // The max of two distances is the overlap of their shapes: here a disc and
                   // everything above y 114. The next bar, from y 108 to 122, covers the straight
                   // cut.
                   p.Paint([&](Vector2 q) { return std::max(Circle(q, c + Vector2(0, 8), 64), c.y + 22 - q.y); }, navy);
                   p.Paint([&](Vector2 q) { return RoundRect(q, c + Vector2(-66, 16), c + Vector2(66, 30), 7); },
                           Color::Hex(0x1B2438));
                   p.Paint([&](Vector2 q) { return RoundRect(q, c + Vector2(-20, 42), c + Vector2(20, 56), 5); },
                           Color::Hex(0xFFD23F));  // the badge
                 }});
  PaintPortrait({"icon_char_rambo", Color::Hex(0xE0A96D),
                 [c](Painter& p) {
                   // Four pixels larger than the face and 10 higher, so the hair shows 14 pixels
                   // at the crown (y 164 against 150) and nothing below the chin.
                   p.Paint([&](Vector2 q) { return Circle(q, c + Vector2(0, 10), 62); }, Color::Hex(0x2B2118));
                 },
                 [c](Painter& p) {
                   const Color red = Color::Hex(0xE63946);
                   p.Paint([&](Vector2 q) { return RoundRect(q, c + Vector2(-60, 24), c + Vector2(60, 40), 8); }, red);
                   // Both tails of the bandana start at the same point, (148, 122), which reads as
                   // the knot.
                   p.Paint([&](Vector2 q) { return Capsule(q, c + Vector2(52, 30), c + Vector2(80, 4), 6); }, red);
                   p.Paint([&](Vector2 q) { return Capsule(q, c + Vector2(52, 30), c + Vector2(84, 18), 6); }, red);
                   p.Paint([&](Vector2 q) { return RoundRect(q, c + Vector2(-40, 46), c + Vector2(40, 60), 7); },
                           Color::Hex(0x2B2118));
                 }});
  PaintPortrait({"icon_char_granny", Color::Hex(0xF5CFA0),
                 [c](Painter& p) {
                   const Color hair = Color::Hex(0xD9DEE8);
                   p.Paint([&](Vector2 q) { return Circle(q, c + Vector2(0, 66), 26); }, hair);  // the bun
                   p.Paint([&](Vector2 q) { return Circle(q, c + Vector2(0, 12), 62); }, hair);
                 },
                 [c](Painter& p) {
                   const Color hair = Color::Hex(0xE8ECF3);
                   p.Paint([&](Vector2 q) { return std::max(Circle(q, c + Vector2(0, 14), 58), c.y + 28 - q.y); }, hair);
                   // The rings share their centres with the eyes. Their inner radius is 14 - 2.5 =
                   // 11.5, which clears the eye's 7.
                   for (int side = -1; side <= 1; side += 2)
                     p.Paint([&](Vector2 q) { return std::abs(Circle(q, c + Vector2(side * 21.0f, 4), 14)) - 2.5f; },
                             Color::Hex(0x9B5DE5));  // round glasses
                   p.Paint([&](Vector2 q) { return RoundRect(q, c + Vector2(-8, 4), c + Vector2(8, 8), 2); },
                           Color::Hex(0x9B5DE5));
                 }});
}

// A slingshot fork with its band; the skins differ in colour and build.
struct Slingshot {
  const char* name;
  Color frame;
  Color band;
  float thickness;
  bool blocky;
};

void PaintSlingshot(const Slingshot& s) {
  constexpr int kSize = 192;
  Painter p(kSize, kSize);
  const Vector2 base(96, 14), fork(96, 92), left(48, 168), right(144, 168);
  const float t = s.thickness;
  // A blocky limb fills the box around its two ends, so it suits only level or upright limbs; a
  // slanted one would become a solid block. That is why the blocky arms below go sideways first
  // and then up.
  auto limb = [&](Vector2 a, Vector2 b, const Color& color, float r) {
    if (s.blocky) {
      const Vector2 lo = glm::min(a, b) - Vector2(r), hi = glm::max(a, b) + Vector2(r);
      p.Paint([&](Vector2 q) { return RoundRect(q, lo, hi, r * 0.4f); }, color);
    } else {
      p.Paint([&](Vector2 q) { return Capsule(q, a, b, r); }, color);
    }
  };
  const Color dark = Darker(s.frame, 0.3f);
  // The whole dark outline goes down before any of the frame colour. Painting limb by limb would
  // draw one limb's outline across the face of its neighbour at the joints.
  limb(base, fork, dark, t + 3);
  limb(fork, s.blocky ? Vector2(left.x, fork.y) : left, dark, t + 3);
  limb(fork, s.blocky ? Vector2(right.x, fork.y) : right, dark, t + 3);
  if (s.blocky) {
    limb({left.x, fork.y}, left, dark, t + 3);
    limb({right.x, fork.y}, right, dark, t + 3);
  }
  limb(base, fork, s.frame, t);
  limb(fork, s.blocky ? Vector2(left.x, fork.y) : left, s.frame, t);
  limb(fork, s.blocky ? Vector2(right.x, fork.y) : right, s.frame, t);
  if (s.blocky) {
    limb({left.x, fork.y}, left, s.frame, t);
    limb({right.x, fork.y}, right, s.frame, t);
  }
  p.Paint([&](Vector2 q) { return Capsule(q, left, {96, 122}, 5); }, s.band);
  p.Paint([&](Vector2 q) { return Capsule(q, right, {96, 122}, 5); }, s.band);
  p.Paint([&](Vector2 q) { return RoundRect(q, {80, 110}, {112, 134}, 8); }, Darker(s.band, 0.25f));  // the pouch
  p.Register(s.name);
}

}  // namespace

void RegisterShopSprites() {
  // This one name stands for the whole set. It has to stay a name that the loop below registers,
  // or the set would be painted again on each call.
  if (engine::Sprites::Find("cell_uncommon")) return;  // once per run
  struct Rarity {
    const char* name;
    Color color;
  };
  const Rarity rarities[4] = {{"uncommon", Color::Hex(0x4CC38A)},
                              {"rare", Color::Hex(0x3F8CFF)},
                              {"epic", Color::Hex(0x9C5CFF)},
                              {"special", Color::Hex(0xFF9A1F)}};
  for (const Rarity& r : rarities) {
    CellBackground(std::string("cell_") + r.name, r.color, false);
    // The cell templates look up both spellings, plain and with "_active", for these four
    // rarities.
    CellBackground(std::string("cell_") + r.name + "_active", r.color, true);
  }
  BuyPill("buy_pill", Color::Hex(0x3DCB5C));
  BuyPill("buy_pill_off", Color::Hex(0x77839A));
  Portraits();
  const Slingshot slingshots[5] = {
      {"icon_slingshot_default", Color::Hex(0xC98B4F), Color::Hex(0xE63946), 11, false},
      {"icon_slingshot_orangeslingshot", Color::Hex(0xFF9F43), Color::Hex(0x3E4550), 11, false},
      {"icon_slingshot_columns", Color::Hex(0xD8DEE9), Color::Hex(0x4D96FF), 13, true},
      {"icon_slingshot_tower", Color::Hex(0x8C96A3), Color::Hex(0xFFD23F), 15, true},
      {"icon_slingshot_totem", Color::Hex(0x3EC1D3), Color::Hex(0xF15BB5), 13, false},
  };
  for (const Slingshot& s : slingshots) PaintSlingshot(s);
}

}  // namespace game::content
