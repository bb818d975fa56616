// QdConf's property sheet " Qd：設定" with its four pages: 全般, 表示,
// フォルダ and ビューア. A page shows the values when it first opens and
// hands them back when it is left and on OK; a page never opened keeps what
// was loaded.
#pragma once

#include <windows.h>

#include "conftool/conf_values.h"

namespace qd {

// True on OK: `values` then holds what the pages show.
bool RunConfSheet(HWND owner, ConfValues* values);

}  // namespace qd
