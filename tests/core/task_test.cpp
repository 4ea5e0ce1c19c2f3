/*
 * Steps a scheduler by hand and counts how often its tasks run. `start` runs a task up to its
 * first wait, so a counter stands at 1 before the first step.
 */
#include "platform/core/task.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"

namespace platform {
namespace {

task count_every(pause wait, int& count) {
  for (;;) {
    ++count;
    co_await wait;
  }
}

task fail_next_frame() {
  co_await frame();
  throw std::runtime_error("on purpose");
}

task start_next_frame(scheduler& tasks, task child) {
  co_await frame();
  // The task is handed over to the scheduler in the middle of a step.
  tasks.start(std::move(child));
}

TEST(scheduler, resumes_each_task_once_when_its_wait_is_over) {
  scheduler tasks;
  int frames = 0, fifths = 0, late_frames = 0;
  tasks.start(count_every(frame(), frames));
  tasks.start(count_every(seconds(0.2f), fifths));
  tasks.start(start_next_frame(tasks, count_every(frame(), late_frames)));
  for (int i = 0; i < 60; ++i) tasks.step(1.0 / 60);
  EXPECT_EQ(frames, 61);
  // One at the start, and five waits of 0.2 s in the 60 frames that make a second.
  EXPECT_EQ(fifths, 6);
  // Started in the first step, where it counts once and is not resumed again, then once in each of
  // the 59 others.
  EXPECT_EQ(late_frames, 60);
}

TEST(scheduler, a_failing_task_is_logged_and_the_others_go_on) {
  std::string logged;
  const log_sink usual = redirect_log([&](std::string_view line) { logged += line; });
  const int errors_before = swallowed_errors();
  scheduler tasks;
  int frames = 0;
  tasks.start(fail_next_frame());
  tasks.start(count_every(frame(), frames));
  tasks.step(0);
  tasks.step(0);
  // Puts the usual sink back before `logged`, which the other one writes to, goes away.
  redirect_log(usual);
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(swallowed_errors(), errors_before + 1);
  EXPECT_EQ(logged, "error in a task: std::runtime_error: on purpose");
}

}  // namespace
}  // namespace platform
