#pragma once
// Insertion-ordered hash map from keys to any values. Iteration follows insertion
// order, which the save store and several game tables make observable.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/Value.h"

namespace rt {

struct StringKeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
struct StringKeyEq {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return a == b; }
};

template <class K, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class OrderedMap {
 public:
  using Entry = std::pair<K, Value>;

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  template <class Q>
  bool exists(const Q& key) const {
    return index_.find(key) != index_.end();
  }
  // The value under key, or null.
  template <class Q>
  Value get(const Q& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? Value() : entries_[it->second].second;
  }
  template <class Q>
  Value* find(const Q& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  template <class Q>
  const Value* find(const Q& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  // Sets the value; a new key goes to the end, an existing key keeps its place.
  void set(const K& key, Value v) {
    auto it = index_.find(key);
    if (it != index_.end()) {
      entries_[it->second].second = std::move(v);
      return;
    }
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(v));
  }
  template <class Q>
  bool remove(const Q& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    size_t pos = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
    for (size_t i = pos; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    return true;
  }
  void clear() {
    entries_.clear();
    index_.clear();
  }
  std::vector<K> keys() const {
    std::vector<K> out;
    out.reserve(entries_.size());
    for (auto& e : entries_) out.push_back(e.first);
    return out;
  }
  const std::vector<Entry>& entries() const { return entries_; }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<K, size_t, Hash, Eq> index_;
};

class StringMap : public OrderedMap<std::string, StringKeyHash, StringKeyEq> {};
class IntMap : public OrderedMap<int32_t> {};
// Keys compared by identity (objects) or by value (plain values).
class ObjectMap : public OrderedMap<Value, ValueIdentityHash, ValueIdentityEq> {};

inline StringMapPtr makeStringMap() { return std::make_shared<StringMap>(); }
inline IntMapPtr makeIntMap() { return std::make_shared<IntMap>(); }
inline ObjectMapPtr makeObjectMap() { return std::make_shared<ObjectMap>(); }

}  // namespace rt
