/*
 * Drives the settings screen as a player would, by clicks and typing, and checks the stored keys,
 * the look of the buttons and the account row. A test calls open first, which begins a paused game
 * and enters the screen. Requests to the server land in a scripted peer and stay open until reply
 * answers the oldest. Expected texts are read from the table af at the time of the check, so they
 * follow the current language.
 */
#include "support/game_fixture.h"
#include "support/scripted_peer.h"

namespace annals {
namespace {

using dns::af;
using platform::cat;
using testing::HasSubstr;
using testing::Not;

// The peer is the first base, so it is built before the game that is given its address and
// outlives it.
struct settings : with_peer, game_fixture {
  void open(platform::device device = platform::device::other) {
    begin_paused({.device = device, .server = &peer});
    click("sysbt/bt2");
  }
  node row(std::string_view path) { return at("config/content").find(path); }
  void press(std::string_view path) { robot().click(row(path)); }
  // The fields are numbered from text1 in the order of the words, and the form is then confirmed.
  void fill(const char* form, std::initializer_list<const char*> typed) {
    for (int n = 0; const char* words : typed) {
      robot().type(at(cat(form, "/Image/text", ++n, "/InputField")), words);
    }
    click(cat(form, "/Image/yesbt"));
  }
  // Answers the oldest request; if none was sent, at throws and the test fails. The steps let the
  // screen take in the answer.
  void reply(std::string body) {
    peer.open.at(0).done({.body = std::move(body)});
    peer.open.pop_front();
    robot().step(2);
  }
};

TEST_F(settings, each_choice_writes_its_key_and_is_marked_and_applied) {
  open(platform::device::windows);
  // The row, the button to press, the key and the value it must then hold. The value need not be
  // the button's number: button 0 of text13 stores 1.
  const std::tuple<const char*, int, int_key, int> choices[] = {
      {"text0", 1, setting::music, 1},      {"text5", 1, setting::se, 1},
      {"text6", 0, setting::autoselect, 0}, {"text13", 0, setting::histype, 1},
      {"text3", 0, setting::fulls, 1},      {"text7", 3, setting::gamespeed, 3},
      {"text14", 1, setting::display, 1}};
  for (const auto& [name, button, key, value] : choices) {
    const node chosen = row(cat(name, "/bt", button));
    // Each case starts on a button that is not chosen, which looks "Disabled"; otherwise the press
    // would prove nothing.
    EXPECT_EQ(chosen.animation(), "Disabled") << name;
    robot().click(chosen);
    EXPECT_EQ(w().sf[key], value) << name;
    EXPECT_EQ(chosen.animation(), "Normal") << name;
    EXPECT_EQ(row(cat(name, "/bt", button == 1 ? 0 : 1)).animation(), "Disabled") << name;
  }
  // A stored 1 for music and se means silence.
  for (const char* player : {"bgm", "se", "se1"}) EXPECT_EQ(g->window.audio(player).volume(), 0);
  EXPECT_TRUE(g->system.full_screen);
  EXPECT_EQ(g->window.scene().animation(), "portrait");
}

/// The texts of all shown labels.
std::vector<std::string> shown_texts(const node& below) {
  std::vector<std::string> texts;
  for (const node& child : below.children()) {
    if (!child.shown()) continue;
    try {
      texts.push_back(child.text());
    } catch (const std::exception&) {  // Not a label.
    }
    std::ranges::move(shown_texts(child), std::back_inserter(texts));
  }
  return texts;
}

TEST_F(settings, every_text_on_screen_follows_a_change_of_language_at_once) {
  open();
  // What only the English texts say.
  std::vector<std::string> english;
  for (const auto& [key, text] : af) english.push_back(text);
  // Chinese is loaded only to sift the list: a text that both languages share, the player's name,
  // or one under three bytes could rightly appear after the change. English then returns, so that
  // the click below makes the real change.
  dns::init(dns::chinese);
  std::erase_if(english, [this](const std::string& text) {
    return text.size() < 3 || text == w().helps[key::name] ||
           std::ranges::count(af, text, [](auto& pair) { return pair.second; });
  });
  dns::init(dns::english);
  const auto expect_chinese = [&](const char* where) {
    for (const std::string& text : shown_texts(g->window.scene())) {
      for (const std::string& old : english) {
        EXPECT_THAT(text, Not(HasSubstr(old))) << where;
      }
    }
  };

  press("text8/bt");
  click(cat("canvas3/lanchoose/bt", dns::chinese));
  EXPECT_EQ(text("backbt/title"), af["sysbt2"]);
  EXPECT_EQ(text("backbt/bt0/Text"), af["backbt"]);
  expect_chinese("in the settings");
  click("backbt/bt0");
  robot().wait(2);
  expect_chinese("on the main screen");
}

TEST_F(settings, full_screen_is_neither_offered_nor_applied_elsewhere) {
  open();
  // The key is set behind the screen's back, and a press on another row must still not apply it on
  // this device.
  w().sf.set(setting::fulls, 1);
  press("text0/bt1");
  EXPECT_FALSE(row("text3").shown() || row("bg3").shown() || g->system.full_screen);
}

TEST_F(settings, a_link_without_an_address_says_so_and_opens_nothing) {
  open();
  const int heard = clicks_heard();
  for (const char* link : {"text11/textbt", "text12/textbt", "text2/text0"}) {
    EXPECT_THAT(row(link).find("Text").text(), testing::EndsWith(af["nolink"]));
    press(link);
  }
  EXPECT_EQ(clicks_heard(), heard);
}

TEST_F(settings, signing_up_and_deleting_change_the_account_row) {
  open();
  const std::string install_id = row("text10/text0").text();
  press("text10/bt0");
  fill("signup", {"lian@example.org", "plum rain", "plum rein"});
  EXPECT_EQ(take_tip(), af["wrongpw1"]);
  EXPECT_EQ(text("signup/Image/text1/InputField"), "lian@example.org");
  // After a mismatch both passwords are cleared, while the address stays.
  EXPECT_EQ(text("signup/Image/text2/InputField") + text("signup/Image/text3/InputField"), "");

  fill("signup", {"lian@example.org", "plum rain", "plum rain"});
  // What is sent is the digest of the password, not its text.
  EXPECT_EQ(peer.open.at(0)["pw"], dns::Md5Sum("plum rain"));
  reply("13");
  EXPECT_EQ(take_tip(), af["signup5"]);
  EXPECT_EQ(row("text10/text0").text(), "lian@example.org");
  EXPECT_FALSE(shown("signup") || row("text10/bt0").shown());

  press("text10/bt2");
  click("yesorno/Image/yesbt");
  // Deletion asks twice, in the same box, before anything is sent.
  click("yesorno/Image/yesbt");
  reply("13");
  EXPECT_EQ(row("text10/text0").text(), install_id);
}

TEST_F(settings, the_sign_in_form_masks_the_password_and_can_ask_for_a_new_one) {
  open();
  press("text10/bt1");
  // The two passwords are equally long, so with masking the whole screenshots must match to the
  // pixel.
  const auto look_with = [this](const char* password) {
    robot().type(at("signin/Image/text2/InputField"), password);
    return robot().screenshot().pixels;
  };
  EXPECT_TRUE(look_with("plum") == look_with("RAIN"));

  fill("signin", {"lian@example.org", "plum rain"});
  reply("13");
  EXPECT_EQ(take_tip(), af["wrongpw6"]);
  click("signin/Image/bt0");
  // The request for a new password takes the address already typed in the form.
  EXPECT_EQ(peer.open.at(0)["data"], "lian@example.org");
}

}  // namespace
}  // namespace annals
