// Float taps on 8u pixels of one channel.
#include "filter/general/float_taps.hpp"

namespace zub::general {

template void filterFloatTaps<u8, 1>(Source<u8>, Image<u8>, Size, const Record&);

}  // namespace zub::general
