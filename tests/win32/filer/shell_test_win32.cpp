// The shell cases on the Win32 shell, in a fresh temporary folder; the
// shell's questions are answered Cancel as a user would.
#include "filer/win32/shell_win32.h"

#include <shlobj.h>

#include "filer/commands/win32/shell_menu_win32.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "tests/contracts/shell_cases.h"
#include "tests/win32/test_support_win32.h"

namespace qd {
namespace {

// The timer callback gets no pointer to its sandbox, so it reaches the live one through g_sandbox.
// The constructor sets it and the destructor clears it, so a tick that comes after the sandbox is
// gone does nothing.
class Win32ShellSandbox;
Win32ShellSandbox* g_sandbox = nullptr;

class Win32ShellSandbox : public test::ShellSandbox {
 public:
  Win32ShellSandbox() {
    char path[MAX_PATH];
    // GetLongPathNameA returns the length of the long form it wrote, and that length sizes the
    // string. Any short 8.3 parts of the temporary path are expanded, so root() has the same form
    // as the paths the shell reports.
    root_ = std::string(path, GetLongPathNameA(dir_.path().c_str(), path, MAX_PATH));
    g_sandbox = this;
    // A question runs a modal loop of its own, which calls the timer.
    timer_ = SetTimer(nullptr, 0, 50, AnswerCancel);
  }
  ~Win32ShellSandbox() override {
    KillTimer(nullptr, timer_);
    g_sandbox = nullptr;
  }

  ShellPort& port() override { return shell_; }
  std::string root() override { return root_; }
  void MakeFolder(const std::string& path) override {
    EXPECT_TRUE(CreateDirectoryA(path.c_str(), nullptr)) << path;
  }
  void MakeFile(const std::string& path, const std::string& bytes) override {
    test::WriteFileBytes(path, bytes);
  }
  long long SizeOf(const std::string& path) override {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    // Returns -1 when the attributes cannot be read, such as for a missing file, so a missing file
    // is told apart from an empty one.
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return -1;
    // Joins the two 32-bit halves. For example, a high part of 1 and a low part of 5 give
    // 4294967301.
    return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  }
  int Questions() override { return questions_; }

 private:
  // Runs on each 50 ms tick of the thread timer. It skips the tick when there is no sandbox, no
  // active window, a window already answered, or a hidden one, so a box that is still closing is
  // not counted twice. Otherwise it counts the question and queues IDCANCEL to the box.
  static void CALLBACK AnswerCancel(HWND, UINT, UINT_PTR, DWORD) {
    HWND box = GetActiveWindow();
    if (!g_sandbox || !box || box == g_sandbox->last_ || !IsWindowVisible(box)) return;
    g_sandbox->last_ = box;
    ++g_sandbox->questions_;
    PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
  }

  // dir_ is declared first, so it is destroyed last: shell_ goes before its folder is removed.
  test::Win32TempDir dir_;
  Win32Shell shell_;
  std::string root_;
  UINT_PTR timer_ = 0;
  HWND last_ = nullptr;
  int questions_ = 0;
};

TEST(Win32Shell, AnswersEveryCaseAsTheFakeDoes) {
  // Each sandbox the factory makes brings its own temporary folder and its own Cancel timer.
  test::RunShellCases([] { return std::make_unique<Win32ShellSandbox>(); });
}

// The fields of a shortcut read straight from the file.
struct LinkFields {
  std::string target, arguments, icon;
  WORD hotkey = 0;
};
// Loads the .lnk through the shell link object, after turning the path from the ANSI code page
// into UTF-16. If creating the object, getting IPersistFile or loading fails, it returns all
// fields empty, so the checks fail instead of crashing.
LinkFields ReadLink(const std::string& lnk) {
  // Each field is read into the same buffer, so it is cleared before each getter call, giving each
  // getter an empty buffer rather than the text of the field before it.
  LinkFields fields;
  ComPtr<IShellLinkA> link;
  ComPtr<IPersistFile> file;
  wchar_t wide[MAX_PATH];
  MultiByteToWideChar(CP_ACP, 0, lnk.c_str(), -1, wide, MAX_PATH);
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                              link.put_void())) ||
      FAILED(link->QueryInterface(IID_IPersistFile, file.put_void())) ||
      FAILED(file->Load(wide, STGM_READ))) {
    return fields;
  }
  char text[INFOTIPSIZE] = {};
  int index = 0;
  // SLGP_RAWPATH returns the target as it was stored, without expanding environment variables.
  if (SUCCEEDED(link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH))) fields.target = text;
  text[0] = 0;
  if (SUCCEEDED(link->GetArguments(text, INFOTIPSIZE))) fields.arguments = text;
  text[0] = 0;
  if (SUCCEEDED(link->GetIconLocation(text, MAX_PATH, &index))) fields.icon = text;
  // The low byte holds the virtual key and the high byte the HOTKEYF flags, as they are packed by
  // MAKEWORD when the old shortcut is written.
  link->GetHotkey(&fields.hotkey);
  return fields;
}

// Lists the names in a folder, leaving out "." and "..", in the order FindNextFileA gives them. A
// folder that cannot be listed gives an empty list.
std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA((folder + "\\*").c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return names;
  do {
    if (std::string(fd.cFileName) != "." && std::string(fd.cFileName) != "..") {
      names.push_back(fd.cFileName);
    }
  } while (FindNextFileA(h, &fd));
  FindClose(h);
  return names;
}

