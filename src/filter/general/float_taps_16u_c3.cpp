// Float taps on 16u pixels of three channels.
#include "filter/general/float_taps.hpp"

namespace zub::general {

template void filterFloatTaps<u16, 3>(Source<u16>, Image<u16>, Size, const Record&);

}  // namespace zub::general
