// The viewer on the real rich edit control under Wine: how soon the first
// screen of a 1 MB, 10 MB and 200 MB CP932 text is painted, how long the
// window takes to answer while the rest loads, how long the whole (or the
// part the control is given) takes, against the control's own stream-in of
// the same bytes in one call (the floor); and a step to the next file of
// 1 MB. Prints a Markdown table.
#include <windows.h>
#include <richedit.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "bench/win32/bench_support_win32.h"
#include "filer/win32/file_system_win32.h"
#include "filer/win32/message_box_prompts_win32.h"
#include "filer/win32/shell_win32.h"
#include "resources/command_ids.h"
#include "settings/win32/profile_settings_file_win32.h"
#include "viewer/viewer_text.h"
#include "viewer/win32/viewer_window_win32.h"

namespace {

using qd::bench::Now;

// A CP932 text of `bytes`, lines of Japanese and ASCII.
void MakeText(const std::string& path, uint64_t bytes) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) &&
      ((uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow) == bytes) {
    return;
  }
  const std::string line =
      "これは表示の速さを測るための日本語のテキストです。ソフト\tthe quick brown fox "
      "0123456789\r\n";
  std::string block;
  while (block.size() < (1 << 20)) block += line;
  HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  uint64_t left = bytes;
  while (left > 0) {
    const DWORD n = static_cast<DWORD>(std::min<uint64_t>(left, block.size()));
    DWORD written = 0;
    WriteFile(h, block.data(), n, &written, nullptr);
    left -= n;
  }
  CloseHandle(h);
}

std::string Title(HWND w) {
  char text[2048] = {};
  GetWindowTextA(w, text, sizeof text);
  return text;
}

struct Search {
  std::string prefix;
  HWND found = nullptr;
};
BOOL CALLBACK FindTitled(HWND w, LPARAM lp) {
  auto* s = reinterpret_cast<Search*>(lp);
  if (IsWindowVisible(w) && Title(w).rfind(s->prefix, 0) == 0) s->found = w;
  return s->found ? FALSE : TRUE;
}

// The viewer of `thread` on `path` once its text is painted.
HWND WaitForFirstScreen(DWORD thread, const std::string& path) {
  for (;;) {
    Search s{" " + path + "　["};
    EnumThreadWindows(thread, FindTitled, reinterpret_cast<LPARAM>(&s));
    if (s.found) {
      HWND text = GetDlgItem(s.found, IDC_VIEWER_TEXT);
      if (text && !GetUpdateRect(text, nullptr, FALSE)) return s.found;
    }
    Sleep(1);
  }
}

struct OpenResult {
  double first_ms = 0, loaded_ms = 0, worst_answer_ms = 0;
  std::string note;  // what the title says is not shown
};

class Bench {
 public:
  explicit Bench(const std::string& dir)
      : settings_(dir + "\\Qd.ini"), window_(settings_, shell_, fs_, qd::MessageBoxPromptsOver) {
    settings_.WriteInt("KeyView", "78", 2);  // N: the next file
  }

  // Opens the viewer on `path`; a second thread watches it as a user would.
  OpenResult Open(const std::string& path) {
    OpenResult r;
    const DWORD thread = GetCurrentThreadId();
    const double start = Now();
    std::thread watch([&] {
      HWND viewer = WaitForFirstScreen(thread, path);
      r.first_ms = (Now() - start) * 1000;
      for (;;) {
        const double asked = Now();
        DWORD_PTR answer = 0;
        SendMessageTimeoutA(viewer, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &answer);
        r.worst_answer_ms = std::max(r.worst_answer_ms, (Now() - asked) * 1000);
        const std::string title = Title(viewer);
        const std::size_t open = title.find("（");
        if (open == std::string::npos || title.find("読み込み中") == std::string::npos) {
          r.loaded_ms = (Now() - start) * 1000;
          if (open != std::string::npos) r.note = title.substr(open);
          break;
        }
        Sleep(20);
      }
      PostMessageA(GetDlgItem(viewer, IDC_VIEWER_TEXT), WM_KEYDOWN, VK_ESCAPE, 1);
    });
    window_.Show(path);
    watch.join();
    return r;
  }

