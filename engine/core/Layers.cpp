/*
 * Keeps one process-wide table of layer names and answers lookups in both directions. Every
 * function goes through names(), which fills in the built-in names on first use; GetMask builds
 * its bits from NameToLayer.
 */
#include "engine/core/Layers.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
std::array<std::string, Layers::Count>& names() {
  static std::array<std::string, Layers::Count> n = [] {
    std::array<std::string, Layers::Count> a;
    a[Layers::Default] = "Default";
    a[Layers::TransparentFX] = "TransparentFX";
    a[Layers::IgnoreRaycast] = "Ignore Raycast";
    a[Layers::Water] = "Water";
    a[Layers::UI] = "UI";
    a[Layers::Box] = "Box";
    a[Layers::BulletCatch] = "BulletCatch";
    a[Layers::Ground] = "Ground";
    a[Layers::Debris] = "Debris";
    return a;
  }();
  return n;
}
}  // namespace

// Unnamed layers hold empty strings, so without the empty check an empty name would match the
// first of them, layer 3. If two layers share a name, the lower number wins.
int Layers::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  auto& n = names();
  for (int i = 0; i < Count; ++i)
    if (n[static_cast<size_t>(i)] == name) return i;
  return -1;
}

const std::string& Layers::LayerToName(int layer) {
  // Static, so the returned reference stays valid after the call.
  static const std::string empty;
  if (layer < 0 || layer >= Count) return empty;
  return names()[static_cast<size_t>(layer)];
}

void Layers::SetName(int layer, std::string name) {
  if (layer < 0 || layer >= Count) return;
  std::string& slot = names()[static_cast<size_t>(layer)];
  if (slot == name) return;
  // Names are per process and masks are built from them: a rename would change
  // what every later mask means, so a layer is named once.
  if (!slot.empty()) {
    Log::Error(Format("Layer {0} is already named \"{1}\"; not renaming it \"{2}\"", layer, slot, name));
    return;
  }
  slot = std::move(name);
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> list) {
  uint32_t v = 0;
  for (auto n : list) {
    int l = Layers::NameToLayer(n);
    // "Water" and "UI" are layers 4 and 5, giving 16 | 32 = 48.
    if (l >= 0) v |= 1u << l;
  }
  return {v};
}

}  // namespace engine
