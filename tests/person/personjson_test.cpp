/*
 * Fixes the exact JSON text of a person and checks the two ways of reading it back. One `load`
 * takes a parsed value and copes with reordered, unknown and lacking members; the other takes a
 * scanner, follows the spelling that `save` produces and returns false when the text departs from
 * it. A caller can then turn to the first way, and both must arrive at the same person. Most
 * checks compare saved texts, since equal texts mean that every saved member is equal.
 */
#include "support/world_fixture.h"

namespace annals {
namespace {

struct personjson : world_fixture {
  person loaded(const std::string& text) {
    // Loading starts from a fresh person, so a member that the text lacks keeps its default.
    // Exceptions from the parser and from `load` both reach the caller.
    person p(w);
    p.load(reader.parse(text));
    return p;
  }

  platform::json::reader reader;
};

TEST_F(personjson, of_a_fresh_person_is_exact) {
  // Names, order and number spelling all count here, because the scanner's way of loading depends
  // on them. A change to any of these also changes what that way accepts.
  EXPECT_EQ(
      person(w).save(),
      R"({"oc":false,"namel":0,"namef":0,"id":0,"_d":true,"_li":true,"_le":false,"cc":0,)"
      R"("_fly":false,"_onstar":false,"act1day":10,"sday":0,"slove":1e-06,"slust":1e-07,"bday":0,)"
      R"("bdayl":3600,"dlove":0,"dlust":0,"_age":0,"_agedrug":0,"birthm":1,"birthd":1,"_fu":0,)"
      R"("_lg":0,"lgs":[false,false,false,false,false,false,false,false],"_job":0,"_fami":0,)"
      R"("_exp":0,"type":0,"_exp1":0,"_ftype":0,"_level_l":0,"_level_s":0,)"
      R"("dans":[0,0,0,0,0,0,0,0,0,0,0,0],"rs":[0,0,0,0,0,0,0,0],"gs":[0,0,0,0,0,0,0,0],"_ab":0,)"
      R"("_atk":0,"lvups":100,"lvupd":0,"exps":0,"desire":1,"atkmax":0,"_dan":0,"_yang":true,)"
      R"("act1":0,"_feel":0,"_love":0,"_lust":0,"ma":-1,"fa":-1,"mo":-1,"par":-1,"par0":-1,)"
      R"("en0":-1,"_cds":[],"_apps":[],"_frs":[],"_frs1":[],"_refrs":[],"_ens":[],"_flags":[],)"
      R"("_tags":[],"_evtime":0,"evnum":-1,"_expsx":1,"lvuptime":0})");
}

TEST_F(personjson, reads_back_the_same_with_its_sets_in_order) {
  person& p = add_man(sect::swords, {3, 2});
  p.set_love(33.3f);
  p.addtag(trait::beloved);
  p.addtag(trait::clever);
  p.addflag(flag::hunted);
  // Deliberately unsorted: a set ordered by value would give 3 before 7, while the text and the
  // copy must keep the order of insertion.
  for (const int id : {7, the_player, 3}) p.ens.insert(id);
  p.frs1.insert(4);
  p.rs[2] = 5;

  const person copy = loaded(p.save());
  EXPECT_EQ(copy.save(), p.save());
  EXPECT_THAT(std::vector(copy.ens.begin(), copy.ens.end()), ElementsAre(7, the_player, 3));
  EXPECT_TRUE(copy.has(trait::beloved));
  EXPECT_EQ(copy.standing(), (level{3, 2}));
  EXPECT_FALSE(copy.oc);
}

/// Where the value of the member `name` stands in `text`: its first place and its length.
std::pair<std::size_t, std::size_t> value_in(std::string_view text, std::string_view name) {
  // The quotes and the colon make the match exact, so that "act1" does not stop at "act1day". The
  // member has to be present in the text.
  const std::string spelled = platform::cat('"', name, "\":");
  const std::size_t at = text.find(spelled) + spelled.size();
  // An array runs through its first closing bracket, so it must not be nested. Any other value
  // ends before the next comma or brace, so it must not contain one.
  const std::size_t end = text[at] == '[' ? text.find(']', at) + 1 : text.find_first_of(",}", at);
  return {at, end - at};
}

/// `text` with the value of its member `name` replaced.
std::string with_member(std::string text, std::string_view name, std::string_view value) {
  const auto [at, length] = value_in(text, name);
  return text.replace(at, length, value);
}

/// `text` without its member `name`, which is not the first.
std::string without_member(std::string text, std::string_view name) {
  const auto [at, length] = value_in(text, name);
  // The comma in front goes too: cutting "cc" out of `"_le":false,"cc":0,"_fly":false` removes
  // `,"cc":0` and leaves one comma between the neighbours.
  const std::size_t first = text.rfind(',', at);
  return text.erase(first, at + length - first);
}

TEST_F(personjson, refuses_what_would_break_the_rules_but_not_what_they_mend) {
  const std::string whole = add_man(sect::swords, {3, 2}).save();
  std::string twice = whole;
  twice.insert(twice.size() - 1, R"(,"id":5)");
  // Limits can depend on other members: stage 4 is refused at realm 3, although realm 1 goes up to
  // 9. A member given twice is refused as well, and so is a list of two where twelve are saved.
  for (const std::string& damaged :
       {with_member(whole, "dans", "[1,2]"), with_member(whole, "_level_l", "10"),
        with_member(whole, "_level_s", "4"), with_member(whole, "_lg", "8"),
        with_member(whole, "_ftype", "3"), with_member(whole, "_tags", "[32]"),
        with_member(whole, "id", "-1"), with_member(whole, "_age", R"("old")"), twice,
        whole.substr(0, whole.size() - 1) + R"(,"oc":true})", std::string("[]")}) {
    EXPECT_THROW(loaded(damaged), std::exception) << damaged;
  }
  // An unknown sect or office number is tolerated, unlike the values above, and so is a member
  // nobody knows.
  const std::string mended =
      with_member(with_member(with_member(whole, "_fami", "77"), "_job", "9"), "_age", "5");
  EXPECT_EQ(loaded(mended.substr(0, mended.size() - 1) + R"(,"unknown":1})").age, 5);
}

TEST_F(personjson, lacking_members_is_read_with_their_defaults_and_the_rest_as_saved) {
  person& p = add_man(sect::swords, {3, 2});
  // These values differ from those of a fresh person, so a default that replaces one of them shows
  // up in the comparison.
  p.fly = true;
  p.cc = 2;
  p.addtag(trait::clever);
  p.frs1.insert(4);
  const std::string whole = p.save(), fresh = person(w).save();
  for (const char* name : {"_fly", "_onstar", "_tags", "cc", "_level_s", "_frs1"}) {
    const auto [at, length] = value_in(fresh, name);
    EXPECT_EQ(loaded(without_member(whole, name)).save(),
              with_member(whole, name, fresh.substr(at, length)))
        << name;
  }
  const person bare = loaded(R"({"id":86})");
  EXPECT_EQ(bare.save(), with_member(fresh, "id", "86"));
}

TEST_F(personjson, is_read_fast_as_it_is_spelled_and_left_to_the_reader_otherwise) {
  person& p = add_man(sect::swords, {3, 2});
  p.set_love(33.3f);
  p.set_expsx(0.92845064f);
  p.addtag(trait::clever);
  for (const int id : {7, the_player}) p.ens.insert(id);
  const std::string text = p.save();

  std::string quoted;
  // Writes the saved text as a JSON string, in which each inner quote is escaped. The scanner must
  // read a person embedded like this just as well as a plain one.
  platform::json::write(quoted, text);
  for (const bool within_a_string : {false, true}) {
    platform::json::scanner in(within_a_string ? quoted : text);
    if (within_a_string) in.enter_string();
    person copy(w);
    ASSERT_TRUE(copy.load(in));
    if (within_a_string) in.leave_string();
    EXPECT_TRUE(in.done());
    EXPECT_EQ(copy.save(), text);
    EXPECT_FALSE(copy.oc);
  }

  const auto replaced = [&text](std::string_view from, std::string_view to) {
    std::string changed = text;
    // Changes the first match only. If `from` does not occur, `replace` throws, so a stale pattern
    // cannot pass unnoticed.
    return changed.replace(changed.find(from), from.size(), to);
  };
  for (const std::string& other :
       {replaced(R"(,"namef")", R"(, "namef")"), replaced(R"("oc":false)", R"("oc":true)"),
        replaced(R"("_d":true,"_li":true,)", R"("_li":true,"_d":true,)"),
        replaced(R"("lvuptime":0)", R"("lvuptime":0,"new":1)"), replaced(R"("cc":0,)", "")}) {
    platform::json::scanner in(other);
    // A temporary takes the refused load, so nothing rests on what a half-finished attempt leaves
    // in a person.
    EXPECT_FALSE(person(w).load(in)) << other;
    EXPECT_EQ(loaded(other).save(), text) << other;
  }
  // A number spelled otherwise is still the same number.
  const std::string respelled = replaced(R"("_expsx":0.92845064)", R"("_expsx":9.2845064e-1)");
  platform::json::scanner other_number(respelled);
  person copy(w);
  EXPECT_TRUE(copy.load(other_number));
  EXPECT_EQ(copy.save(), text);
  // The fast way turns away what the rules could not have written as firmly as the other.
  const std::string impossible = replaced(R"("_level_l":3)", R"("_level_l":10)");
  platform::json::scanner in(impossible);
  // False would send the caller to the other way of reading; an exception rejects the text
  // outright.
  EXPECT_THROW(person(w).load(in), std::exception);
}

TEST_F(personjson, is_due_again_after_any_change_to_the_dead) {
  person& late = add_woman();
  person& mourner = add_man();
  mourner.setfriends(late.id);
  late.set_live(false);
  // Lowered by hand after the setup, so that the checks below show which call raises it again.
  late.oc = false;
  w.checklive(late.id);
  EXPECT_FALSE(late.oc);
  // Dropping her from his friends also changes her own `refrs`, so the dead woman has to be saved
  // again.
  mourner.blankfrs();
  EXPECT_TRUE(late.oc);
}

}  // namespace
}  // namespace annals
