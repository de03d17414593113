// Float taps on 16s pixels of one channel.
#include "filter/general/float_taps.hpp"

namespace zub::general {

template void filterFloatTaps<s16, 1>(Source<s16>, Image<s16>, Size, const Record&);

}  // namespace zub::general
