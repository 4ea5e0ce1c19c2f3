#include "autoplay/data_folder.h"

#include "autoplay/measure.h"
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

TEST(data_folder, of_a_new_life_is_loaded_again_beside_md5sum) {
  dns::init(dns::english);
  const platform::temp_folder temp;
  {
    platform::random_source dice(3);
    simulation w(dice);
    data_folder folder(w, temp.path);
    begin_life(w);
    folder.save();
  }
  ASSERT_FALSE(std::filesystem::exists(temp.path / "persons_log.sa")) << "it has no records yet";
  EXPECT_GT(seconds_of_md5sum(temp.path.string()), 0);
}

}  // namespace
}  // namespace annals
