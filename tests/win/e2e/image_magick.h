#pragma once
// A second reader of picture files: the system's ImageMagick, run as a Unix program.
#include <string>

#include "harness/image.h"

namespace corvane::e2e {

struct MagickReading {
  std::string format;  // as ImageMagick names it, "BMP" for a Windows bitmap
  Image image;         // its decoded pixels, top row first
};

// Reads the file at windowsPath with ImageMagick's convert. Wine starts Unix programs directly but
// reports neither their end nor their exit code, so the results are awaited as files; error says
// what went wrong when no reading came back.
bool ReadWithImageMagick(const std::string& windowsPath, MagickReading& reading, std::string& error);

}  // namespace corvane::e2e
