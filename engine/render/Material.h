#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/Shader.h"
#include "engine/render/Stencil.h"

namespace engine {

class Texture2D;

// A shader and its property block. The values the renderer reads for every
// draw (_Color, _MainTex, _MainTex_ST, _EmissionColor, _StencilRef,
// _StencilComp) are kept in fields; any other property lives in the table.
// Materials are shared through std::shared_ptr; a renderer's `material()`
// makes its own copy on first use (see Renderer).
class Material {
 public:
  explicit Material(const Shader* shader = nullptr);  // null: the lit shader
  explicit Material(std::string_view shaderName);
  Material(const Material& other) = default;
  Material& operator=(const Material& other) = default;

  static std::shared_ptr<Material> Create(ShaderKind kind, const Color& color = Color::White());
  // A copy named "<name> (Instance)".
  std::shared_ptr<Material> Instantiate() const;

  std::string name = "Material";

  const Shader& shader() const { return *shader_; }
  void SetShader(const Shader* shader) { shader_ = shader ? shader : &Shader::Lit(); }
  int renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue(); }
  void SetRenderQueue(int queue) { renderQueue_ = queue; }  // -1: the shader's

  // _Color
  const Color& color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  // _MainTex and its tiling/offset
  const std::shared_ptr<Texture2D>& mainTexture() const { return mainTexture_; }
  void SetMainTexture(std::shared_ptr<Texture2D> t) { mainTexture_ = std::move(t); }
  Vector2 mainTextureScale() const { return {mainTextureST_.x, mainTextureST_.y}; }
  Vector2 mainTextureOffset() const { return {mainTextureST_.z, mainTextureST_.w}; }
  void SetMainTextureScale(const Vector2& s) { mainTextureST_.x = s.x, mainTextureST_.y = s.y; }
  void SetMainTextureOffset(const Vector2& o) { mainTextureST_.z = o.x, mainTextureST_.w = o.y; }
  const Vector4& mainTextureST() const { return mainTextureST_; }
  const Color& emissionColor() const { return emission_; }
  int stencilRef() const { return stencilRef_; }
  CompareFunction stencilComp() const { return stencilComp_; }

  // By name or by id (Shader::PropertyToID); names are looked up on every call.
  void SetColor(int id, const Color& c) { SetVector(id, c.ToVector4()); }
  void SetColor(std::string_view name, const Color& c) { SetColor(Shader::PropertyToID(name), c); }
  Color GetColor(int id) const;
  Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
  void SetVector(int id, const Vector4& v);
  void SetVector(std::string_view name, const Vector4& v) { SetVector(Shader::PropertyToID(name), v); }
  Vector4 GetVector(int id) const;
  Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
  void SetFloat(int id, float v) { SetVector(id, {v, 0, 0, 0}); }
  void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
  float GetFloat(int id) const { return GetVector(id).x; }
  float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
  // Ints are stored as floats, as the engine the game was first made on does.
  void SetInt(int id, int v) { SetFloat(id, static_cast<float>(v)); }
  void SetInt(std::string_view name, int v) { SetInt(Shader::PropertyToID(name), v); }
  int GetInt(int id) const { return static_cast<int>(GetFloat(id)); }
  int GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
  void SetTexture(int id, std::shared_ptr<Texture2D> t);
  void SetTexture(std::string_view name, std::shared_ptr<Texture2D> t) {
    SetTexture(Shader::PropertyToID(name), std::move(t));
  }
  std::shared_ptr<Texture2D> GetTexture(int id) const;
  std::shared_ptr<Texture2D> GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
  bool HasProperty(int id) const;
  bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

 private:
  const Shader* shader_;
  int renderQueue_ = -1;
  Color color_ = Color::White();
  std::shared_ptr<Texture2D> mainTexture_;
  Vector4 mainTextureST_{1, 1, 0, 0};
  Color emission_ = Color::Black();
  int stencilRef_ = 0;
  CompareFunction stencilComp_ = CompareFunction::Always;
  MaterialProperties others_;
};

}  // namespace engine
