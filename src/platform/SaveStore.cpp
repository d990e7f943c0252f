#include "platform/SaveStore.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "runtime/Error.h"
#include "runtime/Serializer.h"
#include "runtime/Trace.h"
#include "runtime/Unserializer.h"

namespace fs = std::filesystem;

namespace platform {

RT_REFLECT(SaveStore, "platform.SaveStore", rt::Object) {
  c.property("data", &SaveStore::getData, nullptr);
  c.rawMethod("flush", [](SaveStore& s, rt::Args) {
    return rt::Value(s.flush() == SaveStore::FlushStatus::Flushed ? "flushed" : "pending");
  });
}

namespace {
std::string& overrideDir() {
  static std::string dir;
  return dir;
}

// The application's preference folder, created by SDL on first use.
const std::string& preferenceDir() {
  static const std::string dir = [] {
    char* p = SDL_GetPrefPath("Quarnstone", "Pale Lantern PREVIEW");
    std::string s = p ? p : "";
    SDL_free(p);
    return s;
  }();
  return dir;
}

// A store name is one file name: no separators, not "." or "..".
void checkName(const std::string& name) {
  bool bad = name.empty() || name == "." || name == ".." || name.find_first_of(std::string("/\\\0", 3)) != std::string::npos;
  if (bad) rt::throwText("Invalid save store name \"" + name + "\"");
}

// A local path stays below the storage folder.
void checkLocalPath(const std::string& localPath) {
  fs::path p(localPath);
  bool bad = p.is_absolute() || localPath.find('\0') != std::string::npos;
  for (const auto& part : p) bad = bad || part == "..";
  if (bad) rt::throwText("Invalid save store path \"" + localPath + "\"");
}

// Reads the whole file; false when it exists but cannot be read. A missing file reads as empty.
bool readFile(const fs::path& path, std::string& out) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (ok) {
    out.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (ok && done < out.size()) {
      ssize_t n = ::read(fd, out.data() + done, out.size() - done);
      if (n < 0 && errno == EINTR) continue;
      ok = n > 0;
      if (ok) done += static_cast<size_t>(n);
    }
  }
  ::close(fd);
  return ok;
}

// Keeps an unreadable store as "<file>.bad" (a copy, or the file itself when it cannot
// be copied); returns where it went, or the empty text.
std::string keepAside(const fs::path& path) {
  fs::path bad = path;
  bad += ".bad";
  std::error_code ec;
  fs::copy_file(path, bad, fs::copy_options::overwrite_existing, ec);
  if (ec) {
    ec.clear();
    fs::rename(path, bad, ec);
  }
  return ec ? std::string() : bad.string();
}

[[noreturn]] void failWrite(const fs::path& path, const std::string& what, int err) {
  rt::throwText("Cannot write save store " + path.string() + ": " + what + " (" + std::strerror(err) + ")");
}

void writeAll(int fd, const std::string& text, const fs::path& path) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) failWrite(path, "write failed", n < 0 ? errno : ENOSPC);
    done += static_cast<size_t>(n);
  }
}

// Writes the text to "<file>.tmp", syncs it and renames it over the file.
void replaceFile(const fs::path& path, const std::string& text) {
  fs::path tmp = path;
  tmp += ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) failWrite(path, "cannot create " + tmp.string(), errno);
  try {
    writeAll(fd, text, path);
    if (::fsync(fd) != 0) failWrite(path, "sync failed", errno);
  } catch (...) {
    ::close(fd);
    ::unlink(tmp.c_str());
    throw;
  }
  if (::close(fd) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    failWrite(path, "close failed", err);
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    failWrite(path, "rename failed", err);
  }
  // Make the rename itself durable; a folder that cannot be synced is no failure of the write.
  int dirFd = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
}
}  // namespace

std::string SaveStore::storageDir() {
  if (!overrideDir().empty()) return overrideDir();
  if (const char* env = std::getenv("PL_STORAGE_DIR"); env && *env) return env;
  return preferenceDir();
}

void SaveStore::setStorageDir(const std::string& dir) { overrideDir() = dir; }

std::string SaveStore::filePath() const {
  return (fs::path(storageDir()) / localPath_ / (name_ + ".sol")).string();
}

std::shared_ptr<SaveStore> SaveStore::getLocal(const std::string& name, const std::string& localPath) {
  checkName(name);
  checkLocalPath(localPath);
  auto store = std::make_shared<SaveStore>(name, localPath, rt::makeRecord());
  if (storageDir().empty()) return store;
  fs::path path = store->filePath();
  std::string text;
  std::string problem;
  if (!readFile(path, text)) {
    problem = "the file cannot be read";
  } else if (!text.empty()) {
    try {
      auto record = rt::Unserializer::run(text).as<rt::Record>();
      if (!record) rt::throwText("the data is not a record");
      store->data = record;
    } catch (const std::exception& e) {
      problem = e.what();
    }
  }
  if (!problem.empty()) {
    std::string kept = keepAside(path);
    RT_TRACE("Save store " + name + " is unreadable (" + problem + "); " +
             (kept.empty() ? std::string("it could not be kept aside") : "kept as " + kept) + "; opening it empty");
  }
  return store;
}

SaveStore::FlushStatus SaveStore::flush() {
  // The text is complete before anything on disk is touched.
  std::string text = rt::Serializer::run(rt::Value(data ? data : rt::makeRecord()));
  if (storageDir().empty()) rt::throwText("Cannot write save store " + name_ + ": no storage folder");
  fs::path path = filePath();
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (ec) rt::throwText("Cannot write save store " + path.string() + ": cannot create its folder (" + ec.message() + ")");
  replaceFile(path, text);
  return FlushStatus::Flushed;
}

}  // namespace platform