// A shortcut read earlier leaves nothing in the next one written: each is
// written through a link object of its own.
TEST(Win32Shell, AShortcutWrittenAfterOneWasReadCarriesNothingOfIt) {
  test::Win32TempDir dir;
  test::WriteFileBytes(dir.File("表示.txt"), "x");
  {
    ComPtr<IShellLinkA> link;
    ComPtr<IPersistFile> file;
    // The old shortcut sets every field, so an empty field in the new one shows that nothing
    // carried over.
    ASSERT_TRUE(SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                           IID_IShellLinkA, link.put_void())));
    ASSERT_TRUE(SUCCEEDED(link->QueryInterface(IID_IPersistFile, file.put_void())));
    link->SetPath(dir.File("表示.txt").c_str());
    link->SetArguments("/old");
    link->SetIconLocation(dir.File("old.ico").c_str(), 3);
    link->SetHotkey(MAKEWORD('Q', HOTKEYF_CONTROL | HOTKEYF_ALT));
    wchar_t wide[MAX_PATH];
    MultiByteToWideChar(CP_ACP, 0, dir.File("old.lnk").c_str(), -1, wide, MAX_PATH);
    ASSERT_TRUE(SUCCEEDED(file->Save(wide, TRUE)));
  }
  // Checks that the old shortcut really holds its icon before the shell reads it.
  ASSERT_EQ(ReadLink(dir.File("old.lnk")).icon, dir.File("old.ico"));
  Win32Shell shell;
  ASSERT_TRUE(shell.ResolveShortcut(dir.File("old.lnk")).ok);
  ASSERT_TRUE(shell.SaveShortcut(dir.File("新.lnk"), {dir.File("表示.txt"), "", "", ""}));
  const LinkFields fresh = ReadLink(dir.File("新.lnk"));
  EXPECT_EQ(fresh.target, dir.File("表示.txt"));
  EXPECT_EQ(fresh.arguments, "");
  EXPECT_EQ(fresh.icon, "");
  EXPECT_EQ(fresh.hotkey, 0);
}

// A shortcut that cannot be put in place (the one it replaces is held open
// by another program) is refused: the earlier one stays as it was and no
// other file is left beside it.
TEST(Win32Shell, AFailedSaveKeepsTheShortcutItWasToReplace) {
  test::Win32TempDir dir;
  Win32Shell shell;
  ASSERT_TRUE(shell.SaveShortcut(dir.File("近道.lnk"), {dir.path(), "", "", ""}));
  // Shares only reading, so any other open that asks to write or delete the shortcut fails while
  // this handle is held.
  HANDLE held = CreateFileA(dir.File("近道.lnk").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(shell.SaveShortcut(dir.File("近道.lnk"), {dir.File("予定表"), "", "", ""}));
  // The handle is closed before the checks and before the temporary folder is removed.
  CloseHandle(held);
  EXPECT_EQ(ReadLink(dir.File("近道.lnk")).target, dir.path());
  // Exactly one entry shows that no temporary file was left beside the shortcut.
  EXPECT_EQ(FolderEntries(dir.path()), (std::vector<std::string>{"近道.lnk"}));
}

// The drag's data source hands each receiver a copy of its own: freeing
// one leaves the next whole; it answers for CF_HDROP only.
TEST(DropFilesData, EveryGetDataIsACopyWithBothPaths) {
  ComPtr<IDataObject> data = MakeDropFilesData({"C:\\表\\ソフト.txt", "C:\\十申"});
  FORMATETC hdrop{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  FORMATETC text{CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  EXPECT_EQ(data->QueryGetData(&hdrop), S_OK);
  EXPECT_NE(data->QueryGetData(&text), S_OK);
  STGMEDIUM first{}, second{};
  ASSERT_EQ(data->GetData(&hdrop, &first), S_OK);
  ASSERT_EQ(data->GetData(&hdrop, &second), S_OK);
  // Two different handles show that each GetData call made its own copy.
  EXPECT_NE(first.hGlobal, second.hGlobal);
  // With no pUnkForRelease, ReleaseStgMedium frees the HGLOBAL itself. Freeing the first copy
  // before reading the second shows that the second does not depend on it.
  EXPECT_EQ(first.pUnkForRelease, nullptr);
  ReleaseStgMedium(&first);
  HDROP drop = static_cast<HDROP>(second.hGlobal);
  // The index 0xFFFFFFFF asks DragQueryFileA for the number of files.
  EXPECT_EQ(DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0), 2u);
  char path[MAX_PATH] = {};
  DragQueryFileA(drop, 0, path, MAX_PATH);
  EXPECT_EQ(std::string(path), "C:\\表\\ソフト.txt");
  DragQueryFileA(drop, 1, path, MAX_PATH);
  EXPECT_EQ(std::string(path), "C:\\十申");
  // A 20-byte DROPFILES header is followed by narrow paths under code page 932. "C:\表\ソフト.txt" is
  // 16 bytes plus a NUL, making 17. "C:\十申" is 7 bytes plus a NUL, making 8. A final NUL ends the
  // list.
  EXPECT_EQ(GlobalSize(second.hGlobal), 20u + 17u + 8u + 1u);
  ReleaseStgMedium(&second);
  ComPtr<IEnumFORMATETC> formats;
  ASSERT_EQ(data->EnumFormatEtc(DATADIR_GET, formats.put()), S_OK);
  FORMATETC offered{};
  ULONG got = 0;
  ASSERT_EQ(formats->Next(1, &offered, &got), S_OK);
  EXPECT_EQ(offered.cfFormat, CF_HDROP);
}

}  // namespace
}  // namespace qd
