/*
 * Drives the panel about one person: markers, relatives, gifts, attacks, revival and the portrait.
 * Tests change the person directly and then open the panel again or begin a day, which brings it
 * up to date. Requests to the server end up at a scripted peer, where the test reads them and
 * gives the answer itself. The last test closes the game, adds to its save files and loads them
 * again.
 */
#include <filesystem>
#include <fstream>

#include "screens/portrait.h"
#include "startup/saves/record_file.h"
#include "support/game_fixture.h"
#include "support/scripted_peer.h"
#include "world/names.h"

namespace annals {
namespace {

using dns::af;
using platform::cat;
using ::testing::ElementsAre;

// The peer is the first base so that it exists before the game is given its address, and is
// destroyed only after the game.
struct person_panel : with_peer, game_fixture {
  person_panel() { begin_paused({.server = &peer}); }

  void open(const person& p) { g->game.view().showinfo(p.id); }
  node card(std::string_view path) { return at("info/content").find(path); }
  void press(std::string_view path) { robot().click(card(path)); }

  std::vector<std::string> shown_in(std::string_view path) {
    std::vector<std::string> names;
    // Hidden children are left out and the rest keep their order, so ElementsAre also proves that
    // nothing else is visible.
    for (const node& child : card(path).children()) {
      if (child.shown()) names.push_back(child.name());
    }
    return names;
  }
};

TEST_F(person_panel, shows_the_one_marker_that_comes_first) {
  person& p = meet();
  // Opens the panel afresh before reading it. No state below is undone, so each new marker has to
  // win over all the earlier ones: a person who is dead and also flies shows text1, not text0.
  const auto markers = [&] { return open(p), shown_in("text0"); };
  EXPECT_THAT(markers(), ElementsAre("starbt"));
  w().ints.set(key::par, p.id);
  EXPECT_THAT(markers(), ElementsAre("text3"));
  p.set_leave(true);
  EXPECT_THAT(markers(), ElementsAre("text4"));
  p.set_live(false);
  EXPECT_THAT(markers(), ElementsAre("text0"));
  p.fly = true;
  EXPECT_THAT(markers(), ElementsAre("text1"));
  p.age = p.agemax();
  EXPECT_THAT(markers(), ElementsAre("text2"));
}

TEST_F(person_panel, offers_nothing_for_a_stranger_and_no_practice_for_a_child) {
  person& p = meet();
  p.age = 18;
  open(p);
  EXPECT_TRUE(card("handcuffs").shown() && card("text11").shown() && card("giftbt").shown());

  // Two changes at once: 17 is a year short of the age that offered everything above, and
  // set_d(false) makes the person a stranger.
  p.age = 17;
  p.set_d(false);
  open(p);
  // The start of a day refreshes the open panel and must not bring the hidden parts back.
  g->game.view().day_begins();
  for (const char* part : {"handcuffs", "yang", "text12", "text8", "text11", "text0/starbt",
                           "historybt", "giftbt", "visitbt", "attackbt"}) {
    EXPECT_FALSE(card(part).shown()) << part;
  }
}

TEST_F(person_panel, follows_the_days_and_leads_to_known_relatives) {
  person &p = meet(), &stranger = meet(), &mother = meet();
  stranger.set_d(false);
  mother.set_live(false);
  p.fa = stranger.id;
  p.mo = mother.id;
  p.ma = the_player;
  p.tags = {};
  for (const trait t : {trait::rescuer, trait::strong}) p.addtag(t);
  open(p);
  // The father is a stranger and gets no link, so the mother, though dead, takes the first place.
  // The player is named below, but her name cannot be clicked.
  EXPECT_THAT(shown_in("text16"), ElementsAre("namebt0"));
  EXPECT_EQ(card("text16/namebt0/Text").tint(), dns::colorg);
  EXPECT_EQ(card("text17/namebt/Text").text(), "Lian");
  EXPECT_FALSE(card("text17/namebt").interactable());
  EXPECT_THAT(shown_in("group0/tags/content"), ElementsAre("tagbt3", "tagbt12"));
  press("group0/tags/content/tagbt12");
  EXPECT_EQ(take_tip(), af["tag12c"]);

  p.set_atk(1);
  // The panel stays open here, and the new day alone must bring the changed number into it.
  g->game.view().day_begins();
  EXPECT_EQ(card("text7").text(), cat(af["atk"], "1/", p.atkmax));

  press("text16/namebt0");
  // Asking for nobody leaves the panel on the mother, whose name the next line expects.
  g->game.view().showinfo(nobody);
  EXPECT_EQ(card("text0").text(), af["name"] + rename(w(), mother.id));
  press("giftbt");
  EXPECT_EQ(take_tip(), af["cantgift"]);
}

TEST_F(person_panel, gives_each_kind_of_gift_and_goes_back_one_step_at_a_time) {
  person& p = meet();
  // Starting from nothing, the totals below are exactly what one gift of each kind brings.
  p.dans = {};
  p.rs = {};
  p.set_exp(0);
  const gift elixir{gift_kind::pill, 9}, gem{gift_kind::gem, 0}, material{gift_kind::material, 7};
  open(p);
  press("giftbt");
  for (const auto& [page, item] : {std::pair{0, elixir}, {1, gem}, {2, material}}) {
    // Adds the difference, so that two are held whatever she began with: a stock of 5 gets -3. One
    // is given away, which leaves the 1 in the text.
    w().items.add(item, 2 - w().items.count(item));
    const std::string entry = cat("info/gift/content/bg", page, "/bt", item.index);
    click(cat("info/gift/content/bt", page));
    click(entry);
    EXPECT_THAT(text(entry + "/Text"), HasSubstr("(held: 1)\n"));
  }
  EXPECT_EQ(p.dans[9], 1);
  EXPECT_EQ(p.exp(), 500);
  EXPECT_EQ(p.rs[7], 1);

  // The first step back leaves the gifts for the panel, the second leaves the history for the
  // panel, and only the third closes it.
  click("infobackbt/bt0");
  press("historybt");
  EXPECT_TRUE(shown("infolog"));
  click("infobackbt/bt0");
  EXPECT_TRUE(shown("info") && !shown("infolog"));
  click("infobackbt/bt0");
  click("rrect/logbt");
  EXPECT_TRUE(shown("log") && !shown("info"));
}

TEST_F(person_panel, attacks_only_an_equal_and_only_once_a_month) {
  person& p = meet({.realm = 3});
  p.set_atk(w().player.atk() + 1);
  open(p);
  press("attackbt");
  EXPECT_EQ(take_tip(), af["cantattack1"]);
  // An opponent one point stronger was refused, and equal strength is just enough. The panel is
  // not opened again, so the strength is compared at the time of the press.
  p.set_atk(w().player.atk());
  press("attackbt");
  click("yesorno/Image/yesbt");
  EXPECT_TRUE(p.ens.contains(the_player));
  // Both buttons must be locked: the attack uses up the visit as well.
  EXPECT_FALSE(card("visitbt").interactable() || card("attackbt").interactable());
}

TEST_F(person_panel, ignores_her_dealings_while_she_is_held) {
  const person& captor = meet();
  open(captor);
  press("text0/starbt");
  w().set_act(captor.id);
  w().set_mydo(phase::held);
  const int heard = clicks_heard();
  for (const char* button : {"giftbt", "visitbt", "attackbt"}) press(button);
  EXPECT_EQ(clicks_heard(), heard);
}

TEST_F(person_panel, brings_the_dead_back_with_the_servers_leave) {
  person& p = meet();
  p.set_live(false);
  g->game.online().purse.drugs[protocol::return_drug] = 1;
  open(p);
  press("text0/text0/bt");
  click("yesorno/Image/yesbt");
  // The click only sends the request. The person comes back once the answer below has been given
  // and handled.
  EXPECT_EQ(peer.open.at(0)["data"], cat(R"({"n0":)", p.id, R"(,"n1":0})"));
  peer.open.at(0).done({.body = R"({"c0":1,"c1":0})"});
  robot().step(2);
  EXPECT_THAT(shown_in("text0"), ElementsAre("starbt"));
}

TEST_F(person_panel, draws_a_saved_face_without_the_hair_that_the_atlas_lacks) {
  person& p = meet({.sex = sex_code::female});
  p.age = 30;
  p.set_onstar(true);
  // The person goes away with the game, so the number is kept to find them again after loading.
  const int id = p.id;
  facerecord face = w().personsface[id];
  face.back_hair = dns::c_bhairn.female + 22;
  // Twice, so that the backup knows her too.
  for (int save = 0; save < 2; ++save) g->game.life().saves().qsavegame();
  g.reset();
  // In every generation, so that no older one can be loaded in its stead.
  std::string record;
  record_file::write(record, face.to_numbers());
  for (const auto& file : std::filesystem::directory_iterator(folder.path)) {
    if (file.path().filename().string().starts_with("persons_face")) {
      // Adding at the end is enough, because a later record for the same person replaces the
      // earlier one, which the check after loading confirms. The temporary stream is closed at the
      // end of the statement, so the record is on disk before the load.
      std::ofstream(file.path(), std::ios::app) << record;
    }
  }

  load_paused();
  ASSERT_EQ(w().personsface[id], face);
  open(w().persons[id]);
  robot().step(30);
  const person& loaded = w().persons[id];
  // The world keeps the saved number; only the drawing falls back to the first hair. The panel and
  // the card in the column must both show that picture.
  face.back_hair = 0;
  const auto drawn = portrait_painter().paint({face, loaded.age, loaded.fami(), loaded.level_l()});
  EXPECT_EQ(card("face").shown_picture(), drawn);
  EXPECT_EQ(at(cat("crect/content/p", id, "/face/Image")).shown_picture(), drawn);
}

}  // namespace
}  // namespace annals
