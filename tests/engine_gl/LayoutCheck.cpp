#include "LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderService.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/core/Layers.h"
#include "engine/core/Objects.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UISystem.h"
#include "support/LocalisedWords.h"

namespace testing_support {
namespace {
using engine::Rect;
using engine::Vector2;

// A glyph quad carries a pixel or two of padding around its letter.
constexpr float kEdgeTolerance = 2.0f;
// Below this alpha a graphic is not something a player sees.
constexpr float kVisibleAlpha = 0.05f;
// An element drawn over this much of the screen puts everything drawn before it behind a screen in front.
constexpr float kBackdropShare = 0.9f;
constexpr float kBackdropAlpha = 0.3f;
// Something fainter than this over a letter leaves it readable.
constexpr float kCoverAlpha = 0.3f;

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
Rect Union(const Rect& a, const Rect& b) {
  if (a.width <= 0 && a.height <= 0) return b;
  float x0 = std::min(a.xMin(), b.xMin()), y0 = std::min(a.yMin(), b.yMin());
  float x1 = std::max(a.xMax(), b.xMax()), y1 = std::max(a.yMax(), b.yMax());
  return {x0, y0, x1 - x0, y1 - y0};
}
float Area(const Rect& r) { return std::max(0.0f, r.width) * std::max(0.0f, r.height); }
// The middle of a glyph quad: where its letter's strokes are (`inset` of each side left out).
Rect Core(const Rect& r, float inset = 0.25f) {
  return {r.x + r.width * inset, r.y + r.height * inset, r.width * (1 - 2 * inset), r.height * (1 - 2 * inset)};
}
bool Outside(const Rect& inner, const Rect& outer) {
  return inner.xMin() < outer.xMin() - kEdgeTolerance || inner.yMin() < outer.yMin() - kEdgeTolerance ||
         inner.xMax() > outer.xMax() + kEdgeTolerance || inner.yMax() > outer.yMax() + kEdgeTolerance;
}
std::string Describe(const Rect& r) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.0f,%.0f %.0fx%.0f)", r.x, r.y, r.width, r.height);
  return buf;
}

// The text without its colour tags.
std::string WithoutColours(const std::string& text) {
  static const std::regex tags("</?color[^>]*>", std::regex::icase);
  return std::regex_replace(text, tags, "");
}

