#include "screens/face_camera.h"

#include "platform/core/log.h"

namespace annals {

faceCamera::faceCamera(platform::scheduler& tasks, const bool& onskip)
    : tasks_(tasks), onskip_(onskip) {
  tasks_.start(mainloop());
}

void faceCamera::addface(const facerecord& elm, int age, const platform::node& img, sect fami,
                         int level) {
  // Years may pass in a catch-up; only what will be seen after it is worth the wait.
  if (onskip_) {
    std::erase_if(queue_, [&](const request& old) { return !old.image || old.image == img; });
  }
  queue_.push_back({{elm, age, fami, level}, img});
}

platform::task faceCamera::mainloop() {
  for (;;) {
    if (!onshow_ && !onskip_ && !queue_.empty()) {
      if (queue_.front().image) tasks_.start(creatface(queue_.front()));
      queue_.pop_front();
    }
    // The frame in which a drawing ends starts no other, whichever task is resumed first.
    while (onshow_) co_await platform::frame();
    co_await platform::frame();
  }
}

platform::task faceCamera::creatface(request order) {
  onshow_ = true;
  bool sound = true, more = false;
  const auto prepare = [&] { more = painter_.prepare(order.who); };
  do {
    sound = platform::swallow("creatface", prepare);
    co_await platform::frame();
  } while (sound && more && order.image);
  onshow_ = false;
  if (sound && order.image) order.image.set_picture(painter_.paint(order.who));
}

}  // namespace annals
