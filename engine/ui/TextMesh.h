#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIGeometry.h"

namespace engine {

class Font;
class Material;
class Mesh;
class MeshRenderer;

// Text in the world (floating labels, scores over the track), with the UI's
// rich-text subset and fonts. It draws as a dynamic mesh of glyph quads
// textured from the shared UI atlas, facing -Z (towards a camera looking
// along +Z). A line of `fontSize` is fontSize x characterSize x 0.1 world units.
class TextMesh : public Behaviour {
 public:
  std::string text;
  Font* font = nullptr;
  float fontSize = 48;      // also the pixel size glyphs are rasterised at
  float rasterScale = 1;    // glyphs are rasterised at fontSize x this (small sizes stay crisp)
  float characterSize = 1;
  bool bold = false;
  bool richText = true;
  TextAnchor anchor = TextAnchor::MiddleCenter;   // where the object's origin lies on the text block
  TextAnchor alignment = TextAnchor::MiddleCenter;  // only its horizontal part: lines within the block
  float lineSpacing = 1;
  Color color = Color::White();

  void Awake() override;
  void LateUpdate() override;
  // Rebuilds now when anything changed (LateUpdate does it each frame).
  void Refresh();

  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  Vector2 size() const { return layout_.size() * WorldScale(); }

 private:
  float WorldScale() const { return characterSize * 0.1f; }
  void BuildMesh();
  void UpdateMaterials();

  // What the mesh was built from besides the text, which is kept apart so the
  // per-frame check copies no string.
  struct Inputs {
    Font* font;
    float fontSize, characterSize;
    bool bold, richText;
    TextAnchor anchor, alignment;
    float lineSpacing;
    Color color;
    bool operator==(const Inputs&) const = default;
  };
  std::string builtText_;
  Inputs built_{};
  bool hasBuilt_ = false;
  TextLayout layout_;
  UIGeometry geometry_;
  std::shared_ptr<Mesh> mesh_;
  MeshRenderer* renderer_ = nullptr;
  std::vector<const Texture2D*> pages_;
};

}  // namespace engine
