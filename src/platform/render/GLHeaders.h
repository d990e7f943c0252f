#pragma once
// The GL function loader. Only .cpp files of the platform layer include this.

#include <epoxy/gl.h>
