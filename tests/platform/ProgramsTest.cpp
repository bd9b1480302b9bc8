// The programs as a person starts them.
#include <fstream>

#include "support/GameTest.h"

namespace game {
namespace {

using testing::HasSubstr;

class Programs : public testing::Test {
 protected:
  // Gives a path inside the temporary folder without creating anything there.
  std::string path(const char* name) const { return folder.path() / name; }

  platform::TemporaryFolder folder;
};

TEST_F(Programs, BadStartsGiveAClearMessage) {
  const std::string game = "./zestmoor --save-dir " + path("save");
  // The first case removes the display variables so that no window can open. The last gives the
  // driver empty input, so it cannot sit waiting for commands.
  const std::pair<std::string, const char*> cases[] = {
      {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR " + game, "cannot open a window"},
      {game + " --frobnicate", "--frobnicate"},
      {game + " --size 12", "WIDTHxHEIGHT"},
      {"./zestmoor-drive --set gold </dev/null", "KEY=VALUE"},
  };
  for (const auto& [command, message] : cases) {
    // A program that hangs is stopped after a minute. That also gives a nonzero exit code, so the
    // message check is what tells a hang from a proper refusal.
    const auto [exitCode, output] = runCommand("timeout 60 " + command);
    EXPECT_NE(exitCode, 0) << command;
    EXPECT_THAT(output, HasSubstr(message)) << command;
  }
}

TEST_F(Programs, TheDriverAnswersEveryLineWithOneLine) {
  // Six commands go in, two of them faulty, and six lines must come out with exit code 0: an error
  // is an answer and does not end the session. The --set values are typed by their form, so 7
  // becomes a number, true a boolean and 7x a string.
  const auto [exitCode, output] = runCommand(
      "printf 'wait 5\\nfly\\ndown 1\\nsaved\\nlog\\ntree\\n' | ./zestmoor-drive --set jinbi=7 --set a=true --set "
      "b=7x");
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(std::ranges::count(output, '\n'), 6);
  for (const char* expected : {R"({"ok":true,"scene":2})", R"("error":"unknown command fly","ok":false)", "expected Y",
                               R"("a":true,"b":"7x")", R"("jinbi":7)", R"("missing":[])", R"("class":"HomeView")"}) {
    EXPECT_THAT(output, HasSubstr(expected));
  }
}

TEST_F(Programs, TheBakerPointsAtTheLineOfAFault) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<picture file="a.png"><circle r="5"></picture>)", "mismatch"},
      {R"(<picture file="a.png" prop="unicorn"/>)", "no prop \"unicorn\""},
      {R"(<picture file="a.png"><circle r="{size}"/></picture>)", "unknown variable size"},
      {R"(<picture file="a.png"><circle r="0"/></picture>)", "the drawing is empty"},
      {R"(<picture file="../a.png"><circle r="5"/></picture>)", "bad file name"},
      {R"(<layout file="a.csb"><sprite image="gone.png"/></layout>)", "nothing makes gone.png"},
      {R"(<layout file="a.csb"><group att="1 2"/></layout>)", "no attribute att"},
      {R"(<layout file="a.csb"><group at="1: 0 0; .5: 1 1"/></layout>)", "time order"},
      {R"(<template id="t"><include template="t"/></template><include template="t"/>)", "without end"},
  };
  std::filesystem::create_directories(path("in/art"));
  for (const auto& [line, message] : cases) {
    std::ofstream(path("in/art/topic.svg")) << "<svg>\n\n" << line << "\n</svg>";
    const auto [exitCode, output] = runCommand("./zestmoor-bake " + path("in") + " " + path("out"));
    EXPECT_EQ(exitCode, 1) << line;
    EXPECT_THAT(output, testing::AllOf(HasSubstr("topic.svg:3: "), HasSubstr(message)));
  }
}

TEST_F(Programs, TheBakerRedoesWhatChangedAndDropsWhatIsGone) {
  std::filesystem::create_directories(path("in/art"));
  // Rewrites the one source file and bakes into the same output folder, so each call builds on the
  // results of the one before.
  const auto bake = [this](const std::string& radius, const std::string& more) {
    std::ofstream(path("in/art/topic.svg")) << R"(<svg><defs><circle id="ball" r=")" << radius << R"("/></defs>
        <picture file="ball.png" prop="ball"/><layout file="empty.csb"><group/></layout>)"
                                            << more << "</svg>";
    return runCommand("./zestmoor-bake " + path("in") + " " + path("out")).output;
  };
  // The three files are ball.png, empty.csb and old.png.
  EXPECT_EQ(bake("5", R"(<picture file="old.png" prop="ball"/>)"), "baked 3 files\n");
  // The source has changed but the two remaining results have not, so nothing is baked or printed,
  // although old.png is removed.
  EXPECT_EQ(bake("5", ""), "");
  EXPECT_FALSE(std::filesystem::exists(path("out/old.png")));
  // The new radius reaches ball.png through the shared prop, while empty.csb does not use it and
  // is left as it was.
  EXPECT_EQ(bake("6", ""), "baked 1 files\n");
}

}  // namespace
}  // namespace game
