/*
 * Stores shader values in a flat list searched linearly by id, with at most one entry per id. Both
 * setters go through FindOrAdd, so setting an id again overwrites its entry and may change its
 * kind.
 */
#include "engine/render/MaterialProperties.h"

#include <algorithm>

#include "engine/render/Texture2D.h"

namespace engine {

const MaterialProperties::Entry* MaterialProperties::Find(int id) const {
  for (const Entry& e : entries_)
    if (e.id == id) return &e;
  return nullptr;
}

// The reference may dangle after the next insertion, since growth can move the entries.
MaterialProperties::Entry& MaterialProperties::FindOrAdd(int id) {
  for (Entry& e : entries_)
    if (e.id == id) return e;
  entries_.push_back({id, Vector4(0), nullptr, false});
  return entries_.back();
}

void MaterialProperties::SetVector(int id, const Vector4& v) {
  Entry& e = FindOrAdd(id);
  e.value = v;
  e.isTexture = false;
  // Lets go of the texture an entry held before it became a vector.
  e.texture.reset();
}

void MaterialProperties::SetTexture(int id, std::shared_ptr<Texture2D> texture) {
  Entry& e = FindOrAdd(id);
  e.texture = std::move(texture);
  e.isTexture = true;
}

bool MaterialProperties::TryGetVector(int id, Vector4& out) const {
  const Entry* e = Find(id);
  // An entry of the other kind counts as missing, and out is left untouched.
  if (!e || e->isTexture) return false;
  out = e->value;
  return true;
}

bool MaterialProperties::TryGetTexture(int id, std::shared_ptr<Texture2D>& out) const {
  const Entry* e = Find(id);
  if (!e || !e->isTexture) return false;
  out = e->texture;
  return true;
}

void MaterialProperties::Remove(int id) {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; }),
                 entries_.end());
}

}  // namespace engine
