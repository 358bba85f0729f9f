/*
 * Checks that saved values survive restarts, damage, rival copies, failed writes and sudden death.
 * The tests work on real files in a temporary folder and judge by the file's text or by what a new
 * Settings object reads from it. Two of them fork: one to give up its rights, the other to be
 * killed while it writes.
 */
#include "engine/Settings.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "support/Simulator.h"

namespace engine {
namespace {

// EXPECT_EXIT accepts a match anywhere in the output, so the anchors are what rule out a second
// warning line.
constexpr const char* kOneWarning = "^picture-match: cannot save [^\n]*\n$";

void store(Settings& settings, int value) {
  settings.set("BEST", value);
  settings.flush();
}

TEST(Settings, AFlushMakesTheFoldersAndTheNextProcessReadsIt) {
  const TempFolder folder;
  Settings settings(folder.path / "a/b/settings");
  EXPECT_EQ(settings.get("BEST"), std::nullopt);
  store(settings, 1500);
  EXPECT_EQ(folder.read("a/b/settings"), "BEST=1500\n");
  EXPECT_EQ(Settings(folder.path / "a/b/settings").get("BEST"), 1500);
}

TEST(Settings, ADamagedValueIsAbsentAndSpoilsNoOther) {
  const TempFolder folder;
  // 2147483648 is one more than an int holds. The last entry gives its length, 7, because the zero
  // byte would otherwise end the string early.
  for (const std::string& line :
       Strings{"BEST", "BEST=", "BEST=12x", "BEST=1.5", "BEST=2147483648", {"BEST=1\0", 7}}) {
    folder.write("settings", line + "\nOTHER=2147483647");
    const Settings settings(folder.path / "settings");
    EXPECT_EQ(settings.get("BEST"), std::nullopt) << line;
    EXPECT_EQ(settings.get("OTHER"), 2147483647) << line;
  }
}

TEST(Settings, AStoredValueNeverFallsWhicheverCopyWritesLast) {
  const TempFolder folder;
  Settings first(folder.path / "settings");
  Settings second(folder.path / "settings");
  store(first, 500);
  // The second copy was opened before 500 was stored, so its flush has to heed the file and not
  // just its own values.
  store(second, 90);
  EXPECT_EQ(folder.read("settings"), "BEST=500\n");
  store(second, 1000);
  store(first, 600);
  EXPECT_EQ(folder.read("settings"), "BEST=1000\n");

  folder.write("settings", "BEST=9999x\n");
  store(first, 1100);
  EXPECT_EQ(folder.read("settings"), "BEST=1100\n") << "a damaged value is no record";
}

TEST(Settings, AFullDiskWarnsOnceAndLeavesTheOldFile) {
  const TempFolder folder;
  folder.write("settings", "BEST=100\n");
  // Every write to /dev/full fails for lack of space, so a flush that writes settings.new through
  // this link cannot finish.
  std::filesystem::create_symlink("/dev/full", folder.path / "settings.new");
  Settings settings(folder.path / "settings");
  EXPECT_THAT(logOf([&] { store(settings, 200), store(settings, 300); }), testing::MatchesRegex(kOneWarning));
  EXPECT_EQ(folder.read("settings"), "BEST=100\n");

  std::filesystem::remove(folder.path / "settings.new");
  // Nothing is set again here: the value of the failed flush must still be waiting to be written.
  settings.flush();
  EXPECT_EQ(folder.read("settings"), "BEST=300\n");
}

TEST(SettingsDeathTest, AnUnwritableFolderWarnsOnceAndLeavesTheOldFile) {
  const TempFolder folder;
  folder.write("settings", "BEST=100\n");
  Settings settings(folder.path / "settings");
  const auto storeWithoutRights = [&] {
    constexpr uid_t kNobody = 65534;
    // Root ignores folder permissions, so the child gives up root first. EXPECT_EXIT runs this in
    // a process of its own, and the test process keeps its rights.
    if (geteuid() == 0 && setuid(kNobody) != 0) std::abort();
    store(settings, 200);
    store(settings, 300);
    _exit(0);
  };
  std::filesystem::permissions(folder.path, std::filesystem::perms{0555});
  EXPECT_EXIT(storeWithoutRights(), testing::ExitedWithCode(0), kOneWarning);
  // Without the right to write, the files in the folder could not be deleted.
  std::filesystem::permissions(folder.path, std::filesystem::perms::owner_all);
  EXPECT_EQ(folder.read("settings"), "BEST=100\n");
}

TEST(Settings, AKillAtAnyMomentLeavesTheOldValueOrTheNew) {
  const TempFolder folder;
  folder.write("settings", "BEST=0\n");
  int last = 0;
  for (int round = 0; round < 200; ++round) {
    // The child raises the value for ever, and reports each flush that has returned with one byte.
    std::array<int, 2> reports{};
    ASSERT_EQ(pipe(reports.data()), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Settings settings(folder.path / "settings");
      do {
        store(settings, ++last);
      } while (write(reports[1], "!", 1) == 1);
      _exit(1);
    }
    // The reading loop below ends only when no write end is open, so the parent must close its
    // own.
    close(reports[1]);
    char report = 0;
    // Waits for the first flush to return, so that each round kills a child that is already
    // storing. The kill then comes up to 1990 microseconds later.
    last += static_cast<int>(read(reports[0], &report, 1));
    usleep(round * 10);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(reports[0], &report, 1) == 1) ++last;
    close(reports[0]);

    const int stored = Settings(folder.path / "settings").get("BEST").value_or(-1);
    // With 13 as the last reported value, the child may have died before or after 14 reached the
    // file, so 13 and 14 are both right. An absent value reads as -1 and fails.
    ASSERT_THAT(stored, testing::AnyOf(last, last + 1));
    last = stored;
  }
}

}  // namespace
}  // namespace engine
