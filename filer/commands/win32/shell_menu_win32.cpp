#include "filer/commands/win32/shell_menu_win32.h"

#include <shellapi.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/name_list.h"
#include "common/win32/wide_text_win32.h"
#include "filer/commands/shell_menu.h"

namespace qd {

namespace {

// Item lists from the shell's allocator, freed with it.
class ItemLists {
 public:
  explicit ItemLists(IMalloc* allocator) : allocator_(allocator) {}
  ~ItemLists() {
    for (LPITEMIDLIST item : items_) allocator_->Free(item);
  }
  ItemLists(const ItemLists&) = delete;
  ItemLists& operator=(const ItemLists&) = delete;
  void Add(LPITEMIDLIST item) { items_.push_back(item); }
  const std::vector<LPITEMIDLIST>& items() const { return items_; }

 private:
  IMalloc* allocator_;
  std::vector<LPITEMIDLIST> items_;
};

// The DROPFILES block in one movable block of global memory.
HGLOBAL GlobalCopy(const std::string& bytes) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes.size());
  if (!memory) return nullptr;
  void* at = GlobalLock(memory);
  if (!at) {
    GlobalFree(memory);
    return nullptr;
  }
  std::memcpy(at, bytes.data(), bytes.size());
  GlobalUnlock(memory);
  return memory;
}

// The reference counting and interface query of a COM object with one
// interface of its own; it deletes itself with its last reference.
template <typename Interface, const IID& kInterfaceId>
class ComObject : public Interface {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (iid == IID_IUnknown || iid == kInterfaceId) {
      *out = static_cast<Interface*>(this);
      this->AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

 protected:
  virtual ~ComObject() = default;

 private:
  ULONG references_ = 1;
};

// A data source offering the files as CF_HDROP. Each GetData hands out a
// copy of its own, which the receiver frees; the source keeps its bytes.
class DropFilesData final : public ComObject<IDataObject, IID_IDataObject> {
 public:
  explicit DropFilesData(std::string block) : block_(std::move(block)) {}

  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
    if (QueryGetData(format) != S_OK) return DV_E_FORMATETC;
    HGLOBAL copy = GlobalCopy(block_);
    if (!copy) return E_OUTOFMEMORY;
    medium->tymed = TYMED_HGLOBAL;
    medium->hGlobal = copy;
    medium->pUnkForRelease = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
    if (!format || format->cfFormat != CF_HDROP || !(format->tymed & TYMED_HGLOBAL)) {
      return DV_E_FORMATETC;
    }
    return format->dwAspect == DVASPECT_CONTENT ? S_OK : DV_E_DVASPECT;
  }
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override {
    if (out) out->ptd = nullptr;
    return DATA_S_SAMEFORMATETC;
  }
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** out) override {
    if (direction != DATADIR_GET) return E_NOTIMPL;
    FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    return SHCreateStdEnumFmtEtc(1, &format, out);
  }
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }

 private:
  std::string block_;
};

// The drag ends when the buttons are let go, and stops with Esc.
class DropSource final : public ComObject<IDropSource, IID_IDropSource> {
 public:
  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD keys) override {
    if (escape) return DRAGDROP_S_CANCEL;
    if (!(keys & (MK_LBUTTON | MK_RBUTTON))) return DRAGDROP_S_DROP;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

}  // namespace

ComPtr<IDataObject> MakeDropFilesData(const std::vector<std::string>& paths) {
  ComPtr<IDataObject> data;
  *data.put() = new DropFilesData(DropFilesBlock(paths));
  return data;
}

// Each item is found from the shell's root by its full name; the menu is
// asked of the folder that holds the first, so a drive (an item of "My
// Computer") gets the drive object's menu.
bool Win32ShellMenu::ShowMenu(const std::string& folder, const std::string& names, bool by_mouse,
                              const std::function<void()>& before_command) {
  if (!desktop_ || !allocator_) return false;
  POINT at{};
  if (by_mouse) {
    GetCursorPos(&at);
  } else {
    RECT r{};
    GetWindowRect(file_list_, &r);
    at = {r.left, r.top};
  }
  UniqueMenu popup(CreatePopupMenu());
  if (!popup) return false;
  ItemLists items(allocator_);
  for (std::string_view name : SplitNameList(names)) {
    const std::wstring wide = WideText(folder + std::string(name));
    LPITEMIDLIST item = nullptr;
    if (wide.empty() || FAILED(desktop_->ParseDisplayName(owner_, nullptr,
                                                          const_cast<LPWSTR>(wide.c_str()),
                                                          nullptr, &item, nullptr))) {
      return false;  // an item that has gone: no menu at all
    }
    items.Add(item);
  }
  if (items.items().empty()) return false;
  ComPtr<IShellFolder> parent;
  LPCITEMIDLIST first_child = nullptr;
  if (FAILED(SHBindToParent(items.items()[0], IID_IShellFolder, parent.put_void(), &first_child))) {
    return false;
  }
  std::vector<LPCITEMIDLIST> children;
  for (LPITEMIDLIST item : items.items()) children.push_back(ILFindLastID(item));
  ComPtr<IContextMenu> menu;
  if (FAILED(parent->GetUIObjectOf(owner_, static_cast<UINT>(children.size()), children.data(),
                                   IID_IContextMenu, nullptr, menu.put_void()))) {
    return false;
  }
  // Without IContextMenu2 the menu is shown all the same; only its
  // submenus are not filled by the shell.
  ComPtr<IContextMenu2> menu2;
  menu->QueryInterface(IID_IContextMenu2, menu2.put_void());
  if (FAILED(menu->QueryContextMenu(popup.get(), 0, 1, 0x7FFF, CMF_EXPLORE))) return false;
  live_ = menu2.get();
  const int command = static_cast<int>(TrackPopupMenu(
      popup.get(), TPM_RETURNCMD | TPM_BOTTOMALIGN, at.x, at.y, 0, owner_, nullptr));
  if (command <= 0) {
    live_ = nullptr;
    return false;
  }
  before_command();
  CMINVOKECOMMANDINFO info{};
  info.cbSize = sizeof info;
  info.hwnd = owner_;
  info.lpVerb = MAKEINTRESOURCEA(command - 1);
  info.nShow = SW_SHOWNORMAL;
  menu->InvokeCommand(&info);
  live_ = nullptr;
  return true;
}

bool Win32ShellMenu::HandleMenuMessage(UINT msg, WPARAM wp, LPARAM lp) {
  if (!live_ || (msg != WM_INITMENUPOPUP && msg != WM_DRAWITEM && msg != WM_MEASUREITEM)) {
    return false;
  }
  live_->HandleMenuMsg(msg, wp, lp);
  return true;
}

void Win32ShellMenu::DragOut(const std::vector<std::string>& paths) {
  ComPtr<IDataObject> data = MakeDropFilesData(paths);
  ComPtr<IDropSource> source;
  *source.put() = new DropSource;
  DWORD effect = DROPEFFECT_NONE;
  DoDragDrop(data.get(), source.get(), DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
             &effect);
}

}  // namespace qd
