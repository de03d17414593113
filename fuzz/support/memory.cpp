/*
 * Hands out memory laid out so that an access outside a block is noticed: one end lies against an
 * inaccessible page, which faults at once, and the slack at the other end is filled with a known
 * byte and checked on destruction. The Block constructor takes its pages from a small pool of
 * spare mappings or from mmap, and the destructor checks them and gives them back. On top of this,
 * block() makes work buffers with a drawn content, and image() computes a padded layout and has
 * fill() write generated pixels.
 */
#include "support/memory.hpp"

#include <sys/mman.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <utility>

namespace zub::fuzz {

void trace(const char* format, ...) {
  // The environment is read once, at the first call, so later changes to the variable have no
  // effect.
  static const bool on = std::getenv("ZUBIP_FUZZ_TRACE") != nullptr;
  if (!on) return;
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(stderr, format, arguments);
  va_end(arguments);
}

namespace {

// mprotect needs a page-aligned address, so the system's pages must not be larger than this.
constexpr int64_t pageSize = 4096;
constexpr uint8_t canary = 0xA5;

/// Mapping pages costs more than most calls, so small mappings are kept for the next block.
constexpr int64_t largestKept = 256 * pageSize;
// With the limit above, the pool holds at most 64 MiB of usable pages.
constexpr size_t mostKept = 64;
// Keyed by the rounded size between the guards; the value is the first usable page, not the start
// of the mapping.
std::multimap<int64_t, uint8_t*> spareMappings;

// Only an exact match in size is reused, so the guard behind the pages stays in the right place.
// Reused pages still hold old data, which the caller overwrites.
uint8_t* mapBetweenGuards(int64_t size) {
  auto spare = spareMappings.find(size);
  if (spare != spareMappings.end()) {
    uint8_t* pages = spare->second;
    spareMappings.erase(spare);
    return pages;
  }
  // The whole range starts out inaccessible and only the middle is opened, which leaves a guard
  // page on each side.
  void* mapping = mmap(nullptr, size + 2 * pageSize, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) std::abort();
  uint8_t* pages = static_cast<uint8_t*>(mapping) + pageSize;
  if (mprotect(pages, size, PROT_READ | PROT_WRITE) != 0) std::abort();
  return pages;
}

void checkCanaries(const uint8_t* begin, const uint8_t* end, const char* where, int64_t size) {
  for (const uint8_t* p = begin; p < end; ++p) {
    if (*p != canary) {
      std::fprintf(stderr, "written %s a block of %lld bytes, at offset %lld\n", where,
                   static_cast<long long>(size), static_cast<long long>(p - begin));
      std::abort();
    }
  }
}

/// The generator behind pixel values: cheap, and fixed by the input.
struct Generator {
  // Must not be 0: shifts and XORs of 0 give 0 for ever. fill() sets the lowest bit of the seed
  // for this reason.
  uint64_t state;
  uint64_t next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  }
};

}  // namespace

Block::Block(int64_t size, bool guardFront) : size_(size) {
  // Rounds up to whole pages, with at least one even for an empty block: 0 gives 4096 and 5000
  // gives 8192.
  int64_t rounded = (std::max<int64_t>(size, 1) + pageSize - 1) / pageSize * pageSize;
  pagesSize_ = rounded;
  pages_ = mapBetweenGuards(pagesSize_);
  // With the guard behind, 5000 bytes start at offset 3192 of 8192 and end right at the
  // inaccessible page.
  data_ = guardFront ? pages_ : pages_ + pagesSize_ - size;
  std::memset(pages_, canary, pagesSize_);
}

Block::~Block() {
  // Default-made and moved-from blocks own no pages.
  if (pages_ == nullptr) return;
  // One of the two ranges is empty, as the data touches one end of the pages.
  checkCanaries(pages_, data_, "before", size_);
  checkCanaries(data_ + size_, pages_ + pagesSize_, "after", size_);
  if (pagesSize_ <= largestKept && spareMappings.size() < mostKept)
    spareMappings.emplace(pagesSize_, pages_);
  else
    munmap(pages_ - pageSize, pagesSize_ + 2 * pageSize);
}

