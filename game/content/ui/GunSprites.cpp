#include "game/content/ui/GunSprites.h"

#include <vector>

#include "engine/ui/Sprites.h"
#include "game/content/ui/SpritePainter.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Vector2;
using P = SpritePainter;

constexpr int kWidth = 256, kHeight = 128;
constexpr float kOutline = 5;

// One piece of a gun: a rounded bar, a rod between two points, or a convex plate.
struct Piece {
  enum class Kind { Bar, Rod, Plate } kind;
  Vector2 a, b;
  float r;
  Color color;
  std::vector<Vector2> corners;

  float Distance(Vector2 p) const {
    switch (kind) {
      case Kind::Bar: return P::RoundRect(p, a, b, r);
      case Kind::Rod: return P::Capsule(p, a, b, r);
      case Kind::Plate: return P::Convex(p, corners) - r;
    }
    return 1e9f;
  }
};

Piece Bar(Vector2 min, Vector2 max, float r, const Color& c) { return {Piece::Kind::Bar, min, max, r, c, {}}; }
Piece Rod(Vector2 a, Vector2 b, float r, const Color& c) { return {Piece::Kind::Rod, a, b, r, c, {}}; }
Piece Circle(Vector2 c, float r, const Color& color) { return {Piece::Kind::Rod, c, c + Vector2(0.01f, 0), r, color, {}}; }
Piece Plate(std::vector<Vector2> corners, const Color& c) { return {Piece::Kind::Plate, {}, {}, 2, c, std::move(corners)}; }

// A dark outline around the whole silhouette first, then every piece lit from above.
void PaintGun(const char* name, const std::vector<Piece>& pieces) {
  P p(kWidth, kHeight);
  const Color ink = Color::Hex(0x1B2233);
  for (const Piece& piece : pieces) p.Paint([&](Vector2 q) { return piece.Distance(q) - kOutline; }, ink);
  for (const Piece& piece : pieces) {
    const Color low = P::Darker(piece.color, 0.18f), high = P::Lighter(piece.color, 0.22f);
    p.Paint([&](Vector2 q) { return piece.Distance(q); },
            [&](Vector2 q) { return P::Mix(low, high, std::clamp((q.y - 20) / 80, 0.0f, 1.0f)); });
  }
  p.Register(name);
}

const Color kSteel = Color::Hex(0x4A5263);
const Color kGunmetal = Color::Hex(0x323847);
const Color kWood = Color::Hex(0xB0713A);
const Color kOlive = Color::Hex(0x6E7F3E);
const Color kBrass = Color::Hex(0xE0B040);
const Color kOrange = Color::Hex(0xFF8A1F);

}  // namespace

