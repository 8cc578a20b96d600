/*
 * Holds two process-wide tables: the fixed shaders, and a registry that gives each property name a
 * number. Both are built on first use. The shader table does not change afterwards, so it is read
 * without a lock and pointers into it stay valid, while the registry can grow at any time and is
 * used under its mutex.
 */
#include "engine/render/Shader.h"

#include <array>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

// Get uses the kind as an index and Lit takes entry 0, so the rows must keep the order of
// ShaderKind.
const std::array<Shader, 7>& BuiltIns() {
  static const std::array<Shader, 7> shaders{{
      {"Lit", ShaderKind::Lit, BlendMode::Opaque, true, true, 2000},
      {"Unlit", ShaderKind::Unlit, BlendMode::Opaque, true, true, 2000},
      {"Transparent", ShaderKind::Transparent, BlendMode::Alpha, false, true, 3000},
      {"Particles/Additive", ShaderKind::AdditiveParticles, BlendMode::Additive, false, false, 3000},
      {"Particles/Alpha", ShaderKind::AlphaParticles, BlendMode::Alpha, false, false, 3000},
      {"Hologram", ShaderKind::Hologram, BlendMode::Additive, false, true, 3000},
      {"Skybox", ShaderKind::Sky, BlendMode::Opaque, false, false, 1000},
  }};
  return shaders;
}

// Process-wide registry of property names, seeded with the well-known ones in id order.
struct PropertyRegistry {
  std::mutex mutex;
  std::unordered_map<std::string, int> ids;
  std::vector<std::string> names;
  PropertyRegistry() {
    // The position in this list becomes the id, so the order must match the ShaderProperty
    // constants: "_MainTex" stands second and gets 1.
    for (const char* n : {"_Color", "_MainTex", "_MainTex_ST", "_EmissionColor", "_StencilRef", "_StencilComp",
                          "_Tex", "_Rotation", "_TopColor", "_HorizonColor", "_BottomColor"}) {
      ids.emplace(n, static_cast<int>(names.size()));
      names.emplace_back(n);
    }
  }
};

PropertyRegistry& Properties() {
  static PropertyRegistry registry;
  return registry;
}

}  // namespace

const Shader* Shader::Find(std::string_view name) {
  for (const Shader& s : BuiltIns())
    if (s.name() == name) return &s;
  return nullptr;
}

const Shader& Shader::Lit() { return BuiltIns()[0]; }

const Shader& Shader::Get(ShaderKind kind) { return BuiltIns()[static_cast<size_t>(kind)]; }

int Shader::PropertyToID(std::string_view name) {
  PropertyRegistry& r = Properties();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto it = r.ids.find(std::string(name));
  if (it != r.ids.end()) return it->second;
  // Names are not removed, so their count is the next free id: after the 11 seeded names the first
  // new one gets 11.
  const int id = static_cast<int>(r.names.size());
  r.names.emplace_back(name);
  r.ids.emplace(std::string(name), id);
  return id;
}

// Returns a copy, since a reference into the vector could dangle once another name is added.
// Unknown ids give an empty string.
std::string Shader::PropertyName(int id) {
  PropertyRegistry& r = Properties();
  std::lock_guard<std::mutex> lock(r.mutex);
  return id >= 0 && id < static_cast<int>(r.names.size()) ? r.names[id] : std::string();
}

}  // namespace engine
