/*
 * Checks the display tree: child order in containers, errors on misuse, size and scale, matrix
 * decomposition, normalised rotation, fields by name, coordinate conversion, bitmaps, the stage's
 * resize and display state, and hit testing. Each test builds a small tree of Sprites and Shapes
 * and changes it through the public setters. It then checks what the getters, bounds and hit tests
 * read back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "runtime/Error.h"

using namespace platform;

namespace {
// Builds a Shape whose graphics hold one filled rectangle from (0,0) to (w,h). Its bounds, and so
// its width and height, are exactly w by h before any transform.
std::shared_ptr<Shape> box(double w, double h) {
  auto s = std::make_shared<Shape>();
  s->graphics().beginFill(0xFFFFFF);
  s->graphics().drawRect(0, 0, w, h);
  s->graphics().endFill();
  return s;
}
}  // namespace

TEST(DisplayObjectContainer, AddingTakesTheChildFromItsOldParent) {
  auto a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>();
  auto c = std::make_shared<Shape>();
  a->addChild(c);
  // c still sits in a, so adding it to b must first take it out of a; the test checks both sides
  // of the move.
  b->addChild(c);
  EXPECT_EQ(a->numChildren(), 0);
  EXPECT_EQ(c->parent(), b.get());
  // Re-adding to the same parent moves it to the top.
  auto d = std::make_shared<Shape>();
  b->addChild(d);
  // c was at index 0 under b, and d came after it. Re-adding c puts it at index 1 with the count
  // still 2, so re-adding moves the child and never duplicates it.
  b->addChild(c);
  EXPECT_EQ(b->getChildIndex(c), 1);
  EXPECT_EQ(b->numChildren(), 2);
}

TEST(DisplayObjectContainer, IndexOperations) {
  auto p = std::make_shared<Sprite>();
  auto a = std::make_shared<Shape>(), b = std::make_shared<Shape>(), c = std::make_shared<Shape>();
  p->addChild(a);
  p->addChild(b);
  p->addChildAt(c, 0);  // c a b
  EXPECT_EQ(p->getChildAt(0), c);
  p->setChildIndex(c, 2);  // a b c
  EXPECT_EQ(p->getChildIndex(c), 2);
  p->swapChildren(a, c);  // c b a
  EXPECT_EQ(p->getChildAt(0), c);
  EXPECT_EQ(p->getChildAt(2), a);
  p->swapChildrenAt(0, 1);  // b c a
  EXPECT_EQ(p->getChildAt(0), b);
  // removeChildAt returns the removed child and clears its parent; getChildIndex then gives -1 for
  // an object that is not a child.
  EXPECT_EQ(p->removeChildAt(1), c);
  EXPECT_EQ(c->parent(), nullptr);
  EXPECT_EQ(p->getChildIndex(c), -1);
  EXPECT_TRUE(p->contains(a.get()));
  EXPECT_FALSE(p->contains(c.get()));
}

TEST(DisplayObjectContainer, MisuseRaisesTextErrors) {
  auto p = std::make_shared<Sprite>(), child = std::make_shared<Sprite>();
  auto stranger = std::make_shared<Shape>();
  p->addChild(child);
  // raisesText runs f and gives true only when f throws an rt::Error whose isText() holds; no
  // throw gives false.
  auto raisesText = [](auto f) {
    try {
      f();
    } catch (const rt::Error& e) {
      return e.isText();
    }
    return false;
  };
  EXPECT_TRUE(raisesText([&] { p->removeChild(stranger); }));
  EXPECT_TRUE(raisesText([&] { p->getChildAt(5); }));
  EXPECT_TRUE(raisesText([&] { p->addChildAt(stranger, 3); }));
  // p already holds child, so adding p under child would make p its own ancestor.
  EXPECT_TRUE(raisesText([&] { child->addChild(p); }));  // a cycle
  EXPECT_TRUE(raisesText([&] { p->addChild(p); }));
  // None of the rejected calls changed the tree: p still has only the child added first.
  EXPECT_EQ(p->numChildren(), 1);
}

TEST(DisplayObject, SizeComesFromBoundsAndSettingItScales) {
  auto s = box(40, 10);
  s->setScaleX(2);
  // Width is the bounds width after scaling: 40 * 2 = 80, while the height keeps its 10.
  EXPECT_DOUBLE_EQ(s->width(), 80);
  EXPECT_DOUBLE_EQ(s->height(), 10);
  s->setRotation(90);
  // Turned 90 degrees, the 80 by 10 box covers 10 across and 80 down; NEAR allows for rounding
  // from the sine and cosine.
  EXPECT_NEAR(s->width(), 10, 1e-9);
  EXPECT_NEAR(s->height(), 80, 1e-9);
  s->setRotation(0);
  // With rotation back at 0 and an unscaled bounds width of 40, asking for width 20 sets scaleX to
  // 20 / 40 = 0.5.
  s->setWidth(20);
  EXPECT_DOUBLE_EQ(s->scaleX(), 0.5);
  // A container measures its children in its own space.
  auto p = std::make_shared<Sprite>();
  auto child = box(10, 10);
  child->setX(30);
  child->setY(-5);
  p->addChild(child);
  p->setScaleY(3);
  // The child covers x 30..40 and y -5..5 in p's space. p's scaleY of 3 gives width 10 and height
  // 10 * 3 = 30, while getBounds in p's own space keeps the unscaled corner (30, -5).
  EXPECT_DOUBLE_EQ(p->width(), 10);
  EXPECT_DOUBLE_EQ(p->height(), 30);
  Rectangle b = p->getBounds(p.get());
  EXPECT_DOUBLE_EQ(b.x, 30);
  EXPECT_DOUBLE_EQ(b.y, -5);
  // Nothing drawn: no size, and setting one changes nothing.
  auto empty = std::make_shared<Sprite>();
  // With a bounds width of 0 there is no scale that gives 50, so scaleX stays at its default of 1.
  empty->setWidth(50);
  EXPECT_EQ(empty->width(), 0);
  EXPECT_EQ(empty->scaleX(), 1);
}

TEST(DisplayObject, AssignedMatrixIsKeptAndDecomposed) {
  auto s = std::make_shared<Shape>();
  // a=0, b=2 is an x axis of length 2 pointing down (90 degrees); c=-3, d=0 is a y axis of length
  // 3; tx, ty = 5, 6 is the position.
  s->setMatrix(Matrix(0, 2, -3, 0, 5, 6));  // scale (2, 3), turned 90 degrees
  EXPECT_NEAR(s->scaleX(), 2, 1e-12);
  EXPECT_NEAR(s->scaleY(), 3, 1e-12);
  EXPECT_NEAR(s->rotation(), 90, 1e-12);
  EXPECT_EQ(s->x(), 5);
  // A skewed matrix survives moving the object.
  s->setMatrix(Matrix(1, 0, 0.5, 1, 0, 0));
  s->setX(10);
  EXPECT_EQ(s->matrix().c, 0.5);
  EXPECT_EQ(s->matrix().tx, 10);
  // A mirrored matrix reads back as a negative vertical scale and rebuilds the same.
  s->setMatrix(Matrix(-1, 0, 0, 1, 0, 0));
  // Writing scaleX back rebuilds the matrix from the decomposed values, so a=-1, d=1 returns only
  // if reading and rebuilding agree.
  s->setScaleX(s->scaleX());
  EXPECT_NEAR(s->matrix().a, -1, 1e-12);
  EXPECT_NEAR(s->matrix().d, 1, 1e-12);
}

TEST(DisplayObject, RotationReadsBackNormalised) {
  struct Case {
    double in, out;
  } cases[] = {{270, -90}, {-270, 90}, {180, 180}, {540, 180}, {45, 45}, {-725, -5}};
  auto s = std::make_shared<Shape>();
  for (auto& c : cases) {
    s->setRotation(c.in);
    // Streaming c.in names the input of a failing case.
    EXPECT_NEAR(s->rotation(), c.out, 1e-9) << c.in;
  }
}

TEST(DisplayObject, FieldsByName) {
  auto s = std::make_shared<Sprite>();
  // Through the rt::Object base, the same properties are reached by string name.
  rt::Object& o = *s;
  o.setField("x", 12);
  o.setField("y", 3.5);
  o.setField("alpha", 0.25);
  // 450 is read back as 90 by the same normalisation as setRotation.
  o.setField("rotation", 450);
  o.setField("visible", false);
  o.setField("scaleX", 2);
  o.setField("name", "hud");
  o.setField("blendMode", "add");
  EXPECT_EQ(s->x(), 12);
  EXPECT_EQ(o.getField("y").toFloat(), 3.5);
  EXPECT_EQ(o.getField("alpha").toFloat(), 0.25);
  EXPECT_EQ(o.getField("rotation").toFloat(), 90);
  EXPECT_FALSE(o.getField("visible").toBool());
  EXPECT_EQ(o.getField("scaleX").toFloat(), 2);
  EXPECT_EQ(o.getField("name").toString(), "hud");
  // blendMode is set as "add" and read back as "ADD".
  EXPECT_EQ(o.getField("blendMode").toString(), "ADD");
  EXPECT_EQ(o.getField("numChildren").toInt(), 0);
  // call invokes a method by its name with a value argument.
  o.call("addChild", std::make_shared<Shape>());
  EXPECT_EQ(s->numChildren(), 1);
}

TEST(DisplayObject, CoordinatesThroughNestedTransformsAndScrollRects) {
  auto stage = std::make_shared<Stage>();
  auto outer = std::make_shared<Sprite>(), inner = std::make_shared<Sprite>();
  stage->addChild(outer);
  outer->addChild(inner);
  outer->setX(100);
  outer->setScaleX(2);
  outer->setScaleY(2);
  inner->setX(10);
  inner->setRotation(90);
  Point g = inner->localToGlobal(Point(5, 0));  // (5,0) turned to (0,5), then +10, doubled, +100
  EXPECT_NEAR(g.x, 120, 1e-9);
  EXPECT_NEAR(g.y, 10, 1e-9);
  Point back = inner->globalToLocal(g);
  EXPECT_NEAR(back.x, 5, 1e-9);
  EXPECT_NEAR(back.y, 0, 1e-9);
  // A scroll rectangle moves the content so that its corner sits at the origin.
  outer->setScrollRect(Rectangle(50, 0, 100, 100));
  // The scroll rectangle starts at x 50, so content shifts 50 left in outer's space, doubled to
  // 100 on the stage: 120 - 100 = 20.
  g = inner->localToGlobal(Point(5, 0));
  EXPECT_NEAR(g.x, 20, 1e-9);
  // outer's width now follows the scroll rectangle: 100 wide times scaleX 2.
  EXPECT_NEAR(outer->width(), 200, 1e-9);
}

TEST(Bitmap, BoundsFollowTheDataAndTheDataCanBeReplaced) {
  // A Bitmap's size is the pixel size of its data, here 30 by 20 and then 8 by 4.
  auto bmp = std::make_shared<Bitmap>(BitmapData::create(30, 20));
  EXPECT_EQ(bmp->width(), 30);
  bmp->setBitmapData(BitmapData::create(8, 4));
  EXPECT_EQ(bmp->width(), 8);
  EXPECT_EQ(bmp->height(), 4);
  EXPECT_EQ(bmp->getField("smoothing").toBool(), false);
}

TEST(Stage, ResizeAndDisplayStateReachTheirListeners) {
  auto stage = std::make_shared<Stage>();
  int resizes = 0;
  stage->addEventListener(Event::RESIZE, [&](Event&) { ++resizes; });
  stage->setSize(1920, 1080);
  // Setting the same size again dispatches no second RESIZE, so the count stays 1.
  stage->setSize(1920, 1080);
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(stage->getField("stageWidth").toInt(), 1920);
  std::vector<StageDisplayState> asked;
  // The handler is told each requested display state, and displayState() reports the new one.
  stage->setDisplayStateHandler([&](StageDisplayState s) { asked.push_back(s); });
  stage->setDisplayState(StageDisplayState::FullScreenInteractive);
  EXPECT_EQ(stage->displayState(), StageDisplayState::FullScreenInteractive);
  EXPECT_EQ(asked, std::vector<StageDisplayState>{StageDisplayState::FullScreenInteractive});
}

TEST(Stage, HitTargetFindsTheTopmostObjectThatTakesMouseEvents) {
  auto stage = std::make_shared<Stage>();
  auto back = box(100, 100);
  auto panel = std::make_shared<Sprite>();
  panel->setX(50);
  auto button = box(20, 20);
  button->setX(10);
  panel->addChild(button);
  stage->addChild(back);
  stage->addChild(panel);
  // The panel sits at x 50 and the button 10 inside it, so the button covers stage x 60..80 above
  // back; x 500 hits nothing but the stage itself.
  EXPECT_EQ(stage->hitTarget(65, 5).get(), button.get());
  EXPECT_EQ(stage->hitTarget(5, 5).get(), back.get());
  EXPECT_EQ(stage->hitTarget(500, 5).get(), stage.get());
  panel->setMouseChildren(false);  // the panel takes its children's events
  EXPECT_EQ(stage->hitTarget(65, 5).get(), panel.get());
  panel->setMouseChildren(true);
  button->setMouseEnabled(false);  // passes them to its parent
  EXPECT_EQ(stage->hitTarget(65, 5).get(), panel.get());
  button->setVisible(false);  // hidden: what is below gets them
  EXPECT_EQ(stage->hitTarget(65, 5).get(), back.get());
  button->setVisible(true);
  button->setMouseEnabled(true);
  panel->setScrollRect(Rectangle(0, 0, 12, 12));  // panel shows x 50..62: the button from 60
  // x 61 lies in both the shown strip 50..62 and the button (from 60); x 63 is clipped, so the hit
  // falls to back below.
  EXPECT_EQ(stage->hitTarget(61, 5).get(), button.get());
  EXPECT_EQ(stage->hitTarget(63, 5).get(), back.get());
}
