#include "autoplay/data_folder.h"

#include "autoplay/playthrough.h"
#include "platform/core/temp_folder.h"
#include "support/saved_world.h"

namespace annals {
namespace {

TEST(data_folder, carries_a_played_life_from_run_to_run_on_a_real_disk) {
  dns::init(dns::english);
  const int errors = platform::swallowed_errors();
  const platform::temp_folder temp;
  std::string last_state;
  for (int run = 0; run < 4; ++run) {
    platform::random_source dice(run);
    simulation w(dice);
    random_player player(w, run);
    data_folder folder(w, temp.path);
    ASSERT_EQ(folder.load(), run > 0);
    if (run > 0) {
      EXPECT_EQ(checksum(w), last_state);
    }

    if (run > 0) {
      resume_life(w);
    } else {
      begin_life(w);
    }
    player.on_autosave = [&folder] { folder.save(); };
    play_days(w, player, 20 * 365);
    folder.save();
    last_state = checksum(w);
  }
  EXPECT_EQ(platform::swallowed_errors(), errors);
}

}  // namespace
}  // namespace annals
