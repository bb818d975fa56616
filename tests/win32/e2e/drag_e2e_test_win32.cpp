// The real Qd.exe dragging two files out onto an OLE drop target of this
// process, with the mouse moved and pressed as a user would.
#include <gtest/gtest.h>
#include <windows.h>
#include <ole2.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "settings/win32/profile_settings_file_win32.h"
#include "tests/win32/e2e/driver_win32.h"
#include "tests/win32/test_support_win32.h"

namespace qd::e2e {
namespace {

using test::Win32TempDir;

// Takes any drop of files and keeps their paths.
class FileTarget final : public IDropTarget {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (iid == IID_IUnknown || iid == IID_IDropTarget) {
      *out = static_cast<IDropTarget*>(this);
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override {
    entered = true;
    *effect = DROPEFFECT_COPY;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override {
    *effect = DROPEFFECT_COPY;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
    FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium{};
    if (SUCCEEDED(data->GetData(&format, &medium))) {
      HDROP drop = static_cast<HDROP>(medium.hGlobal);
      const UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
      for (UINT i = 0; i < count; ++i) {
        char path[MAX_PATH] = {};
        DragQueryFileA(drop, i, path, MAX_PATH);
        paths.push_back(path);
      }
      ReleaseStgMedium(&medium);
    }
    *effect = DROPEFFECT_COPY;
    return S_OK;
  }
  std::vector<std::string> paths;
  bool entered = false;
};

void Mouse(DWORD flags, int x = 0, int y = 0) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  if (flags & MOUSEEVENTF_MOVE) {
    input.mi.dx = x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    flags |= MOUSEEVENTF_ABSOLUTE;
  }
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof input);
}

TEST(QdDrag, TwoFilesDraggedOutReachADropTargetByTheirFullPaths) {
  ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
  Win32TempDir dir, work;
  test::WriteFileBytes(work.File("ソフト.txt"), "1");
  test::WriteFileBytes(work.File("表示.txt"), "2");
  {
    ProfileSettingsFile ini(dir.File("Qd.ini"));
    ini.WriteString("Tab", "DIR0", work.path());
    ini.WriteInt("Key", std::to_string(VK_F2), 32776);  // select all
  }
  HWND target = CreateWindowExA(WS_EX_TOPMOST, "STATIC", "drop here", WS_POPUP | WS_VISIBLE | WS_BORDER,
                                900, 600, 200, 150, nullptr, nullptr, nullptr, nullptr);
  FileTarget drop;
  ASSERT_EQ(RegisterDragDrop(target, &drop), S_OK);
  {
    QdProcess qd(dir.path());
    HWND main = qd.WaitForMainWindow();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(test::WaitFor([&] { return RowCount(main) == 3; }));
    SetForegroundWindow(main);
    ASSERT_TRUE(test::WaitFor([&] { return GetForegroundWindow() == main; }));
    const RECT row = RemoteItemRect(FileList(main), 1);
    ASSERT_GT(row.right, row.left);
    const int x = row.left + 10, y = (row.top + row.bottom) / 2;
    // A press on the second row, a move past the drag distance, then over
    // the target until the drag has reached it, and a release there. Wine
    // now and then puts the pointer back where X has it just as the press
    // comes (measured: the press landed mid-screen), so a gesture that
    // starts no drag is made again with everything selected anew.
    bool reached = false;
    for (int attempt = 0; attempt < 3 && !reached; ++attempt) {
      qd.PostKey(VK_F2);
      ASSERT_TRUE(test::WaitFor([&] { return SelectedNames(main) == "/..|ソフト.txt|表示.txt|"; }));
      ASSERT_TRUE(test::WaitFor([&] {
        Mouse(MOUSEEVENTF_MOVE, x, y);
        test::PumpMessages(50);
        POINT at{};
        return GetCursorPos(&at) && at.x == x && at.y == y;
      }));
      Mouse(MOUSEEVENTF_LEFTDOWN);
      for (int step = 1; step <= 10; ++step) {
        Mouse(MOUSEEVENTF_MOVE, x + step * 4, y + step * 2);
        test::PumpMessages(30);
      }
      // On a loaded machine the drag may start a while after the press.
      int step = 0;
      reached = test::WaitFor(
          [&] {
            ++step;
            const int k = step < 10 ? step : 10;
            Mouse(MOUSEEVENTF_MOVE, x + (1000 - x) * k / 10 + step % 2, y + (675 - y) * k / 10);
            test::PumpMessages(30);
            return drop.entered;
          },
          4000);
      Mouse(MOUSEEVENTF_LEFTUP);
      test::PumpMessages(100);
    }
    ASSERT_TRUE(reached) << "the drag never reached the target";
    EXPECT_TRUE(test::WaitFor([&] { return drop.paths.size() == 2; }, 10000));
    EXPECT_EQ(drop.paths, (std::vector<std::string>{work.File("ソフト.txt"), work.File("表示.txt")}));
    // Nothing was deleted on the filer's side, whatever the target chose.
    EXPECT_TRUE(Exists(work.File("ソフト.txt")) && Exists(work.File("表示.txt")));
    EXPECT_TRUE(EndsNormally(qd));
  }
  RevokeDragDrop(target);
  DestroyWindow(target);
  OleUninitialize();
}

}  // namespace
}  // namespace qd::e2e
