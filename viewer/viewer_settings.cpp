/*
 * Reads the viewer's window rectangle, colours, font, tab width and latest search from the
 * FileView keys and the preference table, replacing values out of range with defaults. On closing
 * it writes back the direction and the window state. The read and the write share the left, top,
 * right, bottom, Zoomed and EcoVertical keys.
 */
#include "viewer/viewer_settings.h"

#include <algorithm>

#include "common/point_font.h"
#include "filer/fileops/mask_dialog.h"
#include "settings/preference_table.h"
#include "viewer/viewer_text.h"

namespace qd {

namespace {

constexpr std::string_view kFileView = "FileView";

}  // namespace

ViewerSettings ReadViewerSettings(SettingsFile& s) {
  ViewerSettings v;
  const ScreenRect rect{s.ReadInt(kFileView, "left", kDefaultViewerRect.left),
                        s.ReadInt(kFileView, "top", kDefaultViewerRect.top),
                        s.ReadInt(kFileView, "right", kDefaultViewerRect.right),
                        s.ReadInt(kFileView, "bottom", kDefaultViewerRect.bottom)};
  // The four sides are kept together or not at all: a rectangle read as left 300 and right 200
  // leaves the whole default in place.
  if (rect.right > rect.left && rect.bottom > rect.top) v.rect = rect;
  v.zoomed = s.ReadInt(kFileView, "Zoomed", 0) == 1;
  v.vertical = s.ReadInt(kFileView, "EcoVertical", 0) != 0;
  v.text = static_cast<Colour>(ReadNumber(s, pref::kViewText));
  v.back = static_cast<Colour>(ReadNumber(s, pref::kViewBack));
  v.font_name = FitFontFace(ReadText(s, pref::kViewFontName));
  const int size = ReadNumber(s, pref::kViewFontSize);
  // A size of 0 or 600 becomes the preference's default, not the nearest bound as tab_count gets
  // below.
  v.font_size = size >= kViewerFontSizeMin && size <= kViewerFontSizeMax
                    ? size
                    : pref::kViewFontSize.default_number;
  v.tab_count =
      std::clamp<int>(ReadNumber(s, pref::kTabCnt), pref::kTabCnt.lowest, pref::kTabCnt.highest);
  v.search_text = CutSearchText(LatestMask(s, MaskKind::ViewerSearch));
  v.match_case = MaskOption(s, MaskKind::ViewerSearch);
  return v;
}

void WriteViewerState(SettingsFile& s, bool vertical, WindowShow show, const ScreenRect& rect) {
  s.WriteInt(kFileView, "EcoVertical", vertical ? 1 : 0);
  // When minimised, only the direction is written; when maximised, only Zoomed is, so the stored
  // rectangle stays the last one written while the window was normal.
  if (show == WindowShow::Minimised) return;
  if (show == WindowShow::Maximised) {
    s.WriteInt(kFileView, "Zoomed", 1);
    return;
  }
  s.WriteInt(kFileView, "left", rect.left);
  s.WriteInt(kFileView, "top", rect.top);
  s.WriteInt(kFileView, "right", rect.right);
  s.WriteInt(kFileView, "bottom", rect.bottom);
  s.WriteInt(kFileView, "Zoomed", 0);
}

}  // namespace qd
