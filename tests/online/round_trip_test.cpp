/*
 * Plays whole purchases and account changes between the real client and the real server, over TLS
 * on loopback. The fixture opens a server on a fresh folder and a game that talks to it. Each step
 * starts a request through the game and calls settle, which turns the event loop until nothing is
 * in flight. Results are then read from the game, its view and the server's database.
 */
#include "event_loop.h"
#include "platform/network.h"
#include "support/certificate.h"
#include "support/online_game.h"

namespace annals {
namespace {

using platform::cat;

/// The real network, which knows when it has nothing in flight.
struct watched_network : platform::http_client {
  explicit watched_network(const std::string& ca_file) : real(ca_file) {}

  bool reachable() const override { return real.reachable(); }
  void post(const std::string& url, const platform::form& fields, int,
            std::function<void(platform::http_reply)> done) override {
    // Replaces the caller's own timeout. It stays below the minute after which run_until throws,
    // so a lost request still comes back as a reply with its error.
    constexpr int long_enough_for_a_busy_machine = 50;
    ++in_flight;
    real.post(url, fields, long_enough_for_a_busy_machine, [this, done](platform::http_reply got) {
      // Counted down before done runs, because done may post the next request, which counts itself
      // up again within the same callback.
      --in_flight;
      done(std::move(got));
    });
  }

  platform::network real;
  int in_flight = 0;
};

/// The real client and the real server, over TLS on loopback.
struct round_trip : ::testing::Test, platform::event_loop {
  static constexpr int starting_fish = 50;

  static std::string host_of(const server::listener& open) {
    return cat("127.0.0.1:", open.port());
  }

  void settle(online_game& game) {
    run_until([&] {
      // The tasks step before the count is read, so that a request which they post is waited for
      // too.
      game.tasks.step(0);
      return net.in_flight == 0;
    });
  }
  void refresh(online_game& game) {
    game.online.getv1();
    settle(game);
  }
  void buy(int good) {
    g.online.purse.askbuy(good);
    g.answer_yes();
    settle(g);
  }
  void sign_up() {
    g.online.login.entersignup("莲@example.org", "plum & rain", "plum & rain");
    settle(g);
  }
  std::string query(const char* sql) {
    // Opens the database file afresh, so the answer is what the server has stored and not what the
    // game believes.
    return server::database(place.path / "annals.db", "").run(sql).columns.at(0);
  }

