#pragma once
// A named save store: a record of named values kept in one file, "<name>.sol", in the
// application's storage folder, written in the save-store text format.
//
// Every open reads the file anew. `flush` refuses a record whose text the next open
// could not read back, then writes a temporary file of its own beside the store
// (named with the process id, so concurrent writers never share one), syncs it to
// disk and renames it over the store; a failed write (raised as an error, also one
// beyond the file-size limit, whose signal is ignored) removes the temporary file and
// leaves the previous file as it was. A file that cannot be read is copied aside as
// "<name>.sol.bad" (or ".bad.1", ".bad.2", ... when earlier copies hold other bytes)
// before the store opens empty, so the next write cannot destroy it. Opening a store
// also removes the temporary files of its writes whose process no longer runs (killed
// during a write); those of running processes are left to them.

#include <memory>
#include <string>

#include "runtime/Record.h"

namespace platform {

class SaveStore : public rt::Object {
  RT_OBJECT(SaveStore)
 public:
  enum class FlushStatus { Flushed, Pending };

  // Opens the store of that name; raises a text error for a name or local path that
  // would leave the storage folder.
  static std::shared_ptr<SaveStore> getLocal(const std::string& name, const std::string& localPath = "");

  // Writes the whole record; raises a text error when it cannot.
  FlushStatus flush();

  const std::string& name() const { return name_; }
  const std::string& localPath() const { return localPath_; }
  std::string filePath() const;
  rt::RecordPtr getData() const { return data; }

  // The storage folder: the override when one is set, else the folder named by the
  // environment variable PL_STORAGE_DIR, else the registered application's storage
  // folder (Application::storageDirectory). Empty when none is available.
  static std::string storageDir();
  // Points every store at another folder (tests); the empty text removes the override.
  static void setStorageDir(const std::string& dir);

  SaveStore(std::string name, std::string localPath, rt::RecordPtr d)
      : data(std::move(d)), name_(std::move(name)), localPath_(std::move(localPath)) {}

  rt::RecordPtr data;

 private:
  std::string name_;
  std::string localPath_;
};

using SaveStorePtr = std::shared_ptr<SaveStore>;

}  // namespace platform
