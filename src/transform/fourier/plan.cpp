/*
 * Builds the plan of a transform inside one block of memory that the caller provides. buildPlan()
 * takes the Plan record from an arena, sets its scales, adds a quadrant of cosines and sines if a
 * real transform is halved, and lets buildMethod() choose the algorithm and its tables. Each step
 * takes its tables from the same arena, and buildPlaces() comes last in a plan of passes because
 * it uses up what is left. The finished plan holds plain pointers into the block, so the block
 * must stay where it was built.
 */
#include "transform/fourier/plan.hpp"

#include <algorithm>
#include <array>

#include "transform/fourier/unit_root.hpp"
#include "vector/elementary.hpp"
#include "vector/scalar.hpp"

namespace zub::fourier {
namespace {

/// Powers of two from this length on take their roots from a single-precision table of sines.
constexpr Index firstTabulatedLength = 2048;

/// Where a plan's roots of unity come from.
class Roots {
 public:
  constexpr Roots() = default;

  /// For the divisors of `circle`, a power of two, from a quarter wave that is built in `scratch`.
  Roots(Index circle, void* scratch) : circle_(circle) {
    f32* const wave = static_cast<f32*>(alignUp(scratch, blockAlignment));
    const Index eighth = circle / 8, quarter = circle / 4;
    const f64 step = 2 * std::numbers::pi / f64(circle);
    // The upper half comes from the cosines of small angles, which keeps values near 1 accurate.
    for (Index j = 0; j <= quarter; ++j) wave[j] = f32(f64(std::min(j, quarter - j)) * step);
    // Entry j becomes sin(2 pi j / circle). The first eighth + 1 angles are j steps and the others
    // quarter - j steps, whose cosine is the same sine.
    ownsSinAccurate_32f(wave, wave, eighth + 1);
    ownsCosAccurate_32f(wave + eighth + 1, wave + eighth + 1, eighth);
    wave_ = wave;
  }

  /// exp(-2 pi i k / n).
  constexpr f32c operator()(Index k, Index n) const {
    if (!wave_) return unitRoot(k, n);
    // Rescales k to the table's circle, so n must divide it: root 3 of 256 is root 24 of 2048. One
    // sine table serves both parts, as a cosine is the sine read from the other end of the
    // quarter.
    return rootFromOctant(k * (circle_ / n), circle_, [this](Index j) {
      return f32c{wave_[circle_ / 4 - j / 8], wave_[j / 8]};
    });
  }

