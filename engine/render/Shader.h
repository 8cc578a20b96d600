#pragma once
#include <string>
#include <string_view>

namespace engine {

// The fixed set of shaders the renderer knows.
enum class ShaderKind {
  Lit,                // Lambert + three-colour ambient + fog, optional texture
  Unlit,              // texture x colour, fogged
  Transparent,        // lit, alpha blended, no depth write
  AdditiveParticles,  // texture x colour, added, no depth write
  AlphaParticles,     // texture x colour, alpha blended, no depth write
  Hologram,           // scan lines and a rim, added
  Sky,                // vertical gradient x "_Tex" turned by "_Rotation"
};

enum class BlendMode { Opaque, Alpha, Additive };

// Well-known property ids; any other name gets an id from Shader::PropertyToID.
namespace ShaderProperty {
inline constexpr int Color = 0;          // "_Color"
inline constexpr int MainTex = 1;        // "_MainTex"
inline constexpr int MainTex_ST = 2;     // "_MainTex_ST" (tiling xy, offset zw)
inline constexpr int EmissionColor = 3;  // "_EmissionColor"
inline constexpr int StencilRef = 4;     // "_StencilRef"
inline constexpr int StencilComp = 5;    // "_StencilComp" (CompareFunction values)
inline constexpr int Tex = 6;            // "_Tex" (sky texture)
inline constexpr int Rotation = 7;       // "_Rotation" (sky, degrees about +Y)
inline constexpr int TopColor = 8;       // "_TopColor" (sky)
inline constexpr int HorizonColor = 9;   // "_HorizonColor" (sky)
inline constexpr int BottomColor = 10;   // "_BottomColor" (sky)
inline constexpr int WellKnownCount = 11;
}  // namespace ShaderProperty

// A shader of the built-in set with its fixed render state. Shaders live for
// the whole process; materials point at them.
class Shader {
 public:
  // "Lit", "Unlit", "Transparent", "Particles/Additive", "Particles/Alpha",
  // "Hologram", "Skybox"; null for any other name.
  static const Shader* Find(std::string_view name);
  static const Shader& Lit();
  static const Shader& Get(ShaderKind kind);

  // A stable id per property name for the life of the process.
  static int PropertyToID(std::string_view name);
  static std::string PropertyName(int id);

  const std::string& name() const { return name_; }
  ShaderKind kind() const { return kind_; }
  BlendMode blend() const { return blend_; }
  bool zWrite() const { return zWrite_; }
  bool cullBack() const { return cullBack_; }
  bool lit() const { return kind_ == ShaderKind::Lit || kind_ == ShaderKind::Transparent; }
  int renderQueue() const { return renderQueue_; }  // 1000 background, 2000 geometry, 3000 transparent
  int id() const { return static_cast<int>(kind_) + 1; }
  int GetInstanceID() const { return id(); }

  Shader(std::string name, ShaderKind kind, BlendMode blend, bool zWrite, bool cullBack, int renderQueue)
      : name_(std::move(name)), kind_(kind), blend_(blend), zWrite_(zWrite), cullBack_(cullBack),
        renderQueue_(renderQueue) {}

 private:
  std::string name_;
  ShaderKind kind_;
  BlendMode blend_;
  bool zWrite_;
  bool cullBack_;
  int renderQueue_;
};

}  // namespace engine
