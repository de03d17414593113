// The tables of the conversions' exports.
#pragma once

#include "convert/conversion.hpp"

namespace zub::test {

extern const std::vector<Conversion> convertExports, scaleExports, scaleCExports;

}  // namespace zub::test
