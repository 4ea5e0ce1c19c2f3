/*
 * Mirrors the balance and the drug counts that the server holds, and delivers what is bought in
 * the shop. A wallet reply is applied by `getv0`, a receipt by `buydrug0`, and both have the
 * screens redrawn through `changefish`. A purchase passes from `askbuy` through the yes button to
 * `buydrug` and on to `buydrug0`, with `temp_` holding the good until the request is sent. Goods
 * listed in `bundles` become items in the world, and the game is saved right after.
 */
#include "startup/online/wallet.h"

#include <algorithm>

#include "platform/core/log.h"
#include "startup/online/online_services.h"
#include "startup/saver.h"
#include "tables/dns.h"
#include "tables/texts.h"
#include "world/simulation.h"

namespace annals {
namespace {

using platform::cat;

/// A good of the shop that is delivered to the inventory: so many of each item in a run of them.
struct bundle {
  // Compared with the receipt's `tag`. A tag without a row here adds nothing to the inventory.
  int good;
  gift_kind kind;
  // Both ends are included: 0 to `grade_count - 1` gives 10 of every grade, and equal ends give a
  // single item.
  int first, last;
  int each;
};

constexpr bundle bundles[] = {
    {2, gift_kind::gem, 0, grade_count - 1, 10},
    {3, gift_kind::material, 0, grade_count - 1, 10},
    {4, gift_kind::pill, pill::healing, pill::root_washing, 10},
    {5, gift_kind::pill, pill::talisman, pill::talisman, 30},
};

}  // namespace

wallet::wallet(online_services& o) : o_(o) {
  o.actions.bind_reply("getv00", [this](const std::string& reply) { getv0(reply); });
  o.actions.bind("buydrug", [this] { buydrug(); });
  o.actions.bind_reply("buydrug0", [this](const std::string& reply) { buydrug0(reply); });
}

void wallet::getv() { o_.tasks.start(o_.link.getpost(protocol::getv1, "getv00")); }

void wallet::getv1() { o_.tasks.start(o_.link.getpostnowait(protocol::getv1, "getv00")); }

void wallet::getv0(const std::string& reply) try {
  const protocol::numbers held(reply);
  // A missing balance counts as 0, while a missing drug count keeps its old value. A reply that
  // holds only drug0 with 3 sets `fishes` to 0 and `drugs[0]` to 3, and leaves the other counts
  // alone.
  fishes = held.contains("fish") ? held["fish"] : 0;
  // This number belongs to the settings and not to the wallet, so it is written with them.
  if (held.contains("bk")) {
    o_.w.sf.set(setting::bk, held["bk"]);
    o_.saves.savesf();
  }
  for (int drug = 0; drug < drugs.size(); ++drug) {
    if (const std::string name = cat("drug", drug); held.contains(name)) drugs[drug] = held[name];
  }
  changefish();
} catch (const std::exception& fault) {
  unreadable(reply, fault);
}

void wallet::unreadable(const std::string& reply, const std::exception& fault) {
  platform::note_swallowed("reading the server's answer", fault);
  o_.screen().showtip(dns::af["helpbadreply"]);
  // Not shortened here, because `postform` passes the data of each report through
  // `fit_for_report`.
  const std::string report = cat(reply, "_", fault.what(), "__", platform::describe(fault));
  o_.tasks.start(o_.link.getpost(protocol::geterr, "", "", report));
}

void wallet::askbuy(int good) {
  const std::string question = dns::af["askbuy0"] + good_name(good) + dns::af["askbuy1"];
  // Must be set before a yes can come: `buydrug` takes both the price and the good to order from
  // it.
  temp_ = good;
  o_.screen().showask(question, {"buydrug"}, {});
}

void wallet::buydrug() {
  // Spares a request that the known balance cannot pay for; a balance equal to the price passes.
  // Nothing is deducted here, since the receipt brings the new balance.
  if (fishes < dns::shop[temp_]) return o_.screen().showtip(dns::af["nofish"]);
  o_.tasks.start(o_.link.getpost(protocol::buydrug, "buydrug0", "", cat(temp_)));
}

void wallet::buydrug0(const std::string& reply) {
  try {
    const protocol::numbers receipt(reply);
    fishes = receipt["fish"];
    for (int drug = 0; drug < drugs.size(); ++drug) drugs[drug] = receipt[cat("drug", drug)];
    // The good is taken from the receipt and not from `temp_`, which may by now hold another good
    // that was asked about later.
    const bundle* bought = std::ranges::find(bundles, receipt["tag"], &bundle::good);
    if (bought != std::end(bundles) && receipt["c"] == 1) {
      for (int index = bought->first; index <= bought->last; ++index) {
        o_.w.items.add({bought->kind, index}, bought->each);
      }
      // The items exist only in the game's own state, unlike the wallet, and would be lost if the
      // game closed before the next save.
      o_.tasks.start(o_.saves.savegame1());
    }
  } catch (const std::exception& fault) {
    platform::note_swallowed("reading the receipt", fault);
    o_.link.posterr(cat("buydrug_", reply, "_", platform::describe(fault)));
  }
  // Also reached after a bad receipt, as some of the numbers may already have been replaced.
  changefish();
}

void wallet::changefish() { o_.screen().wallet_changed(); }

std::string wallet::fish_label() const { return cat(dns::af["fish"], fishes, dns::af["mei"]); }

std::string wallet::drug_label(int drug) const {
  return cat(good_name(drug), "(", dns::af["shopbt1"], drugs[drug], dns::af["mei"], ")");
}

// Goods are numbered with the drugs first. If `drug_count` is 2, good 1 is drug text 1 and good 3
// is "buy" text 1.
const std::string& wallet::good_name(int good) {
  return good < protocol::drug_count ? dns::af("drug", good)
                                     : dns::af("buy", good - protocol::drug_count);
}

}  // namespace annals