  // From the key that asks for the next file to that file's first screen.
  double Step(const std::string& from, const std::string& to) {
    const DWORD thread = GetCurrentThreadId();
    double asked = 0, shown = 0;
    std::thread watch([&] {
      HWND viewer = WaitForFirstScreen(thread, from);
      asked = Now();
      PostMessageA(GetDlgItem(viewer, IDC_VIEWER_TEXT), WM_KEYDOWN, 'N', 1);
      HWND next = WaitForFirstScreen(thread, to);
      shown = Now();
      PostMessageA(GetDlgItem(next, IDC_VIEWER_TEXT), WM_KEYDOWN, VK_ESCAPE, 1);
    });
    if (window_.Show(from).ok) window_.Show(to);
    watch.join();
    return (shown - asked) * 1000;
  }

 private:
  qd::ProfileSettingsFile settings_;
  qd::Win32Shell shell_;
  qd::Win32FileSystem fs_;
  qd::Win32ViewerWindow window_;
};

struct StreamSource {
  const std::string* text;
  std::size_t at;
};
DWORD CALLBACK Feed(DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG* given) {
  auto* s = reinterpret_cast<StreamSource*>(cookie);
  const std::size_t n = std::min<std::size_t>(wanted, s->text->size() - s->at);
  std::memcpy(buffer, s->text->data() + s->at, n);
  s->at += n;
  *given = static_cast<LONG>(n);
  return 0;
}

// The control's own stream-in of the first `bytes` of the file, in one call.
double Floor(const std::string& path, uint64_t bytes) {
  std::string text(bytes, '\0');
  HANDLE h =
      CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  DWORD got = 0;
  ReadFile(h, text.data(), static_cast<DWORD>(bytes), &got, nullptr);
  CloseHandle(h);
  text.resize(got);
  HWND control = CreateWindowExA(0, "RichEdit20A", "", WS_POPUP | ES_MULTILINE | ES_READONLY, 0, 0,
                                 600, 400, nullptr, nullptr, nullptr, nullptr);
  SendMessageA(control, EM_EXLIMITTEXT, 0, static_cast<LPARAM>(bytes + 1));
  StreamSource source{&text, 0};
  EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&source), 0, Feed};
  const double start = Now();
  SendMessageA(control, EM_STREAMIN, SF_TEXT, reinterpret_cast<LPARAM>(&stream));
  const double ms = (Now() - start) * 1000;
  DestroyWindow(control);
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  LoadLibraryA("riched20.dll");
  const std::string data = argv[1];
  const std::string dir = data + "\\viewer";
  CreateDirectoryA(dir.c_str(), nullptr);
  struct Size {
    const char* label;
    uint64_t bytes;
  } sizes[] = {{"1 MB", 1ull << 20}, {"10 MB", 10ull << 20}, {"200 MB", 200ull << 20}};
  Bench bench(dir);
  std::printf(
      "| file | first screen | answer while loading (worst) | loaded | the control's own stream-in "
      "(floor) | what the title says |\n");
  std::printf("|---|---|---|---|---|---|\n");
  for (const Size& s : sizes) {
    const std::string path = dir + "\\text-" + std::to_string(s.bytes >> 20) + "MB.txt";
    MakeText(path, s.bytes);
    const OpenResult r = bench.Open(path);
    const uint64_t shown = std::min<uint64_t>(s.bytes, qd::kViewerLoadLimit);
    const double floor = Floor(path, shown);
    std::printf("| %s | %.0f ms | %.0f ms | %.0f ms (%llu MB) | %.0f ms (%.2f x) | %s |\n", s.label,
                r.first_ms, r.worst_answer_ms, r.loaded_ms,
                static_cast<unsigned long long>(shown >> 20), floor, r.loaded_ms / floor,
                r.note.empty() ? "(all of it)" : r.note.c_str());
  }
  const std::string a = dir + "\\step-a.txt", b = dir + "\\step-b.txt";
  MakeText(a, 1ull << 20);
  MakeText(b, 1ull << 20);
  std::vector<double> steps;
  for (int i = 0; i < 5; ++i) steps.push_back(bench.Step(i % 2 ? b : a, i % 2 ? a : b));
  std::sort(steps.begin(), steps.end());
  std::printf(
      "\nNext file, 1 MB to 1 MB: median %.0f ms, slowest %.0f ms of %zu steps (goal: under 300 "
      "ms)\n",
      steps[steps.size() / 2], steps.back(), steps.size());
  return 0;
}
