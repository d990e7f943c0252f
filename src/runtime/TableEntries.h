#pragma once
// The list or integer map stored under a key of a keyed table (a string, integer or
// object map), made empty and stored there when the key holds none. Listener tables
// keep their lists this way.

#include <memory>

#include "runtime/List.h"
#include "runtime/OrderedMap.h"

namespace rt {

template <class Table, class Key>
ListPtr listUnder(const std::shared_ptr<Table>& table, const Key& key) {
  if (!table) return nullptr;
  if (auto list = table->get(key).list()) return list;
  auto list = std::make_shared<List>();
  table->set(key, Value(list));
  return list;
}

template <class Table, class Key>
IntMapPtr intMapUnder(const std::shared_ptr<Table>& table, const Key& key) {
  if (!table) return nullptr;
  if (auto map = table->get(key).intMap()) return map;
  auto map = makeIntMap();
  table->set(key, Value(map));
  return map;
}

}  // namespace rt
