#pragma once

#include "platform/core/task.h"
#include "startup/online/account.h"
#include "startup/online/online_view.h"
#include "startup/online/rare_drugs.h"
#include "startup/online/transport.h"
#include "startup/online/wallet.h"
#include "startup/server_link.h"
#include "tables/actions.h"

namespace annals {

class identity;
class saver;
class simulation;

/// Everything that needs the server. Making it binds its actions by name, among them "job1dead0",
/// "job1dead1", "buydrug" and "deleteaccount0"; "ondayevent" is the world's and is bound elsewhere.
class online_services final : public server_link {
 public:
  /// The saver is not used until a reply arrives, so it may be constructed later.
  online_services(simulation& game, identity& player, saver& game_saver, action_table& names,
                  platform::scheduler& scheduler, const connection& way)
      : w(game),
        me(player),
        saves(game_saver),
        actions(names),
        tasks(scheduler),
        link(*this, way) {}
  online_services(const online_services&) = delete;

  simulation& w;
  identity& me;
  saver& saves;
  action_table& actions;
  platform::scheduler& tasks;

  transport link;
  wallet purse{*this};
  rare_drugs medicine{*this};
  account login{*this};

  void posterr(const std::string& report) override { link.posterr(report); }
  void getv1() override { purse.getv1(); }

  /// Until a view is attached, nothing is shown.
  void attach(online_view& view) { screen_ = &view; }
  online_view& screen() const { return *screen_; }

 private:
  online_view silence_;
  online_view* screen_ = &silence_;
};

}  // namespace annals
