#pragma once
#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

// A keyed table that keeps insertion order, as the saved records store their
// dictionaries (parallel key and value lists). Tables are small; lookups are linear.
template <class K, class V>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;

  V& operator[](const K& key) {
    if (auto* v = Find(key)) return *v;
    items_.emplace_back(key, V{});
    return items_.back().second;
  }
  V* Find(const K& key) {
    for (auto& kv : items_)
      if (kv.first == key) return &kv.second;
    return nullptr;
  }
  const V* Find(const K& key) const {
    for (auto& kv : items_)
      if (kv.first == key) return &kv.second;
    return nullptr;
  }
  bool ContainsKey(const K& key) const { return Find(key) != nullptr; }
  bool TryGetValue(const K& key, V& out) const {
    if (auto* v = Find(key)) {
      out = *v;
      return true;
    }
    return false;
  }
  // Adds a new key; false (and no change) when it is already there.
  bool TryAdd(const K& key, V value) {
    if (ContainsKey(key)) return false;
    items_.emplace_back(key, std::move(value));
    return true;
  }
  void Set(const K& key, V value) { (*this)[key] = std::move(value); }
  bool Remove(const K& key) {
    auto it = std::find_if(items_.begin(), items_.end(), [&](const value_type& kv) { return kv.first == key; });
    if (it == items_.end()) return false;
    items_.erase(it);
    return true;
  }
  void Clear() { items_.clear(); }
  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }

  std::vector<K> Keys() const {
    std::vector<K> ks;
    ks.reserve(items_.size());
    for (auto& kv : items_) ks.push_back(kv.first);
    return ks;
  }
  std::vector<V> Values() const {
    std::vector<V> vs;
    vs.reserve(items_.size());
    for (auto& kv : items_) vs.push_back(kv.second);
    return vs;
  }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<value_type> items_;
};

}  // namespace engine
