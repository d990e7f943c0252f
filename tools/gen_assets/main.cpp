// gen_assets <output folder> [--multiply N]
// Writes the sample game data (assets/ and manifest) into the output folder.
// gen_assets --check
// Lists the faults of the sample description that a player would see (SampleChecks.h)
// and fails when there is one.
// gen_assets --check-views <file>
// Lists the room labels covered in the views of the rooms the game's tests wrote
// (SeenViews.h) and fails when there is one.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "AssetWriter.h"
#include "GameWriter.h"
#include "IdCheck.h"
#include "RoomPictures.h"
#include "SampleChecks.h"
#include "SampleGame.h"
#include "SeenViews.h"
#include "Synthetic.h"

namespace {

// Prints the faults and how many there are: 0 when there are none, 1 when there are
// some or the faults could not be found (the reason on standard error).
template <class Faults>
int report(Faults faults) {
  try {
    const std::vector<std::string> found = faults();
    for (const auto& f : found) std::printf("%s\n", f.c_str());
    std::printf("gen_assets: %zu faults a player would see\n", found.size());
    return found.empty() ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gen_assets: %s\n", e.what());
    return 1;
  }
}

int checkSample() {
  return report([] { return gen::playerFacingFaults(gen::sampleGame()); });
}

int checkViews(const char* path) {
  return report([path] {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(std::string("cannot read ") + path);
    const auto views = gen::readSeenViews(in);
    if (views.empty()) throw std::runtime_error(std::string("no views in ") + path);
    return gen::seenViewFaults(gen::sampleGame(), views);
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: gen_assets <output folder> [--multiply N] | --check | --check-views <file>\n");
    return 2;
  }
  if (std::string(argv[1]) == "--check") return checkSample();
  if (std::string(argv[1]) == "--check-views") {
    if (argc < 3) {
      std::fprintf(stderr, "usage: gen_assets --check-views <file>\n");
      return 2;
    }
    return checkViews(argv[2]);
  }
  int factor = 1;
  for (int i = 2; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--multiply") factor = std::atoi(argv[i + 1]);
  if (factor < 1) {
    std::fprintf(stderr, "gen_assets: --multiply needs a positive number\n");
    return 2;
  }
  try {
    gen::GameDescription game = gen::sampleGame();
    gen::addRoomPictures(game);
    if (factor > 1) game = gen::multiplied(game, factor);
    gen::checkUniqueIds(game);
    gen::AssetWriter out(argv[1]);
    gen::writeGame(game, out);
    size_t count = out.finish();
    std::printf("gen_assets: %zu assets, %zu bytes in %s\n", count, out.bytesWritten(), argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gen_assets: %s\n", e.what());
    return 1;
  }
  return 0;
}
