// The real program, in a real window where one is needed.

#include "support/game_fixture.h"
#include "support/shell.h"

namespace annals {
namespace {

using platform::cat;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

struct program : game_fixture {
  // With the two variables unset, the X display alone decides whether a window can open. The data
  // folder is the fixture's own, so a test can read what the program saved.
  std::string command(std::string_view options) const {
    return cat("env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY '" GAME_PROGRAM "' --data '",
               folder.path.string(), "' ", options);
  }
};

TEST_F(program, says_what_it_is) {
  EXPECT_EQ(shell(command("--version")).output, cat("jade-annals ", platform::version(), "\n"));
  EXPECT_THAT(shell(command("--help")).output, HasSubstr("--seed N"));
}

TEST_F(program, refuses_with_one_clear_line) {
  // An unknown option, a seed that is no number, a folder that cannot exist because /dev/null is
  // not a directory, and no display.
  for (const std::string& line :
       {command("--nonsense"), command("--seed many"),
        cat("'" GAME_PROGRAM "' --data /dev/null/saves"), "env -u DISPLAY " + command("")}) {
    const outcome refusal = shell(line);
    EXPECT_EQ(refusal.exit_code, 1) << line;
    EXPECT_THAT(refusal.output, StartsWith("jade-annals: "));
    EXPECT_EQ(std::ranges::count(refusal.output, '\n'), 1) << refusal.output;
  }
}

TEST_F(program, resumes_a_life_in_a_real_window_and_saves_it_on_a_signal) {
  begin_paused();
  g->game.life().saves().qsavegame();
  // Ends the fixture's own game before the program opens the same folder.
  g.reset();

  // The loader ends by writing this generation, just before it catches up.
  const std::string loaded = cat("'", (folder.path / "lovers_backup1.sa").string(), "'");
  // The backslash keeps the outer shell from expanding $!, which must name the program started by
  // the inner one. Removing the file first means that only a new one ends the loop; kill -0 gives
  // up with 9 if the program dies before that. The last wait hands on the program's own exit code.
  const std::string script = cat("rm -f ", loaded, "; ", command(""), " & until [ -e ", loaded,
                                 " ]; do kill -0 \\$! || exit 9; sleep 0.1; done; sleep 3; "
                                 "kill -TERM \\$!; wait \\$!");
  const outcome run = shell(cat("timeout 120 xvfb-run -a sh -c \"", script, "\""));
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_THAT(run.output, Not(HasSubstr(".qml")));
  EXPECT_THAT(run.output, Not(HasSubstr("error in")));

  load_paused();
  EXPECT_EQ(w().helps[key::name], "Lian");
  EXPECT_GE(w().ints[key::year], 11) << "it caught up on the ten years that it can, and saved them";
}

}  // namespace
}  // namespace annals
