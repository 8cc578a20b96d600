/*
 * Finds a graphic's canvas and rebuilds its cached mesh only when something it was built from has
 * changed.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

const UIGeometry& Graphic::GetGeometry(float pixelsPerUnit) {
  RectTransform* rt = rectTransform();
  uint64_t version = rt ? rt->rectVersion() : 0;
  // InputsChanged stands first so that short-circuiting never skips its comparison, even when the
  // mesh is already dirty.
  if (InputsChanged() || verticesDirty_ || version != builtRectVersion_ || pixelsPerUnit != builtPixelsPerUnit_) {
    geometry_.Clear();
    OnPopulateMesh(geometry_, pixelsPerUnit);
    verticesDirty_ = false;
    builtRectVersion_ = version;
    builtPixelsPerUnit_ = pixelsPerUnit;
  }
  return geometry_;
}

}  // namespace engine
