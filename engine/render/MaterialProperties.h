#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture2D;

// A small table of named shader values (by property id): colours and vectors
// as four floats, floats and ints as one, textures by shared pointer.
class MaterialProperties {
 public:
  void SetVector(int id, const Vector4& v);
  void SetFloat(int id, float v) { SetVector(id, {v, 0, 0, 0}); }
  void SetTexture(int id, std::shared_ptr<Texture2D> texture);
  bool TryGetVector(int id, Vector4& out) const;
  bool TryGetTexture(int id, std::shared_ptr<Texture2D>& out) const;
  bool Has(int id) const { return Find(id) != nullptr; }
  void Remove(int id);
  void Clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }

 private:
  struct Entry {
    int id;
    Vector4 value;
    std::shared_ptr<Texture2D> texture;
    bool isTexture;
  };
  const Entry* Find(int id) const;
  Entry& FindOrAdd(int id);
  std::vector<Entry> entries_;
};

}  // namespace engine
