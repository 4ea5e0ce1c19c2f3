#pragma once

#include <optional>
#include <span>

#include "world/simulation.h"

/// What happens between the player and the companion that she is waiting on.
namespace annals::companion {

struct moment;
using condition = bool (*)(const moment&);
using effect = void (*)(moment&);

inline bool always(const moment&) { return true; }
inline void nothing(moment&) {}

/// The bound of a rung that no draw is too high for.
inline constexpr float any_draw = 2;

/// An event as the chronicle tells it, and as the companion does where that differs.
struct telling {
  constexpr telling(event both) : in_chronicle(both), in_own(both) {}
  constexpr telling(event chronicle, event own) : in_chronicle(chronicle), in_own(own) {}

  event in_chronicle, in_own;
};

/// One row of a ladder. The first whose bound lies above the draw, and whose condition holds, is
/// what happens: love grows, the effect follows, and it is told.
struct rung {
  constexpr rung(float bound, telling what, condition test = always, effect change = nothing)
      : below(bound), told(what), when(test), then(change) {}
  constexpr rung(float bound, telling what, effect change) : rung(bound, what, always, change) {}
  /// A row that goes its own way: `scene` sees to the love and to the records.
  constexpr rung(float bound, condition test, effect scene)
      : below(bound), when(test), then(scene) {}

  float below;
  std::optional<telling> told;
  condition when;
  effect then;
};

/// How the records of a ladder name the companion.
enum class naming { by_title, by_name, by_kind };

/// What all rungs of a ladder share.
struct manner {
  std::optional<float> most_love{};  ///< Without one, what is usual in the companion's sect.
  naming named = naming::by_title;
};

/// One companion event while it is being decided.
struct moment {
  simulation& w;
  person& p;

  // For the effect of a rung: the love just gained, and the records, which it may add to.
  float gain = 0;
  entry line{event::no_event};
  std::optional<entry> own_line{};  ///< Where the companion's differs from the chronicle's.

  /// Lets the rung of `draw` happen and returns it; null when the ladder has none for it.
  const rung* climb(std::span<const rung> ladder, float draw, manner how = {});

  /// Records an event about the companion, in the chronicle and then in the own history.
  void tell(event what, const auto&... details) {
    w.record({what, p.titled(), details...}, {world, own(p)});
  }
  /// The same, and then in the history of a third person.
  void tell_with(person& other, event what, const auto&... details) {
    w.record({what, p.titled(), details...}, {world, own(p), own(other)});
  }
  /// Hands the player an item, and names it in the record.
  void give(gift item);
};

inline bool male(const moment& m) { return m.w.ismale(m.p.id); }
inline bool grown_man(const moment& m) { return m.w.grown_man(m.p); }
inline bool undeclared_man(const moment& m) {
  return male(m) && m.p.ftype() != disposition::devoted;
}
/// A man whose feelings are about to get the better of him.
bool on_the_brink(const moment& m);

inline void devote(moment& m) { m.p.set_ftype(disposition::devoted); }
/// From now on he has eyes for nobody else.
void grow_attached(moment& m);

// Each of these returns whether the event is over, or else leaves it to `common_moment`.
bool apprentice_moment(moment& m, float draw);
bool sect_moment(moment& m, float draw);
/// The companion presents a relative, a senior or a new friend.
bool introduction(moment& m);

/// A grown monk keeps to the temple's ways, so that nothing else ever happens with him.
void monk_moment(moment& m, float draw);
/// What can happen with anybody. Something always does.
void common_moment(moment& m);

}  // namespace annals::companion
