#include "support/game_fixture.h"

namespace annals {
namespace {

using platform::cat;

struct hearts : game_fixture {
  hearts() { begin_paused(); }

  /// The heart of his card in the column, on the person panel and in the browser, in that order.
  std::vector<platform::color> tints_of(const person& p) {
    g->game.view().day_begins();
    const platform::color in_column = at(cat("crect/content/p", p.id, "/heart")).tint();
    g->game.view().showinfo(p.id);
    const platform::color on_panel = at("info/content/heart").tint();
    click("infobackbt/bt0");
    click("sysbt/bt0");
    click("people/content/bt0");
    robot().step(2);
    const platform::color in_browser =
        at("people/content/bg0").find(cat("bt", p.id)).find("heart").tint();
    click("backbt/bt0");
    return {in_column, on_panel, in_browser};
  }
};

TEST_F(hearts, a_boy_shows_his_devotion_only_once_he_is_grown) {
  person& boy = meet();
  boy.set_onstar(true);
  boy.set_ftype(disposition::devoted);
  const auto everywhere = [](disposition shown) {
    const platform::color tint = dns::feelcolors[shown];
    return std::vector{tint, tint, tint};
  };

  boy.age = 17;
  EXPECT_EQ(tints_of(boy), everywhere(disposition::plain));
  boy.set_love(80);
  EXPECT_EQ(tints_of(boy), everywhere(disposition::fond));
  EXPECT_EQ(boy.ftype(), disposition::devoted) << "only the heart waits";
  boy.age = 18;
  EXPECT_EQ(tints_of(boy), everywhere(disposition::devoted));
}

}  // namespace
}  // namespace annals
