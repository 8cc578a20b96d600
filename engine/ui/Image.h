#pragma once
#include "engine/ui/Graphic.h"

namespace engine {

struct Sprite;

// A sprite drawn in its rectangle: stretched (simple), nine-sliced with its
// borders kept at their size (sliced), or partly drawn (filled) by a fraction
// along an axis or around its centre. No sprite draws a solid colour.
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  // Radial360: 0 bottom, 1 right, 2 top, 3 left.
  using FillOrigin = int;

  const Sprite* sprite = nullptr;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;
  bool fillClockwise = true;
  FillOrigin fillOrigin = 0;
  bool fillCenter = true;
  bool preserveAspect = false;
  // Larger values draw sliced borders thinner.
  float pixelsPerUnitMultiplier = 1;

  // The sprite's own size in canvas units.
  void SetNativeSize();

  float preferredWidth() const override;
  float preferredHeight() const override;

 protected:
  void OnPopulateMesh(UIGeometry& geometry, float pixelsPerUnit) override;
  bool InputsChanged() override;

 private:
  float UnitsPerPixel() const;
  Rect DrawRect() const;
  void AddSimple(UIGeometry& g, const Rect& r) const;
  void AddSliced(UIGeometry& g, const Rect& r) const;
  void AddFilled(UIGeometry& g, const Rect& r) const;
  void AddRadial(UIGeometry& g, const Rect& r) const;

  struct Inputs {
    const Sprite* sprite;
    Type type;
    FillMethod fillMethod;
    float fillAmount;
    bool fillClockwise;
    int fillOrigin;
    bool fillCenter, preserveAspect;
    float ppuMultiplier;
    bool operator==(const Inputs&) const = default;
  };
  Inputs built_{};
};

}  // namespace engine
