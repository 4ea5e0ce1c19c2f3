/*
 * Builds the stock lists and two copies of the shop's goods, one in a tab and one in a panel, and
 * keeps their labels in step. `preitem` makes the entries and wires their buttons. Later changes
 * of stock, realm or wallet rewrite only the parts they touch. Both copies name their children
 * alike, so the same loops serve them.
 */
#include "screens/item_screen.h"

#include "startup/online/online_services.h"
#include "tables/dns.h"
#include "tables/texts.h"
#include "world/simulation.h"

namespace annals {
namespace {

using dns::af;
using platform::cat;

// Counted from 0, so this is the fourth tab. The names of its nodes are built from it too, as
// `bt3`.
constexpr int shop_page = 3;

}  // namespace

item_screen::item_screen(screen_context& context, online_services& online)
    : c_(context),
      online_(online),
      screen_(context.scene.this1.find("item")),
      shop_(context.scene.this1.find("shop")),
      stocks_(context, screen_, {"itembt0", "itembg0", "itembt00"}) {}

void item_screen::preitem() {
  const node content = stocks_.pages().content();
  const node shop_tab = content.find(cat("bt", shop_page));
  const node goods = stocks_.pages().list(shop_page);
  // The shop tab and its goods are spared and wired again below, while the stock entries are made
  // anew by `build`.
  for (const node& child : content.children()) {
    if (child != shop_tab && child != goods) child.destroy();
  }
  stocks_.build([this](const node& entry, gift item) { wire_use(entry.find("usebt"), item); });
  // Attached again after the build, so that the shop follows the new stock tabs.
  shop_tab.attach_to(content);
  goods.attach_to(content);
  c_.scene.set_button(shop_tab, af["shop"], [this] { unfold_shop(); });
  stocks_.pages().open(tabs::none);

  shop_.find("line/title").set_text(af["shop"]);
  // Closing the panel also hands control back to the world's questions.
  c_.scene.set_button(shop_.find("enterbt"), af["closebt"], [this] {
    shop_.hide();
    c_.w.questions.ondayevent();
  });
  for (const node& list : lists_of_goods()) preshop(list);
  refresh_balance();
}

// Gems and the healing pill can be used at any realm, another pill only if it is the one for the
// player's realm. That is settled here for the present realm, and `realm_changed` corrects it
// later.
void item_screen::wire_use(const node& button, gift item) const {
  const bool is_gem = item.kind == gift_kind::gem, is_pill = item.kind == gift_kind::pill;
  const bool heals = is_pill && item.index == pill::healing;
  button.show(is_gem || heals || (is_pill && item.index == pill::for_realm(c_.w.player.level_l())));
  c_.scene.set_button(button, af["use"], [=, &items = c_.w.items] {
    if (is_gem) return items.usegs(item.index);
    if (heals) return items.heals();
    items.usedans();
  });
}

void item_screen::preshop(const node& goods) const {
  const wallet& purse = online_.purse;
  for (int n = 0; n < dns::shop.size(); ++n) {
    const node good = goods.find(cat("bt", n));
    // The goods may outnumber the drugs. With 4 drugs, good 3 shows how many are held and good 4
    // shows its name alone.
    const std::string held =
        n < purse.drugs.size() ? cat("(", af["shopbt1"], purse.drugs[n], ")") : "";
    good.find("text0").set_text(wallet::good_name(n) + held);
    good.find("text1").set_text(cat(dns::shop[n], af["shopbt0"]));
    good.find("note").set_text(af("shopnote", n));
    c_.scene.on_click(good, [this, n] { online_.purse.askbuy(n); });
  }
}

void item_screen::unfold_shop() const {
  // The connection is tested at each click, and without one the page stays as it is.
  if (online_.link.checknet()) return stocks_.pages().open(shop_page);
  c_.dialog.showtip(af["helpnonet1"]);
  c_.scene.showerr0("no network");
}

void item_screen::showitem() { c_.scene.open_full_screen(screen_, "sysbt1"); }
void item_screen::open_shop() { shop_.show(); }
void item_screen::stock_changed(gift item) { stocks_.refresh(item); }

void item_screen::realm_changed() {
  for (int realm = 0; realm <= last_realm; ++realm) {
    // An entry that has not been built is skipped, which allows a call before `preitem`.
    if (const node elixir = stocks_.entry({gift_kind::pill, pill::for_realm(realm)})) {
      elixir.find("usebt").show(realm == c_.w.player.level_l());
    }
  }
}

void item_screen::wallet_changed() {
  refresh_balance();
  for (const node& goods : lists_of_goods()) {
    // Only the first `drug_count` goods carry a held amount, so the other labels stay as `preshop`
    // wrote them.
    for (int drug = 0; drug < protocol::drug_count; ++drug) {
      goods.find(cat("bt", drug, "/text0")).set_text(online_.purse.drug_label(drug));
    }
  }
}

void item_screen::refresh_balance() const {
  const std::string balance = online_.purse.fish_label();
  shop_.find("line/text0").set_text(balance);
  screen_.find(cat("content/bt", shop_page, "/text0")).set_text(balance);
}

std::array<node, 2> item_screen::lists_of_goods() const {
  return {stocks_.pages().list(shop_page), shop_.find("rect/content")};
}

}  // namespace annals
