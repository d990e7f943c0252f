/*
 * Writes each asset through a temporary file, skipping files whose bytes already match, and
 * records its path and kind. finish then serialises those records into the manifest and deletes
 * any regular file under assets/ whose path was not recorded.
 */
#include "AssetWriter.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "runtime/List.h"
#include "runtime/Record.h"
#include "runtime/Serializer.h"

namespace gen {

namespace fs = std::filesystem;

namespace {

bool sameContent(const fs::path& p, const std::string& bytes) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return old == bytes;
}

void writeFile(const fs::path& p, const std::string& bytes) {
  // Leaves an unchanged file untouched, so its timestamp stays as it was.
  if (sameContent(p, bytes)) return;
  fs::create_directories(p.parent_path());
  fs::path tmp = p;
  // Writing to ".tmp" and then renaming means a failed write throws and leaves the previous file
  // in place.
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + tmp.string());
  }
  fs::rename(tmp, p);
}

}  // namespace

void AssetWriter::write(const std::string& relativePath, const std::string& bytes, const std::string& kind) {
  // A repeated path throws before anything reaches the disk.
  if (!written_.insert(relativePath).second) throw std::runtime_error("written twice: " + relativePath);
  writeFile(outDir_ / relativePath, bytes);
  entries_.push_back({relativePath, kind});
  bytes_ += bytes.size();
}

size_t AssetWriter::finish() {
  auto list = std::make_shared<rt::List>();
  for (const auto& e : entries_) {
    auto r = rt::makeRecord();
    r->setField("id", rt::Value(e.path));
    r->setField("path", rt::Value(e.path));
    r->setField("type", rt::Value(e.kind));
    list->push(rt::Value(r));
  }
  writeFile(outDir_ / "manifest", rt::Serializer::run(rt::Value(list)));

  // Stale paths are collected first and removed afterwards, so the directory is not changed while
  // it is being iterated.
  std::vector<fs::path> stale;
  if (fs::exists(outDir_ / "assets"))
    for (const auto& f : fs::recursive_directory_iterator(outDir_ / "assets"))
      if (f.is_regular_file() && !written_.count(fs::relative(f.path(), outDir_).generic_string()))
        stale.push_back(f.path());
  for (const auto& p : stale) fs::remove(p);
  return entries_.size();
}

}  // namespace gen
