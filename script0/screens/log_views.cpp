#include "screens/log_views.h"

#include <algorithm>
#include <optional>

#include "screens/widgets.h"
#include "tables/dns.h"
#include "tables/texts.h"
#include "world/names.h"
#include "world/simulation.h"

namespace annals {
namespace {

using dns::af;

/// Whether a record has the numbers that every line begins with. One that lacks them gives no line,
/// and a save may keep it anywhere: the views page as though it were not there.
bool has_head(historyrecord record) { return record.size() >= record_head; }

/// A save may hold a record of a year that no world reaches, which counts in a person's history as
/// of the first or the last year there can be.
int page_year(historyrecord record) { return std::clamp(year_of(record), 0, largest_stored_int); }

/// Whether the world's log has a page for a record: it has a head, and a year from the first to
/// the present one. A save may keep others anywhere, and the log passes over them as though they
/// were not there.
bool on_a_page(historyrecord record, int present) {
  return has_head(record) && year_of(record) >= 0 && year_of(record) <= present;
}

/// Where the records of `from` and later begin. They are written in the order of their years, so
/// this is found by bisection. A look that falls among records without a page takes the next one
/// that has one, and the search never looks at those it passed over again.
int first_of_year(const record_list& chronicle, int from, int present) {
  int low = 0, high = chronicle.size();
  while (low < high) {
    const int middle = low + (high - low) / 2;
    int looked = middle;
    while (looked < high && !on_a_page(chronicle[looked], present)) ++looked;
    if (looked < high && year_of(chronicle[looked]) < from) {
      low = looked + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

record_list world_records(const record_list& chronicle, int from, int until, int present,
                          log_filter tt) {
  record_list page;
  for (int at = first_of_year(chronicle, from, present); at < chronicle.size(); ++at) {
    const historyrecord record = chronicle[at];
    if (!on_a_page(record, present)) continue;
    if (year_of(record) >= until) break;
    if (tt == log_filter::everything || !dns::npclog(type_of(record))) page.push_back(record);
  }
  return page;
}

record_list own_records(const record_list& history, int from, int until) {
  record_list page;
  for (const historyrecord record : history) {
    if (!has_head(record)) continue;
    if (page_year(record) >= from && page_year(record) < until) page.push_back(record);
  }
  if (page.empty()) page.push_back(0, 0, {event::no_event});
  return page;
}

/// The year of the first record of a history that has a head, or of the last one when `last`.
std::optional<int> told_year(const record_list& history, bool last) {
  for (int i = 0; i < history.size(); ++i) {
    const historyrecord record = history[last ? history.size() - 1 - i : i];
    if (has_head(record)) return page_year(record);
  }
  return std::nullopt;
}

}  // namespace

paged_log::paged_log(screen_context& context, node screen, line_mode mode, int years_per_page)
    : c_(context),
      screen_(std::move(screen)),
      view_(screen_.find("rect")),
      mode_(mode),
      years_per_page_(years_per_page) {
  c_.scene.on_click(screen_.find("nextbt"), [this] { turn(1); });
  c_.scene.on_click(screen_.find("prebt"), [this] { turn(-1); });
  c_.tasks.start(load_at_end(view_, [this] { add_batch(); }));
}

void paged_log::open(source records) {
  source_ = std::move(records);
  show(page_of(source_.last_year()));
}

void paged_log::allow_paging(bool allowed) const {
  for (const char* button : {"nextbt", "prebt"}) screen_.find(button).set_interactable(allowed);
}

void paged_log::clear() {
  view_.find("content").destroy_children();
  records_.clear();
  records_shown_ = 0;
}

void paged_log::turn(int pages) {
  const int first = page_of(source_.first_year()), last = page_of(source_.last_year());
  const int wanted = page_ + pages * years_per_page_;
  show(wanted > last ? first : wanted < first ? last : wanted);
}

void paged_log::show(int page) {
  clear();
  page_ = page;
  records_ = source_.between(page, page + years_per_page_);
  const std::string& year = af["date1"];
  screen_.find("pagetext/caption").set_text(af["pageyears"]);
  screen_.find("pagetext")
      .set_text(platform::cat(page, year, "-", page + years_per_page_ - 1, year));
  add_batch();
  view_.scroll_to(node::top);
}

void paged_log::add_batch() {
  const int end = std::min(records_shown_ + dns::infonum, records_.size());
  while (records_shown_ < end) {
    if (const auto line = c_.lines.word(records_[records_shown_++])) {
      c_.lines.add(view_.find("content"), *line, mode_);
    }
  }
}

world_log::world_log(screen_context& context)
    : c_(context),
      pages_(context, context.scene.this1.find("log"), line_mode::world_log, dns::logpagenum) {}

void world_log::showalllog(log_filter tt) {
  const simulation& w = c_.w;
  c_.scene.open_full_screen(pages_.screen(),
                            tt == log_filter::everything ? "logtitle0" : "logtitle1",
                            [this] { pages_.clear(); });
  pages_.open({.first_year = [] { return 0; },
               .last_year = [&w] { return w.ints[key::year]; },
               .between =
                   [&w, tt](int from, int until) {
                     return world_records(w.chronicle.historylistall, from, until,
                                          w.ints[key::year], tt);
                   }});
}

person_history::person_history(screen_context& context)
    : c_(context),
      pages_(context, context.scene.this1.find("infolog"), line_mode::person_history,
             dns::infologpagenum) {}

void person_history::showinfohistory(int id) {
  const auto history = [&w = c_.w, id]() -> const record_list& {
    return w.persons.peek(id).history;
  };
  const auto year_at = [=, &w = c_.w](bool last) {
    return told_year(history(), last).value_or(w.ints[key::year]);
  };
  pages_.screen().show();
  pages_.screen().find("line/title").set_text(rename(c_.w, id));
  pages_.allow_paging(told_year(history(), false).has_value());
  pages_.open(
      {.first_year = [=] { return year_at(false); },
       .last_year = [=] { return year_at(true); },
       .between = [=](int from, int until) { return own_records(history(), from, until); }});
}

void person_history::close() {
  pages_.clear();
  pages_.screen().hide();
}

}  // namespace annals
