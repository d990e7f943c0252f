// Images packed into shared atlas pages: the packer's slots (no overlap, reuse of
// freed slots, emptied pages, images too large), and on the real renderer: many
// images in one draw call with the right pixels, smooth scaling that reads no
// neighbour, changed pixels copied again, text and shapes batched together, and an
// image drawn into then shown.

#include <gtest/gtest.h>

#include <set>

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Tilesheet.h"
#include "platform/render/TextureAtlas.h"
#include "support/OffscreenStage.h"

using namespace platform;
using platform::gl::AtlasPlace;
using platform::gl::TextureAtlas;
using testing_support::colorDistance;
using testing_support::OffscreenStage;

namespace {

AtlasPlace placeIn(TextureAtlas& atlas, const BitmapData& image) {
  AtlasPlace p;
  bool upload = false;
  EXPECT_TRUE(atlas.place(image, p, upload));
  return p;
}

bool overlap(const AtlasPlace& a, const AtlasPlace& b) {
  // With their borders.
  return a.page == b.page && a.x - 1 < b.x + b.width + 1 && b.x - 1 < a.x + a.width + 1 &&
         a.y - 1 < b.y + b.height + 1 && b.y - 1 < a.y + a.height + 1;
}

}  // namespace

TEST(TextureAtlas, PacksImagesWithoutOverlap) {
  TextureAtlas atlas(512);
  std::vector<BitmapDataPtr> images;
  std::vector<AtlasPlace> places;
  for (int i = 0; i < 60; ++i) {
    images.push_back(BitmapData::create(10 + i % 7 * 9, 8 + i % 5 * 11));
    places.push_back(placeIn(atlas, *images.back()));
  }
  for (size_t i = 0; i < places.size(); ++i) {
    EXPECT_GE(places[i].x, 1);
    EXPECT_LE(places[i].x + places[i].width + 1, 512);
    EXPECT_FALSE(places[i].x < TextureAtlas::kWhiteSize && places[i].y < TextureAtlas::kWhiteSize);
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(overlap(places[i], places[j])) << i << " and " << j;
  }
  EXPECT_EQ(atlas.placedCount(), 60);

  // A second place of the same image is the same; a changed one asks for a copy again.
  AtlasPlace again;
  bool upload = true;
  ASSERT_TRUE(atlas.place(*images[3], again, upload));
  EXPECT_FALSE(upload);
  EXPECT_EQ(again.x, places[3].x);
  images[3]->setPixel32(0, 0, 1);
  atlas.place(*images[3], again, upload);
  EXPECT_TRUE(upload);
}

TEST(TextureAtlas, FreedSlotsAreReusedAndEmptyPagesStartAfresh) {
  TextureAtlas atlas(256);
  auto big = BitmapData::create(2000, 4);
  AtlasPlace p;
  bool upload = false;
  EXPECT_FALSE(atlas.place(*big, p, upload));  // larger than a page: a texture of its own

  // 32-pixel slots: 7 rows of 8 below the white block fill a 256-pixel page.
  std::vector<BitmapDataPtr> images;
  for (int i = 0; i < 70; ++i) images.push_back(BitmapData::create(30, 30));
  std::set<int32_t> pages;
  for (auto& image : images) pages.insert(placeIn(atlas, *image).page);
  EXPECT_EQ(pages.size(), 2u);
  EXPECT_EQ(atlas.pageCount(), 2);

  // The handle's slot is freed with the image, and the place is taken again.
  AtlasPlace freed = placeIn(atlas, *images[5]);
  TextureAtlas* renderers = TextureAtlas::live();
  TextureAtlas::makeLive(&atlas);
  images[5].reset();
  auto next = BitmapData::create(30, 30);
  AtlasPlace taken = placeIn(atlas, *next);
  EXPECT_EQ(taken.page, freed.page);
  EXPECT_EQ(taken.x, freed.x);
  EXPECT_EQ(taken.y, freed.y);

  images[0]->dispose();
  EXPECT_EQ(atlas.placedCount(), 69);
  images.clear();
  next.reset();
  EXPECT_EQ(atlas.placedCount(), 0);
  EXPECT_EQ(placeIn(atlas, *BitmapData::create(30, 30)).x, 1);  // the emptied page starts again
  TextureAtlas::makeLive(renderers);
}

class AtlasRendering : public ::testing::Test {
 protected:
  void SetUp() override { OffscreenStage::window(); }
  OffscreenStage s;
};

