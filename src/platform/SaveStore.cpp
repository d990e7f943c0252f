#include "platform/SaveStore.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "platform/app/Application.h"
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

// A store name is one file name: no separators, not "." or "..".
void checkName(const std::string& name) {
  bool bad =
      name.empty() || name == "." || name == ".." || name.find_first_of(std::string("/\\\0", 3)) != std::string::npos;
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

// The name of the n-th copy kept aside: "<file>.bad", then "<file>.bad.1", ".bad.2", ...
fs::path asideName(const fs::path& path, int n) {
  fs::path bad = path;
  bad += n == 0 ? std::string(".bad") : ".bad." + std::to_string(n);
  return bad;
}

constexpr int kMaxKeptAside = 1000;

// Keeps an unreadable store beside it under the first free "bad" name (a copy, or the
// file itself when it cannot be copied), never replacing an earlier one; a copy that
// already holds the same bytes is reused, so opening one bad file again and again keeps
// it once. Returns where it went, or the empty text.
std::string keepAside(const fs::path& path, const std::string& content) {
  std::error_code ec;
  for (int n = 0; n < kMaxKeptAside; ++n) {
    fs::path bad = asideName(path, n);
    std::string earlier;
    if (fs::exists(bad, ec)) {
      if (readFile(bad, earlier) && earlier == content) return bad.string();
      continue;
    }
    // Without overwrite_existing the copy refuses a file that appeared meanwhile.
    if (fs::copy_file(path, bad, fs::copy_options::none, ec)) return bad.string();
    if (fs::exists(bad, ec)) continue;
    // No room for a copy: move the file itself (a hard link never replaces a file).
    if (::link(path.c_str(), bad.c_str()) == 0) {
      ::unlink(path.c_str());
      return bad.string();
    }
    if (errno != EEXIST) return {};
  }
  return {};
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

// A temporary file beside the store, created for this write alone: its name holds the
// process id and a counter, so writers in other processes (or threads) never share it.
int createTemporary(const fs::path& path, fs::path& tmp) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    tmp = path;
    tmp += "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;  // EEXIST: left by a killed process of the same id
  }
  return -1;
}

// The process id in the name of a temporary file of the store ("<file>.<pid>-<n>.tmp",
// as createTemporary names them); 0 for any other name.
pid_t writerOf(std::string_view name, std::string_view storeFile) {
  constexpr std::string_view kSuffix = ".tmp";
  if (name.size() <= storeFile.size() + 1 + kSuffix.size() || !name.starts_with(storeFile) ||
      name[storeFile.size()] != '.' || !name.ends_with(kSuffix))
    return 0;
  std::string_view middle = name.substr(storeFile.size() + 1, name.size() - storeFile.size() - 1 - kSuffix.size());
  const size_t dash = middle.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash + 1 == middle.size()) return 0;
  long long pid = 0;
  for (size_t i = 0; i < middle.size(); ++i) {
    const char c = middle[i];
    if (i == dash) continue;
    if (c < '0' || c > '9') return 0;
    if (i < dash && (pid = pid * 10 + (c - '0')) > INT_MAX) return 0;
  }
  return static_cast<pid_t>(pid);
}

// Removes the temporary files that writes of this store left when their process was
// killed before it could rename or remove them. A file of a process that still runs
// (this one included) is left alone: it may be in the middle of its write.
void removeLeftTemporaries(const fs::path& path) {
  const std::string storeFile = path.filename().string();
  std::error_code ec;
  for (fs::directory_iterator it(path.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const pid_t pid = writerOf(name, storeFile);
    if (pid <= 0 || pid == ::getpid()) continue;
    if (::kill(pid, 0) == 0 || errno != ESRCH) continue;  // running, or not ours to ask about
    std::error_code kind;
    if (!it->is_regular_file(kind)) continue;
    if (::unlink(it->path().c_str()) == 0)
      RT_TRACE("Save store " + path.stem().string() + ": removed " + name + ", left by an interrupted write");
  }
}

// A write beyond the process's file-size limit must fail with EFBIG like any other
// write error instead of ending the process with SIGXFSZ.
void ignoreFileSizeSignal() {
  static const bool done = [] {
    std::signal(SIGXFSZ, SIG_IGN);
    return true;
  }();
  (void)done;
}

// Writes the text to a temporary file, syncs it and renames it over the file; on any
// failure the temporary file is removed and the store's file is left as it was.
void replaceFile(const fs::path& path, const std::string& text) {
  ignoreFileSizeSignal();
  fs::path tmp;
  int fd = createTemporary(path, tmp);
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
  return Application::storageDirectory();
}

void SaveStore::setStorageDir(const std::string& dir) { overrideDir() = dir; }

std::string SaveStore::filePath() const { return (fs::path(storageDir()) / localPath_ / (name_ + ".sol")).string(); }

std::shared_ptr<SaveStore> SaveStore::getLocal(const std::string& name, const std::string& localPath) {
  checkName(name);
  checkLocalPath(localPath);
  auto store = std::make_shared<SaveStore>(name, localPath, rt::makeRecord());
  if (storageDir().empty()) return store;
  fs::path path = store->filePath();
  removeLeftTemporaries(path);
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
    std::string kept = keepAside(path, text);
    RT_TRACE("Save store " + name + " is unreadable (" + problem + "); " +
             (kept.empty() ? std::string("it could not be kept aside") : "kept as " + kept) + "; opening it empty");
  }
  return store;
}

SaveStore::FlushStatus SaveStore::flush() {
  // The text is complete before anything on disk is touched.
  std::string text = rt::Serializer::run(rt::Value(data ? data : rt::makeRecord()));
  // What the next open could not read is refused now, so a write that reports success
  // always reads back (the reader bounds nesting, expansion and nulls; the writer
  // alone would accept a text shared thousands of times or millions of small values).
  try {
    rt::Unserializer::run(text);
  } catch (const rt::Error& e) {
    rt::throwText("Cannot write save store " + name_ + ": it would not read back (" + e.value().toString() + ")");
  }
  if (storageDir().empty()) rt::throwText("Cannot write save store " + name_ + ": no storage folder");
  fs::path path = filePath();
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (ec)
    rt::throwText("Cannot write save store " + path.string() + ": cannot create its folder (" + ec.message() + ")");
  replaceFile(path, text);
  return FlushStatus::Flushed;
}

}  // namespace platform
