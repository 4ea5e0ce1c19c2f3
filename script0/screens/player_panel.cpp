/*
 * Fills the player's panel from the simulation and wires its buttons. Opening the panel writes
 * each value once, and every refresh method can also run alone, since it reads the world anew and
 * keeps no copy. The upgrade buttons change nothing themselves: they check what they can, then
 * hand a question and the name of a function to the dialog. Whoever changes a value must therefore
 * call the matching refresh, or the panel goes on showing the old one.
 */
#include "screens/player_panel.h"

#include "screens/face_camera.h"
#include "tables/dns.h"
#include "tables/texts.h"
#include "world/day.h"
#include "world/faces.h"
#include "world/simulation.h"

namespace annals {
namespace {

using dns::af;
using platform::cat;

// In percent. It caps both the figure shown and the offer to raise it.
constexpr int certain = 100;

}  // namespace

player_panel::player_panel(screen_context& context, node::action open_her_story)
    : c_(context),
      open_her_story_(std::move(open_her_story)),
      content_(context.scene.root.find("lrect/content")) {}

void player_panel::showlrect() const {
  const node panel = content_.parent();
  panel.show();
  refreshlrectface();
  refreshlevel();
  write("face/Text", c_.w.helps[key::name]);
  refreshdate();
  write("text1/text1", af["exp"]);
  refreshexp();
  refreshyang();
  write("text1/text3", af["atk"]);
  refreshatk();
  refreshlvups();
  write("text3/Text", af["ages"]);
  refreshage();
  refreshskills();
  bind_upgrades();
  c_.scene.on_click(content_.find("face"), open_her_story_);
  panel.scroll_to(node::top);
}

void player_panel::bind_upgrades() const {
  // The chance is read at the click and not at binding, so the handler stays right as the value
  // grows. At 100 or more only a tip appears, and no yang is offered.
  c_.scene.on_click(content_.find("text2/bt"), [this] {
    if (c_.w.player.lvups() >= certain) return c_.dialog.showtip(af["lvupsfull"]);
    offer(af["useyang_lvups"], "useyang_lvup");
  });
  c_.scene.on_click(content_.find("text3/bt"), [this] { offer(af["useyang_age"], "useyang_age"); });
  for (const skill n : all_skills) {
    c_.dialog.bind_tip(content_.find(cat("bt", n)), cat("help_skill", n));
    c_.scene.on_click(content_.find(cat("bt", n, "/bt")), [this, n] {
      offer(af["useyang_skill"] + af("skillc", n), cat("useyang_skill", n));
    });
  }
}

// One yang is enough to be asked. At zero the question is replaced by a tip and the glow. Nothing
// is deducted here.
void player_panel::offer(const std::string& question, std::string funcname) const {
  if (c_.w.player.yang() > 0) return c_.dialog.showask(question, {std::move(funcname)});
  c_.dialog.showtip(af["noyang"]);
  textbt();
}

void player_panel::textbt() const { content_.find("text1/text2").play("tchangecolorr"); }

void player_panel::write(std::string_view path, const std::string& text) const {
  content_.find(path).set_text(text);
}

// The age is fixed, so growing older needs no new portrait. The level is passed on, so a change of
// realm does.
void player_panel::refreshlrectface() const {
  c_.faces.addface(player_face(c_.w), young_adult_age, content_.find("face/Image"), sect::wanderers,
                   c_.w.player.level_l());
}

void player_panel::refreshdate() const {
  const std::string date = redate(c_.w);
  write("text0/Text", date);
  c_.scene.this1.find("info/content/datetext").set_text(date);
}

void player_panel::refreshlevel() const {
  write("text1/text0", af["level"] + dns::relevel(c_.w.player.standing()));
}

// The text drops the fraction while the bar keeps it: 41.9 of 100 reads "41/100" and fills the bar
// from 41.9. The level indexes the table of needed experience, so it must lie within it.
void player_panel::refreshexp() const {
  const float exp = c_.w.player.exp();
  const int needed = dns::exp[c_.w.player.level_l()];
  write("text1/text1/Text", cat(static_cast<int>(exp), "/", needed));
  fill_bar(content_.find("text1/text1/bar/Image"), exp, needed);
}

void player_panel::refreshyang() const {
  write("text1/text2", cat(af["yang"], " ", c_.w.player.yang()));
}

void player_panel::refreshatk() const {
  const player_character& she = c_.w.player;
  write("text1/text3/Text", cat(she.atk(), "/", she.atkmax()));
  fill_bar(content_.find("text1/text3/bar/Image"), she.atk(), she.atkmax());
}

// A stored 130 reads as 100%; the stored value itself is left alone.
void player_panel::refreshlvups() const {
  write("text2/Text", cat(af["lvups"], std::min(c_.w.player.lvups(), certain), "%"));
}

void player_panel::refreshage() const {
  write("text3/text0", cat(c_.w.player.age(), "/", c_.w.player.agemax()));
}

void player_panel::refreshskills() const {
  for (const skill n : all_skills) {
    write(cat("bt", n, "/Text"), cat(af("skillc", n), " lv", c_.w.player.skill_level(n)));
  }
}

}  // namespace annals
