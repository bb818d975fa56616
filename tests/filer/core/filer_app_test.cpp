/*
 * Checks RunFiler's start-up sequence through FakeStartup, a port that logs each call in order and
 * returns scripted answers, so each test compares the log and the settings file with what it
 * expects. The cases are an OLE failure, a first instance that runs the filer window while holding
 * the instance mutex, and a second instance that, when NewProc is set, writes its command-line
 * path to the Etc/CmdLine slot and posts CmdPathNotify to a matching window instead of running.
 * Windows are numbered from 1 by their place in titles, and Wait advances a simulated clock that
 * can add a late title. InstanceMutexName is checked on its own.
 */
#include "filer/core/filer_app.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "settings/command_table.h"
#include "settings/ini_settings_file.h"
#include "tests/fakes/temp_dir.h"

namespace qd {
namespace {

// PostCommand logs "post <window> <id>", so the expected entries need the command id as text.
const std::string kPathNotify = std::to_string(CmdPathNotify);

// Records what start-up does, in order.
class FakeStartup : public StartupPort {
 public:
  // The settings object is a real IniSettingsFile on a temporary path, so tests can read back what
  // RunFiler wrote to it.
  explicit FakeStartup(std::string ini_path) : settings(std::move(ini_path)) {}

  bool InitialiseOle() override {
    log.push_back("ole");
    return ole_ok;
  }
  void ShowInitialisationError() override { log.push_back("init-error"); }
  void LoadRichEdit() override { log.push_back("richedit"); }
  std::string ModulePath() override { return module_path; }
  std::string CommandLine() override { return command_line; }
  SettingsFile& BindSettings(const std::string& path) override {
    log.push_back("bind " + path);
    return settings;
  }
  bool CreateInstanceMutex(const std::string& name) override {
    log.push_back("mutex " + name);
    return mutex_exists;
  }
  void CloseInstanceMutex() override { log.push_back("close-mutex"); }
  // Window handles are 1-based positions in titles, and 0 ends the walk: with three titles the
  // walk gives 1, 2, 3 and then 0.
  Window FirstTopLevelWindow() override { return titles.empty() ? 0 : 1; }
  Window NextTopLevelWindow(Window w) override { return w < titles.size() ? w + 1 : 0; }
  // Handle w maps back to index w - 1; at() throws if a handle outside the list is asked for.
  std::string WindowTitle(Window w) override { return titles.at(w - 1); }
  // Every window belongs to this copy unless the test says otherwise.
  std::string WindowProgramPath(Window w) override {
    auto it = programs.find(w);
    return it == programs.end() ? module_path : it->second;
  }
  // waited is the total simulated time, which the tests compare with the expected number of waits
  // times kHandOverWaitMs.
  void Wait(int ms) override {
    waited += ms;
    // A copy still starting shows its window after a while.
    if (late_title && waited >= late_after_ms) titles.push_back(*late_title);
    // Clearing late_title after the push keeps later waits from appending the same title again.
    if (late_title && waited >= late_after_ms) late_title.reset();
  }
  bool IsMinimised(Window w) override { return minimised.count(w) != 0; }
  void Restore(Window w) override { log.push_back("restore " + std::to_string(w)); }
  void ForegroundLastActivePopup(Window w) override {
    log.push_back("foreground " + std::to_string(w));
  }
  void PostCommand(Window w, int id) override {
    log.push_back("post " + std::to_string(w) + " " + std::to_string(id));
  }
  // The pending path is logged in brackets so an empty one still shows as "[]".
  void RunFilerWindow(SettingsFile&, const std::string& path, const std::string& pending) override {
    log.push_back("run " + path + " [" + pending + "]");
  }

