// Clicks at random through the real scene, over many runs of the game on one set of saves: on each
// kind of device, offline and with a server that is not always well.

#include <cstdio>
#include <deque>
#include <set>

#include "platform/core/log.h"
#include "platform/core/options.h"
#include "platform/core/temp_folder.h"
#include "playtest/random_clicker.h"
#include "server/scripts.h"
#include "tables/dns.h"

namespace annals {
namespace {

using platform::cat;

constexpr int steps_of_a_run = 500;
constexpr int starting_fish = 500;

/// The real server's scripts behind a line that is slow and sometimes fails.
class poor_line final : public platform::http_client {
 public:
  // The random source is the campaign's own, so one seed decides both the clicks and the failures
  // of the line.
  poor_line(const std::filesystem::path& folder, platform::random_source& whim)
      : books_(folder, starting_fish), whim_(whim) {}

  bool reachable() const override { return true; }
  void post(const std::string& url, const platform::form& fields, int,
            std::function<void(platform::http_reply)> done) override {
    ++requests;
    // The reply is worked out at once and only its delivery waits, so the scripts see the requests
    // in the order in which they were posted.
    on_the_way_.push_back([done = std::move(done), reply = answer(url, fields)] { done(reply); });
  }

  /// Perhaps lets the oldest reply arrive.
  void step() {
    // The draw is 0, 1 or 2, so a waiting reply arrives on about one step in three, oldest first.
    if (on_the_way_.empty() || whim_.integer(0, 3) > 0) return;
    // The callback may post again while it runs. That appends to the deque, which leaves a
    // reference to the front element valid, so the entry is removed only afterwards.
    on_the_way_.front()();
    on_the_way_.pop_front();
  }

  int requests = 0;

 private:
  platform::http_reply answer(const std::string& url, const platform::form& fields) {
    // Three draws in sixteen return here, before any script runs, so those requests leave the
    // ledger untouched.
    switch (whim_.integer(0, 15)) {
      case 0: return {.error = "timeout"};
      case 1: return {.error = "SSL"};
      case 2: return {.body = "<html>"};
    }
    std::string body;
    for (const auto& [name, value] : fields) {
      body += cat(body.empty() ? "" : "&", name, "=");
      // Each byte of a value is percent-encoded, even a plain letter: 'A' is 65, which gives 4 and
      // 1, hence %41. Unsigned bytes keep the index into the digits from going negative.
      for (const unsigned char byte : value) {
        constexpr char digits[] = "0123456789abcdef";
        body += {'%', digits[byte / 16], digits[byte % 16]};
      }
    }
    const std::size_t path = url.find(protocol::folder);
    // Keeps the part from the protocol folder up to the query. With no '?' the length is huge and
    // substr stops at the end of the url; a url without the folder makes substr throw.
    const auto [status, text] = run_script(books_, url.substr(path, url.find('?') - path), body);
    if (status != server::status::ok) return {.error = cat("HTTP ", status)};
    return {.body = text};
  }

  server::ledger books_;
  platform::random_source& whim_;
  std::deque<std::function<void()>> on_the_way_;
};

// The saves, the server's ledger, the replies on the way and the clock pass from one run to the
// next, while each run builds a new game on top of them.
class campaign {
 public:
  campaign(const std::filesystem::path& folder, std::uint64_t seed)
      : saves_(folder / "saves"), whim_(seed), line_(folder / "server", whim_) {}

  /// One run, from the loader to the close button.
  void run(int steps) {
    using enum platform::device;
    constexpr table devices{other, windows, android};
    // A braced list is evaluated from left to right, so the draws for seed, device and server come
    // in a fixed order and a seed repeats the same run. One run in three gets no server.
    offscreen_game g(saves_, {.seed = static_cast<std::uint64_t>(whim_.integer(0, 1 << 30)),
                              .device = devices[whim_.integer(0, devices.size())],
                              .server = whim_.integer(0, 3) > 0 ? &line_ : nullptr});
    // Each run starts 0 to 399 seconds after the start of the one before.
    g.clock.time = time_ += std::chrono::seconds(whim_.integer(0, 400));
    g.robot.wait(1);
    if (g.w.days.onloop()) shorten_the_wait(g);

    random_clicker user(g, whim_);
    for (int step = 0; step < steps; ++step) {
      user.step();
      line_.step();
      if (whim_.integer(0, 10) == 0) raise_a_question(g.w);
      // Labels are looked at on steps 0, 10, 20 and so on, which makes 50 looks in a run of 500
      // steps.
      if (step % 10 > 0) continue;
      for (const std::string& text : g.robot.clipped_labels()) clipped_.insert(text);
      ++looks_[g.w.sf[setting::lan]][g.w.sf[setting::display]];
    }
    g.robot.press_close_button();
    g.robot.step(3);
  }

