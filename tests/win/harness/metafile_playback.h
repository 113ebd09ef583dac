#pragma once
// Enhanced metafiles as another program shows them: played back with PlayEnhMetaFile.
#include <windows.h>

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "graph/graph_picture.h"
#include "harness/image.h"

namespace corvane::e2e {

// The metafile played back onto white at width x height pixels.
Image PlayMetafile(HENHMETAFILE metafile, int width, int height);

// The metafile's bytes (an .emf file's, or the clipboard's) played back at the picture's size.
std::optional<Image> PlayMetafileBytes(const std::string& bytes, int width, int height);

// A played-back picture shows the canvas's lines and shaded areas within two pixels in its graph
// area, and the picture's texts and marks around it.
testing::AssertionResult ShowsThePicture(const Image& played, const Image& canvas, const GraphPicture& picture);

}  // namespace corvane::e2e
