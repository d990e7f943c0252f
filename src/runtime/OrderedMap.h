#pragma once
// Insertion-ordered hash map from keys to any values. Iteration follows insertion
// order, which the save store and several game tables make observable.

#include <functional>
#include <memory>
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

  OrderedMap() = default;
  // A copy has the entries only: pins and the values they keep stay with the original.
  OrderedMap(const OrderedMap& o) : entries_(o.entries_), index_(o.index_) {}
  OrderedMap& operator=(const OrderedMap& o) {
    if (this != &o) {
      for (auto& e : entries_) keep(e.second);
      entries_ = o.entries_;
      index_ = o.index_;
    }
    return *this;
  }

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
  // While a Pin lives (pins nest), values that leave the map (removed, cleared or set
  // over) are kept alive until the last pin ends, so that a walk over raw pointers to
  // the map's objects can survive changes made by the code it calls.
  class Pin {
   public:
    explicit Pin(OrderedMap& map) : map_(map) { ++map_.pins_; }
    ~Pin() {
      if (--map_.pins_ == 0 && map_.kept_) {
        auto kept = std::move(map_.kept_);  // released after the map is consistent again
      }
    }
    Pin(const Pin&) = delete;
    Pin& operator=(const Pin&) = delete;

   private:
    OrderedMap& map_;
  };

  // Sets the value; a new key goes to the end, an existing key keeps its place.
  void set(const K& key, Value v) {
    auto it = index_.find(key);
    if (it != index_.end()) {
      keep(entries_[it->second].second);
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
    keep(entries_[pos].second);
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
    for (size_t i = pos; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    return true;
  }
  void clear() {
    for (auto& e : entries_) keep(e.second);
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
  void keep(Value& v) {
    if (pins_ == 0 || v.isNull()) return;
    if (!kept_) kept_ = std::make_unique<std::vector<Value>>();
    kept_->push_back(std::move(v));
  }

  std::vector<Entry> entries_;
  std::unordered_map<K, size_t, Hash, Eq> index_;
  int32_t pins_ = 0;
  std::unique_ptr<std::vector<Value>> kept_;
};

class StringMap : public OrderedMap<std::string, StringKeyHash, StringKeyEq> {};
class IntMap : public OrderedMap<int32_t> {};
// Keys compared by identity (objects) or by value (plain values).
class ObjectMap : public OrderedMap<Value, ValueIdentityHash, ValueIdentityEq> {};

inline StringMapPtr makeStringMap() { return std::make_shared<StringMap>(); }
inline IntMapPtr makeIntMap() { return std::make_shared<IntMap>(); }
inline ObjectMapPtr makeObjectMap() { return std::make_shared<ObjectMap>(); }

}  // namespace rt
