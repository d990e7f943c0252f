#pragma once
// A shared, growable list of any values.

#include <initializer_list>
#include <vector>

#include "runtime/Value.h"

namespace rt {

class List {
 public:
  List() = default;
  List(std::initializer_list<Value> init) : items(init) {}
  explicit List(std::vector<Value> v) : items(std::move(v)) {}

  int32_t length() const { return static_cast<int32_t>(items.size()); }
  bool empty() const { return items.empty(); }
  // Item access out of range reads null.
  Value get(int32_t i) const { return (i >= 0 && i < length()) ? items[static_cast<size_t>(i)] : Value(); }
  // Writing past the end grows the list with nulls.
  void set(int32_t i, Value v);
  void push(Value v) { items.push_back(std::move(v)); }
  Value pop();
  Value shift();
  void insert(int32_t pos, Value v);
  // Removes len items from pos and returns them as a new list.
  ListPtr splice(int32_t pos, int32_t len);
  int32_t indexOf(const Value& v) const;  // by runtime equality, -1 when absent
  bool contains(const Value& v) const { return indexOf(v) >= 0; }
  bool remove(const Value& v);  // the first equal item
  // The same two by identity (Value::same): the entry itself, not an equal one.
  int32_t indexOfSame(const Value& v) const;
  bool removeSame(const Value& v);
  ListPtr copy() const;
  void clear() { items.clear(); }

  std::vector<Value> items;
};

template <class... T>
ListPtr makeList(T&&... v) {
  auto l = std::make_shared<List>();
  l->items.reserve(sizeof...(T));
  (l->items.emplace_back(std::forward<T>(v)), ...);
  return l;
}

}  // namespace rt
