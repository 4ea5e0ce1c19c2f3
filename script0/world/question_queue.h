#pragma once

#include <deque>

#include "tables/actions.h"
#include "tables/questions.h"

namespace annals {

class simulation;

/// The questions that wait for the player. They are asked one at a time at the end of a day, and
/// the world stands still until the last is answered.
class question_queue {
 public:
  explicit question_queue(simulation& w) : w_(w) {}

  void addevent(const dayevententry& waiting) { events.push_back(waiting); }
  /// Asks the next question, or lets the days go on when there is none.
  void dayevent();
  /// Goes on after the lifespan question, whose answers do not do so themselves. Neither of these
  /// two pushes aside a question about a person that is still open.
  void ondayevent();
  /// Applies an answer and goes on.
  void doevent(const eventoutcome& outcome);
  void gameend();

  /// Whether a question has been asked and the queue has not gone on since.
  bool awaits_answer() const { return open_ != asking::nothing; }
  /// Whether that question is the one about her lifespan, which goes on waiting after a no.
  bool awaits_remedy() const { return open_ == asking::about_lifespan; }
  /// How many questions have been put to the player in this run.
  int times_asked() const { return times_asked_; }
  void clear();

  std::deque<dayevententry> events;

 private:
  enum class asking { nothing, about_lifespan, about_a_person };

  /// Handles the first entry. Returns whether the queue stops there.
  bool take_next();
  bool ask_about_a_person(const dayevententry& waiting);
  void job1dead();
  void open(asking kind) {
    open_ = kind;
    ++times_asked_;
  }

  simulation& w_;
  asking open_ = asking::nothing;
  int times_asked_ = 0;
};

}  // namespace annals
