#include "support/game_fixture.h"

namespace annals {
namespace {

using platform::cat;

constexpr platform::color grey{102, 94, 88, 255}, orange{255, 130, 0, 255}, red{186, 15, 0, 255};

struct hearts : game_fixture {
  hearts() { begin_paused(); }

  /// The heart of his card in the column, on the person panel and in the browser, in that order.
  std::vector<platform::color> tints_of(const person& p) {
    const int page = static_cast<int>(p.fami());
    w().flags.set(key::sect_known[page], true);
    g->game.view().day_begins();
    const platform::color in_column = at(cat("crect/content/p", p.id, "/heart")).tint();
    g->game.view().showinfo(p.id);
    const platform::color on_panel = at("info/content/heart").tint();
    click("infobackbt/bt0");
    click("sysbt/bt0");
    click(cat("people/content/bt", page));
    robot().step(2);
    const platform::color in_browser =
        at(cat("people/content/bg", page)).find(cat("bt", p.id)).find("heart").tint();
    click("backbt/bt0");
    return {in_column, on_panel, in_browser};
  }
};

TEST_F(hearts, show_the_disposition_in_its_colour_everywhere) {
  const struct {
    const char* who;
    person_order order;
    int age;
    float love;
    bool stored_devoted;
    platform::color heart;
  } cases[] = {
      // Every man of the wanderers is devoted from the start, a boy as much as a grown man.
      {"a boy of the wanderers", {}, 12, 50, false, red},
      {"a man of the wanderers", {}, 30, 20, false, red},
      {"a fond man of another school", {.fami = sect::healers}, 30, 80, false, orange},
      {"a man of another school", {.fami = sect::healers}, 30, 40, false, grey},
      // A woman is never devoted, whatever was stored.
      {"a woman held devoted", {.sex = sex_code::female}, 30, 90, true, grey},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.who);
    person& p = meet(row.order);
    p.age = row.age;
    p.set_love(row.love);
    if (row.stored_devoted) p.set_ftype(disposition::devoted);
    p.set_onstar(true);
    const platform::color tint = row.heart;
    EXPECT_EQ(tints_of(p), std::vector({tint, tint, tint}));
    p.set_onstar(false);
  }
}

}  // namespace
}  // namespace annals
