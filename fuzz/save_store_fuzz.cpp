// Feeds arbitrary bytes to the save store as the file of a store, then opens it (an
// unreadable file is kept aside and the store opens empty), writes it back and opens
// it again. Nothing may crash or grow without bound, a store kept aside must hold the
// file's bytes, and a write that reports success must read back without complaint.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/SaveStore.h"
#include "runtime/Error.h"
#include "runtime/Trace.h"

namespace fs = std::filesystem;

namespace {

std::string folder() {
  char pattern[] = "/tmp/pl-fuzz-store-XXXXXX";
  return mkdtemp(pattern) ? pattern : "";
}

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

int complaints = 0;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string dir = folder();
  static bool setUp =
      (rt::setTraceSink([](const std::string&) { ++complaints; }), platform::SaveStore::setStorageDir(dir), true);
  (void)setUp;
  for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const fs::path file = fs::path(dir) / "fuzz.sol";
  {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
  }
  complaints = 0;
  auto store = platform::SaveStore::getLocal("fuzz");
  if (complaints > 0 && readAll(file.string() + ".bad") != bytes) __builtin_trap();  // kept aside whole
  store->data->setField("written", 1);
  bool written = false;
  try {
    store->flush();
    written = true;
  } catch (const rt::Error&) {
  }
  complaints = 0;
  auto again = platform::SaveStore::getLocal("fuzz");
  if (written && (complaints > 0 || !again->data->hasField("written"))) __builtin_trap();  // success reads back
  return 0;
}
