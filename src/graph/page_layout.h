#pragma once
// Where the printed page puts the title and the graph's picture: within the part of the paper the
// printer can print and a margin from the paper's edges, the picture as wide as that area (or as
// high, where the page is too short for it) keeping its proportions, the title centred above it.
namespace corvane {

// What a printer tells of its page, in its device units: the paper, and the printable rectangle
// in it (its origin is the device's origin).
struct PageGeometry {
  double paperWidth = 0, paperHeight = 0;
  double printableLeft = 0, printableTop = 0;
  double printableWidth = 0, printableHeight = 0;
  double dotsPerInch = 0;
};

// In device units from the printable rectangle's corner, as the printer's device context counts.
struct PageLayout {
  double titleX = 0, titleBaseline = 0, titleSize = 0;  // centred on titleX
  double pictureLeft = 0, pictureTop = 0;
  double pictureScale = 0;  // device units per canvas pixel; 0 when nothing fits
};

constexpr double kPageMarginInches = 0.6;   // from the paper's edges, at least
constexpr double kTitlePoints = 16;

PageLayout LayOutPage(const PageGeometry& page, double pictureWidth, double pictureHeight);

}  // namespace corvane