  /// Returns how many faults were seen.
  int report() const {
    std::printf("%d requests; looks at Chinese %d wide and %d upright, English %d and %d\n",
                line_.requests, looks_[0][0], looks_[0][1], looks_[1][0], looks_[1][1]);
    for (const std::string& text : clipped_) std::printf("clipped: %s\n", text.c_str());
    std::printf("%d swallowed errors, %d warnings, %zu clipped labels\n",
                platform::swallowed_errors(), platform::scene_warnings(), clipped_.size());
    // The clipped texts are a set over all runs, so a label clipped many times counts as one
    // fault.
    return platform::swallowed_errors() + platform::scene_warnings() + std::ssize(clipped_);
  }

 private:
  /// Brings about what chance alone would take days of clicking to reach.
  void shorten_the_wait(offscreen_game& g) {
    for (const int_key& choice : {setting::lan, setting::display}) {
      // Draws 0 or 1 for each setting; the two values later index `looks_`, which has room for no
      // others.
      g.w.sf.set(choice, whim_.integer(0, 2));
    }
    g.game.view().start1();

    for (const char* row : {"signup/Image/text1", "signup/Image/text2", "signup/Image/text3",
                            "signin/Image/text1", "signin/Image/text2"}) {
      g.at(row).find("InputField").set_text("lian@example.org");
    }

    player_character& she = g.w.player;
    she.set_yang(she.yang() + 5);
    if (whim_.integer(0, 2) == 0) g.game.view().open_shop();
    // Cases 0 to 2 have one chance in eight each and push a single value to an extreme. The other
    // five let her live on towards two levels higher, capped at last_realm.
    switch (whim_.integer(0, 8)) {
      case 0: return she.set_age(she.agemax());
      case 1: return she.set_atk(0);
      case 2: she.set_lvups(100); return she.set_exp(dns::exp[she.level_l()]);
      default: return g.live_until(std::min(she.level_l() + 2, last_realm), 130);
    }
  }

  void raise_a_question(simulation& w) {
    if (!w.days.onloop()) return;
    // The person is drawn first and tested afterwards, so a draw that fails the tests simply
    // raises no question this time.
    const person& asker = w.persons.peek(whim_.integer(0, w.persons.size()));
    if (w.checklive(asker.id) && asker.d() && w.grown_man(asker)) {
      w.questions.addevent({w.canmarry() ? question::event32 : question::event67, asker.titled()});
    }
  }

  std::filesystem::path saves_;
  platform::random_source whim_;
  poor_line line_;
  platform::moment time_ = platform::fake_clock().time;
  std::set<std::string> clipped_;
  int looks_[2][2] = {};  ///< By language and layout.
};

int run(const platform::command_line& options) {
  const auto steps = static_cast<int>(options.number("--steps", 100'000'000).value_or(5000));
  const platform::temp_folder folder;
  campaign clicks(folder.path, options.number("--seed").value_or(1));
  // 5000 steps make ten runs of 500; 1200 make runs of 500, 500 and 200.
  for (int left = steps; left > 0; left -= steps_of_a_run) {
    clicks.run(std::min(left, steps_of_a_run));
  }
  std::printf("%d steps\n", steps);
  // The comparison keeps the exit code at 0 or 1; a raw count of 256 would be cut to 0 and look
  // like success.
  return clicks.report() > 0;
}

}  // namespace
}  // namespace annals

int main(int argc, char** argv) {
  const platform::program self{.name = "annals-clicks",
                               .summary = "Clicks at random through the game.",
                               .options = {
                                   {"--seed", "N", "which clicks (1)"},
                                   {"--steps", "N", "how many (5000)"},
                               }};
  return platform::run_program(self, argc, argv, annals::run);
}
