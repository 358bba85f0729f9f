/*
 * Checks the scene graph from geometry to input: bounding boxes, drawing order, hidden quads, text
 * layout and menu touches. Most tests add nodes to a scene on a simulated device, send a frame
 * with or without touches, and then look at what was drawn or called. The bounding box and draw
 * list tests need no device.
 */
#include <gmock/gmock.h>

#include "engine/Label.h"
#include "engine/Menu.h"
#include "support/Simulator.h"

namespace engine {
namespace {

using testing::ElementsAre;
using enum Touch::Phase;

// A node of known size, so that the expected edges can be worked out by hand.
struct Box : Node {
  Size size() const override { return {40, 20}; }
};

class SceneGraph : public testing::Test, protected Simulator {
 protected:
  // The scene's origin is moved to {300, 300}, so a child left at its default position appears
  // there. The raw pointer stays usable because the stage takes over the scene.
  SceneGraph() {
    auto scene = std::make_unique<Scene>();
    root = scene.get();
    root->position = {300, 300};
    stage.show(std::move(scene));
    send({});
  }
  Sprite* addSprite(const std::string& file, int z = 0) {
    return root->add(std::make_unique<Sprite>(file), z);
  }

  Node* root;
};

TEST(BoundingBox, FollowsAnchorScaleRotationAndSkewAndHoldsItsEdges) {
  Box box;
  box.position = {100, 50};
  box.visible = false;
  box.anchor = {0, 0.5F};
  box.scale = {2, 1};
  // Anchored at the middle of its left edge and twice as wide, the box spans 100 to 180 across and
  // 40 to 60 upwards. Points on the edge count as inside, and being invisible makes no difference.
  EXPECT_TRUE(box.boundingBox().contains({100, 40}) && box.boundingBox().contains({180, 60}));
  EXPECT_FALSE(box.boundingBox().contains({99.99F, 50}) || box.boundingBox().contains({150, 60.01F}));

  box.skew = {45, 0};
  // At 45 degrees an edge 10 above the anchor shifts by 10, from 180 to 190.
  EXPECT_FLOAT_EQ(box.boundingBox().max.x, 190);
  box.skew = {};
  box.rotation = 90;  // Clockwise, so the box now hangs down from its anchor.
  // The width of 80 now reaches down from 50 to -30, and half the height of 20 reaches right from
  // 100 to 110.
  EXPECT_FLOAT_EQ(box.boundingBox().min.y, -30);
  EXPECT_FLOAT_EQ(box.boundingBox().max.x, 110);
}

TEST_F(SceneGraph, DrawsByZOrderThenOrderOfAddingAndSkipsTheUnseen) {
  addSprite("play.png", 2);
  addSprite("home.png", 1);
  addSprite("back.png", 2);
  addSprite("watch.png", 1);
  // Each of these four is unseen for a different reason: hidden, fully transparent, without width,
  // or off the screen.
  addSprite("Green.png")->visible = false;
  addSprite("Green.png")->opacity = 0;
  addSprite("Green.png")->scale.x = 0;
  addSprite("Green.png")->position.y = 2000;
  send({});
  EXPECT_THAT(drawn(), ElementsAre("home.png", "watch.png", "play.png", "back.png"));
}

TEST(DrawList, OnlyAnOpaqueQuadOverTheWholeScreenHidesWhatIsBelow) {
  const Image solid{"", {}, true};
  const Image holed{"", {}, false};
  const Corners whole = Rect{{0, 0}, {10, 10}}.corners();
  DrawList list;
  list.reset({10, 10});
  list.add({&solid, whole});
  list.add({&holed, whole});
  // One step short of full opacity is enough to let the quads below show.
  list.add({&solid, whole, kWhite, 254});
  list.add({&solid, Rect{{0, 0}, {10, 9}}.corners()});
  // A diamond whose bounding box covers the screen while its sides leave the corners open, so
  // testing the bounding box alone would be wrong.
  list.add({&solid, {{{5, -1}, {11, 5}, {5, 11}, {-1, 5}}}});
  EXPECT_EQ(list.quads().size(), 5);
  // This one covers everything, so the five before it are dropped and it remains alone.
  list.add({&solid, whole});
  EXPECT_EQ(list.quads().size(), 1);
}

TEST_F(SceneGraph, TextIsCentredAndLiesOverItsBlackOutline) {
  root->add(std::make_unique<Label>("12", Font{"arial.ttf", 40, 3}))->color = {1, 2, 3};
  send({});
  ASSERT_THAT(drawn(), ElementsAre("1 outline", "2 outline", "1", "2"));
  // Each digit is 20 wide and 40 high, so the text spans 280 to 320 around the origin. The outline
  // of the first digit grows its 280 to 300 by 3 on each side, to 277 and 303.
  EXPECT_EQ(display.quads[0], (Quad{display.quads[0].image, Rect{{277, 277}, {303, 323}}.corners(), kBlack}));
  EXPECT_EQ(display.quads[3],
            (Quad{display.quads[3].image, Rect{{300, 280}, {320, 320}}.corners(), {1, 2, 3}}));
}

TEST_F(SceneGraph, AMenuItemFiresWhenTheFingerThatPressedItIsReleasedOnIt) {
  int chosen = 0;
  root->add(std::make_unique<Menu>())->addItem("home.png", [&](Sprite&) { ++chosen; });
  constexpr Vec2 kOn{300, 300};
  constexpr Vec2 kOff{600, 600};

  // Neither drag counts: one is released off the item, the other began off it.
  drag(kOn, kOff);
  drag(kOff, kOn);
  // The cancelled touch forgets the press, so the release that follows does nothing.
  send({touch(kBegan, kOn), touch(kCancelled, kOn), touch(kEnded, kOn)});
  // A second finger, pressed elsewhere, is released on the item while the first still holds it.
  // Only the first finger's own release, sent below, may fire.
  send({touch(kBegan, kOn), touch(kBegan, kOff, 1), touch(kEnded, kOn, 1)});
  EXPECT_EQ(chosen, 0);
  send({touch(kEnded, kOn)});
  EXPECT_EQ(chosen, 1);
}

}  // namespace
}  // namespace engine
