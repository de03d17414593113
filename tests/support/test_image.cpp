/*
 * Lays rows out in one guarded buffer, with a random step if padded, and on destruction looks for
 * canaries that were overwritten between them.
 */
#include "support/test_image.hpp"

#include <iomanip>

namespace zub::test {

GuardedRows::GuardedRows(Size bytes, Placement placement, int elementBytes) : bytes_(bytes) {
  Index step = bytes.width;
  if (placement.padded) step += randomInt(1, 9) * elementBytes;
  if (placement.oddBytes) step |= 1;
  // Odd steps misalign an image of several rows by themselves.
  const Index gap = placement.oddBytes && bytes.height % 2 == 1 && elementBytes > 1 ? 1 : 0;
  // With 2-byte elements, 6-byte rows and step 7, two rows take 13 bytes and three take 20; only
  // the even sum needs the gap.
  buffer_ = std::make_unique<GuardedBuffer>(step * (bytes.height - 1) + bytes.width,
                                            placement.guarded, gap);
  view_ = {buffer_->data(), step};
  if (placement.upsideDown) view_ = view_.upsideDown(bytes.height);
}

GuardedRows::~GuardedRows() {
  // A moved-from object has no buffer and nothing to check.
  if (!buffer_) return;
  const Index step = std::abs(view_.step);
  for (Index y = 0; y + 1 < bytes_.height; ++y) {
    // Rows are counted from the start of the buffer, whatever the sign of the view's step.
    const u8* row = buffer_->data() + y * step;
    if (std::count(row + bytes_.width, row + step, GuardedBuffer::canary) != step - bytes_.width) {
      ADD_FAILURE() << "written between the rows of an image, after row " << y << " in memory";
      return;
    }
  }
}

testing::AssertionResult mismatch(Index x, Index y, int c, long double actual,
                                  long double expected) {
  return testing::AssertionFailure()
         << (testing::Message() << std::setprecision(17) << "pixel (" << x << ", " << y
                                << ") channel " << c << " is " << actual << ", not " << expected);
}

}  // namespace zub::test
