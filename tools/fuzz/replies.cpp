// Whatever the server says, the days go on afterwards, the login is settled and no secret is told.

#include <deque>

#include "autoplay/playthrough.h"
#include "install.h"
#include "platform/core/clock.h"
#include "startup/online/online_services.h"
#include "startup/saver.h"
#include "tables/scramble.h"
#include "target.h"

namespace annals::fuzz {
namespace {

using platform::cat;

const std::string address = "lian@example.org", password = "plum rain";

/// Holds every request until it is answered.
struct peer : platform::http_client {
  bool reachable() const override { return true; }
  void post(const std::string&, const platform::form& fields, int,
            std::function<void(platform::http_reply)> done) override {
    // The field for the password is left out, so its hash turns up in this text only if another
    // field carried it.
    for (const auto& [name, value] : fields) {
      if (name != "pw") told += value;
    }
    open.push_back(std::move(done));
  }

  std::deque<std::function<void(platform::http_reply)>> open;
  std::string told;  ///< All that was sent outside the field for the password.
};

/// A signed-in player with a full wallet, in a world whose first person has died.
struct client : install {
  client() {
    begin_life(w);
    w.persons[0].set_live(false);
    // Both parts of the login are set before store_login(), so that converse() starts with a
    // stored login that equals the one in memory.
    owner.username = address;
    owner.pw = dns::Md5Sum(password);
    owner.store_login();
    online.purse.fishes = 30;
    online.purse.drugs = {1, 1};
    actions.bind("ondayevent", [this] { w.questions.ondayevent(); });
  }

  void run(std::string funcname) { actions.run({std::move(funcname)}); }

  peer server;
  platform::scheduler tasks;
  platform::system_wall_clock clock;
  startup_view no_view;
  action_table actions;
  // Only the address of the online services is taken here. They are built last, because they need
  // the keeper, which needs this context, and members are built in the order they are declared.
  startup_context context{w, saves, tasks, clock, &no_view, &online, run_stage::playing};
  saver keeper{context};
  online_services online{w, owner, keeper, actions, tasks, {server, {}, "one.test", "two.test"}};
};

/// A request, and a sound reply to it.
struct exchange {
  std::string_view name, reply;
  // A plain function pointer is enough, because the lambdas in the table capture nothing.
  void (*ask)(client&);
};

constexpr std::string_view a_wallet = R"({"fish":30,"bk":1,"drug0":2,"drug1":0})";
constexpr std::string_view a_verdict = R"({"c0":1,"c1":0})";
constexpr exchange exchanges[] = {
    {"refresh", a_wallet, [](client& c) { c.online.purse.getv(); }},
    {"silent refresh", a_wallet, [](client& c) { c.online.purse.getv1(); }},
    {"purchase", R"({"fish":20,"drug0":1,"drug1":1,"tag":4,"c":1})",
     [](client& c) {
       // The offer is made before the action that takes it up is run. The two entries for drugs
       // below keep the same order.
       c.online.purse.askbuy(4);
       c.run("buydrug");
     }},
    {"own drug", a_verdict,
     [](client& c) {
       c.w.addevent(question::job1dead);
       c.w.questions.dayevent();
       c.run("job1dead1");
     }},
    {"revival", a_verdict,
     [](client& c) {
       c.online.medicine.useitemv(0, protocol::life_drug);
       c.run("useitem1");
     }},
    {"sign-up", "13", [](client& c) { c.online.login.entersignup("a@b.cn", password, password); }},
    {"sign-in", a_wallet, [](client& c) { c.online.login.entersignin("a@b.cn", password); }},
    {"deletion", "13", [](client& c) { c.run("deleteaccount"); }},
    {"reset", "13", [](client& c) { c.online.login.changepw(""); }},
};

platform::http_reply any_reply(mutator& chance, std::string_view sound) {
  constexpr const char* errors[] = {"Request timeout", "SSL handshake failed", "HTTP status 500"};
  if (chance.one_in(8)) return {.error = chance.one_of(errors)};
  if (chance.one_in(8)) sound = chance.one_of(exchanges).reply;
  // Overrides the choice above it, and the damage below may still be done to either.
  if (chance.one_in(16)) sound = "220";
  // An error page may quote the request.
  const std::string quote = chance.one_in(8) ? " pw=" + dns::Md5Sum(password) : "";
  // The quote is added after the damage, so the hash in it is whole and can be searched for later.
  return {.body = (chance.one_in(8) ? cat(sound) : chance.mutated(cat(sound))) + quote};
}

/// Each request, the reports that follow it included, gets the next of the replies, round and
/// round.
bool converse(const std::vector<const exchange*>& asked,
              const std::vector<platform::http_reply>& replies) {
  constexpr std::size_t most_requests = 12;
  client c;
  // All requests are sent before the first is answered, so two exchanges overlap.
  for (const exchange* each : asked) each->ask(c);
  std::size_t answered = 0;
  for (int second = 0; second < 5 || !c.server.open.empty(); ++second) {
    // The queue is taken out first, because an answer may send a new request. That one lands in
    // the fresh queue and waits for the next second; added to the queue being walked, it would
    // upset the loop.
    for (const auto& done : std::exchange(c.server.open, {})) {
      done(replies[answered++ % replies.size()]);
    }
    require(answered <= most_requests, "the requests never end");
    c.tasks.step(1);
  }
  // Lets whatever the last answers have put on the schedule happen before the checks.
  for (int second = 0; second < 5; ++second) c.tasks.step(1);

  // Read anew from the store, so that the login in memory is compared with what was really kept.
  const identity stored(c.store);
  require(c.w.days.onloop() && c.w.days.onloop1, "the world has stopped");
  require(!c.online.login.on_trial(), "a login is still on trial");
  require(c.owner.username == stored.username && c.owner.pw == stored.pw,
          "the login is not stored");
  require(c.server.told.find(dns::Md5Sum(password)) == std::string::npos, "a hash was reported");
  // Further requests on top of those asked make this false, which counts as not accepted but not
  // as a fault.
  return answered == asked.size();
}

}  // namespace

target replies() {
  return [](mutator& chance) -> trial {
    std::vector<const exchange*> asked;
    std::vector<platform::http_reply> replies;
    std::string description;
    // One exchange, or two one time in four.
    for (int overlapping = 1 + chance.one_in(4); overlapping > 0; --overlapping) {
      asked.push_back(&chance.one_of(exchanges));
      // The reply is made for this exchange, but converse() deals replies out in the order of the
      // requests, so a further request can get it as well.
      replies.push_back(any_reply(chance, asked.back()->reply));
      description += cat(asked.back()->name, ": ", replies.back().error, replies.back().body, "; ");
    }
    // The copied pointers stay good for as long as the trial is kept, since they point into the
    // constant table.
    return {description, [asked, replies] { return converse(asked, replies); }};
  };
}

}  // namespace annals::fuzz
