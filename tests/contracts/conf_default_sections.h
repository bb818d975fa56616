// What QdConf's OK writes over a file without preferences: the four Conf-
// sections with the defaults, in the order of the preference table. The
// portable store's test and the real QdConf.exe's both expect it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "settings/settings_file.h"

namespace qd::test {

inline std::vector<std::pair<std::string, SettingsSection>> DefaultConfSections() {
  return {{"Conf-Main",
           {{"Esc", "0"},
            {"NewProc", "0"},
            {"NewTab", "0"},
            {"NewTabNoChk", "0"},
            {"DropCopy", "0"},
            {"FolderOpen", "200"},
            {"History", "50"},
            {"Sort", "200"},
            {"TabMax", "20"}}},
          {"Conf-Display",
           {{"ListText", "-1"},
            {"ListBack", "0"},
            {"MsgText", "-1"},
            {"MsgBack", "0"},
            {"FontName", "Terminal"},
            {"FontSize", "10"}}},
          {"Conf-Folder", {{"JumpFolder", ""}, {"CommandFolder", ""}}},
          {"Conf-FileView",
           {{"FontName", "Terminal"},
            {"FontSize", "10"},
            {"ViewText", "-1"},
            {"ViewBack", "0"},
            {"TabCnt", "4"}}}};
}

}  // namespace qd::test