 private:
  const f32* wave_ = nullptr;
  Index circle_ = 0;
};

// Writes the layout that Pass::run() indexes. Runs before the last are four wide and take 2 *
// (radix - 1) * 4 floats. With span 6 the second run has two positions, so each leg there holds
// two real and two imaginary parts.
constexpr void fillTwiddles(int radix, Index span, Roots roots, f32* table) {
  for (Index first = 0; first < span; first += quadLanes) {
    const Index width = std::min<Index>(span - first, quadLanes);
    for (int leg = 1; leg < radix; ++leg, table += 2 * width) {
      for (Index i = 0; i < width; ++i) {
        const f32c root = roots(leg * (first + i), radix * span);
        table[i] = root.re;
        table[width + i] = root.im;
      }
    }
  }
}

// Blocks for the lengths up to 32 have no room for tables.
constexpr u32 onlyPlace[] = {0};
// These are the values of placeOf() for a single pass of radix 8 and span 4: index % 8 * 4.
constexpr u32 placesOf32[] = {0, 4, 8, 12, 16, 20, 24, 28};
constexpr auto twiddlesOf32 = [] {
  std::array<f32, 7 * quadFloats> table{};
  fillTwiddles(8, 4, Roots{}, table.data());
  return table;
}();

/// A first pass of radix 4, and as many of radix 8 as the order allows.
Factors powerOfTwoFactors(int order) {
  Factors factors;
  int bits = order - 2;
  // Stopping at 4 bits leaves two radices of 4 instead of an 8 and a lone bit. Order 7 gives 8, 4,
  // 4 and order 9 gives 8, 4, 4, 4. Order 3 has no such split and must not come here.
  for (; bits > 4 || bits == 3; bits -= 3) factors.append(8);
  for (; bits > 0; bits -= 2) factors.append(4);
  factors.append(4);
  return factors;
}

const f32c* buildRadixRoots(int radix, Arena& arena) {
  if (radix <= longestShort) return nullptr;
  f32c* const table = arena.take<f32c>(radix);
  for (int k = 0; k < radix; ++k) table[k] = unitRoot(k, radix);
  return table;
}

const f32* buildTwiddles(int radix, Index span, Roots roots, Arena& arena) {
  // A narrow last run is loaded as whole vectors.
  const Index floats = 2 * (radix - 1) * span, padding = span % quadLanes ? quadLanes : 0;
  f32* const table = arena.take<f32>(floats + padding);
  fillTwiddles(radix, span, roots, table);
  // With radix 3 and span 5 the table has 20 floats. The last imaginary part is float 19, and a
  // whole vector from there ends at float 22, inside the padding.
  std::fill_n(table + floats, padding, 0.0f);
  return table;
}

/// Tabulates as many digits as the rest of the block holds.
void buildPlaces(Plan& plan, Arena& arena) {
  const Index room = arena.bytesLeft() / bytesOf<u32>;
  Index count = 1;
  // The last pass holds the lowest digit of the index, so digits are added from there. Only whole
  // digits may be counted: PlaceCursor adds a table entry to the place of a multiple of
  // `placeCount`, which is right only if that multiple has zeros in all tabulated digits.
  for (int i = plan.passCount - 1; i >= 0 && count * plan.passes[i].radix <= room; --i) {
    count *= plan.passes[i].radix;
  }
  // A wider alignment could skip bytes that `room` has already counted.
  u32* const places = arena.take<u32>(count, alignof(u32));
  for (Index i = 0; i < count; ++i) places[i] = u32(placeOf(plan, i));
  plan.places = places;
  plan.placeCount = int(count);
}

void buildPasses(Plan& plan, const Factors& factors, Roots roots, Arena& arena) {
  plan.method = Method::passes;
  plan.firstRadix = factors.ofFirstPass();
  plan.firstRoots = buildRadixRoots(plan.firstRadix, arena);
  plan.passCount = factors.count - 1;
  Pass* const passes = arena.take<Pass>(plan.passCount);
  int span = plan.firstRadix;
  for (int i = 0; i < plan.passCount; ++i) {
    // The factors are read backwards, since the last one belongs to the first pass. For 8, 4, 4
    // the first pass has radix 4, followed by radix 4 at span 4 and radix 8 at span 16.
    const int radix = factors.radix[plan.passCount - 1 - i];
    // The sizes count one table of roots for each distinct radix, so equal radices share it.
    const f32c* shared = radix == plan.firstRadix ? plan.firstRoots : nullptr;
    for (int j = 0; j < i && !shared; ++j) {
      if (passes[j].radix == radix) shared = passes[j].roots;
    }
    passes[i] = {radix, span, buildTwiddles(radix, span, roots, arena),
                 shared ? shared : buildRadixRoots(radix, arena)};
    span *= radix;
  }
  plan.passes = passes;
  buildPlaces(plan, arena);
}

// Takes only the Plan's one Pass from the arena; the twiddles and places are constants shared by
// all plans of this length.
void buildLength32(Plan& plan, Arena& arena) {
  Pass* const pass = arena.take<Pass>(1);
  *pass = {8, 4, twiddlesOf32.data(), nullptr};
  plan.method = Method::passes;
  plan.firstRadix = 4;
  plan.passCount = 1;
  plan.passes = pass;
  plan.places = placesOf32;
  plan.placeCount = std::size(placesOf32);
}

void buildSingle(Plan& plan, Arena& arena) {
  plan.method = Method::single;
  plan.firstRadix = plan.length;
  plan.firstRoots = buildRadixRoots(plan.length, arena);
  // Without twiddled passes there is one butterfly, whose results start at place 0.
  plan.places = onlyPlace;
  plan.placeCount = 1;
}

void buildQuadrant(Plan& plan, Index circle, Roots roots, Arena& arena) {
  // Both ends of the quadrant are needed, because the real split reads up to bin half / 2, which
  // is circle / 4. A real length of 64 reads entry 16 and so needs 17.
  const Index count = circle / 4 + 1;
  f32 *const cosines = arena.take<f32>(count), *const sines = arena.take<f32>(count);
  for (Index k = 0; k < count; ++k) {
    const f32c root = roots(k, circle);
    cosines[k] = root.re;
    // The roots turn clockwise, so their imaginary part is the negative sine.
    sines[k] = -root.im;
  }
  plan.circle = int(circle);
  plan.cosines = cosines;
  plan.sines = sines;
}

Plan& newPlan(Index length, Arena& arena, Index alignment) {
  // Clearing the record matters: buildLarge() takes a `circle` of 0 to mean that no quadrant
  // exists yet, and buildSingle() leaves `passCount` at 0.
  Plan& plan = *arena.take<Plan>(1, alignment) = {};
  plan.length = int(length);
  plan.forwardScale = plan.inverseScale = 1;
  return plan;
}

void buildLarge(Plan& plan, Roots roots, Arena& arena) {
  // A halved real plan already has a quadrant, on a circle of twice this length.
  if (plan.circle == 0) buildQuadrant(plan, plan.length, roots, arena);
  int order = orderOf(plan.length);
  while (order >= firstLargeOrder) order -= columnBits(order);
  // The leaf's length divides the circle of `roots`, so the same table serves it. Its own scales
  // stay 1.
  Plan& leaf = newPlan(Index{1} << order, arena, alignof(Plan));
  buildPasses(leaf, powerOfTwoFactors(order), roots, arena);
  plan.method = Method::large;
  plan.inner = &leaf;
}

// The order of the tests matters. Powers of two are settled before factorization, and the chirp is
// left for lengths that neither factorize nor are short enough for one direct butterfly.
void buildMethod(Plan& plan, Roots roots, Arena& arena, void* init) {
  const Index length = plan.length;
  if (length <= longestShort) return buildSingle(plan, arena);
  if (length == 32) return buildLength32(plan, arena);
  if (isPowerOfTwo(length)) {
    if (orderOf(length) >= firstLargeOrder) return buildLarge(plan, roots, arena);
    return buildPasses(plan, powerOfTwoFactors(orderOf(length)), roots, arena);
  }
  const Factors factors = ownsDFTFactorize(length);
  if (factors.count > 0) return buildPasses(plan, factors, roots, arena);
  if (length <= longestDirect) return buildSingle(plan, arena);
  buildChirp(plan, arena, init);
}

// Here `length` is that of the whole real sequence: 64 real samples scale by 1/64, although their
// complex transform has length 32. Other flags leave both factors at 1.
void setScales(Plan& plan, Index length, ZubFftFlag flag) {
  if (flag == zubFftDivForwardByN) plan.forwardScale = 1.0f / f32(length);
  if (flag == zubFftDivInverseByN) plan.inverseScale = 1.0f / f32(length);
  if (flag == zubFftDivBySqrtN) {
    plan.forwardScale = plan.inverseScale = f32(1 / ownSqrt_64f(f64(length)));
  }
}

const Plan* buildPlan(Domain domain, Index length, ZubFftFlag flag, Arena arena, void* init) {
  const bool isHalved = domain == Domain::real && length % 2 == 0 && length > longestShort;
  const bool isTabulated = isPowerOfTwo(length) && length >= firstTabulatedLength;
  // The table and buildChirp() never compete for `init`, as a tabulated length and its half are
  // powers of two, which need no chirp.
  const Roots roots = isTabulated ? Roots(length, init) : Roots();
  Plan& plan = newPlan(isHalved ? length / 2 : length, arena, blockAlignment);
  plan.realLength = domain == Domain::real ? int(length) : 0;
  setScales(plan, length, flag);
  // This must precede buildMethod(), which may give the rest of the block to the places.
  if (isHalved) buildQuadrant(plan, length, roots, arena);
  buildMethod(plan, roots, arena, init);
  return &plan;
}

}  // namespace

const Plan* ownsFFTInit(Domain domain, int order, ZubFftFlag flag, void* spec, void* init) {
  Sizes sizes;
  // The size is computed again because it bounds the arena, and with it the table of places. The
  // block must therefore have been sized for the same arguments.
  ownsFFTGetSize(domain, order, flag, sizes);
  return buildPlan(domain, Index{1} << order, flag, Arena(spec, sizes.spec), init);
}

const Plan* ownsDFTInit(Domain domain, Index length, ZubFftFlag flag, void* spec, void* init) {
  Sizes sizes;
  ownsDFTGetSize(domain, length, flag, sizes);
  return buildPlan(domain, length, flag, Arena(spec, sizes.spec), init);
}

}  // namespace zub::fourier
