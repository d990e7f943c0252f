#pragma once

#include <string>

#include "Raster.h"

namespace gen {

// The PNG file of a picture, compressed at a fixed level so that equal pictures give
// equal bytes.
std::string encodePng(const Raster& raster);

}  // namespace gen
