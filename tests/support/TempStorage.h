#pragma once
// Points the save store at a fresh temporary folder for the life of the object, and
// back at the platform's own folder afterwards, so tests never touch a player's saves.

#include <string>

#include "platform/SaveStore.h"
#include "support/TempDir.h"

namespace testing_support {

class TempStorage {
 public:
  TempStorage() { platform::SaveStore::setStorageDir(dir_.path()); }
  ~TempStorage() { platform::SaveStore::setStorageDir(""); }
  TempStorage(const TempStorage&) = delete;
  TempStorage& operator=(const TempStorage&) = delete;

  const std::string& path() const { return dir_.path(); }
  std::string file(const std::string& name) const { return dir_.file(name); }

 private:
  TempDir dir_;
};

}  // namespace testing_support