TEST_F(AtlasRendering, ManyImagesGoOutInOneDrawCall) {
  // 300 images of 6 by 6, each its own colour, in rows of 25.
  std::vector<uint32_t> colours;
  for (int i = 0; i < 300; ++i) {
    uint32_t c = 0xFF000000u | static_cast<uint32_t>((i * 37 % 256) << 16 | (i * 91 % 256) << 8 | (i * 13 % 256));
    colours.push_back(c);
    auto b = std::make_shared<Bitmap>(BitmapData::create(6, 6, true, c));
    b->setX((i % 25) * 6);
    b->setY((i / 25) * 6);
    s.stage().addChild(b);
  }
  s.render();
  EXPECT_EQ(s.stats().drawCalls, 1u);
  for (int i = 0; i < 300; i += 7)
    EXPECT_EQ(s.rgb((i % 25) * 6 + 3, (i / 25) * 6 + 3), colours[static_cast<size_t>(i)] & 0xFFFFFF) << i;
  s.render();
  EXPECT_EQ(s.stats().textureUploads, 0u);  // copied once
}

TEST_F(AtlasRendering, SmoothScalingReadsOnlyTheImagesOwnPixels) {
  // Two small images side by side in the atlas, the first scaled up twenty times with
  // smoothing: its edges keep its own colour.
  auto red = BitmapData::create(2, 2, true, 0xFFFF0000);
  auto white = BitmapData::create(2, 2, true, 0xFFFFFFFF);
  auto big = std::make_shared<Bitmap>(red, PixelSnapping::Never, true);
  big->setScaleX(20);
  big->setScaleY(20);
  auto other = std::make_shared<Bitmap>(white);
  other->setX(100);
  s.stage().addChild(big);
  s.stage().addChild(other);
  s.render();
  for (auto [x, y] : {std::pair{0, 0}, {39, 0}, {0, 39}, {39, 39}, {20, 20}})
    EXPECT_EQ(s.rgb(x, y), 0xFF0000u) << x << ", " << y;
}

TEST_F(AtlasRendering, ChangedPixelsAreShown) {
  auto img = BitmapData::create(8, 8, true, 0xFF0000FF);
  s.stage().addChild(std::make_shared<Bitmap>(img));
  s.render();
  EXPECT_EQ(s.rgb(4, 4), 0x0000FFu);
  img->fillRect(Rectangle(0, 0, 8, 8), 0xFF00FF00);
  s.render();
  EXPECT_EQ(s.rgb(4, 4), 0x00FF00u);
  // Drawn into through the renderer, then shown.
  auto shape = std::make_shared<Shape>();
  shape->graphics().beginFill(0xFF0000);
  shape->graphics().drawRect(0, 0, 4, 8);
  shape->graphics().endFill();
  img->draw(*std::make_shared<Sprite>());  // nothing: unchanged
  Sprite holder;
  holder.addChild(shape);
  img->draw(holder);
  s.render();
  EXPECT_EQ(s.rgb(2, 4), 0xFF0000u);
  EXPECT_EQ(s.rgb(6, 4), 0x00FF00u);
}

TEST_F(AtlasRendering, TilesOfManySheetsAndSolidShapesShareOneBatch) {
  // Ten sheets (like ten fonts), each drawn by its own shape, with a filled rectangle
  // between every two: one draw call.
  for (int i = 0; i < 10; ++i) {
    auto sheet =
        std::make_shared<Tilesheet>(BitmapData::create(8, 8, true, 0xFF000000u | static_cast<uint32_t>(i * 20)));
    sheet->addTileRect(0, 0, 8, 8);
    auto shape = std::make_shared<Shape>();
    shape->graphics().drawTiles(sheet, {static_cast<double>(i * 12), 0, 0}, true);
    shape->graphics().beginFill(0xFFFFFF);
    shape->graphics().drawRect(i * 12, 10, 8, 4);
    shape->graphics().endFill();
    s.stage().addChild(shape);
  }
  s.render();
  EXPECT_EQ(s.stats().drawCalls, 1u);
  EXPECT_EQ(s.rgb(12 * 3 + 4, 4), 60u);
  EXPECT_EQ(s.rgb(12 * 3 + 4, 12), 0xFFFFFFu);
}

TEST_F(AtlasRendering, ImagesTooLargeForThePagesKeepTheirOwnTexture) {
  auto wide = BitmapData::create(1500, 4, true, 0xFF00FF00);
  wide->fillRect(Rectangle(0, 0, 10, 4), 0xFFFF0000);
  s.stage().addChild(std::make_shared<Bitmap>(wide));
  s.render();
  EXPECT_EQ(s.rgb(5, 2), 0xFF0000u);
  EXPECT_EQ(s.rgb(50, 2), 0x00FF00u);
}
