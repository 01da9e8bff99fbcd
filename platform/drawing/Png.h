#pragma once

#include <string>

#include "platform/drawing/PixelBuffer.h"

namespace vantrell {

// Writes an 8-bit RGB PNG; false (and no file left behind) when the file cannot be written.
// With `opacity` (the same size) the PNG has an alpha channel: opaque where it is not 0,
// transparent where it is.
bool WritePng(const std::string& path, const PixelBuffer& pixels,
              const PixelBuffer* opacity = nullptr);
// Reads any PNG into 0x00RRGGBB pixels (alpha dropped); false on a missing or damaged file.
bool ReadPng(const std::string& path, PixelBuffer& pixels);

}  // namespace vantrell
