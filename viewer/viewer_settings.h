// What the viewer reads of Qd.ini each time it opens, held to values that
// cannot break it, and what it writes back as it closes.
#pragma once

#include <string>

#include "filer/model/screen_rects.h"
#include "settings/preferences.h"
#include "settings/settings_file.h"

namespace qd {

inline constexpr ScreenRect kDefaultViewerRect{250, 100, 700, 350};
// Font sizes the viewer takes, in points; any other is the default.
inline constexpr int kViewerFontSizeMin = 1;
inline constexpr int kViewerFontSizeMax = 500;

struct ViewerSettings {
  ScreenRect rect = kDefaultViewerRect;  // an inverted or empty one is the default
  bool zoomed = false;
  bool vertical = false;  // EcoVertical: any value but 0 is vertical
  Colour text = 0xFFFFFFFF;
  Colour back = 0;
  std::string font_name;    // at most 31 bytes, cut on a character boundary
  int font_size = 10;       // points, kViewerFontSizeMin to kViewerFontSizeMax
  int tab_count = 4;        // half-width characters a tab stop, 0 to 20
  std::string search_text;  // the newest search, at most 127 bytes
  bool match_case = false;
};

ViewerSettings ReadViewerSettings(SettingsFile& settings);

enum class WindowShow { Normal, Maximised, Minimised };

// Written at every closing: the writing direction; then, unless the window
// is minimised, whether it is maximised and (when it is not) its rectangle.
void WriteViewerState(SettingsFile& settings, bool vertical, WindowShow show,
                      const ScreenRect& rect);

}  // namespace qd
