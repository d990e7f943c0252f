// The image reader takes only PNG files whose structure holds: files that are no PNG,
// or whose header or chunks claim more than the file can give, are turned down with
// their reason before the decoder allocates anything. Read on demand, an image has
// its size at once and its pixels when first asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/BitmapData.h"
#include "runtime/Trace.h"
#include "support/TempDir.h"
#include "support/TraceCapture.h"

using namespace platform;

namespace {

using Bytes = std::vector<uint8_t>;

void put32(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

Bytes fixture(const std::string& name) {
  const std::string text = testing_support::readFile(std::string(PL_TEST_FIXTURES_DIR) + "/images/" + name);
  return Bytes(text.begin(), text.end());
}

// A real PNG of a small image, whose fields the cases below change. The image header
// starts at byte 8 (length, type, then width at 16, height at 20, depth at 24, colour
// type at 25); the next chunk at byte 33.
Bytes smallPng() {
  BitmapData b(4, 3, true, 0x80336699);
  return b.toPng();
}

std::string refusal(const Bytes& bytes) {
  std::string why;
  EXPECT_FALSE(BitmapData::fromPng(bytes.data(), bytes.size(), &why));
  return why;
}

}  // namespace

TEST(PngCheck, FilesThatCannotBeTheGamesImagesAreTurnedDownWithTheirReason) {
  struct Case {
    const char* name;
    Bytes bytes;
    const char* reason;
  };
  std::vector<Case> cases;
  // Found by fuzzing: no PNG signature, read by the general decoder as another format
  // of 2.4 GB; and an image data chunk that claims 2 GB in a file of 682 bytes.
  cases.push_back(
      {"no signature, huge other format", fixture("tiny-file-2400MB-decode.bin"), "not a PNG file (no PNG signature)"});
  cases.push_back({"chunk of 2 GB", fixture("slow-png-128x64.png"), "a PNG chunk runs past the end of the file"});
  // Found by fuzzing: the header of a last chunk of 1.2 GB, cut short within its 12
  // bytes of frame, made the decoder allocate 2 GB.
  cases.push_back({"last chunk header of 1.2 GB", fixture("chunk-header-cut-short.png"),
                   "a PNG chunk runs past the end of the file"});
  cases.push_back({"another format", Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, "no PNG signature"});
  Bytes b = smallPng();
  cases.push_back({"signature only", Bytes(b.begin(), b.begin() + 8), "the PNG image header is missing"});
  b = smallPng();
  b[12] = 'X';
  cases.push_back({"first chunk not the header", b, "the PNG image header is missing"});
  b = smallPng();
  put32(b, 16, 0);
  cases.push_back({"no width", b, "the PNG image is empty"});
  b = smallPng();
  b[24] = 4;  // RGBA in 4 bits
  cases.push_back({"depth not of the colour type", b, "the PNG colour type or bit depth is invalid"});
  b = smallPng();
  b[25] = 5;
  cases.push_back({"unknown colour type", b, "the PNG colour type or bit depth is invalid"});
  b = smallPng();
  put32(b, 16, 8192);
  put32(b, 20, 8192);
  cases.push_back({"too many pixels", b, "the PNG image is too large (8192 by 8192)"});
  b = smallPng();
  put32(b, 16, 2048);
  put32(b, 20, 2048);
  cases.push_back({"size its data cannot fill", b, "the PNG image data is too short for 2048 by 2048 pixels"});
  b = smallPng();
  b.resize(b.size() - 20);
  cases.push_back({"cut short", b, "a PNG chunk runs past the end of the file"});
  b = smallPng();
  b.resize(b.size() - 12);
  cases.push_back({"no end chunk", b, "the PNG file has no end chunk"});
  // Found by fuzzing: an image data chunk of no bytes made the decoder copy into a
  // block it had not made.
  cases.push_back({"empty image data chunk", fixture("empty-image-data-chunk.png"), "a PNG image data chunk is empty"});
  b = smallPng();
  b.erase(b.begin() + 33, b.end() - 12);  // every chunk between the header and the end
  cases.push_back({"no image data", b, "the PNG file has no image data"});
  for (auto& c : cases) EXPECT_NE(refusal(c.bytes).find(c.reason), std::string::npos) << c.name;
}

// The bound on the declared size leaves room for the best compression: a large image
// of one colour, whose data is a tiny fraction of its pixels, still decodes.
TEST(PngCheck, WellCompressedImagesStillDecode) {
  for (auto [w, h] : {std::pair{1, 1}, {2048, 2048}, {4000, 1}, {1, 4000}}) {
    BitmapData plain(w, h, true, 0xFF102030);
    const Bytes png = plain.toPng();
    std::string why;
    auto back = BitmapData::fromPng(png.data(), png.size(), &why);
    ASSERT_TRUE(back) << w << "x" << h << ": " << why;
    EXPECT_EQ(back->pixels(), plain.pixels());
  }
}

// Read on demand: the size at once, the same pixels as a read at once when first asked
// for; refused files are refused alike. Data that only decoding shows to be broken
// gives a transparent image of the declared size and a trace naming the file.
TEST(PngCheck, ImagesReadOnDemandDecodeWhenFirstAsked) {
  BitmapData b(5, 3, true, 0);
  b.setPixel32(4, 2, 0x80123456);
  const Bytes png = b.toPng();
  auto image = BitmapData::fromPngOnDemand(png, "images/b.png");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width(), 5);
  EXPECT_EQ(image->height(), 3);
  EXPECT_TRUE(image->decodePending());
  EXPECT_EQ(image->getPixel32(4, 2), 0x80123456u);
  EXPECT_FALSE(image->decodePending());
  EXPECT_EQ(image->pixels(), b.pixels());

  std::string why;
  EXPECT_FALSE(BitmapData::fromPngOnDemand(fixture("tiny-file-2400MB-decode.bin"), "tiny.bin", &why));
  EXPECT_EQ(why, "not a PNG file (no PNG signature)");

  Bytes broken = png;
  const size_t data = 8 + 25 + 8;  // the image data chunk's first byte, past the header chunk
  ASSERT_EQ(std::string(broken.begin() + data - 4, broken.begin() + data), "IDAT");
  for (size_t i = data + 2; i < broken.size() - 16; ++i) broken[i] = 0xFF;  // past the zlib header
  testing_support::TraceCapture traces;
  auto bad = BitmapData::fromPngOnDemand(broken, "images/broken.png");
  ASSERT_TRUE(bad);
  EXPECT_TRUE(traces.lines().empty());
  EXPECT_EQ(bad->pixels(), std::vector<uint32_t>(15, 0u));
  ASSERT_EQ(traces.lines().size(), 1u);
  EXPECT_NE(traces.lines()[0].find("Cannot decode image file images/broken.png: "), std::string::npos)
      << traces.lines()[0];
}

// Found by fuzzing (distance-zero-128x64.png) and made small here: image data whose
// match reaches back a distance of 0 (a code no correct stream holds) copies output
// not yet written. It must read as zeros, never as what the heap held before, so the
// image is the same every time and shows no old memory.
TEST(PngCheck, MatchesOfDistanceZeroReadZeros) {
  const Bytes file = fixture("match-of-distance-zero-2x1.png");
  auto image = BitmapData::fromPng(file.data(), file.size());
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixels(), (std::vector<uint32_t>{0, 0}));
  const Bytes found = fixture("distance-zero-128x64.png");
  auto first = BitmapData::fromPng(found.data(), found.size());
  auto second = BitmapData::fromPng(found.data(), found.size());
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->pixels(), second->pixels());
}