float Luminance(const uint8_t* p) {
  auto lin = [](uint8_t c) {
    float v = c / 255.0f;
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * lin(p[0]) + 0.7152f * lin(p[1]) + 0.0722f * lin(p[2]);
}

// Walks one canvas in drawing order and records its texts and everything else
// it draws, in screen pixels, each clipped by the masks around it.
class Collector : public engine::CanvasWalker::Visitor {
 public:
  Collector(engine::Canvas& canvas, int& order, std::vector<LayoutCheck::TextItem>& texts,
            std::vector<LayoutCheck::DrawnItem>& drawn)
      : canvas_(canvas), order_(order), texts_(texts), drawn_(drawn) {}

  void OnGraphic(engine::Graphic& g, const engine::CanvasWalker::State& s) override {
    engine::Color tint = g.color * g.transitionTint;
    if (tint.a * s.alpha < kVisibleAlpha) return;
    if (s.scissor && Area(s.scissorRect) <= 0) return;
    const engine::UIGeometry& geo = g.GetGeometry(canvas_.scaleFactor());
    if (geo.vertices.empty()) return;
    std::vector<Rect> quads = Quads(g, geo);
    const int order = order_++;
    if (auto* text = dynamic_cast<engine::Text*>(&g)) {
      LayoutCheck::TextItem t;
      t.text = text;
      t.words = text->text;
      t.path = ObjectPath(g);
      t.order = order;
      t.hasShadow = text->shadowColor.a > 0;
      // A shadow's quads come first, the letters' after them.
      const size_t first = t.hasShadow ? quads.size() / 2 : 0;
      for (size_t i = first; i < quads.size(); ++i) {
        if (Area(quads[i]) < 1) continue;  // scaled to nothing: not drawn
        t.glyphs.push_back(quads[i]);
        t.ink = Union(t.ink, quads[i]);
      }
      t.clips = clips_;
      if (s.scissor) t.clips.push_back({"(rectangle mask)", s.scissorRect});
      texts_.push_back(std::move(t));
      return;
    }
    Rect r;
    for (const Rect& q : quads) r = Union(r, q);
    LayoutCheck::DrawnItem d{ObjectPath(g), order, Clipped(r, s), tint.a * s.alpha, {}};
    std::vector<Rect> solid;
    Quads(g, geo, &solid);
    for (const Rect& q : solid) d.solid.push_back(Clipped(q, s));
    drawn_.push_back(std::move(d));
  }

  void OnMaskGraphic(engine::Graphic& g, const engine::CanvasWalker::State& outer, const engine::CanvasWalker::State&,
                     bool showGraphic) override {
    const engine::UIGeometry& geo = g.GetGeometry(canvas_.scaleFactor());
    Rect r;
    for (const Rect& q : Quads(g, geo)) r = Union(r, q);
    if (showGraphic && (g.color * g.transitionTint).a * outer.alpha >= kVisibleAlpha) {
      std::vector<Rect> solid;
      Quads(g, geo, &solid);
      for (Rect& q : solid) q = Clipped(q, outer);
      drawn_.push_back({ObjectPath(g), order_++, Clipped(r, outer), (g.color * g.transitionTint).a * outer.alpha, solid});
    }
    clips_.push_back({ObjectPath(g), r});
  }
  void OnMaskEnd(engine::Graphic&, const engine::CanvasWalker::State&, const engine::CanvasWalker::State&) override {
    if (!clips_.empty()) clips_.pop_back();
  }
  bool wantsMaskedRenderers() const override { return canvas_.eventCamera() != nullptr; }
  void OnMaskedRenderer(engine::Renderer& renderer, const engine::CanvasWalker::State& s) override {
    const engine::Bounds b = renderer.bounds();
    Rect r;
    for (int i = 0; i < 8; ++i) {
      engine::Vector3 c(i & 1 ? b.max().x : b.min().x, i & 2 ? b.max().y : b.min().y, i & 4 ? b.max().z : b.min().z);
      engine::Vector3 p = canvas_.WorldToScreen(c);
      r = Union(r, Rect{p.x, p.y, 0.001f, 0.001f});
    }
    std::string path = renderer.gameObject()->name;
    for (engine::Transform* t = renderer.transform()->parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
    const Rect clipped = Clipped(r, s);
    drawn_.push_back({path + " (model)", order_++, clipped, 1, {clipped}});
  }

 private:
  // The graphic's quads in screen pixels; `solid` (when given) gets those whose
  // texture is not clear in their middle.
  std::vector<Rect> Quads(engine::Graphic& g, const engine::UIGeometry& geo, std::vector<Rect>* solid = nullptr) const {
    const engine::Matrix4x4 m = canvas_.worldToScreenMatrix() * g.transform()->localToWorldMatrix();
    const bool divide = canvas_.perspective();
    std::vector<Rect> out;
    const bool quads = geo.vertices.size() % 4 == 0 && geo.indices.size() == geo.vertices.size() / 4 * 6;
    for (size_t q = 0; q + 3 < geo.vertices.size(); q += 4) {
      Rect r;
      Vector2 uv(0);
      for (size_t k = 0; k < 4; ++k) {
        engine::Vector4 p = m * engine::Vector4(geo.vertices[q + k].position, 0, 1);
        Vector2 sp = divide && std::fabs(p.w) > 1e-9f ? Vector2(p.x / p.w, p.y / p.w) : Vector2(p);
        r = Union(r, Rect{sp.x, sp.y, 0.001f, 0.001f});
        uv += geo.vertices[q + k].uv * 0.25f;
      }
      out.push_back(r);
      if (solid && (!quads || Opaque(geo, q, uv))) solid->push_back(r);
    }
    return out;
  }
  static bool Opaque(const engine::UIGeometry& geo, size_t firstVertex, Vector2 uv) {
    const engine::Texture2D* texture = nullptr;
    const auto index = static_cast<uint32_t>(firstVertex / 4 * 6);
    for (const engine::UIGeometry::Segment& seg : geo.segments)
      if (index >= seg.firstIndex && index < seg.firstIndex + seg.indexCount) texture = seg.texture;
    if (!texture || texture->pixels().empty()) return true;
    const engine::Color c = texture->GetPixel(static_cast<int>(uv.x * texture->width()),
                                              static_cast<int>(uv.y * texture->height()));
    return texture->bytesPerPixel() == 1 ? c.r > 0.1f || c.a > 0.1f : c.a > 0.1f;
  }
  Rect Clipped(Rect r, const engine::CanvasWalker::State& s) const {
    for (const LayoutCheck::Clip& c : clips_) r = Intersect(r, c.rect);
    if (s.scissor) r = Intersect(r, s.scissorRect);
    return r;
  }

  engine::Canvas& canvas_;
  int& order_;
  std::vector<LayoutCheck::TextItem>& texts_;
  std::vector<LayoutCheck::DrawnItem>& drawn_;
  std::vector<LayoutCheck::Clip> clips_;
};

}  // namespace

std::string ObjectPath(const engine::Graphic& g) {
  std::string path = g.gameObject()->name;
  for (engine::Transform* t = g.transform()->parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
  return path;
}

void LayoutCheck::Collect() {
  texts_.clear();
  drawn_.clear();
  engine::UISystem* ui = engine::UISystem::Current();
  if (!ui) return;
  int order = 0;
  CollectWorldTexts(order);
  for (engine::Canvas* canvas : ui->rootCanvases()) {
    if (!canvas || !canvas->gameObject()->activeInHierarchy()) continue;
    Collector c(*canvas, order, texts_, drawn_);
    engine::CanvasWalker::Walk(*canvas, c);
  }
  CollectUiModels(order);
  // What lies behind a screen's backdrop is not meant to be read.
  const float screen = static_cast<float>(width_) * static_cast<float>(height_);
  int behind = -1;
  for (const DrawnItem& d : drawn_)
    if (d.alpha >= kBackdropAlpha && Area(d.rect) >= kBackdropShare * screen) behind = std::max(behind, d.order);
  std::erase_if(texts_, [&](const TextItem& t) { return t.order < behind || t.glyphs.empty(); });
  // Lettering drawn in layers (a logo's depth and rim under its face): a text with
  // the same words drawn over it makes it part of that text's outline.
  for (size_t i = 0; i < texts_.size(); ++i)
    for (size_t j = i + 1; j < texts_.size() && !texts_[i].layer; ++j)
      texts_[i].layer = WithoutColours(texts_[i].words) == WithoutColours(texts_[j].words) &&
                        Area(Intersect(texts_[i].ink, texts_[j].ink)) >= 0.5f * Area(texts_[i].ink);
}

bool InsideMask(const engine::Transform& t) {
  for (const engine::Transform* p = t.parent(); p; p = p->parent())
    if (p->gameObject()->GetComponent<engine::Mask>()) return true;
  return false;
}

std::string PathOf(const engine::Transform& leaf) {
  std::string path = leaf.gameObject()->name;
  for (engine::Transform* t = leaf.parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
  return path;
}

void LayoutCheck::CollectUiModels(int& order) {
  // Models on the UI layer of a camera canvas outside any mask are drawn by the
  // icon camera after the canvas: over every text of it.
  for (engine::Renderer* r : engine::FindObjectsOfType<engine::Renderer>()) {
    if (!r->enabled() || !r->gameObject()->activeInHierarchy() || r->gameObject()->layer() != engine::Layers::UI) continue;
    auto* canvas = r->gameObject()->GetComponentInParent<engine::Canvas>();
    canvas = canvas ? canvas->rootCanvas() : nullptr;
    if (!canvas || !canvas->eventCamera() || InsideMask(*r->transform())) continue;
    const engine::Bounds b = r->bounds();
    Rect rect;
    for (int i = 0; i < 8; ++i) {
      engine::Vector3 c(i & 1 ? b.max().x : b.min().x, i & 2 ? b.max().y : b.min().y, i & 4 ? b.max().z : b.min().z);
      engine::Vector3 p = canvas->WorldToScreen(c);
      rect = Union(rect, Rect{p.x, p.y, 0.001f, 0.001f});
    }
    // A model's box is wider than the model: its middle is what covers.
    const Rect middle = Core(rect, 0.15f);
    drawn_.push_back({PathOf(*r->transform()) + " (model)", order++, middle, 1, {middle}});
  }
}

void LayoutCheck::CollectWorldTexts(int& order) {
  for (engine::TextMesh* m : worldTexts)
    if (m && m->enabled() && m->gameObject()->activeInHierarchy() && m->color.a >= kVisibleAlpha && m->mesh())
      CollectWorldText(*m, order);
}

void LayoutCheck::CollectWorldText(engine::TextMesh& m, int& order) {
  // Drawn with the world, so before all of the UI; seen through the main camera.
  engine::Camera* camera = engine::Camera::main();
  const std::vector<engine::Vector3>& v = m.mesh()->vertices();
  if (!camera || v.empty()) return;
  TextItem t;
  t.mesh = &m;
  t.words = m.text;
  t.path = PathOf(*m.transform());
  t.order = order++;
  const engine::Matrix4x4 world = m.transform()->localToWorldMatrix();
  for (size_t q = 0; q + 3 < v.size(); q += 4) {
    Rect r;
    for (size_t k = 0; k < 4; ++k) {
      engine::Vector3 p = camera->WorldToScreenPoint(engine::Vector3(world * engine::Vector4(v[q + k], 1)));
      if (p.z <= 0) return;  // behind the camera: not on screen at all
      r = Union(r, Rect{p.x, p.y, 0.001f, 0.001f});
    }
    t.glyphs.push_back(r);
    t.ink = Union(t.ink, r);
  }
  texts_.push_back(std::move(t));
}

void LayoutCheck::Paint(engine::Color (*face)(const engine::Color& own, const engine::Color& shadow)) {
  for (size_t i = 0; i < texts_.size(); ++i) {
    TextItem& t = texts_[i];
    if (t.layer) continue;  // stays as drawn: what the text on it stands on
    const std::string words = WithoutColours(saved_[i].words);
    if (t.text) {
      t.text->color = face(saved_[i].color, t.text->shadowColor);
      t.text->text = words;
    } else {
      t.mesh->color = face(saved_[i].color, engine::Color(0, 0, 0, 0));
      t.mesh->text = words;
      t.mesh->Refresh();
    }
  }
}

void LayoutCheck::Restore() {
  for (size_t i = 0; i < texts_.size(); ++i) {
    TextItem& t = texts_[i];
    if (t.text) {
      t.text->color = saved_[i].color;
      t.text->text = saved_[i].words;
    } else {
      t.mesh->color = saved_[i].color;
      t.mesh->text = saved_[i].words;
      t.mesh->Refresh();
    }
  }
}

bool LayoutCheck::Render(std::vector<uint8_t>& rgba) {
  engine::UISystem* ui = engine::UISystem::Current();
  if (ui) ui->LateUpdate();
  renderer_.RenderFrame();
  return renderer_.device().ReadPixels(rgba, width_, height_);
}

void LayoutCheck::Check(const std::string& screen, std::vector<Finding>& out) {
  // The frame as the player sees it, then the same frame three times with the
  // texts changed: letters in white, in black (where they differ is where the
  // letters are), and without letters (their shadows kept: what the letters stand on).
  if (!Render(frameA_)) {
    out.push_back({screen, "", "render", "the frame could not be read"});
    return;
  }
  Collect();
  // Coloured words keep their own colour whatever the text's is: they lose it
  // while the text is repainted (the words and their places stay the same).
  saved_.clear();
  for (const TextItem& t : texts_) saved_.push_back({t.text ? t.text->color : t.mesh->color, t.words});
  std::vector<uint8_t> white, black;
  Paint([](const engine::Color& own, const engine::Color&) { return engine::Color(1, 1, 1, own.a); });
  Render(white);
  Paint([](const engine::Color& own, const engine::Color&) { return engine::Color(0, 0, 0, own.a); });
  Render(black);
  Paint([](const engine::Color& own, const engine::Color& shadow) {
    return shadow.a > 0 ? shadow : engine::Color(own.r, own.g, own.b, 0);
  });
  Render(frameB_);
  Restore();
  // The coverage frames are kept only while the texts are judged.
  coverageWhite_ = std::move(white);
  coverageBlack_ = std::move(black);
  for (const TextItem& t : texts_) {
    if (t.layer) continue;
    CheckInside(screen, t, out);
    CheckCovered(screen, t, out);
    CheckContrast(screen, t, out);
    if (checkLocalisation) {
      std::string fault = NotLocalised(t);
      if (!fault.empty()) out.push_back({screen, t.path, "localised", fault});
    }
  }
}

void LayoutCheck::CheckInside(const std::string& screen, const TextItem& t, std::vector<Finding>& out) const {
  // A word wider than its box wraps in the middle: cut as surely as by an edge.
  if (t.text && t.text->layout().cutAWord())
    out.push_back({screen, t.path, "words whole", "\"" + t.words + "\" is cut inside a word"});
  const Rect screenRect{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
  if (Outside(t.ink, screenRect)) {
    out.push_back({screen, t.path, "inside the screen", "\"" + t.words + "\" drawn at " + Describe(t.ink)});
    return;
  }
  for (const Clip& c : t.clips)
    if (Outside(t.ink, c.rect)) {
      out.push_back({screen, t.path, "inside its mask",
                     "\"" + t.words + "\" drawn at " + Describe(t.ink) + " cut by " + c.path + " " + Describe(c.rect)});
      return;
    }
}

void LayoutCheck::CheckCovered(const std::string& screen, const TextItem& t, std::vector<Finding>& out) const {
  // A letter counts as covered when something drawn later hides half of its middle.
  auto covers = [&](const Rect& r) {
    for (const Rect& g : t.glyphs) {
      const Rect core = Core(g);
      if (Area(core) > 0 && Area(Intersect(core, r)) >= 0.5f * Area(core)) return true;
    }
    return false;
  };
  for (const DrawnItem& d : drawn_) {
    if (d.order <= t.order || d.alpha < kCoverAlpha || Area(Intersect(d.rect, t.ink)) <= 0) continue;
    for (const Rect& part : d.solid)
      if (covers(part)) {
        out.push_back({screen, t.path, "not covered", "\"" + t.words + "\" is under " + d.path});
        return;
      }
  }
  // Two texts overlap where the middles of their letters meet.
  auto touches = [&](const Rect& r) {
    for (const Rect& g : t.glyphs) {
      const Rect core = Core(g, 0.15f);
      if (Area(Intersect(core, r)) >= 0.2f * std::min(Area(core), Area(r)) && Area(core) > 0) return true;
    }
    return false;
  };
  for (const TextItem& other : texts_) {
    if (other.layer || other.order <= t.order || Area(Intersect(other.ink, t.ink)) <= 0) continue;
    for (const Rect& g : other.glyphs)
      if (touches(Core(g, 0.15f))) {
        out.push_back({screen, t.path, "no overlap",
                       "\"" + t.words + "\" overlaps \"" + other.words + "\" (" + other.path + ")"});
        return;
      }
  }
}

void LayoutCheck::CheckContrast(const std::string& screen, const TextItem& t, std::vector<Finding>& out) const {
  // Where the white and black versions differ most are a letter's strokes; the
  // ink there against the frame without letters is the contrast a player sees.
  // Each letter is judged on its own, so one pale word in a text is not hidden
  // by the rest.
  std::vector<float> letters;
  std::vector<float> coverage, ratios;
  for (const Rect& g : t.glyphs) {
    const int x0 = std::max(0, static_cast<int>(std::floor(g.xMin())));
    const int y0 = std::max(0, static_cast<int>(std::floor(g.yMin())));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(g.xMax())));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(g.yMax())));
    coverage.clear();
    ratios.clear();
    float most = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
        const float c = Luminance(&coverageWhite_[i]) - Luminance(&coverageBlack_[i]);
        if (c <= 0.05f) continue;
        const float a = Luminance(&frameA_[i]), b = Luminance(&frameB_[i]);
        coverage.push_back(c);
        ratios.push_back((std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f));
        most = std::max(most, c);
      }
    std::vector<float> strokes;
    for (size_t k = 0; k < ratios.size(); ++k)
      if (coverage[k] >= 0.7f * most) strokes.push_back(ratios[k]);
    if (strokes.size() < 3) continue;  // a letter barely drawn: the covering rule speaks for it
    std::nth_element(strokes.begin(), strokes.begin() + strokes.size() / 2, strokes.end());
    letters.push_back(strokes[strokes.size() / 2]);
  }
  if (letters.empty()) return;
  // A quarter of the letters too faint fails the text.
  std::sort(letters.begin(), letters.end());
  const float weak = letters[letters.size() / 4];
  if (std::getenv("LAYOUT_CHECK_VERBOSE"))
    std::printf("%s | %s | \"%s\" contrast %.2f (letters %zu)\n", screen.c_str(), t.path.c_str(), t.words.c_str(),
                weak, letters.size());
  if (weak < kMinContrast) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f:1", weak);
    out.push_back({screen, t.path, "contrast", "\"" + t.words + "\" contrast " + buf});
  }
}

std::string LayoutCheck::NotLocalised(const TextItem& t) const {
  // The stand-in for an ad network's page shows the network's words, not the game's.
  if (t.path.rfind("[AdOverlay]", 0) == 0) return {};
  return LocalisedWords::NotInCurrentLanguage(t.words);
}

}  // namespace testing_support
