#pragma once

#include <string>

#include "tables/actions.h"
#include "tables/pieces.h"
#include "tables/records.h"

namespace annals {

/// What the screens show of the player, and must redraw when it changes.
enum class shown {
  age,    ///< Age or lifespan.
  realm,  ///< Which breakthrough pill she can use.
  level,  ///< Realm and stage.
  portrait,
  yang,
  exp,
  atk,  ///< Power or full power.
  lvups,
  skills,
  journey,      ///< The progress or the length of the journey.
  draw_speeds,  ///< Of the sword soul and the pet.
  activity,     ///< The chosen card or button, and which buttons are offered.
  progress,     ///< The bar and the label of the activity.
  visits,       ///< Whether she may visit or attack.
};

enum class sound { win, duang, ask };

/// How the rules tell whoever is watching what has happened. As it stands it is the silent watcher
/// of the tests and the tools; the screens override all of it.
class presenter {
 public:
  virtual ~presenter() = default;

  /// A tick is about to run its day: the date, the cards and an open person panel are redrawn.
  virtual void day_begins() {}
  virtual void changed(shown) {}
  virtual void stock_changed(gift) {}
  /// A world record that belongs in the feed. The view is valid during the call only.
  virtual void addhistoryg(historyrecord) {}

  // A card's id is a person's, or `activity::sword_soul` or `activity::pet`.
  virtual void card_added(int /*id*/) {}
  virtual void card_removed(int /*id*/) {}
  virtual void card_spouse_changed(int /*id*/) {}
  virtual void card_face_changed(int /*id*/) {}
  virtual void card_gave_yang(int /*id*/) {}

  virtual void showtip(const std::string& /*tip*/) {}
  virtual void showask(const std::string& /*text*/, action /*yes*/, action /*no*/) {}
  virtual void showaskwhitname(const historypieces& /*text*/, action /*yes*/, action /*no*/) {}
  virtual void gameend() {}
  virtual void playse(sound) {}

  virtual void autosave_due() {}
};

}  // namespace annals