  IniSettingsFile settings;
  bool ole_ok = true;
  // true makes CreateInstanceMutex report that another instance already holds the mutex.
  bool mutex_exists = false;
  std::string module_path = "D:\\Tools\\Qd\\Qd.exe";
  // The argument after the quoted program path is what a running filer should receive, here
  // "C:\表示".
  std::string command_line = "\"D:\\Tools\\Qd\\Qd.exe\" C:\\表示";
  std::vector<std::string> titles;
  // Per-window program paths; a window missing from this map reports module_path and so counts as
  // this copy's.
  std::map<Window, std::string> programs;
  std::optional<std::string> late_title;
  int late_after_ms = 0;
  int waited = 0;
  std::set<Window> minimised;
  std::vector<std::string> log;
};

class StartupTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  FakeStartup port{dir.File("Qd.ini")};
  // The log entry expected from CreateInstanceMutex for this copy's settings path; backslashes
  // become forward slashes, as the last test shows.
  const std::string mutex = "mutex （;￢_￢）D:/Tools/Qd/Qd.ini";
};

// With OLE failing nothing else runs: not the rich-edit load, the mutex or the window.
TEST_F(StartupTest, OleFailureShowsTheErrorAndEnds) {
  port.ole_ok = false;
  EXPECT_EQ(RunFiler(port), StartupOutcome::InitialisationFailed);
  EXPECT_EQ(port.log, (std::vector<std::string>{"ole", "init-error"}));
}

// The mutex is created before the window runs and closed only after RunFilerWindow returns.
TEST_F(StartupTest, FirstInstanceRunsTheWindowAndHoldsTheMutexUntilItCloses) {
  port.settings.WriteInt("Conf-Main", "NewProc", 1);
  EXPECT_EQ(RunFiler(port), StartupOutcome::RanFiler);
  EXPECT_EQ(port.log,
            (std::vector<std::string>{"ole", "richedit", "bind D:\\Tools\\Qd\\Qd.ini", mutex,
                                      "run D:\\Tools\\Qd\\Qd.ini [C:\\表示]", "close-mutex"}));
}

// NewProc defaults to 0, so even with a running instance this copy runs its own window and never
// touches the CmdLine slot.
TEST_F(StartupTest, SecondInstanceWithoutNewProcRunsAsWell) {
  port.mutex_exists = true;
  port.titles = {" Qd - [C:\\*.*]"};
  EXPECT_EQ(RunFiler(port), StartupOutcome::RanFiler);
  EXPECT_EQ(port.log.back(), "close-mutex");
  EXPECT_EQ(port.settings.ReadString("Etc", "CmdLine", "untouched"), "untouched");
}

// Trace: window 1 has no prefix, 2 differs in case, 3 lacks the leading space and 4 matches, so 4
// is chosen although 5 and 6 match too. Window 4 is minimised, so it is restored before being
// brought forward, and the mutex is closed before either.
TEST_F(StartupTest, HandOverGoesToTheFirstWindowFromTheTopWithTheTitlePrefix) {
  port.settings.WriteInt("Conf-Main", "NewProc", 1);
  port.mutex_exists = true;
  port.titles = {"Qd", " qd - [C:\\]", "Qd - [C:\\]", " Qd - [", " Qd - [D:\\*.*]", " Qd - [E:\\]"};
  port.minimised = {4};
  EXPECT_EQ(RunFiler(port), StartupOutcome::HandedOver);
  EXPECT_EQ(port.log,
            (std::vector<std::string>{"ole", "richedit", "bind D:\\Tools\\Qd\\Qd.ini", mutex,
                                      "close-mutex", "restore 4", "foreground 4", "post 4 " + kPathNotify}));
  EXPECT_EQ(port.settings.ReadString("Etc", "CmdLine", ""), "C:\\表示");
}

// Without an argument the slot is still written, as an empty string over "old", so the receiving
// filer cannot pick up a stale path.
TEST_F(StartupTest, HandOverWithoutArgumentWritesAnEmptySlot) {
  port.settings.WriteInt("Conf-Main", "NewProc", 1);
  port.settings.WriteString("Etc", "CmdLine", "old");
  port.mutex_exists = true;
  port.command_line = "Qd.exe";
  port.titles = {" Qd - [C:\\*.*]"};
  EXPECT_EQ(RunFiler(port), StartupOutcome::HandedOver);
  EXPECT_EQ(port.settings.ReadString("Etc", "CmdLine", "missing"), "");
  EXPECT_EQ(port.log.back(), "post 1 " + kPathNotify);
}

// The program paths are compared without regard to case: window 2's path differs from module_path
// only in case and is taken, window 1's is skipped, and waited stays 0 because the first walk
// finds it.
TEST_F(StartupTest, TheHandOverGoesOnlyToAFilerOfTheSameCopy) {
  port.settings.WriteInt("Conf-Main", "NewProc", 1);
  port.mutex_exists = true;
  // B's filer is on top; A's (this copy, in another case) below it.
  port.titles = {" Qd - [C:\\b\\*.*]", " Qd - [C:\\a\\*.*]"};
  port.programs = {{1, "E:\\CopyB\\Qd.exe"}, {2, "d:\\tools\\QD\\Qd.exe"}};
  EXPECT_EQ(RunFiler(port), StartupOutcome::HandedOver);
  EXPECT_EQ(port.log.back(), "post 2 " + kPathNotify);
  EXPECT_EQ(port.waited, 0);
}

// The first walk finds no titled window; after waits totalling 500 ms the late title is added as
// window 3 and the next walk posts to it.
TEST_F(StartupTest, AFilerStillStartingIsWaitedFor) {
  port.settings.WriteInt("Conf-Main", "NewProc", 1);
  port.mutex_exists = true;
  port.titles = {"Qd", "Program Manager"};  // the first filer is still starting
  port.late_title = " Qd - [C:\\*.*]";
  port.late_after_ms = 500;
  EXPECT_EQ(RunFiler(port), StartupOutcome::HandedOver);
  EXPECT_EQ(port.log.back(), "post 3 " + kPathNotify);
  EXPECT_EQ(port.waited, 500);
  EXPECT_EQ(port.settings.ReadString("Etc", "CmdLine", ""), "C:\\表示");
}

// With no matching window every attempt fails, with one wait between each pair of attempts; the
// copy then runs its own window with the path and leaves the slot as it was.
TEST_F(StartupTest, WhenNoFilerOfThisCopyAnswersItRunsAsTheFilerWithThePath) {
  port.settings.WriteInt("Conf-Main", "NewProc", 1);
  port.settings.WriteString("Etc", "CmdLine", "");
  port.mutex_exists = true;
  port.titles = {" Qd - [C:\\b\\*.*]"};
  port.programs = {{1, "E:\\CopyB\\Qd.exe"}};
  EXPECT_EQ(RunFiler(port), StartupOutcome::RanFiler);
  EXPECT_EQ(port.waited, (kHandOverAttempts - 1) * kHandOverWaitMs);
  EXPECT_EQ(port.log[port.log.size() - 2], "run D:\\Tools\\Qd\\Qd.ini [C:\\表示]");
  EXPECT_EQ(port.log.back(), "close-mutex");
  // B's slot and ours are untouched: nothing was handed over.
  EXPECT_EQ(port.settings.ReadString("Etc", "CmdLine", "x"), "");
}

// Each case is handed over so the slot shows the parsed path: surrounding quotes and trailing
// spaces go, an unclosed quote stays literal, and any line break empties the path so no text after
// it reaches the file as a [Key] section.
TEST_F(StartupTest, QuotesAroundThePathGoAndLineBreaksAreNoPath) {
  struct Case {
    const char* command_line;
    const char* path;
  } cases[] = {
      {"Qd.exe \"C:\\a b\"", "C:\\a b"},
      {"Qd.exe \"C:\\a b\"  ", "C:\\a b"},
      {"Qd.exe \"C:\\十申\"", "C:\\十申"},
      {"Qd.exe \"C:\\a", "\"C:\\a"},
      {"Qd.exe \"\"", ""},
      {"Qd.exe C:\\a\r\n[Key]\r\n2067=32774", ""},
      {"Qd.exe C:\\a\n", ""},
  };
  port.settings.WriteInt("Conf-Main", "NewProc", 1);
  port.mutex_exists = true;
  port.titles = {" Qd - [C:\\*.*]"};
  for (const Case& c : cases) {
    port.command_line = c.command_line;
    // The slot is reset to "stale" before each case so an empty result proves a write happened.
    port.settings.WriteString("Etc", "CmdLine", "stale");
    EXPECT_EQ(RunFiler(port), StartupOutcome::HandedOver) << c.command_line;
    EXPECT_EQ(port.settings.ReadString("Etc", "CmdLine", "x"), c.path) << c.command_line;
    EXPECT_TRUE(port.settings.ReadSection("Key").empty()) << c.command_line;
  }
  // As first instance the same quote stripping applies to the path passed to the window.
  port.mutex_exists = false;
  port.command_line = "Qd.exe \"C:\\a b\"";
  RunFiler(port);
  EXPECT_EQ(port.log[port.log.size() - 2], "run D:\\Tools\\Qd\\Qd.ini [C:\\a b]");
}

TEST(InstanceMutexName, IsTheFaceFollowedByTheSettingsPathWithoutBackslashes) {
  EXPECT_EQ(InstanceMutexName("D:\\Tools\\Qd\\Qd.ini"), "（;￢_￢）D:/Tools/Qd/Qd.ini");
  EXPECT_EQ(InstanceMutexName("C:\\表\\Qd.ini").substr(0, 10),
            "\x81\x69;\x81\xca_\x81\xca\x81\x6a");
  // Trail bytes 0x5C stay: the names keep their characters.
  EXPECT_EQ(InstanceMutexName("C:\\表\\十申\\Qd.ini"), "（;￢_￢）C:/表/十申/Qd.ini");
  // Different settings paths give different names, so copies with separate settings files do not
  // share one mutex.
  EXPECT_NE(InstanceMutexName("C:\\a\\Qd.ini"), InstanceMutexName("C:\\b\\Qd.ini"));
}

}  // namespace
}  // namespace qd
