#include "filer/win32/shell_win32.h"

#include <shellapi.h>
#include <winnetwk.h>

#include <memory>
#include <string>
#include <vector>

#include "common/win32/folder_browser_win32.h"
#include "common/win32/wide_text_win32.h"

namespace qd {

Win32Shell::Win32Shell() {
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                 link_.put_void()))) {
    link_->QueryInterface(IID_IPersistFile, link_file_.put_void());
  }
  SHGetMalloc(malloc_.put());
  SHGetDesktopFolder(desktop_.put());
}

bool Win32Shell::Open(const std::string& file, const std::string& parameters) {
  // 32 or less is the shell's failure code (no such file, no association...).
  const HINSTANCE started =
      ShellExecuteA(owner_, "open", file.c_str(), parameters.empty() ? nullptr : parameters.c_str(),
                    nullptr, SW_SHOW);
  return reinterpret_cast<INT_PTR>(started) > 32;
}

bool Win32Shell::Execute(std::string_view verb, const std::string& file,
                         const std::string& parameters, const std::string& folder) {
  const std::string v(verb);
  const HINSTANCE started = ShellExecuteA(owner_, v.c_str(), file.c_str(),
                                          parameters.empty() ? nullptr : parameters.c_str(),
                                          folder.empty() ? nullptr : folder.c_str(), SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(started) > 32;
}

// No command.com on 64-bit Windows or Wine: the interpreter ComSpec names.
std::string Win32Shell::CommandInterpreter() {
  const DWORD n = GetEnvironmentVariableA("ComSpec", nullptr, 0);
  if (n > 1) {
    std::string value(n, '\0');
    value.resize(GetEnvironmentVariableA("ComSpec", value.data(), n));
    if (!value.empty()) return value;
  }
  char system[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryA(system, MAX_PATH);
  return length > 0 && length < MAX_PATH ? std::string(system) + "\\cmd.exe" : "cmd.exe";
}

void Win32Shell::NetworkDriveDialog(bool connect) {
  if (connect) {
    WNetConnectionDialog(owner_, RESOURCETYPE_DISK);
  } else {
    WNetDisconnectDialog(owner_, RESOURCETYPE_DISK);
  }
}

// The window takes no input while the program runs, but messages other
// programs send it are answered, so that a broadcast does not hang until
// the program ends; nothing else is handled, so nothing is repainted.
bool Win32Shell::RunAndWait(const std::string& program) {
  SHELLEXECUTEINFOA info{};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_NOCLOSEPROCESS;
  info.hwnd = owner_;
  info.lpVerb = "open";
  info.lpFile = program.c_str();
  info.nShow = SW_SHOW;
  info.hInstApp = GetModuleHandleA(nullptr);
  if (!ShellExecuteExA(&info) || !info.hProcess) return false;
  UniqueHandle process(info.hProcess);
  const bool enabled = owner_ && IsWindowEnabled(owner_);
  if (enabled) EnableWindow(owner_, FALSE);
  while (MsgWaitForMultipleObjects(1, &info.hProcess, FALSE, INFINITE, QS_SENDMESSAGE) ==
         WAIT_OBJECT_0 + 1) {
    MSG msg;
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
  if (enabled) EnableWindow(owner_, TRUE);
  return true;
}

ShellPort::Shortcut Win32Shell::ResolveShortcut(const std::string& lnk) {
  Shortcut result;
  if (!link_ || !link_file_) {
    result.unreadable = true;
    return result;
  }
  const std::wstring wide = WideText(lnk);
  if (wide.empty() || FAILED(link_file_->Load(wide.c_str(), STGM_READ))) return result;
  result.loaded = true;
  char arguments[INFOTIPSIZE] = {};
  if (SUCCEEDED(link_->GetArguments(arguments, INFOTIPSIZE))) result.arguments = arguments;
  // No window: a shortcut whose target moved must never block the filer.
  if (FAILED(link_->Resolve(nullptr, SLR_UPDATE | SLR_NO_UI))) return result;
  char target[MAX_PATH] = {};
  WIN32_FIND_DATAA fd{};
  if (FAILED(link_->GetPath(target, MAX_PATH, &fd, SLGP_UNCPRIORITY)) || !target[0]) return result;
  result.ok = true;
  result.target = target;
  const DWORD attributes = GetFileAttributesA(target);
  result.folder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
  return result;
}

// Each shortcut is written through a link object of its own, so nothing of
// a shortcut read earlier (arguments, icon) is carried into it. It is
// written beside its place and moved there whole: a failed write leaves no
// file and keeps the shortcut it was to replace.
bool Win32Shell::SaveShortcut(const std::string& lnk, const NewShortcut& shortcut) {
  if (!link_) return false;  // the shell's link objects cannot be made here
  ComPtr<IShellLinkA> link;
  ComPtr<IPersistFile> file;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                              link.put_void())) ||
      FAILED(link->QueryInterface(IID_IPersistFile, file.put_void()))) {
    return false;
  }
  const std::string written = lnk + ".new";
  const std::wstring wide = WideText(written);
  if (wide.empty() || WideText(lnk).empty()) return false;
  const bool fields = SUCCEEDED(link->SetPath(shortcut.target.c_str())) &&
                      SUCCEEDED(link->SetArguments(shortcut.arguments.c_str())) &&
                      SUCCEEDED(link->SetShowCmd(SW_SHOW)) &&
                      SUCCEEDED(link->SetWorkingDirectory(shortcut.working_folder.c_str())) &&
                      SUCCEEDED(link->SetIconLocation("", 0)) && SUCCEEDED(link->SetHotkey(0)) &&
                      SUCCEEDED(link->SetDescription(shortcut.description.c_str()));
  if (!fields) return false;
  if (FAILED(file->Save(wide.c_str(), TRUE))) {
    DeleteFileA(written.c_str());
    return false;
  }
  file.reset();
  link.reset();
  if (!MoveFileExA(written.c_str(), lnk.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    DeleteFileA(written.c_str());
    return false;
  }
  return true;
}

bool Win32Shell::BrowseForFolder(std::string_view title, const std::string& initial,
                                 bool with_files, std::string* chosen) {
  return qd::BrowseForFolder(owner_, title, initial, with_files, chosen);
}

int Win32Shell::RunFileOperation(const FileOperation& request) {
  SHFILEOPSTRUCTA op{};
  op.hwnd = owner_;
  op.wFunc = static_cast<UINT>(request.operation);
  op.pFrom = request.from.c_str();
  op.pTo = request.to.empty() ? nullptr : request.to.c_str();
  op.fFlags = static_cast<FILEOP_FLAGS>(request.flags);
  op.lpszProgressTitle = request.title.c_str();
  const int result = SHFileOperationA(&op);
  // A question the user answered No can end the call with 0 and only this
  // flag set; it is a cancel all the same.
  if (result == 0 && op.fAnyOperationsAborted) return kShellCancelled;
  return result;
}

namespace {

struct ChangeNotificationTraits {
  static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
  static void Close(HANDLE h) { FindCloseChangeNotification(h); }
};

class Win32ChangeWatch : public ShellPort::ChangeWatch {
 public:
  explicit Win32ChangeWatch(HANDLE h) : handle_(h) {}
  // Wine hands a change to the watch a moment after the call that made it
  // has returned: a watch not yet signalled gets that moment.
  bool Fired() override { return WaitForSingleObject(handle_.get(), kGraceMs) == WAIT_OBJECT_0; }

 private:
  static constexpr DWORD kGraceMs = 200;

  UniqueResource<HANDLE, ChangeNotificationTraits> handle_;
};

}  // namespace

std::unique_ptr<ShellPort::ChangeWatch> Win32Shell::WatchFolder(const std::string& folder) {
  HANDLE h = FindFirstChangeNotificationA(
      folder.c_str(), FALSE,
      FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME | FILE_NOTIFY_CHANGE_ATTRIBUTES |
          FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE);
  if (h == INVALID_HANDLE_VALUE) return nullptr;
  return std::make_unique<Win32ChangeWatch>(h);
}

std::vector<std::string> ReadDroppedPaths(HDROP drop) {
  std::vector<std::string> paths;
  const UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    // Asked for its length first: a path cut short in a fixed buffer would
    // name another item.
    const UINT length = DragQueryFileA(drop, i, nullptr, 0);
    if (length == 0) continue;
    std::string path(length + 1, '\0');
    if (DragQueryFileA(drop, i, path.data(), length + 1) != length) continue;
    path.resize(length);
    paths.push_back(std::move(path));
  }
  return paths;
}

}  // namespace qd
