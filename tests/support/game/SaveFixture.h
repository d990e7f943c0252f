#pragma once
// A save store for game tests: a temporary storage folder for the life of the object,
// and the store "mySave" written with the values a test gives it before the game
// reads it.

#include <string>
#include <utility>
#include <vector>

#include "platform/SaveStore.h"
#include "runtime/Record.h"
#include "runtime/Value.h"
#include "support/TempStorage.h"

namespace game_testing {

class SaveFixture {
 public:
  using Values = std::vector<std::pair<std::string, rt::Value>>;

  // Writes the values into "mySave" (over what it held).
  void write(const Values& values) const {
    auto store = platform::SaveStore::getLocal("mySave");
    for (const auto& [name, value] : values) store->data->setField(name, value);
    store->flush();
  }
  // The value the store holds on disk under the name (null when none).
  rt::Value stored(const std::string& name) const {
    return platform::SaveStore::getLocal("mySave")->data->getField(name);
  }
  const std::string& path() const { return storage_.path(); }

 private:
  testing_support::TempStorage storage_;
};

}  // namespace game_testing
