#pragma once

#include "tables/records.h"

namespace annals {

/// What can wait for the player's answer at the end of a day.
enum class question {
  job1dead,  ///< Her lifespan is spent.
  gameend,
  event32,   ///< A suitor met on the road proposes: titled id.
  event60,   ///< A child asks to be her apprentice: id.
  event67,   ///< An admirer met on the road asks to practise with her: titled id.
  event75,   ///< The same, from a wanderer or one of the demonic path.
  event116,  ///< Her companion brings a guest: the two ids.
  event146,  ///< Somebody she knows proposes: titled id, and the event that says in what mood.
  event210,  ///< Her grown apprentice declares devotion: id.
  event237,  ///< A great cultivator seeks her out: titled id.
};

/// A question with its arguments, waiting in the queue.
struct dayevententry {
  dayevententry(question asked, const auto&... given) : name(asked), carrier_(event{}, given...) {}

  std::span<const int> arguments() const { return carrier_.numbers().subspan(1); }

  question name;

 private:
  entry carrier_;  ///< The arguments are spelled like a record's, whose type is not known yet.
};

}  // namespace annals
