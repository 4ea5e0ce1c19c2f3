#include "screens/log_views.h"

#include <algorithm>
#include <optional>

#include "history/history.h"
#include "screens/widgets.h"
#include "tables/dns.h"
#include "tables/texts.h"
#include "world/names.h"
#include "world/simulation.h"

namespace annals {
namespace {

using dns::af;

/// Whether a record gives a line. A save may keep one that gives none anywhere, and the views page
/// as though it were not there.
bool tells(historyrecord record, const simulation& w) { return history::re(record, w).has_value(); }

/// A save may hold a record of a year that no world reaches, which counts in a person's history as
/// of the first or the last year there can be.
int page_year(historyrecord record) { return std::clamp(year_of(record), 0, largest_stored_int); }

/// The world's chronicle as its log pages through it: by the records that give a line, of a year
/// from the first to the present one, since no page shows any other.
class world_pages {
 public:
  explicit world_pages(const simulation& w)
      : w_(w), chronicle_(w.chronicle.historylistall), present_(w.ints[key::year]) {}

  record_list between(int from, int until, log_filter tt) const {
    record_list page;
    for (int at = first_of_year(from); at < chronicle_.size(); ++at) {
      const historyrecord record = chronicle_[at];
      if (!of_a_page(record)) continue;
      if (year_of(record) >= until) {
        // The records of the page that give no line show none, but only one that gives a line
        // ends the page.
        if (tells(record, w_)) break;
        continue;
      }
      if (tt == log_filter::everything || !dns::npclog(type_of(record))) page.push_back(record);
    }
    return page;
  }

 private:
  bool of_a_page(historyrecord record) const {
    return record.size() >= record_head && year_of(record) >= 0 && year_of(record) <= present_;
  }

  /// Where the records of `from` and later begin. They are written in the order of their years,
  /// so this is found by bisection. A look that falls among records that have no page, or give no
  /// line, takes the next one that does, and the search never looks at those it passed over again.
  int first_of_year(int from) const {
    int low = 0, high = chronicle_.size();
    while (low < high) {
      const int middle = low + (high - low) / 2;
      int looked = middle;
      while (looked < high && !(of_a_page(chronicle_[looked]) && tells(chronicle_[looked], w_))) {
        ++looked;
      }
      if (looked < high && year_of(chronicle_[looked]) < from) {
        low = looked + 1;
      } else {
        high = middle;
      }
    }
    return low;
  }

  const simulation& w_;
  const record_list& chronicle_;
  int present_;
};

/// The records of a person's page. One that gives no line shows none, and a page of nothing else
/// says that it has none.
record_list own_records(const record_list& history, int from, int until, const simulation& w) {
  record_list page;
  bool told = false;
  for (const historyrecord record : history) {
    if (record.size() < record_head) continue;
    if (page_year(record) < from || page_year(record) >= until) continue;
    page.push_back(record);
    told = told || tells(record, w);
  }
  if (told) return page;
  record_list nothing;
  nothing.push_back(0, 0, {event::no_event});
  return nothing;
}

/// The year of the first record of a history that gives a line, or of the last one when `last`.
std::optional<int> told_year(const record_list& history, bool last, const simulation& w) {
  for (int i = 0; i < history.size(); ++i) {
    const historyrecord record = history[last ? history.size() - 1 - i : i];
    if (tells(record, w)) return page_year(record);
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
  // Only lines fill a batch: a list too short to scroll asks for no more, so records that give
  // none would otherwise hide those after them.
  for (int made = 0; made < dns::infonum && records_shown_ < records_.size();) {
    if (const auto line = c_.lines.word(records_[records_shown_++])) {
      c_.lines.add(view_.find("content"), *line, mode_);
      ++made;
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
               .between = [&w, tt](int from,
                                   int until) { return world_pages(w).between(from, until, tt); }});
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
    return told_year(history(), last, w).value_or(w.ints[key::year]);
  };
  pages_.screen().show();
  pages_.screen().find("line/title").set_text(rename(c_.w, id));
  pages_.allow_paging(told_year(history(), false, c_.w).has_value());
  pages_.open(
      {.first_year = [=] { return year_at(false); },
       .last_year = [=] { return year_at(true); },
       .between = [=, &w = c_.w](int from,
                                 int until) { return own_records(history(), from, until, w); }});
}

void person_history::close() {
  pages_.clear();
  pages_.screen().hide();
}

}  // namespace annals
