#pragma once

#include <coroutine>
#include <utility>
#include <vector>

namespace platform {

/// A resumable activity: a coroutine that waits with `co_await frame()` or `co_await seconds(s)`.
/// It does nothing until a scheduler starts it. Take its arguments by value: it outlives the call.
class [[nodiscard]] task {
 public:
  struct promise_type {
    task get_return_object() { return task(handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    double wait_seconds = 0;
  };
  using handle = std::coroutine_handle<promise_type>;

  task(task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  task& operator=(task&& other) noexcept {
    std::swap(coroutine_, other.coroutine_);
    return *this;
  }
  ~task() {
    if (coroutine_) coroutine_.destroy();
  }

 private:
  friend class scheduler;
  explicit task(handle coroutine) : coroutine_(coroutine) {}

  handle coroutine_;
};

/// What a task waits for: the first frame after `length` seconds.
struct [[nodiscard]] pause : std::suspend_always {
  void await_suspend(task::handle waiting) const { waiting.promise().wait_seconds = length; }

  double length;
};

inline pause frame() { return {{}, 0}; }
inline pause seconds(float length) { return {{}, length}; }

/// Runs tasks on the one thread, by a clock that moves only when it is stepped. An exception ends
/// the task that threw it and is logged; the others go on.
class scheduler {
 public:
  /// Runs `work` at once, up to its first wait.
  void start(task work);

  /// One frame, `elapsed` seconds after the last: resumes each task whose wait is over, once.
  void step(double elapsed);

  /// Drops every waiting task. Not to be called from inside one.
  void clear() { waiting_.clear(); }

  /// Seconds stepped so far.
  double now() const { return now_; }

 private:
  struct sleeper {
    task work;
    double wakes_at;
  };

  std::vector<sleeper> waiting_;
  double now_ = 0;
};

}  // namespace platform
