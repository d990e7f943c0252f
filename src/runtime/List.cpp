/*
 * Implements List's editing and searching on its value vector. Indices are clamped or ignored
 * rather than rejected: negative positions count back from the end, and taking from an empty list
 * gives null. Both kinds of search share one template chosen by the Value comparison member, so
 * the equality and identity forms differ only in the member they pass.
 */
#include "runtime/List.h"

#include <algorithm>

namespace rt {

void List::set(int32_t i, Value v) {
  // A negative index is silently ignored.
  if (i < 0) return;
  // For example, set(5, v) on a two-item list grows it to six items, and items 2 to 4 read as
  // null.
  if (static_cast<size_t>(i) >= items.size()) items.resize(static_cast<size_t>(i) + 1);
  items[static_cast<size_t>(i)] = std::move(v);
}

Value List::pop() {
  if (items.empty()) return {};
  Value v = std::move(items.back());
  items.pop_back();
  return v;
}

Value List::shift() {
  if (items.empty()) return {};
  Value v = std::move(items.front());
  items.erase(items.begin());
  return v;
}

void List::insert(int32_t pos, Value v) {
  int32_t n = length();
  // On three items, insert(-1, v) lands at 2, before the last item; -10 clamps to 0 and inserts at
  // the front.
  if (pos < 0) pos = std::max(0, n + pos);
  if (pos > n) pos = n;
  items.insert(items.begin() + pos, std::move(v));
}

ListPtr List::splice(int32_t pos, int32_t len) {
  auto out = std::make_shared<List>();
  int32_t n = length();
  if (pos < 0) pos = std::max(0, n + pos);
  if (pos > n || len <= 0) return out;
  // The end is clamped to the length: with five items, splice(3, 10) takes items 3 and 4.
  int32_t end = std::min(n, pos + len);
  // Items are moved out before the erase, so the returned list holds them while the source closes
  // the gap.
  out->items.assign(std::make_move_iterator(items.begin() + pos), std::make_move_iterator(items.begin() + end));
  items.erase(items.begin() + pos, items.begin() + end);
  return out;
}

namespace {

// The index of the first item that matches v, -1 when none does.
template <bool (Value::*Matches)(const Value&) const>
int32_t find(const std::vector<Value>& items, const Value& v) {
  for (size_t i = 0; i < items.size(); ++i)
    if ((items[i].*Matches)(v)) return static_cast<int32_t>(i);
  return -1;
}

template <bool (Value::*Matches)(const Value&) const>
bool eraseFirst(std::vector<Value>& items, const Value& v) {
  int32_t i = find<Matches>(items, v);
  if (i < 0) return false;
  items.erase(items.begin() + i);
  return true;
}

}  // namespace

int32_t List::indexOf(const Value& v) const { return find<&Value::equals>(items, v); }
bool List::remove(const Value& v) { return eraseFirst<&Value::equals>(items, v); }
int32_t List::indexOfSame(const Value& v) const { return find<&Value::same>(items, v); }
bool List::removeSame(const Value& v) { return eraseFirst<&Value::same>(items, v); }

ListPtr List::copy() const { return std::make_shared<List>(items); }

}  // namespace rt
