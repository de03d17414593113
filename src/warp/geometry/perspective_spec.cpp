#include "warp/geometry/spec_layout.hpp"
