// The real viewer window on real files: the text pane cases on the rich
// edit control, then the window opened as the filer opens it, driven from a
// second thread while its own loop runs, as a user would drive it.
#include "viewer/win32/viewer_window_win32.h"

#include <gtest/gtest.h>
#include <richedit.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "filer/win32/file_system_win32.h"
#include "filer/win32/message_box_prompts_win32.h"
#include "filer/win32/shell_win32.h"
#include "resources/command_ids.h"
#include "settings/win32/profile_settings_file_win32.h"
#include "tests/contracts/text_pane_cases.h"
#include "tests/win32/test_support_win32.h"
#include "viewer/viewer_text.h"
#include "viewer/win32/rich_edit_pane_win32.h"

namespace qd {
namespace {

void LoadRichEdit() {
  static HMODULE module = LoadLibraryA("riched20.dll");
  (void)module;
}

class RichEditSandbox : public test::TextPaneSandbox {
 public:
  RichEditSandbox() {
    LoadRichEdit();
    window_ = CreateWindowExA(0, "RichEdit20A", "",
                              WS_POPUP | ES_MULTILINE | ES_READONLY | ES_NOHIDESEL | WS_VSCROLL, 0,
                              0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    pane_.Attach(window_);
  }
  ~RichEditSandbox() override { DestroyWindow(window_); }
  TextPanePort& pane() override { return pane_; }
  void Load(const std::string& text) override {
    SetWindowTextA(window_, "");
    pane_.SetLimit(static_cast<long long>(text.size()) + 1);
    pane_.Append(text);
    pane_.Select({0, 0});
  }

 private:
  HWND window_ = nullptr;
  RichEditPane pane_;
};

TEST(RichEditPane, AnswersEveryCaseAsTheFakeDoes) {
  test::RunTextPaneCases([] { return std::make_unique<RichEditSandbox>(); });
}

std::string TitleOf(HWND w) {
  char text[1024] = {};
  GetWindowTextA(w, text, sizeof text);
  return text;
}

// A visible window whose title starts with `prefix`.
struct WindowSearch {
  std::string prefix;
  HWND found = nullptr;
};
BOOL CALLBACK FindTitled(HWND w, LPARAM lp) {
  auto* search = reinterpret_cast<WindowSearch*>(lp);
  if (IsWindowVisible(w) && TitleOf(w).rfind(search->prefix, 0) == 0) search->found = w;
  return search->found ? FALSE : TRUE;
}

class ViewerWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadRichEdit(); }

  std::string WriteText(const std::string& name, const std::string& bytes) {
    const std::string path = folder.File(name);
    test::WriteFileBytes(path, bytes);
    return path;
  }
  // Shows the viewer on `path`; `drive` runs on a second thread with the
  // viewer's window once it is shown, and must make it close.
  ViewerOutcome Run(const std::string& path,
                    const std::function<void(HWND viewer, HWND text)>& drive) {
    Win32ViewerWindow window(settings, shell, fs, MessageBoxPromptsOver);
    const DWORD thread = GetCurrentThreadId();
    std::atomic<bool> found{true};
    std::thread driver([&] {
      HWND viewer = nullptr;
      found = test::PollFor([&] {
        WindowSearch find{" " + path};
        EnumThreadWindows(thread, FindTitled, reinterpret_cast<LPARAM>(&find));
        viewer = find.found;
        return viewer != nullptr;
      });
      if (viewer) drive(viewer, GetDlgItem(viewer, IDC_VIEWER_TEXT));
    });
    const ViewerOutcome outcome = window.Show(path);
    driver.join();
    EXPECT_TRUE(found);
    return outcome;
  }
  static void Key(HWND text, UINT vk) {
    PostMessageA(text, WM_KEYDOWN, vk, 1);
    PostMessageA(text, WM_KEYUP, vk, 0xC0000001);
  }
  // Loaded to its end: the title has no note any more.
  static bool Loaded(HWND viewer) {
    return test::PollFor([&] {
      return TitleOf(viewer).find("（") == std::string::npos &&
             TitleOf(viewer).find("[") != std::string::npos;
    });
  }
  static std::string AllText(HWND text) {
    GETTEXTLENGTHEX length{GTL_NUMCHARS, CP_ACP};
    const LRESULT chars =
        SendMessageA(text, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0);
    std::string bytes(static_cast<std::size_t>(chars) * 2 + 1, '\0');
    TEXTRANGEA range{{0, static_cast<LONG>(chars)}, bytes.data()};
    bytes.resize(static_cast<std::size_t>(
        SendMessageA(text, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range))));
    return bytes;
  }

