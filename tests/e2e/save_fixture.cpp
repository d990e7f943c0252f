// Writes a save store for an end-to-end check: the store "mySave" in the given folder,
// holding the values the arguments give, as the game writes them, so that the game
// binary can be started in a saved state.
//
//   save_fixture <folder> SaveSlot0.Current_Scene=Scene_Hall01 Slot0Inv1+=WoodenBoards
//
// Each argument is one of:
//   Name=value        the value under the name
//   Name.Key=value    the key of the text-keyed map under the name (the map is made)
//   Name+=value       the value appended to the list under the name (the list is made)
// A value reads as a boolean ("true", "false"), a whole number, a number, or a text.
// Exit codes: 0 written, 2 a bad argument, 1 the store could not be written.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "platform/SaveStore.h"
#include "runtime/List.h"
#include "runtime/OrderedMap.h"
#include "runtime/Value.h"

namespace {

rt::Value valueOf(const std::string& text) {
  if (text == "true") return rt::Value(true);
  if (text == "false") return rt::Value(false);
  char* end = nullptr;
  const long whole = std::strtol(text.c_str(), &end, 10);
  if (!text.empty() && *end == '\0') return rt::Value(static_cast<int32_t>(whole));
  const double number = std::strtod(text.c_str(), &end);
  if (!text.empty() && *end == '\0') return rt::Value(number);
  return rt::Value(text);
}

// Stores one argument in the store's record; false for an argument of no known form.
bool put(const platform::SaveStore& into, const std::string& argument) {
  const auto equals = argument.find('=');
  if (equals == std::string::npos || equals == 0) return false;
  const rt::Value value = valueOf(argument.substr(equals + 1));
  std::string name = argument.substr(0, equals);
  auto& record = *into.data;
  if (name.back() == '+') {
    name.pop_back();
    auto list = record.getField(name).list();
    if (!list) list = std::make_shared<rt::List>();
    list->push(value);
    record.setField(name, rt::Value(list));
    return true;
  }
  const auto dot = name.find('.');
  if (dot == std::string::npos) {
    record.setField(name, value);
    return true;
  }
  const std::string key = name.substr(dot + 1);
  name.resize(dot);
  auto map = record.getField(name).stringMap();
  if (!map) map = rt::makeStringMap();
  map->set(key, value);
  record.setField(name, rt::Value(map));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <folder> <Name=value | Name.Key=value | Name+=value>...\n", argv[0]);
    return 2;
  }
  try {
    platform::SaveStore::setStorageDir(argv[1]);
    auto mySave = platform::SaveStore::getLocal("mySave");
    for (int i = 2; i < argc; ++i)
      if (!put(*mySave, argv[i])) {
        std::fprintf(stderr, "not a value to store: %s\n", argv[i]);
        return 2;
      }
    mySave->flush();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "the store was not written: %s\n", e.what());
    return 1;
  } catch (...) {
    std::fprintf(stderr, "the store was not written\n");
    return 1;
  }
  return 0;
}