Block::Block(Block&& other) noexcept
    : pages_(std::exchange(other.pages_, nullptr)),
      pagesSize_(other.pagesSize_),
      data_(std::exchange(other.data_, nullptr)),
      size_(other.size_) {}

Block& Block::operator=(Block&& other) noexcept {
  if (this != &other) {
    // Ends the old block first, so its canaries are checked and its pages released before the new
    // one takes over.
    this->~Block();
    new (this) Block(std::move(other));
  }
  return *this;
}

Block block(Input& in, int64_t size) {
  Block b(size, in.integer(0, 3) == 0);
  std::memset(b.data(), in.integer(0, 255), b.size());
  return b;
}

void fill(Input& in, void* data, int64_t size, Pixels pixels) {
  Generator random{in.seed() | 1};
  uint8_t* bytes = static_cast<uint8_t*>(data);
  if (pixels == Pixels::bytes) {
    int spread = in.pick({1, 4, 16, 256});  // a few distinct values find more ties
    // Spreads the values over the whole byte range: a spread of 4 gives 0, 85, 170 and 255, a
    // spread of 1 only 0.
    for (int64_t i = 0; i < size; ++i)
      bytes[i] = static_cast<uint8_t>(random.next() % spread * 255 / std::max(spread - 1, 1));
    return;
  }
  constexpr double inf = std::numeric_limits<double>::infinity();
  const double specials[] = {std::numeric_limits<double>::quiet_NaN(),
                             inf,
                             -inf,
                             1e38,
                             -1e38,
                             3e38,
                             1e300,
                             0.0,
                             -0.0,
                             1e-40,
                             255.5,
                             -32768.5};
  int oddOneIn = in.pick({0, 2, 16, 1024});  // how rare the special values are; 0: none
  double scale = in.pick<double>({1.0, 255.0, 65535.0, 1e6});
  auto value = [&]() {
    uint64_t r = random.next();
    // The low bits decide whether a special value comes up and the high bits which one, so the two
    // choices are not tied together.
    if (oddOneIn != 0 && r % oddOneIn == 0) return specials[(r >> 32) % std::size(specials)];
    return static_cast<double>(r >> 11) / 9007199254740992.0 * scale;
  };
  if (pixels == Pixels::floats) {
    for (int64_t i = 0; i + 4 <= size; i += 4) {
      float f = static_cast<float>(value());
      std::memcpy(bytes + i, &f, 4);
    }
  } else {
    for (int64_t i = 0; i + 8 <= size; i += 8) {
      double d = value();
      std::memcpy(bytes + i, &d, 8);
    }
  }
}

bool image(Input& in, Image& out, int width, int height, int pixelBytes, int elementSize,
           Pixels pixels, Margins margins) {
  int64_t columns = std::max(width, 0) + int64_t{margins.left} + margins.right;
  int64_t rows = std::max(height, 0) + int64_t{margins.top} + margins.bottom;
  int64_t rowBytes = columns * pixelBytes;
  int64_t pad = in.pick<int64_t>({0, 0, elementSize, 3 * elementSize, 64});
  if (in.integer(0, 31) == 0) pad = in.integer(1, 3);  // a step that is not whole elements
  int64_t step = rowBytes + pad;
  if (step > std::numeric_limits<int>::max() / 2) return false;
  // The last row has no padding: 3 rows of 40 bytes with a step of 44 take 2 * 44 + 40 = 128
  // bytes.
  int64_t size = width < 1 || height < 1 ? 0 : step * (rows - 1) + rowBytes;
  if (!allocatable(size)) return false;
  out.block = Block(size, in.integer(0, 3) == 0);
  fill(in, out.block.data(), size, pixels);
  out.step = static_cast<int>(step);
  out.width = width;
  out.height = height;
  out.origin = out.block.data() + margins.top * step + int64_t{margins.left} * pixelBytes;
  return true;
}

}  // namespace zub::fuzz
