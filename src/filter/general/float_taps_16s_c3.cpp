// Float taps on 16s pixels of three channels.
#include "filter/general/float_taps.hpp"

namespace zub::general {

template void filterFloatTaps<s16, 3>(Source<s16>, Image<s16>, Size, const Record&);

}  // namespace zub::general
