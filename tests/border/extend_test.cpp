#include "border_definition.hpp"

namespace zub::test {
namespace {

// The exports reach neither the widest pixels, nor negative steps, nor every mode in every format.
TEST(Extend, MatchesInEveryModeAndFormat) {
  const PixelFormat formats[] = {{1},  {2},  {3},  {4},       {6},       {8},       {12},
                                 {16}, {24}, {32}, {4, true}, {8, true}, {16, true}};
  for (ZubBorderType mode :
       std::initializer_list<ZubBorderType>{zubBorderReplicate, zubBorderMirror,
                                            zubBorderMirrorRepeat, borderWrap, zubBorderConstant}) {
    for (PixelFormat format : formats) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << ", " << format.bytes << " bytes");
      expectExtension(
          Steps::any, format, mode, false,
          [&](Source<u8> src, Image<u8> dst, Size size, Margins margins, const u8* value) {
            copyWithBorder(src, dst, size, margins, format, {mode, value});
          });
    }
  }
}

}  // namespace
}  // namespace zub::test
