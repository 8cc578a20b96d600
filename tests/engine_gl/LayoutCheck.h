#pragma once
// Reads every visible text of the frame on screen and reports what a player
// could not read: glyphs cut by the screen's edge or a mask, a word wrapped in
// its middle, letters covered by something drawn later or by another text, and
// ink too close in brightness to what it is drawn on.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Graphic;
class Text;
class TextMesh;
class RenderService;
}  // namespace engine

namespace testing_support {

class LayoutCheck {
 public:
  struct Finding {
    std::string screen, path, rule, detail;
  };
  // A text as drawn this frame: its glyphs in screen pixels (bottom-left origin)
  // and the clips (masks, scissors) around it, each named by its object.
  struct Clip {
    std::string path;
    engine::Rect rect;
  };
  struct TextItem {
    engine::Text* text = nullptr;      // a text of the UI ...
    engine::TextMesh* mesh = nullptr;  // ... or one in the world, under every UI
    std::string words;
    std::string path;
    int order = 0;  // place in the drawing order of the whole frame
    std::vector<engine::Rect> glyphs;
    engine::Rect ink;  // the union of the glyphs
    std::vector<Clip> clips;
    bool hasShadow = false;
    bool layer = false;  // a layer under a text of the same words (its outline)
  };
  // Anything else drawn: an image, or a 3D model inside the UI; clipped already.
  // `rect` is all of it, `solid` its parts that are not see-through (a frame's
  // hollow middle is not).
  struct DrawnItem {
    std::string path;
    int order = 0;
    engine::Rect rect;
    float alpha = 1;
    std::vector<engine::Rect> solid;
  };

  // The smallest luminance contrast ratio a text's ink must reach.
  static constexpr float kMinContrast = 3.0f;

  explicit LayoutCheck(engine::RenderService& renderer) : renderer_(renderer) {}

  // Draws the frame as it stands (nothing steps) and appends what breaks a rule.
  void Check(const std::string& screen, std::vector<Finding>& out);

  const std::vector<TextItem>& texts() const { return texts_; }
  // The frame last drawn by Check (RGBA rows bottom-up).
  const std::vector<uint8_t>& frame() const { return frameA_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Texts in the world the player is meant to read (labels over the box, not
  // the scenery's signs), checked with the UI's texts; set before each Check.
  std::vector<engine::TextMesh*> worldTexts;

  // The localisation rule: while the language is not English, every text with
  // words must read as a text of the localisation table in that language, not
  // as its English and not as words the table does not hold.
  bool checkLocalisation = false;

 private:
  void Collect();
  void CollectWorldTexts(int& order);
  void CollectUiModels(int& order);
  void CollectWorldText(engine::TextMesh& m, int& order);
  // Recolours every text (coloured words lose their own colour): `face` gives the
  // letters' colour from a text's own; `restore` puts everything back.
  void Paint(engine::Color (*face)(const engine::Color& own, const engine::Color& shadow));
  void Restore();
  bool Render(std::vector<uint8_t>& rgba);
  void CheckInside(const std::string& screen, const TextItem& t, std::vector<Finding>& out) const;
  void CheckCovered(const std::string& screen, const TextItem& t, std::vector<Finding>& out) const;
  void CheckContrast(const std::string& screen, const TextItem& t, std::vector<Finding>& out) const;
  // The localisation rule's hook: a description of the fault, empty when there is none.
  std::string NotLocalised(const TextItem& t) const;

  engine::RenderService& renderer_;
  std::vector<TextItem> texts_;
  std::vector<DrawnItem> drawn_;
  struct Saved {
    engine::Color color;
    std::string words;
  };
  std::vector<Saved> saved_;
  std::vector<uint8_t> frameA_, frameB_, coverageWhite_, coverageBlack_;
  int width_ = 0, height_ = 0;
};

// The object's path from its root ("Canvas/Shop/Cell/Name").
std::string ObjectPath(const engine::Graphic& g);

}  // namespace testing_support
