/*
 * Words history records and lets them into the right panel at a steady pace. `addhistoryg` puts a
 * worded line into `historylist_`; the endless task `showhistory` wakes every 0.2 seconds and has
 * `show_next` move the oldest one into the panel and into `shown_`. Both lists are held to 30
 * lines. `shown_` mirrors the panel's content, so that it can be built again for another width or
 * language.
 */
#include "screens/feed.h"

#include "platform/core/log.h"
#include "tables/texts.h"
#include "world/journey.h"
#include "world/simulation.h"

namespace annals {
namespace {

constexpr std::size_t most_lines = 30;
constexpr float seconds_between_lines = 0.2f;

}  // namespace

chronicle_feed::chronicle_feed(screen_context& context, node::action open_log,
                               node::action refreshjourney)
    : c_(context),
      open_log_(std::move(open_log)),
      refreshjourney_(std::move(refreshjourney)),
      panel_(context.scene.root.find("rrect")),
      content_(panel_.find("rect/content")),
      follower_(panel_.find("rect")) {
  c_.tasks.start(mybt(panel_.find("jbt")));
}

void chronicle_feed::showrrect() {
  panel_.show();
  c_.scene.set_button(panel_.find("logbt"), dns::af["logbt"], open_log_);
  panel_.find("jbt/Text").set_text(dns::af["journey1"]);
  c_.scene.on_click_if(
      panel_.find("jbt"), [this] { return may_travel_by_hand(c_.w); },
      [this] {
        cjourney(c_.w);
        refreshjourney_();
      });
  panel_.find("hint").set_text(dns::af[c_.w.flags[key::ge] ? "feedhint1" : "feedhint"]);
  content_.destroy_children();
  // Emptied together with the panel. A caller that wants the lines back must call `take_shown`
  // first.
  shown_.clear();
  panel_.find("rect").scroll_to(node::bottom);
}

void chronicle_feed::addhistoryg(historyrecord record) {
  std::optional<worded_line> line = c_.lines.word(record);
  // A record that yields no line is dropped here and takes no place in the queue.
  if (!line) return;
  historylist_.push_back(std::move(*line));
  // The oldest waiting line gives way unseen: of 100 records that arrive between two wakes, the
  // last 30 remain.
  if (historylist_.size() > most_lines) historylist_.pop_front();
}

platform::task chronicle_feed::showhistory() {
  for (;;) {
    co_await platform::seconds(seconds_between_lines);
    if (!panel_.shown()) continue;
    platform::swallow("the feed", [this] {
      // Checked before a new line goes in, so that old and new lines share one width.
      if (content_.width() != laid_width_) lay_out_again();
      if (!historylist_.empty()) follower_.follow([this] { show_next(); });
    });
  }
}

void chronicle_feed::show_next() {
  shown_.push_back(std::move(historylist_.front()));
  historylist_.pop_front();
  c_.lines.add(content_, shown_.back(), line_mode::feed);
  if (shown_.size() > most_lines) {
    shown_.pop_front();
    // The first child belongs to the first entry of `shown_`, so the two must be removed together.
    content_.children().front().destroy();
  }
}

void chronicle_feed::reword(std::deque<worded_line> shown) {
  const auto reworded = [this](const std::deque<worded_line>& lines) {
    std::deque<worded_line> worded;
    for (const worded_line& line : lines) {
      // A line that cannot be worded again is left out.
      if (auto again = c_.lines.reword(line)) worded.push_back(std::move(*again));
    }
    return worded;
  };
  shown_ = reworded(shown);
  historylist_ = reworded(historylist_);
  lay_out_again();
}

void chronicle_feed::lay_out_again() {
  laid_width_ = content_.width();
  content_.destroy_children();
  for (const worded_line& line : shown_) c_.lines.add(content_, line, line_mode::feed);
  panel_.find("rect").scroll_to(node::bottom);
}

}  // namespace annals
