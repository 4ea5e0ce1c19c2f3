/*
 * Checks that a held lock refuses a second holder, even in the same process, and puts no file in
 * the folder.
 */
#include <gtest/gtest.h>

#include "platform/core/files.h"
#include "platform/core/temp_folder.h"

namespace platform {
namespace {

TEST(folder_lock, admits_one_holder_at_a_time_and_leaves_nothing_behind) {
  const temp_folder folder;
  {
    const folder_lock first(folder.path);
    EXPECT_THROW(folder_lock{folder.path}, std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path));
  }
  // The first lock ended with its block.
  EXPECT_NO_THROW(folder_lock{folder.path});
}

}  // namespace
}  // namespace platform
