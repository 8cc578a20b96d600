/*
 * Routes property access by id either to a material's dedicated fields or to its table of other
 * values. Colours, floats and ints all pass through SetVector and GetVector, so those two switches
 * must agree on which ids have a field. Textures take a separate path with the same split.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture2D.h"

namespace engine {

Material::Material(const Shader* shader) : shader_(shader ? shader : &Shader::Lit()) {}

// A null result from the lookup falls back to the lit shader through the delegated constructor.
Material::Material(std::string_view shaderName) : Material(Shader::Find(shaderName)) {}

std::shared_ptr<Material> Material::Create(ShaderKind kind, const Color& color) {
  auto m = std::make_shared<Material>(&Shader::Get(kind));
  m->SetColor(color);
  return m;
}

std::shared_ptr<Material> Material::Instantiate() const {
  // The copy has its own values but points to the same shader and textures.
  auto m = std::make_shared<Material>(*this);
  m->name = name + " (Instance)";
  return m;
}

void Material::SetVector(int id, const Vector4& v) {
  switch (id) {
    case ShaderProperty::Color: color_ = {v.x, v.y, v.z, v.w}; return;
    case ShaderProperty::MainTex_ST: mainTextureST_ = v; return;
    case ShaderProperty::EmissionColor: emission_ = {v.x, v.y, v.z, v.w}; return;
    // The fraction is cut off, so 2.9 is stored as 2.
    case ShaderProperty::StencilRef: stencilRef_ = static_cast<int>(v.x); return;
    case ShaderProperty::StencilComp: stencilComp_ = ToCompareFunction(static_cast<int>(v.x)); return;
    // Returning here keeps a vector for this id out of the table, where GetTexture would never
    // look.
    case ShaderProperty::MainTex: return;  // a texture slot: not a value
    default: others_.SetVector(id, v);
  }
}

Vector4 Material::GetVector(int id) const {
  switch (id) {
    case ShaderProperty::Color: return color_.ToVector4();
    case ShaderProperty::MainTex_ST: return mainTextureST_;
    case ShaderProperty::EmissionColor: return emission_.ToVector4();
    case ShaderProperty::StencilRef: return {static_cast<float>(stencilRef_), 0, 0, 0};
    case ShaderProperty::StencilComp: return {static_cast<float>(stencilComp_), 0, 0, 0};
    default: {
      // Stays zero when the id is absent or holds a texture.
      Vector4 v(0);
      others_.TryGetVector(id, v);
      return v;
    }
  }
}

Color Material::GetColor(int id) const {
  const Vector4 v = GetVector(id);
  return {v.x, v.y, v.z, v.w};
}

void Material::SetTexture(int id, std::shared_ptr<Texture2D> t) {
  if (id == ShaderProperty::MainTex) {
    mainTexture_ = std::move(t);
  } else {
    others_.SetTexture(id, std::move(t));
  }
}

std::shared_ptr<Texture2D> Material::GetTexture(int id) const {
  if (id == ShaderProperty::MainTex) return mainTexture_;
  std::shared_ptr<Texture2D> t;
  others_.TryGetTexture(id, t);
  return t;
}

bool Material::HasProperty(int id) const {
  // The fixed slots exist on every material of every built-in shader.
  return (id >= 0 && id <= ShaderProperty::StencilComp) || others_.Has(id);
}

}  // namespace engine