void RegisterGunSprites() {
  if (engine::Sprites::Find("icon_gun_ump")) return;  // once per run
  // Compact: folding stock, short barrel, straight magazine.
  PaintGun("icon_gun_ump", {Bar({34, 62}, {78, 76}, 5, kGunmetal), Rod({104, 62}, {94, 30}, 9, kGunmetal),
                            Bar({140, 16}, {162, 60}, 4, kGunmetal), Bar({74, 56}, {186, 86}, 7, kSteel),
                            Bar({96, 86}, {164, 92}, 2, kGunmetal), Bar({186, 64}, {222, 76}, 4, kSteel)});
  // Carry handle on top, long handguard, thin barrel with its front sight.
  PaintGun("icon_gun_m16a4",
           {Plate({{14, 50}, {72, 60}, {72, 84}, {14, 82}}, kGunmetal), Rod({90, 60}, {82, 30}, 8, kGunmetal),
            Rod({124, 60}, {132, 22}, 9, kGunmetal), Bar({70, 58}, {152, 84}, 5, kSteel),
            Bar({88, 84}, {140, 100}, 4, kGunmetal), Bar({150, 62}, {204, 82}, 8, kGunmetal),
            Bar({194, 80}, {200, 96}, 2, kGunmetal), Bar({204, 68}, {244, 75}, 2, kSteel)});
  // Wooden stock and pump under a long barrel.
  PaintGun("icon_gun_shotgun",
           {Plate({{8, 42}, {74, 62}, {74, 84}, {8, 76}}, kWood), Bar({72, 60}, {124, 86}, 5, kSteel),
            Bar({120, 74}, {246, 84}, 4, kGunmetal), Bar({120, 62}, {226, 72}, 4, kSteel),
            Bar({150, 56}, {200, 74}, 7, kWood)});
  // A long wooden rifle with its bolt handle and a scope.
  PaintGun("icon_gun_kar98",
           {Plate({{6, 38}, {84, 58}, {206, 62}, {206, 80}, {84, 80}, {6, 76}}, kWood),
            Bar({150, 76}, {248, 84}, 2, kGunmetal), Bar({84, 74}, {152, 88}, 3, kSteel),
            Rod({126, 86}, {138, 66}, 3, kSteel), Circle({138, 64}, 6, kSteel),
            Bar({104, 88}, {112, 98}, 1, kGunmetal), Bar({146, 88}, {154, 98}, 1, kGunmetal),
            Bar({94, 96}, {166, 110}, 6, kGunmetal)});
  // Wooden stock and handguard, the banana magazine.
  PaintGun("icon_gun_ak47",
           {Plate({{12, 50}, {72, 64}, {72, 84}, {12, 78}}, kWood), Rod({88, 62}, {80, 34}, 8, kGunmetal),
            Rod({128, 60}, {136, 42}, 9, kOrange), Rod({136, 42}, {150, 22}, 9, kOrange),
            Bar({70, 60}, {152, 86}, 4, kSteel), Bar({150, 62}, {200, 80}, 7, kWood),
            Bar({150, 80}, {198, 88}, 3, kSteel), Bar({198, 68}, {240, 75}, 2, kSteel),
            Bar({226, 74}, {232, 88}, 2, kSteel)});
  // Heavy: a box magazine under the receiver and a bipod at the front.
  PaintGun("icon_gun_m249",
           {Plate({{10, 50}, {66, 60}, {66, 88}, {10, 82}}, kGunmetal), Rod({204, 68}, {192, 22}, 3, kGunmetal),
            Rod({210, 68}, {224, 22}, 3, kGunmetal), Rod({82, 60}, {74, 32}, 8, kGunmetal),
            Bar({100, 24}, {150, 60}, 5, kOlive), Bar({64, 58}, {164, 92}, 5, kSteel),
            Bar({88, 92}, {152, 100}, 3, kGunmetal), Bar({162, 66}, {216, 86}, 5, kGunmetal),
            Bar({214, 71}, {248, 80}, 2, kSteel)});
  // Six barrels in a cluster, two clamps, the motor housing and its ammo feed.
  PaintGun("icon_gun_minigun",
           {Rod({66, 44}, {40, 14}, 9, kBrass), Rod({78, 44}, {74, 22}, 8, kGunmetal),
            Bar({110, 48}, {236, 58}, 4, kSteel), Bar({110, 62}, {244, 72}, 4, kSteel),
            Bar({110, 76}, {236, 86}, 4, kSteel), Bar({150, 44}, {162, 90}, 3, kGunmetal),
            Bar({206, 44}, {218, 90}, 3, kGunmetal), Bar({36, 42}, {114, 92}, 12, kGunmetal),
            Bar({54, 92}, {98, 106}, 5, kSteel)});
  // A launcher tube with a flared muzzle, two grips and a warning band.
  PaintGun("icon_gun_bazooka",
           {Rod({100, 58}, {94, 30}, 8, kGunmetal), Rod({150, 58}, {146, 36}, 7, kGunmetal),
            Bar({18, 56}, {236, 86}, 13, kOlive), Bar({6, 52}, {34, 90}, 6, kOlive),
            Bar({222, 48}, {250, 94}, 7, kOlive), Bar({120, 86}, {136, 102}, 3, kGunmetal),
            Bar({186, 56}, {200, 86}, 0, kOrange), Bar({40, 56}, {50, 86}, 0, kOrange)});
}

}  // namespace game::content
