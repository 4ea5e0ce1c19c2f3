#pragma once

#include <functional>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace platform {

/// What the network needs of a window, without one.
class event_loop {
 public:
  /// Throws when `done` has not come true within a minute.
  static void run_until(const std::function<bool()>& done) {
    const QDeadlineTimer patience(std::chrono::minutes(1));
    while (!done()) {
      if (patience.hasExpired()) throw std::runtime_error("waited in vain");
      QCoreApplication::processEvents();
      QThread::msleep(1);
    }
  }

 private:
  int argc_ = 1;
  char name_[5] = "test";
  char* argv_[2] = {name_, nullptr};
  QCoreApplication application_{argc_, argv_};
};

}  // namespace platform
