// Reads a value of a save store for an end-to-end check: the store "mySave" in the given
// folder, as the game wrote it, so that a check can wait for a save to hold what it
// looks for.
//
//   store_value <folder> SaveSlot1.Current_Scene
//
// The argument is Name (the value under the name) or Name.Key (the key of the
// text-keyed map under the name). Prints the value as text and exits 0; exits 1 when
// the store, the name or the key is missing (a store being written reads as missing),
// 2 for a bad argument.

#include <cstdio>
#include <exception>
#include <string>

#include "platform/SaveStore.h"
#include "runtime/OrderedMap.h"
#include "runtime/Value.h"

int main(int argc, char** argv) {
  if (argc != 3 || argv[2][0] == '\0') {
    std::fprintf(stderr, "usage: %s <folder> <Name | Name.Key>\n", argv[0]);
    return 2;
  }
  try {
    platform::SaveStore::setStorageDir(argv[1]);
    auto mySave = platform::SaveStore::getLocal("mySave");
    if (!mySave || !mySave->data) return 1;
    const std::string path = argv[2];
    const auto dot = path.find('.');
    rt::Value value = mySave->data->getField(path.substr(0, dot));
    if (dot != std::string::npos) {
      auto map = value.stringMap();
      if (!map || !map->exists(path.substr(dot + 1))) return 1;
      value = map->get(path.substr(dot + 1));
    }
    if (value.isNull()) return 1;
    std::printf("%s\n", value.toString().c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "the store was not read: %s\n", e.what());
    return 1;
  } catch (...) {
    return 1;
  }
  return 0;
}
