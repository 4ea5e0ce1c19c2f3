/*
 * Follows the queue that draws faces into images, frame by frame. Requests enter through addface
 * and are worked off as the scheduler is stepped by hand, so a test can say in which frame a
 * picture must appear. The expected pictures come from `preview_of`, which has the camera's own
 * painter draw the face at once, outside the queue.
 */
#include "screens/face_camera.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/window.h"

namespace annals {
namespace {

struct face_camera : testing::Test {
  /// Frames are counted for faces whose sprites are known.
  face_camera() {
    // A sprite costs an extra frame the first time it is drawn. A test that counts frames for
    // another style needs that style in this list.
    for (const int style : {1, 2, 3, 20}) preview_of(style);
  }

  platform::node new_image() { return window.scene().add("pbt0").find("face"); }

  /// Asks for the face that has the front hair `style`.
  void ask(const platform::node& image, int style) {
    camera.addface({.front_hair = style}, 20, image, sect::wanderers, 0);
  }

  /// Whether the image shows that face, just as the preview of a new character would.
  bool shows(const platform::node& image, int style) {
    return image.shown_picture() == preview_of(style);
  }

  platform::picture preview_of(int style) {
    const platform::node preview = new_image();
    preview.set_picture(camera.painter().paint({{.front_hair = style}}));
    return preview.shown_picture();
  }

  static bool is_blank(const platform::node& image) { return image.shown_picture().pixels.empty(); }

  void step(int frames) {
    while (frames-- > 0) tasks.step(1.0 / 60);
  }

  // The order matters: the camera is built from the scheduler and the flag, and the images need
  // the window.
  platform::window window{"faces", platform::display::offscreen};
  platform::scheduler tasks;
  bool onskip = false;
  faceCamera camera{tasks, onskip};
  platform::node first = new_image(), second = new_image();
};

TEST_F(face_camera, draws_every_request_in_order_and_two_frames_apart) {
  for (const int style : {1, 2, 3}) ask(first, style);
  // Each face takes two frames and appears in the second: style 1 shows after frames 2 and 3,
  // style 2 after 4 and 5, style 3 after 6 and 7.
  step(1);
  EXPECT_TRUE(is_blank(first));
  for (const int style : {1, 2, 3}) {
    for (int frame = 0; frame < 2; ++frame) {
      step(1);
      EXPECT_TRUE(shows(first, style)) << style;
    }
  }
  // Makes sure that the comparison can tell two styles apart at all.
  EXPECT_FALSE(shows(first, 2));
}

TEST_F(face_camera, takes_a_frame_more_for_each_new_sprite) {
  // Two sprites are new here, the back hair and the front hair, so the face appears in frame 2 + 2
  // = 4.
  camera.addface({.back_hair = 7, .front_hair = 7}, 20, first, sect::wanderers, 0);
  ask(second, 2);
  step(3);
  EXPECT_TRUE(is_blank(first));
  step(1);
  EXPECT_FALSE(is_blank(first));
  step(3);
  EXPECT_TRUE(shows(second, 2));
}

TEST_F(face_camera, clearing_spares_the_drawing_under_way) {
  ask(first, 1);
  ask(second, 2);
  // One frame takes the first request out of the queue, so clearing reaches only the second.
  step(1);
  camera.clear();
  step(9);
  EXPECT_TRUE(shows(first, 1));
  EXPECT_TRUE(is_blank(second));
}

TEST_F(face_camera, images_that_are_gone_do_not_stop_the_queue) {
  const int errors = platform::swallowed_errors();
  const platform::node last = new_image();
  for (const platform::node& image : {first, second, last}) ask(image, 1);
  step(1);
  first.destroy();   // Between its two steps.
  second.destroy();  // Still waiting: it costs one frame.
  // Frame 2 ends the first request, frame 3 passes over the second, and frames 4 and 5 draw the
  // last.
  step(4);
  EXPECT_TRUE(shows(last, 1));
  EXPECT_EQ(platform::swallowed_errors(), errors);
}

TEST_F(face_camera, a_face_that_cannot_be_drawn_does_not_stop_the_queue) {
  const int errors = platform::swallowed_errors();
  // No sprites exist for this sex, so the drawing fails. The error is counted once and the queue
  // goes on.
  camera.addface({.sex = sex_code{9}}, 20, first, sect::wanderers, 0);
  ask(second, 2);
  step(4);
  EXPECT_TRUE(shows(second, 2));
  EXPECT_EQ(platform::swallowed_errors(), errors + 1);
}

TEST_F(face_camera, draws_the_last_requests_of_a_catch_up_after_it) {
  onskip = true;
  for (int style = 0; style <= 20; ++style) ask(first, style);
  ask(second, 2);
  step(9);
  EXPECT_TRUE(is_blank(first));
  onskip = false;
  // Four frames are enough for two faces, though 22 were asked for, so the older requests have
  // been dropped.
  step(4);
  EXPECT_TRUE(shows(first, 20));
  EXPECT_TRUE(shows(second, 2));
}

}  // namespace
}  // namespace annals
