/*
 * Shows the boxes that lie over the game and runs the action that is chosen in them. Questions and
 * messages end in `answer`. The question with names may also have a countdown: `opening_` goes up
 * when it opens, when a button is pressed and when it is forgotten, and a countdown that holds an
 * older number ends without answering.
 */
#include "screens/dialogs.h"

#include "screens/widgets.h"
#include "tables/dns.h"
#include "tables/keys.h"
#include "tables/texts.h"

namespace annals {
namespace {

using dns::af;

constexpr float tip_padding = 40;

}  // namespace

dialogs::dialogs(const stage& scene, const chronicle_lines& lines, const action_table& actions,
                 const mydicint& settings, platform::scheduler& tasks)
    : scene_(scene),
      lines_(lines),
      actions_(actions),
      settings_(settings),
      tasks_(tasks),
      named_(scene.this1.find("yesornowithbt")) {
  dishelp(scene.this1.find("helps"));
}

void dialogs::showtip(std::string_view tip) const {
  const node box = scene_.this1.find("helps");
  const node label = box.find("Image/Text");
  box.show();
  label.set_text(tip);
  // Measured after the text is set, since the height follows from it: a label 120 high gives a box
  // of 160.
  box.find("Image").set_height(label.preferred_height() + tip_padding);
}

void dialogs::bind_tip(const node& button, std::string key) const {
  scene_.on_click(button, [this, key = std::move(key)] { showtip(af[key]); });
}

void dialogs::answer(const node& box, const action& chosen) const {
  // Hidden first, so an action that opens the same box again does not have it closed behind it.
  box.hide();
  actions_.run(chosen);
}

void dialogs::showask(std::string_view text, action yes, action no) const {
  const node box = scene_.this1.find("yesorno");
  box.show();
  box.find("Image/Text").set_text(text);
  // The box and the actions are copied into the handler, because the parameters are gone by the
  // time of the click.
  scene_.set_button(box.find("Image/yesbt"), af["yesbt"], [=, this] { answer(box, yes); });
  scene_.set_button(box.find("Image/nobt"), af["nobt"], [=, this] { answer(box, no); });
}

void dialogs::showaskwhitname(const historypieces& text, action yes, action no) {
  const node area = named_.find("Image/Text");
  named_.show();
  named_.play("front");
  area.destroy_children();
  lines_.showtextwithbt(area, text, opened_from::question);
  // The pairs hold copies of both actions, which is why `no` can still be moved into the countdown
  // below.
  for (const auto& [button, chosen] : {std::pair{"yesbt", yes}, std::pair{"nobt", no}}) {
    scene_.set_button(named_.find("Image").find(button), af[button], [this, chosen = chosen] {
      forget_question();
      answer(named_, chosen);
    });
  }

  const bool counts_down = setting::counts_down(settings_);
  named_.find("Image/nobt/timetext").show(counts_down);
  // Raised before the countdown starts, so the new one gets its own number and one left from an
  // earlier question stops.
  ++opening_;
  if (counts_down) tasks_.start(autoselect(opening_, std::move(no)));
  scene_.playse("ask");
}

void dialogs::send_question_behind() const { named_.play("behind"); }

// `no` is taken by value because the task outlives the call that starts it. With a time of 3 the
// label reads (3s), (2s), (1s), and the answer comes after the third wait.
platform::task dialogs::autoselect(int opening, action no) {
  for (int left = dns::autoselecttime; left > 0 && setting::counts_down(settings_); --left) {
    named_.find("Image/nobt/timetext").set_text(platform::cat("(", left, "s)"));
    co_await platform::seconds(1);
    if (opening != opening_) co_return;
  }
  answer(named_, no);
}

void dialogs::showenter(std::string_view text, action next) const {
  const node box = scene_.this1.find("enter");
  box.show();
  box.find("Image/Text").set_text(text);
  scene_.set_button(box.find("Image/bt"), af["enterbt"], [=, this] { answer(box, next); });
  scene_.playse("ask");
}

void dialogs::gameend() const {
  const node box = scene_.this1.find("gameend");
  box.show();
  box.find("Image/line/title").set_text(af["gameendtitle"]);
  box.find("Image/Text").set_text(af["gameend0"]);
  scene_.set_button(box.find("Image/bt"), af["gameendbt"], [box] { box.hide(); });
}

void dialogs::show_save_notice(std::string_view text, node::action on_click) const {
  const node banner = scene_.this1.find("helps1");
  banner.show();
  banner.find("Image/Text").set_text(text);
  // Tested before `on_click` is moved from, as its state after the move cannot be relied on.
  banner.set_interactable(static_cast<bool>(on_click));
  scene_.on_click(banner, std::move(on_click));
}

void dialogs::hide_save_notice() const { scene_.this1.find("helps1").hide(); }

}  // namespace annals