  test::Win32TempDir dir, folder;
  ProfileSettingsFile settings{dir.File("Qd.ini")};
  Win32Shell shell;
  Win32FileSystem fs;
};

// The title follows the caret; Esc cancels and the rectangle is saved.
TEST_F(ViewerWindowTest, TheTitleReadsTheLineAndTheCountAndTheGeometryIsSaved) {
  std::string lines;
  for (int i = 1; i <= 120; ++i) lines += "行 " + std::to_string(i) + " 表示\r\n";
  lines.pop_back();
  lines.pop_back();
  const std::string path = WriteText("説明.txt", lines);
  const ViewerOutcome outcome = Run(path, [&](HWND viewer, HWND text) {
    EXPECT_TRUE(test::PollFor([&] { return TitleOf(viewer) == " " + path + "　[   1/ 120]"; }))
        << TitleOf(viewer);
    Key(text, VK_DOWN);
    Key(text, VK_DOWN);
    EXPECT_TRUE(test::PollFor([&] { return TitleOf(viewer) == " " + path + "　[   3/ 120]"; }))
        << TitleOf(viewer);
    // The text fills the client area; the selection shows without the focus.
    RECT client{}, pane{};
    GetClientRect(viewer, &client);
    GetWindowRect(text, &pane);
    MapWindowPoints(nullptr, viewer, reinterpret_cast<POINT*>(&pane), 2);
    EXPECT_TRUE(EqualRect(&client, &pane));
    EXPECT_TRUE(SendMessageA(text, EM_GETOPTIONS, 0, 0) & ECO_NOHIDESEL);
    SetWindowPos(viewer, nullptr, 40, 50, 500, 300, SWP_NOZORDER);
    Key(text, VK_ESCAPE);
  });
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(settings.ReadInt("FileView", "left", 0), 40);
  EXPECT_EQ(settings.ReadInt("FileView", "top", 0), 50);
  EXPECT_EQ(settings.ReadInt("FileView", "right", 0), 540);
  EXPECT_EQ(settings.ReadInt("FileView", "bottom", 0), 350);
  EXPECT_EQ(settings.ReadInt("FileView", "Zoomed", 1), 0);
}

// More than the 32,767 characters the control keeps by default, with every
// line carrying the tab stops of TabCnt.
TEST_F(ViewerWindowTest, ALargeFileIsShownWholeWithItsTabStops) {
  settings.WriteInt("Conf-FileView", "TabCnt", 8);
  settings.WriteInt("Conf-FileView", "FontSize", 12);
  std::string bytes;
  while (bytes.size() < 99990) bytes += "0123456\t89\r\n";
  bytes += "THE END";
  const std::string path = WriteText("big.txt", bytes);
  Run(path, [&](HWND viewer, HWND text) {
    EXPECT_TRUE(Loaded(viewer));
    GETTEXTLENGTHEX length{GTL_NUMCHARS | GTL_USECRLF, CP_ACP};
    EXPECT_EQ(SendMessageA(text, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0),
              static_cast<LRESULT>(bytes.size()));
    EXPECT_EQ(AllText(text).substr(AllText(text).size() - 7), "THE END");
    // The last line has the tab stops: (i + 1) x 8 x w + w, w = 120 twips.
    const LRESULT last =
        SendMessageA(text, EM_LINEINDEX, SendMessageA(text, EM_GETLINECOUNT, 0, 0) - 1, 0);
    CHARRANGE at{static_cast<LONG>(last), static_cast<LONG>(last)};
    SendMessageA(text, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&at));
    PARAFORMAT2 pf{};
    pf.cbSize = sizeof pf;
    SendMessageA(text, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf));
    EXPECT_EQ(pf.cTabCount, MAX_TAB_STOPS);
    EXPECT_EQ(pf.rgxTabs[0] & 0xFFFFFF, 8 * 120 + 120);
    EXPECT_EQ(pf.rgxTabs[1] & 0xFFFFFF, 16 * 120 + 120);
    Key(text, VK_ESCAPE);
  });
}

// NUL bytes show as "･" and a double-byte character across a piece of the
// loading (and across byte 4096) stays whole; the file is not changed.
TEST_F(ViewerWindowTest, NulBytesAndCharactersAcrossPiecesShowRight) {
  // 表 at bytes 4095-4096, ソ at the end of the first piece and the start
  // of the second.
  const std::string filler(kViewerFirstPiece - 1 - 4100, 'b');
  const std::string bytes =
      std::string(4095, 'a') + "表" + std::string("\0\x01", 2) + "x" + filler + "ソ" + "end";
  const std::string expected =
      std::string(4095, 'a') + "表" + "\xA5\xA5" + "x" + filler + "ソ" + "end";
  const std::string path = WriteText("zero.txt", bytes);
  Run(path, [&](HWND viewer, HWND text) {
    EXPECT_TRUE(Loaded(viewer));
    const std::string shown = AllText(text);
    EXPECT_EQ(shown.size(), expected.size());
    const auto at =
        std::mismatch(shown.begin(), shown.end(), expected.begin(), expected.end()).first -
        shown.begin();
    std::string around;
    for (auto i = at; i < at + 8 && i < static_cast<long>(shown.size()); ++i)
      around += std::to_string(static_cast<unsigned char>(shown[i])) + " ";
    EXPECT_TRUE(shown == expected) << "the text differs from byte " << at << ": " << around;
    Key(text, VK_ESCAPE);
  });
  EXPECT_TRUE(test::ReadFileBytes(path) == bytes);
}

