#include "platform/core/task.h"

#include "platform/core/log.h"

namespace platform {
namespace {

/// Twelve frames of 1/60 s are meant to end a wait of 0.2 s, however they round.
constexpr double rounding = 1e-5;

}  // namespace

void task::promise_type::unhandled_exception() {
  swallow("a task", [] { throw; });
}

void scheduler::start(task work) {
  work.coroutine_.resume();
  if (work.coroutine_.done()) return;
  const double wakes_at = now_ + work.coroutine_.promise().wait_seconds;
  waiting_.push_back({std::move(work), wakes_at});
}

void scheduler::step(double elapsed) {
  now_ += elapsed;
  for (sleeper& next : std::exchange(waiting_, {})) {
    if (next.wakes_at <= now_ + rounding) {
      start(std::move(next.work));
    } else {
      waiting_.push_back(std::move(next));
    }
  }
}

}  // namespace platform
