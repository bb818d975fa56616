// A program for the end-to-end tests to start: it appends its command line
// and its working folder to "<its own path>.log", one line each, and ends.
// It shows no window.
#include <windows.h>

#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  std::string exe(32768, '\0');
  exe.resize(GetModuleFileNameA(nullptr, exe.data(), static_cast<DWORD>(exe.size())));
  std::string folder(32768, '\0');
  folder.resize(GetCurrentDirectoryA(static_cast<DWORD>(folder.size()), folder.data()));
  const std::string record = std::string(GetCommandLineA()) + "\n" + folder + "\n";
  // Appended in one write, so that two copies started together do not mix
  // their lines.
  HANDLE log =
      CreateFileA((exe + ".log").c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (log == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  const BOOL ok =
      WriteFile(log, record.data(), static_cast<DWORD>(record.size()), &written, nullptr);
  CloseHandle(log);
  return ok && written == record.size() ? 0 : 1;
}