// A search key moves the selection to the match; a key of the viewer's
// set bound to nothing but with its close option closes it.
TEST_F(ViewerWindowTest, ASearchMovesTheSelectionAndACloseOptionCloses) {
  settings.WriteString("ViewFind", "No0", "needle");
  settings.WriteInt("KeyView", std::to_string(VK_F3), 5);
  settings.WriteInt("KeyView", "88", 1);  // X: 機能無し
  settings.WriteString("KeyOptionView", "88-2", "1");
  const std::string path = WriteText("hay.txt", "hay hay\r\nmore hay needle hay\r\n");
  const ViewerOutcome outcome = Run(path, [&](HWND, HWND text) {
    Key(text, VK_F3);
    EXPECT_TRUE(test::PollFor([&] {
      CHARRANGE r{};
      SendMessageA(text, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&r));
      return r.cpMin == 17 && r.cpMax == 23;
    }));
    Key(text, 'X');
  });
  EXPECT_FALSE(outcome.ok);
}

// A key of the filer's set ends the viewer with its code; Enter with 13;
// the vertical writing chosen is kept for the next opening.
TEST_F(ViewerWindowTest, AFilerKeyOrEnterIsHandedBackAndTheDirectionKept) {
  settings.WriteInt("Key", "46", 32779);
  settings.WriteInt("KeyView", "86", 7);  // V: vertical writing
  const std::string path = WriteText("a.txt", "text");
  ViewerOutcome outcome = Run(path, [&](HWND, HWND text) {
    Key(text, 'V');
    EXPECT_TRUE(test::PollFor(
        [&] { return (SendMessageA(text, EM_GETOPTIONS, 0, 0) & ECO_VERTICAL) != 0; }));
    Key(text, VK_DELETE);
  });
  EXPECT_TRUE(outcome.ok);
  EXPECT_EQ(outcome.result, 46);
  EXPECT_EQ(settings.ReadInt("FileView", "EcoVertical", 0), 1);
  outcome = Run(path, [&](HWND, HWND text) {
    EXPECT_TRUE(SendMessageA(text, EM_GETOPTIONS, 0, 0) & ECO_VERTICAL);
    Key(text, VK_RETURN);
  });
  EXPECT_TRUE(outcome.ok);
  EXPECT_EQ(outcome.result, 13);
}

struct BoxSearch {
  std::string text;
  HWND box = nullptr;
};
BOOL CALLBACK FindBoxText(HWND child, LPARAM lp) {
  auto* search = reinterpret_cast<BoxSearch*>(lp);
  if (TitleOf(child) == search->text) search->box = GetParent(child);
  return search->box ? FALSE : TRUE;
}
BOOL CALLBACK FindBox(HWND w, LPARAM lp) {
  if (IsWindowVisible(w)) EnumChildWindows(w, FindBoxText, lp);
  return reinterpret_cast<BoxSearch*>(lp)->box ? FALSE : TRUE;
}

// A file that cannot be opened is named in a message box and the viewer
// ends as cancelled.
TEST_F(ViewerWindowTest, AFileThatCannotBeOpenedIsSaidAndNothingIsShown) {
  const std::string path = folder.File("無い.txt");
  Win32ViewerWindow window(settings, shell, fs, MessageBoxPromptsOver);
  const DWORD thread = GetCurrentThreadId();
  std::atomic<bool> said{false};
  std::thread driver([&] {
    BoxSearch search{"ファイルオープンエラー！？\n" + path};
    said = test::PollFor([&] {
      EnumThreadWindows(thread, FindBox, reinterpret_cast<LPARAM>(&search));
      return search.box != nullptr;
    });
    if (search.box) PostMessageA(search.box, WM_COMMAND, IDOK, 0);
  });
  const ViewerOutcome outcome = window.Show(path);
  driver.join();
  EXPECT_TRUE(said);
  EXPECT_FALSE(outcome.ok);
}

}  // namespace
}  // namespace qd
