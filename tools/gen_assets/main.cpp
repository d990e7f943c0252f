// gen_assets <output folder> [--multiply N]
// Writes the sample game data (assets/ and manifest) into the output folder.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "AssetWriter.h"
#include "GameWriter.h"
#include "IdCheck.h"
#include "RoomPictures.h"
#include "SampleGame.h"
#include "Synthetic.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: gen_assets <output folder> [--multiply N]\n");
    return 2;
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
