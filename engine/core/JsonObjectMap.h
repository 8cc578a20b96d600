#pragma once
// The member table of the engine's JSON objects. Members stay in the order they
// came (saved and written files rely on it), as in a plain list; an object of
// more than a few members also gets a hash index, so that adding or finding a
// member costs the same at the millionth as at the first. With the list alone
// a document of N members took N²/2 comparisons to parse.
//
// It offers what the JSON library asks of an object type, and every change goes
// through these members, which keep the index in step: the list's own
// modifiers are not for use from outside.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::json {

// A member name, or anything that reads as one.
template <class K>
concept JsonKey = std::is_convertible_v<const K&, std::string_view>;

template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class JsonObjectMap : public std::vector<std::pair<const Key, T>, Allocator> {
 public:
  using key_type = Key;
  using mapped_type = T;
  using Container = std::vector<std::pair<const Key, T>, Allocator>;
  using iterator = typename Container::iterator;
  using const_iterator = typename Container::const_iterator;
  using size_type = typename Container::size_type;
  using value_type = typename Container::value_type;
  using key_compare = std::equal_to<>;

  // Below this many members a scan is as quick as the index and costs no memory.
  static constexpr size_type kIndexedFrom = 16;

  JsonObjectMap() noexcept(noexcept(Container())) : Container{} {}
  explicit JsonObjectMap(const Allocator& alloc) noexcept(noexcept(Container(alloc))) : Container{alloc} {}
  template <class It>
  JsonObjectMap(It first, It last, const Allocator& alloc = Allocator()) : Container{alloc} {
    insert(first, last);
  }
  JsonObjectMap(std::initializer_list<value_type> init, const Allocator& alloc = Allocator()) : Container{alloc} {
    insert(init.begin(), init.end());
  }

  template <JsonKey K>
  std::pair<iterator, bool> emplace(K&& key, T&& value) {
    if (iterator it = find(key); it != this->end()) return {it, false};
    Container::emplace_back(std::forward<K>(key), std::forward<T>(value));
    Indexed(this->size() - 1);
    return {std::prev(this->end()), true};
  }

  template <JsonKey K>
  T& operator[](K&& key) {
    return emplace(std::forward<K>(key), T{}).first->second;
  }
  template <JsonKey K>
  const T& operator[](K&& key) const {
    return at(std::forward<K>(key));
  }

  template <JsonKey K>
  T& at(const K& key) {
    iterator it = find(key);
    if (it == this->end()) throw std::out_of_range("key not found");
    return it->second;
  }
  template <JsonKey K>
  const T& at(const K& key) const {
    const_iterator it = find(key);
    if (it == this->end()) throw std::out_of_range("key not found");
    return it->second;
  }

  template <JsonKey K>
  size_type count(const K& key) const {
    return find(key) == this->end() ? 0 : 1;
  }

  template <JsonKey K>
  iterator find(const K& key) {
    return this->begin() + static_cast<std::ptrdiff_t>(Position(View(key)));
  }
  template <JsonKey K>
  const_iterator find(const K& key) const {
    return this->begin() + static_cast<std::ptrdiff_t>(Position(View(key)));
  }

  std::pair<iterator, bool> insert(value_type&& value) { return emplace(value.first, std::move(value.second)); }
  std::pair<iterator, bool> insert(const value_type& value) {
    if (iterator it = find(value.first); it != this->end()) return {it, false};
    Container::push_back(value);
    Indexed(this->size() - 1);
    return {std::prev(this->end()), true};
  }
  template <class It, class = std::enable_if_t<std::is_convertible_v<
                          typename std::iterator_traits<It>::iterator_category, std::input_iterator_tag>>>
  void insert(It first, It last) {
    for (; first != last; ++first) insert(*first);
  }

  template <JsonKey K>
  size_type erase(const K& key) {
    iterator it = find(key);
    if (it == this->end()) return 0;
    erase(it);
    return 1;
  }
  iterator erase(iterator pos) { return erase(pos, std::next(pos)); }
  iterator erase(iterator first, iterator last) {
    if (first == last) return first;
    const auto removed = std::distance(first, last);
    const auto offset = std::distance(this->begin(), first);
    // Keys are const and cannot be assigned: each later member is rebuilt in the gap.
    for (iterator it = first; std::next(it, removed) != this->end(); ++it) {
      it->~value_type();
      new (&*it) value_type{std::move(*std::next(it, removed))};
    }
    Container::resize(this->size() - static_cast<size_type>(removed));
    Reindex();
    return this->begin() + offset;
  }

  void clear() noexcept {
    Container::clear();
    slots_.clear();
  }

 private:
  static constexpr std::uint32_t kFree = UINT32_MAX;

  template <JsonKey K>
  static std::string_view View(const K& key) {
    return std::string_view(key);
  }
  static size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }

  // The member's place in the list; size() when there is none.
  size_type Position(std::string_view key) const {
    if (slots_.empty()) {
      for (size_type i = 0; i < this->size(); ++i)
        if (std::string_view(Container::operator[](i).first) == key) return i;
      return this->size();
    }
    const size_t mask = slots_.size() - 1;
    for (size_t s = Hash(key) & mask; slots_[s] != kFree; s = (s + 1) & mask)
      if (std::string_view(Container::operator[](slots_[s]).first) == key) return slots_[s];
    return this->size();
  }

  // Enters the member just appended at `position`.
  void Indexed(size_type position) {
    if (this->size() < kIndexedFrom) return;
    // At most half the slots in use keeps the probes short.
    if (slots_.size() < 2 * this->size()) return Reindex();
    Place(position);
  }

  void Place(size_type position) {
    const size_t mask = slots_.size() - 1;
    size_t s = Hash(Container::operator[](position).first) & mask;
    while (slots_[s] != kFree) s = (s + 1) & mask;
    slots_[s] = static_cast<std::uint32_t>(position);
  }

  void Reindex() {
    slots_.clear();
    if (this->size() < kIndexedFrom) return;
    size_t n = 64;
    while (n < 4 * this->size()) n *= 2;
    slots_.assign(n, kFree);
    for (size_type i = 0; i < this->size(); ++i) Place(i);
  }

  std::vector<std::uint32_t> slots_;
};

}  // namespace engine::json
