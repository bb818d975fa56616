// The dialog that composes one binding: the key and its modifiers, the
// command, its options and, for the viewer, whether the viewer closes after
// it. OK is refused with the rule the binding breaks.
#pragma once

#include <windows.h>

#include <vector>

#include "common/win32/modal_dialog_win32.h"
#include "keytool/key_list.h"

namespace qd {

class KeyEditDialog : public ModalDialog {
 public:
  // `others`: the rows of the list, to say when the key chosen is bound.
  KeyEditDialog(KeySet set, KeyRow row, bool key_editable, const std::vector<KeyRow>& others)
      : set_(set), row_(std::move(row)), key_editable_(key_editable), others_(others) {}

  // True when the dialog closed with OK; row() then holds the binding.
  bool Show(HWND owner);
  const KeyRow& row() const { return row_; }

 protected:
  bool OnInit() override;
  bool OnCommand(int id, int notification) override;
  bool OnOk() override;

 private:
  // The option controls for the command selected: enabled as its kind asks.
  void SetOptionControls();
  void ShowBound();
  void Browse();
  // The dialog's state as a row.
  KeyRow Edited() const;

  KeySet set_;
  KeyRow row_;
  bool key_editable_;
  const std::vector<KeyRow>& others_;
};

}  // namespace qd
