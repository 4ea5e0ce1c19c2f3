/*
 * Checks how waiting events become questions, one at a time, while the days stand still. The tests
 * queue events with addevent, let dayevent ask the first that still makes sense, and reply through
 * doevent or ondayevent, which go on to the next. Once nothing is left to ask, or an error has
 * emptied the queue, the loop must run again.
 */
#include "support/world_fixture.h"

namespace annals {
namespace {

struct asking : world_fixture {
  void answer(const action& chosen) {
    ASSERT_EQ(chosen.funcname, "doevent");
    // Copied first, because chosen may refer into screen.asked, which grows when the answer brings
    // on the next question.
    w.questions.doevent(eventoutcome(std::get<eventoutcome>(chosen.element)));
  }
  const recording_presenter::asking& last() const {
    // With nothing asked the index wraps round and at throws, where back would be undefined.
    return screen.asked.at(screen.asked.size() - 1);
  }

  void run_out_of_years() {
    w.player.set_age(w.player.agemax());
    w.addevent(question::job1dead);
  }
};

TEST_F(asking, each_question_names_its_person_and_offers_its_two_outcomes) {
  add_man();
  const titled_id who = add_man(sect::swords).titled();
  struct row {
    dayevententry waiting;
    eventoutcome yes;
    int no;
  };
  const row rows[] = {
      {{question::event32, who}, {32, 4, 0, 1}, 33},
      {{question::event60, 1}, {60, 1}, 61},
      {{question::event67, who}, {67, 4, 0, 1}, 68},
      {{question::event75, who}, {75, 4, 0, 1}, 76},
      {{question::event116, 0, 1}, {116, 0, 1}, 117},
      {{question::event146, who, event::earnest_proposal}, {146, 4, 0, 1, 150}, 147},
      {{question::event210, 1}, {210, 1}, 211},
      {{question::event237, who}, {237, 4, 0, 1}, 238},
  };
  for (const row& r : rows) {
    // The question of the row before is never answered and would keep this one waiting.
    w.questions.clear();
    w.addevent(r.waiting);
    w.questions.dayevent();

    eventoutcome no = r.yes;
    no[0] = r.no;
    EXPECT_EQ(last().yes, (action{"doevent", r.yes}));
    EXPECT_EQ(last().no, (action{"doevent", no}));
    EXPECT_THAT(last().text, Contains("name1"));
  }
}

TEST_F(asking, goes_one_at_a_time_and_skips_what_no_longer_makes_sense) {
  const person& suitor = add_man(sect::swords);
  const person& rival = add_man(sect::forge);
  // Nobody has the id 999, so the first two entries are passed over. Accepting the suitor makes
  // her married, which drops the rival's proposal as well: one question in all.
  w.addevent({question::event60, 999});
  w.addevent({question::event116, suitor.id, 999});
  w.addevent({question::event32, suitor.titled()});
  w.addevent({question::event146, rival.titled(), event::shy_proposal});
  w.questions.dayevent();
  EXPECT_FALSE(w.days.onloop());
  EXPECT_TRUE(w.questions.awaits_answer());

  answer(last().yes);
  EXPECT_EQ(screen.asked.size(), 1u);
  EXPECT_EQ(w.ints[key::par], suitor.id);
  EXPECT_TRUE(w.days.onloop());
  EXPECT_FALSE(w.questions.awaits_answer());
  EXPECT_EQ(w.days.savetime, 99);
}

TEST_F(asking, an_error_does_not_leave_the_world_stopped) {
  w.addevent(question::event67);
  // A good question in itself, yet it goes too: the error in the entry before it empties the whole
  // queue.
  w.addevent({question::event60, add_man().id});
  w.questions.dayevent();
  EXPECT_THAT(screen.asked, IsEmpty());
  EXPECT_TRUE(w.questions.events.empty());
  EXPECT_TRUE(w.days.onloop());

  w.days.set_onloop(false);
  w.questions.doevent({60, 999});
  EXPECT_TRUE(w.days.onloop());
  errors_expected = 2;
}

TEST_F(asking, the_lifespan_question_stops_the_world_until_yang_buys_more_years) {
  run_out_of_years();
  w.questions.dayevent();
  EXPECT_THAT(last().text, ElementsAre(dns::af["job1dead1"]));
  EXPECT_EQ(last().yes.funcname, "job1dead1");
  EXPECT_EQ(last().no.funcname, "");
  EXPECT_FALSE(w.days.onloop());

  w.player.set_yang(1);
  w.player.useyang_age();
  EXPECT_EQ(w.player.agemax(), 200);
  EXPECT_TRUE(w.days.onloop());
  EXPECT_FALSE(w.flags[key::ondayevent]);
}

TEST_F(asking, a_breakthrough_that_lengthens_her_life_lets_the_days_go_on) {
  set_player_level({0, 8});
  run_out_of_years();
  w.questions.dayevent();
  w.items.setg(0, 2);
  script({hit});
  w.items.usegs(0);
  // The first gem falls short of the breakthrough; the second reaches it, and the longer life
  // releases the loop without an answer.
  EXPECT_FALSE(w.days.onloop());
  w.items.usegs(0);
  EXPECT_TRUE(w.days.onloop());

  // The same breakthrough, between the calendar and the question.
  w.addevent(question::job1dead);
  w.questions.dayevent();
  // With years left to her the same event comes with other actions, and declining simply resumes
  // the queue.
  EXPECT_EQ(last().yes.funcname, "job1dead0");
  EXPECT_EQ(last().no.funcname, "ondayevent");
}

TEST_F(asking, resuming_never_pushes_aside_an_open_question) {
  run_out_of_years();
  w.addevent({question::event60, add_man().id});
  w.addevent({question::event60, add_man().id});
  w.questions.dayevent();
  w.questions.ondayevent();
  // The first call moves on from the lifespan question to person 0; the second finds that one open
  // and must change nothing.
  w.questions.ondayevent();
  EXPECT_EQ(screen.asked.size(), 2u);
  EXPECT_THAT(last().text, Contains("name0"));

  answer(last().no);
  EXPECT_THAT(last().text, Contains("name1"));
  w.questions.ondayevent();
  EXPECT_FALSE(w.days.onloop());
}

}  // namespace
}  // namespace annals
