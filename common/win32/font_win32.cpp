/*
 * Makes a screen font: PointFontHeight turns the tenths into a height at the screen's vertical
 * DPI, and FitFontFace cuts the face so the zeroed name field keeps its terminator.
 */
#include "common/win32/font_win32.h"

#include <cstring>

#include "common/point_font.h"

namespace qd {

UniqueFont CreatePointFont(std::string_view face, int tenths) {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  LOGFONTA lf{};
  lf.lfHeight = PointFontHeight(tenths, dpi);
  lf.lfCharSet = DEFAULT_CHARSET;
  const std::string fitted = FitFontFace(face);
  std::memcpy(lf.lfFaceName, fitted.data(), fitted.size());
  return UniqueFont(CreateFontIndirectA(&lf));
}

}  // namespace qd
