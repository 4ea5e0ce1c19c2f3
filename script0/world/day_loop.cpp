#include "world/day_loop.h"

#include <algorithm>

#include "platform/core/log.h"
#include "tables/dns.h"
#include "world/day.h"
#include "world/simulation.h"

namespace annals {
namespace {

/// An error ends a day's rules early, but its questions are asked all the same.
void live_a_day(simulation& w) {
  platform::swallow("the day", [&] { addday(w); });
  w.questions.dayevent();
}

}  // namespace

platform::task day_loop::mainloop() {
  while (true) {
    mainloop0();
    const int speed = std::clamp(w_.sf[setting::gamespeed], 0, dns::waittime.size() - 1);
    co_await platform::seconds(dns::waittime[speed]);
  }
}

void day_loop::mainloop0() {
  if (!onloop() || !onloop1) return;
  onloop_ = false;  // Until the day's last question is answered.
  platform::swallow("the power check", [&] { w_.column.refreshnowact(); });
  platform::swallow("the day's redrawing", [&] { w_.screen().day_begins(); });
  live_a_day(w_);
}

void day_loop::catch_up(int days) {
  onskip = true;
  for (int day = 0; day < days; ++day) live_a_day(w_);
  onskip = false;
  w_.chronicle.show_temphis();
}

bool day_loop::onloop() const { return onloop_ && !w_.flags[key::ge]; }

void day_loop::savegameloop() {
  if (savetime <= 0) {
    savetime = dns::usual_savetime;
    platform::swallow("the autosave", [&] { w_.screen().autosave_due(); });
  }
  --savetime;
}

}  // namespace annals