  // Each member is built from those above it, and they go in reverse: the game first and the
  // folder last.
  platform::temp_folder place;
  server::ledger books{place.path, starting_fish};
  server::credentials tls = server::make_certificate(place.path);
  server::listener secure{books, "127.0.0.1", 0, tls};
  // The client is given this server's own certificate to trust, so another server's certificate
  // fails the handshake.
  watched_network net{tls.certificate};
  const connection way{.http = net, .server = host_of(secure)};
  online_game g{way};
};

TEST_F(round_trip, buys_each_of_the_six_goods) {
  refresh(g);
  EXPECT_EQ(g.online.purse.fishes, starting_fish);
  for (int good = 0; good < 6; ++good) buy(good);

  EXPECT_EQ(g.online.purse.fishes, 4);
  EXPECT_THAT(g.online.purse.drugs.cells, ElementsAre(1, 1));
  for (int grade = 0; grade < grade_count; ++grade) {
    EXPECT_EQ(g.w.items.count({gift_kind::gem, grade}), 10);
    EXPECT_EQ(g.w.items.count({gift_kind::material, grade}), 10);
  }
  for (int index = 0; index < pill::count; ++index) {
    EXPECT_EQ(g.w.items.count({gift_kind::pill, index}), index == pill::talisman ? 30 : 10);
  }
  EXPECT_EQ(g.view.notices, 4);

  // The game now believes that it can pay. The server still counts 4, so the purchase brings no
  // goods and the balance is put right.
  g.online.purse.fishes = 10;  // The server knows better.
  buy(5);
  EXPECT_EQ(g.online.purse.fishes, 4);
  EXPECT_EQ(g.w.items.count({gift_kind::pill, pill::talisman}), 30);
  EXPECT_THAT(g.view.tips, IsEmpty());
}

TEST_F(round_trip, uses_both_drugs_on_the_player_and_on_a_person) {
  refresh(g);
  g.set_player_level({2, 0});
  for (const int drug : {protocol::return_drug, protocol::life_drug}) {
    buy(drug);
    // One below the maximum, so that the recovery can be seen.
    g.w.ints.set(key::atk, g.w.player.atkmax() - 1);
    g.stop_for_the_lifespan_question();
    g.actions.run({cat("job1dead", drug)});
    settle(g);
    EXPECT_EQ(g.w.player.agedrug(), drug);
    EXPECT_EQ(g.w.player.atk(), g.w.player.atkmax());
    EXPECT_TRUE(g.queue_went_on());

    buy(drug);
    person& p = g.add_man();
    p.set_live(false);
    g.online.medicine.useitemv(p.id, drug);
    g.answer_yes();
    settle(g);
    EXPECT_TRUE(p.live());
    EXPECT_EQ(p.agedrug, drug);
    EXPECT_THAT(g.own_types(p), Contains(drug ? event::took_life_drug : event::took_return_drug));
  }
  EXPECT_THAT(g.world_records(),
              ElementsAre(rec(event::took_return_drug), rec(event::given_return_drug, 0),
                          rec(event::took_life_drug), rec(event::given_life_drug, 1)));
  // Four drugs at 3 fish each take 50 down to 38, and all four are used up.
  EXPECT_EQ(query("SELECT fish || ',' || drug0 || ',' || drug1 FROM wallets"), "38,0,0");
  EXPECT_THAT(g.online.purse.drugs.cells, ElementsAre(0, 0));
  EXPECT_THAT(g.view.tips, IsEmpty());
}

TEST_F(round_trip, lives_through_an_account) {
  refresh(g);
  buy(protocol::life_drug);
  sign_up();
  EXPECT_EQ(g.stored_username(), "莲@example.org");
  EXPECT_THAT(g.view.closed, ElementsAre(account_form::signup));

  // A second install with a purse of its own, on the same server.
  online_game phone(way);
  account& login = phone.online.login;
  login.entersignup("莲@example.org", "snow", "snow");
  settle(phone);
  login.entersignin("莲@example.org", "snow");
  settle(phone);
  // After the wrong password the label is still the install's own id.
  EXPECT_EQ(login.label(), phone.me.uuid());
  login.changepw("莲@example.org");
  settle(phone);
  EXPECT_EQ(query("SELECT username FROM resets"), "莲@example.org");

  // The request for a reset changes nothing yet, so the old password still signs in.
  login.entersignin("莲@example.org", "plum & rain");
  settle(phone);
  EXPECT_EQ(phone.stored_username(), "莲@example.org");
  // The purse comes with the account: the first install spent 3 fish on one drug before it signed
  // up.
  EXPECT_EQ(phone.online.purse.fishes, starting_fish - 3);
  EXPECT_EQ(phone.online.purse.drugs[1], 1);

  login.askdelete();
  phone.answer_yes();
  EXPECT_EQ(net.in_flight, 0) << "it takes a second yes";
  phone.answer_yes();
  settle(phone);
  EXPECT_EQ(phone.stored_username(), "");
  EXPECT_EQ(phone.online.purse.fishes + phone.online.purse.drugs[1], 0);
  // One tip for each step in turn: the name that is taken, the wrong password, the reset, the
  // sign-in and the deletion.
  EXPECT_THAT(phone.view.tips,
              ElementsAre(dns::af["wrongpw5"], dns::af["wrongpw6"], dns::af["changepw"],
                          dns::af["signin5"], dns::af["signup6"]));

  refresh(g);  // The first install learns that its login is gone.
  EXPECT_THAT(g.view.tips, ElementsAre(dns::af["signup5"], dns::af["wrongpw6"]));
  EXPECT_FALSE(g.online.login.signed_in());
}

TEST_F(round_trip, delivers_the_longest_report) {
  std::string report;
  while (report.size() < 9000) report += "坏";
  g.online.posterr(report);
  settle(g);
  // The report has 9000 bytes. What is kept is 666 characters of three bytes, so the cut does not
  // split a character.
  EXPECT_EQ(query("SELECT text FROM reports"), report.substr(0, 1998));
}

TEST_F(round_trip, leaves_an_untrusted_server_only_for_a_fallback_that_was_given) {
  // This certificate is not the one that net trusts. Both extra listeners keep the same books as
  // the first, so a query sees whatever reaches them.
  const server::listener impostor(books, "127.0.0.1", 0,
                                  server::make_certificate(place.path / "x"));
  const server::listener plain(books, "127.0.0.1", 0, std::nullopt);

  online_game careful({.http = net, .server = host_of(impostor)});
  careful.online.purse.getv();
  settle(careful);
  EXPECT_THAT(careful.view.tips, ElementsAre(testing::HasSubstr("SSL")));
  // Nothing came through, not even the request that would open a wallet.
  EXPECT_EQ(query("SELECT count(*) FROM wallets"), "0");

  online_game daring({.http = net, .server = host_of(impostor), .fallback = host_of(plain)});
  refresh(daring);
  EXPECT_EQ(daring.online.purse.fishes, starting_fish);
  // The failed handshake is reported over the fallback, and the player sees no tip about it.
  EXPECT_THAT(query("SELECT text FROM reports"), testing::EndsWith("SSL handshake failed"));
  daring.online.login.entersignup("mei@example.org", "a", "a");
  settle(daring);
  EXPECT_THAT(daring.view.tips, ElementsAre(dns::af["signup5"]));
}

}  // namespace
}  // namespace annals
