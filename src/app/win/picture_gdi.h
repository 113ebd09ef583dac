#pragma once
// The graph's picture drawn with GDI from the core's description: into an enhanced metafile for
// the clipboard and the EMF file, and onto the printed page.
#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>

#include "graph/graph_picture.h"

namespace corvane {

// GDI draws a line one pixel wide at coordinate x on pixel x, where the picture's lines run through
// pixel centres: placed on a device, the picture moves this much of a device pixel to the left and
// up. A shade under a half, so that no coordinate is a tie for GDI's rounding: a line lands on its
// pixel across, and along it starts and ends where the canvas's does.
constexpr double kPixelCentre = 7.0 / 16;

// Where the picture goes on a device: its top left corner, and device units per canvas pixel.
struct PicturePlacement {
  double left = 0, top = 0;
  double scale = 1;
};

void DrawGraphPicture(HDC dc, const GraphPicture& picture, const PicturePlacement& placement);

using MetafileHandle = std::unique_ptr<std::remove_pointer_t<HENHMETAFILE>, decltype(&DeleteEnhMetaFile)>;

// The picture as an enhanced metafile whose frame is the picture's size in pixels of the screen,
// its coordinates finer than a pixel; empty when GDI refuses.
MetafileHandle GraphMetafile(const GraphPicture& picture);

// The metafile as an .emf file, written as atomically as the other pictures.
bool SaveGraphMetafile(const GraphPicture& picture, const std::string& path);

}  // namespace corvane
