/*
 * Collects property overrides for one renderer in a MaterialProperties table. The setters by name
 * resolve the name to an id and forward to the setters by id, which write to the public table that
 * readers can query directly.
 */
#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/Shader.h"

namespace engine {

class Texture2D;

// Per-renderer overrides applied over its materials without copying them
// (the renderer reads _Color, _MainTex_ST, _EmissionColor, _StencilRef,
// _StencilComp and _MainTex from it).
class MaterialPropertyBlock {
 public:
  void SetColor(int id, const Color& c) { values.SetVector(id, c.ToVector4()); }
  void SetColor(std::string_view name, const Color& c) { SetColor(Shader::PropertyToID(name), c); }
  void SetVector(int id, const Vector4& v) { values.SetVector(id, v); }
  void SetVector(std::string_view name, const Vector4& v) { SetVector(Shader::PropertyToID(name), v); }
  void SetFloat(int id, float v) { values.SetFloat(id, v); }
  void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
  void SetTexture(int id, std::shared_ptr<Texture2D> t) { values.SetTexture(id, std::move(t)); }
  void SetTexture(std::string_view name, std::shared_ptr<Texture2D> t) {
    SetTexture(Shader::PropertyToID(name), std::move(t));
  }
  // Gives zero for an id that is absent or holds a texture; to tell that from a stored zero, call
  // TryGetVector on the table.
  Vector4 GetVector(int id) const {
    Vector4 v(0);
    values.TryGetVector(id, v);
    return v;
  }
  // Counts entries, so an override set to zero still makes the block non-empty.
  bool isEmpty() const { return values.empty(); }
  void Clear() { values.Clear(); }

  MaterialProperties values;
};

}  // namespace engine
