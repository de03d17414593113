/*
 * Holds a table of border-copying exports to a plain reference model of what lies around a region.
 * An entry wraps one C function behind a uniform call and reads its pixel format and border mode
 * from its name. expectBorder passes these to expectExtension, which makes random regions and
 * margins, calls back into the export and compares the whole destination with pixels found through
 * foldedIndex. The remaining tests go through the same table, or call single exports directly, to
 * pin down argument checks, work in place, wide margins, an overlapping constant and very distant
 * rows.
 */
#include <climits>

#include "border_definition.hpp"
#include "support/pointwise.hpp"
#include "support/sparse_buffer.hpp"
#include "zubip/border.h"

namespace zub::test {
namespace {

// One set of arguments for both call shapes: an out-of-place form takes them all, an in-place form
// leaves src aside. Pixels are held as bytes, and the wrapper views them as the export's element
// type at the moment of the call.
struct Arguments {
  Source<u8> src;
  Image<u8> dst;  ///< In place, the region.
  Roi region, whole;
  // These are 64 bits wide so that the _L forms can be given margins that no int holds. A form
  // with int parameters gets them narrowed, so a test must not hand it such values: 1 << 32 would
  // arrive as 0.
  Index top, left;
  const u8* value;
};

// The signature of the function pointer selects the constructor, and with it inPlace. The element
// size comes from the deduced T, while channels and mode come from the name, so a misnamed entry
// would be tested against the wrong expectation.
struct BorderExport {
  std::string_view name;
  PixelFormat format;
  bool inPlace;
  std::function<ZubResult(const Arguments&)> call;

  // Matches the out-of-place shape, which has a const source ahead of the destination. Int and
  // RoiSize are deduced so that the plain and the _L signatures share this code, and Value is an
  // empty pack for an export that takes no constant.
  template <class T, class Int, class RoiSize, class... Value>
  BorderExport(const char* name,
               ZubResult (*f)(const T*, Int, RoiSize, T*, Int, RoiSize, Int, Int, Value...))
      : BorderExport(name, bytesOf<T>, false) {
    // The function pointer is captured by value because the lambda is stored in `call` and
    // outlives the constructor's parameter.
    call = [f](const Arguments& x) {
      // Steps and margins convert from Index to the export's own Int here. The pack expansion at
      // the end adds one argument per Value, so it vanishes for exports without a constant.
      return f(x.src.as<T>().data, x.src.step, x.region, x.dst.as<T>().data, x.dst.step, x.whole,
               x.top, x.left, asValue<Value>(reinterpret_cast<const T*>(x.value))...);
    };
  }

  // Matches the in-place shape, whose first pointer is not const and whose two sizes stand side by
  // side. The out-of-place functions cannot match it, since their fourth parameter is a pointer
  // where a second RoiSize is needed.
  template <class T, class Int, class RoiSize, class... Value>
  BorderExport(const char* name, ZubResult (*f)(T*, Int, RoiSize, RoiSize, Int, Int, Value...))
      : BorderExport(name, bytesOf<T>, true) {
    call = [f](const Arguments& x) {
      // The pointer passed is the region's, not that of the whole image. The export has to step
      // back by top rows and left pixels itself to reach the margins.
      return f(x.dst.as<T>().data, x.dst.step, x.region, x.whole, x.top, x.left,
               asValue<Value>(reinterpret_cast<const T*>(x.value))...);
    };
  }

  // Both templates delegate here before they set `call`. With 4 channels, 3 of them colours, and
  // 2-byte elements the format becomes {8, true}; expectExtension then compares 6 bytes per pixel
  // with the border rule and requires the last 2 to stay as they were.
  BorderExport(const char* name, int elementBytes, bool inPlace) : name(name), inPlace(inPlace) {
    const Channels channels = channelsOf(name);
    format = {channels.count * elementBytes, channels.colours < channels.count};
  }

  // Replicate is the fallback for a name with none of the three prefixes. An export of a further
  // mode needs its own prefix test here, or it would be held to the replicate rule without notice.
  ZubBorderType mode() const {
    if (name.starts_with("zubiCopyConst")) return zubBorderConstant;
    if (name.starts_with("zubiCopyMirror")) return zubBorderMirror;
    return name.starts_with("zubiCopyWrap") ? borderWrap : zubBorderReplicate;
  }
};

// The tests that loop over this table pick up a new entry with no other change. The families
// differ in extent: constant and replicate have AC4 forms, mirror has none, and wrap exists for C1
// of 32s and 32f alone.
const std::vector<BorderExport> exports = {
    {NAMED(zubiCopyConstBorder_8u_C1R)},        {NAMED(zubiCopyConstBorder_8u_C1R_L)},
    {NAMED(zubiCopyConstBorder_8u_C3R)},        {NAMED(zubiCopyConstBorder_8u_C3R_L)},
    {NAMED(zubiCopyConstBorder_8u_C4R)},        {NAMED(zubiCopyConstBorder_8u_C4R_L)},
    {NAMED(zubiCopyConstBorder_8u_AC4R)},       {NAMED(zubiCopyConstBorder_8u_AC4R_L)},
    {NAMED(zubiCopyConstBorder_8u_C1IR)},       {NAMED(zubiCopyConstBorder_8u_C1IR_L)},
    {NAMED(zubiCopyConstBorder_8u_C3IR)},       {NAMED(zubiCopyConstBorder_8u_C3IR_L)},
    {NAMED(zubiCopyConstBorder_8u_C4IR)},       {NAMED(zubiCopyConstBorder_8u_C4IR_L)},
    {NAMED(zubiCopyConstBorder_8u_AC4IR)},      {NAMED(zubiCopyConstBorder_8u_AC4IR_L)},
    {NAMED(zubiCopyConstBorder_16u_C1R)},       {NAMED(zubiCopyConstBorder_16u_C1R_L)},
    {NAMED(zubiCopyConstBorder_16u_C3R)},       {NAMED(zubiCopyConstBorder_16u_C3R_L)},
    {NAMED(zubiCopyConstBorder_16u_C4R)},       {NAMED(zubiCopyConstBorder_16u_C4R_L)},
    {NAMED(zubiCopyConstBorder_16u_AC4R)},      {NAMED(zubiCopyConstBorder_16u_AC4R_L)},
    {NAMED(zubiCopyConstBorder_16u_C1IR)},      {NAMED(zubiCopyConstBorder_16u_C1IR_L)},
    {NAMED(zubiCopyConstBorder_16u_C3IR)},      {NAMED(zubiCopyConstBorder_16u_C3IR_L)},
    {NAMED(zubiCopyConstBorder_16u_C4IR)},      {NAMED(zubiCopyConstBorder_16u_C4IR_L)},
    {NAMED(zubiCopyConstBorder_16u_AC4IR)},     {NAMED(zubiCopyConstBorder_16u_AC4IR_L)},
    {NAMED(zubiCopyConstBorder_16s_C1R)},       {NAMED(zubiCopyConstBorder_16s_C1R_L)},
    {NAMED(zubiCopyConstBorder_16s_C3R)},       {NAMED(zubiCopyConstBorder_16s_C3R_L)},
    {NAMED(zubiCopyConstBorder_16s_C4R)},       {NAMED(zubiCopyConstBorder_16s_C4R_L)},
    {NAMED(zubiCopyConstBorder_16s_AC4R)},      {NAMED(zubiCopyConstBorder_16s_AC4R_L)},
    {NAMED(zubiCopyConstBorder_16s_C1IR)},      {NAMED(zubiCopyConstBorder_16s_C1IR_L)},
    {NAMED(zubiCopyConstBorder_16s_C3IR)},      {NAMED(zubiCopyConstBorder_16s_C3IR_L)},
    {NAMED(zubiCopyConstBorder_16s_C4IR)},      {NAMED(zubiCopyConstBorder_16s_C4IR_L)},
    {NAMED(zubiCopyConstBorder_16s_AC4IR)},     {NAMED(zubiCopyConstBorder_16s_AC4IR_L)},
    {NAMED(zubiCopyConstBorder_32s_C1R)},       {NAMED(zubiCopyConstBorder_32s_C1R_L)},
    {NAMED(zubiCopyConstBorder_32s_C3R)},       {NAMED(zubiCopyConstBorder_32s_C3R_L)},
    {NAMED(zubiCopyConstBorder_32s_C4R)},       {NAMED(zubiCopyConstBorder_32s_C4R_L)},
    {NAMED(zubiCopyConstBorder_32s_AC4R)},      {NAMED(zubiCopyConstBorder_32s_AC4R_L)},
    {NAMED(zubiCopyConstBorder_32s_C1IR)},      {NAMED(zubiCopyConstBorder_32s_C1IR_L)},
    {NAMED(zubiCopyConstBorder_32s_C3IR)},      {NAMED(zubiCopyConstBorder_32s_C3IR_L)},
    {NAMED(zubiCopyConstBorder_32s_C4IR)},      {NAMED(zubiCopyConstBorder_32s_C4IR_L)},
    {NAMED(zubiCopyConstBorder_32s_AC4IR)},     {NAMED(zubiCopyConstBorder_32s_AC4IR_L)},
    {NAMED(zubiCopyConstBorder_32f_C1R)},       {NAMED(zubiCopyConstBorder_32f_C1R_L)},
    {NAMED(zubiCopyConstBorder_32f_C3R)},       {NAMED(zubiCopyConstBorder_32f_C3R_L)},
    {NAMED(zubiCopyConstBorder_32f_C4R)},       {NAMED(zubiCopyConstBorder_32f_C4R_L)},
    {NAMED(zubiCopyConstBorder_32f_AC4R)},      {NAMED(zubiCopyConstBorder_32f_AC4R_L)},
    {NAMED(zubiCopyConstBorder_32f_C1IR)},      {NAMED(zubiCopyConstBorder_32f_C1IR_L)},
    {NAMED(zubiCopyConstBorder_32f_C3IR)},      {NAMED(zubiCopyConstBorder_32f_C3IR_L)},
    {NAMED(zubiCopyConstBorder_32f_C4IR)},      {NAMED(zubiCopyConstBorder_32f_C4IR_L)},
    {NAMED(zubiCopyConstBorder_32f_AC4IR)},     {NAMED(zubiCopyConstBorder_32f_AC4IR_L)},
    {NAMED(zubiCopyReplicateBorder_8u_C1R)},    {NAMED(zubiCopyReplicateBorder_8u_C1R_L)},
    {NAMED(zubiCopyReplicateBorder_8u_C3R)},    {NAMED(zubiCopyReplicateBorder_8u_C3R_L)},
    {NAMED(zubiCopyReplicateBorder_8u_C4R)},    {NAMED(zubiCopyReplicateBorder_8u_C4R_L)},
    {NAMED(zubiCopyReplicateBorder_8u_AC4R)},   {NAMED(zubiCopyReplicateBorder_8u_AC4R_L)},
    {NAMED(zubiCopyReplicateBorder_8u_C1IR)},   {NAMED(zubiCopyReplicateBorder_8u_C1IR_L)},
    {NAMED(zubiCopyReplicateBorder_8u_C3IR)},   {NAMED(zubiCopyReplicateBorder_8u_C3IR_L)},
    {NAMED(zubiCopyReplicateBorder_8u_C4IR)},   {NAMED(zubiCopyReplicateBorder_8u_C4IR_L)},
    {NAMED(zubiCopyReplicateBorder_8u_AC4IR)},  {NAMED(zubiCopyReplicateBorder_8u_AC4IR_L)},
    {NAMED(zubiCopyReplicateBorder_16u_C1R)},   {NAMED(zubiCopyReplicateBorder_16u_C1R_L)},
    {NAMED(zubiCopyReplicateBorder_16u_C3R)},   {NAMED(zubiCopyReplicateBorder_16u_C3R_L)},
    {NAMED(zubiCopyReplicateBorder_16u_C4R)},   {NAMED(zubiCopyReplicateBorder_16u_C4R_L)},
    {NAMED(zubiCopyReplicateBorder_16u_AC4R)},  {NAMED(zubiCopyReplicateBorder_16u_AC4R_L)},
    {NAMED(zubiCopyReplicateBorder_16u_C1IR)},  {NAMED(zubiCopyReplicateBorder_16u_C1IR_L)},
    {NAMED(zubiCopyReplicateBorder_16u_C3IR)},  {NAMED(zubiCopyReplicateBorder_16u_C3IR_L)},
    {NAMED(zubiCopyReplicateBorder_16u_C4IR)},  {NAMED(zubiCopyReplicateBorder_16u_C4IR_L)},
    {NAMED(zubiCopyReplicateBorder_16u_AC4IR)}, {NAMED(zubiCopyReplicateBorder_16u_AC4IR_L)},
    {NAMED(zubiCopyReplicateBorder_16s_C1R)},   {NAMED(zubiCopyReplicateBorder_16s_C1R_L)},
    {NAMED(zubiCopyReplicateBorder_16s_C3R)},   {NAMED(zubiCopyReplicateBorder_16s_C3R_L)},
    {NAMED(zubiCopyReplicateBorder_16s_C4R)},   {NAMED(zubiCopyReplicateBorder_16s_C4R_L)},
    {NAMED(zubiCopyReplicateBorder_16s_AC4R)},  {NAMED(zubiCopyReplicateBorder_16s_AC4R_L)},
    {NAMED(zubiCopyReplicateBorder_16s_C1IR)},  {NAMED(zubiCopyReplicateBorder_16s_C1IR_L)},
    {NAMED(zubiCopyReplicateBorder_16s_C3IR)},  {NAMED(zubiCopyReplicateBorder_16s_C3IR_L)},
    {NAMED(zubiCopyReplicateBorder_16s_C4IR)},  {NAMED(zubiCopyReplicateBorder_16s_C4IR_L)},
    {NAMED(zubiCopyReplicateBorder_16s_AC4IR)}, {NAMED(zubiCopyReplicateBorder_16s_AC4IR_L)},
    {NAMED(zubiCopyReplicateBorder_32s_C1R)},   {NAMED(zubiCopyReplicateBorder_32s_C1R_L)},
    {NAMED(zubiCopyReplicateBorder_32s_C3R)},   {NAMED(zubiCopyReplicateBorder_32s_C3R_L)},
    {NAMED(zubiCopyReplicateBorder_32s_C4R)},   {NAMED(zubiCopyReplicateBorder_32s_C4R_L)},
    {NAMED(zubiCopyReplicateBorder_32s_AC4R)},  {NAMED(zubiCopyReplicateBorder_32s_AC4R_L)},
    {NAMED(zubiCopyReplicateBorder_32s_C1IR)},  {NAMED(zubiCopyReplicateBorder_32s_C1IR_L)},
    {NAMED(zubiCopyReplicateBorder_32s_C3IR)},  {NAMED(zubiCopyReplicateBorder_32s_C3IR_L)},
    {NAMED(zubiCopyReplicateBorder_32s_C4IR)},  {NAMED(zubiCopyReplicateBorder_32s_C4IR_L)},
    {NAMED(zubiCopyReplicateBorder_32s_AC4IR)}, {NAMED(zubiCopyReplicateBorder_32s_AC4IR_L)},
    {NAMED(zubiCopyReplicateBorder_32f_C1R)},   {NAMED(zubiCopyReplicateBorder_32f_C1R_L)},
    {NAMED(zubiCopyReplicateBorder_32f_C3R)},   {NAMED(zubiCopyReplicateBorder_32f_C3R_L)},
    {NAMED(zubiCopyReplicateBorder_32f_C4R)},   {NAMED(zubiCopyReplicateBorder_32f_C4R_L)},
    {NAMED(zubiCopyReplicateBorder_32f_AC4R)},  {NAMED(zubiCopyReplicateBorder_32f_AC4R_L)},
    {NAMED(zubiCopyReplicateBorder_32f_C1IR)},  {NAMED(zubiCopyReplicateBorder_32f_C1IR_L)},
    {NAMED(zubiCopyReplicateBorder_32f_C3IR)},  {NAMED(zubiCopyReplicateBorder_32f_C3IR_L)},
    {NAMED(zubiCopyReplicateBorder_32f_C4IR)},  {NAMED(zubiCopyReplicateBorder_32f_C4IR_L)},
    {NAMED(zubiCopyReplicateBorder_32f_AC4IR)}, {NAMED(zubiCopyReplicateBorder_32f_AC4IR_L)},
    {NAMED(zubiCopyMirrorBorder_8u_C1R)},       {NAMED(zubiCopyMirrorBorder_8u_C1R_L)},
    {NAMED(zubiCopyMirrorBorder_8u_C3R)},       {NAMED(zubiCopyMirrorBorder_8u_C3R_L)},
    {NAMED(zubiCopyMirrorBorder_8u_C4R)},       {NAMED(zubiCopyMirrorBorder_8u_C4R_L)},
    {NAMED(zubiCopyMirrorBorder_8u_C1IR)},      {NAMED(zubiCopyMirrorBorder_8u_C1IR_L)},
    {NAMED(zubiCopyMirrorBorder_8u_C3IR)},      {NAMED(zubiCopyMirrorBorder_8u_C3IR_L)},
    {NAMED(zubiCopyMirrorBorder_8u_C4IR)},      {NAMED(zubiCopyMirrorBorder_8u_C4IR_L)},
    {NAMED(zubiCopyMirrorBorder_16u_C1R)},      {NAMED(zubiCopyMirrorBorder_16u_C1R_L)},
    {NAMED(zubiCopyMirrorBorder_16u_C3R)},      {NAMED(zubiCopyMirrorBorder_16u_C3R_L)},
    {NAMED(zubiCopyMirrorBorder_16u_C4R)},      {NAMED(zubiCopyMirrorBorder_16u_C4R_L)},
    {NAMED(zubiCopyMirrorBorder_16u_C1IR)},     {NAMED(zubiCopyMirrorBorder_16u_C1IR_L)},
    {NAMED(zubiCopyMirrorBorder_16u_C3IR)},     {NAMED(zubiCopyMirrorBorder_16u_C3IR_L)},
    {NAMED(zubiCopyMirrorBorder_16u_C4IR)},     {NAMED(zubiCopyMirrorBorder_16u_C4IR_L)},
    {NAMED(zubiCopyMirrorBorder_16s_C1R)},      {NAMED(zubiCopyMirrorBorder_16s_C1R_L)},
    {NAMED(zubiCopyMirrorBorder_16s_C3R)},      {NAMED(zubiCopyMirrorBorder_16s_C3R_L)},
    {NAMED(zubiCopyMirrorBorder_16s_C4R)},      {NAMED(zubiCopyMirrorBorder_16s_C4R_L)},
    {NAMED(zubiCopyMirrorBorder_16s_C1IR)},     {NAMED(zubiCopyMirrorBorder_16s_C1IR_L)},
    {NAMED(zubiCopyMirrorBorder_16s_C3IR)},     {NAMED(zubiCopyMirrorBorder_16s_C3IR_L)},
    {NAMED(zubiCopyMirrorBorder_16s_C4IR)},     {NAMED(zubiCopyMirrorBorder_16s_C4IR_L)},
    {NAMED(zubiCopyMirrorBorder_32s_C1R)},      {NAMED(zubiCopyMirrorBorder_32s_C1R_L)},
    {NAMED(zubiCopyMirrorBorder_32s_C3R)},      {NAMED(zubiCopyMirrorBorder_32s_C3R_L)},
    {NAMED(zubiCopyMirrorBorder_32s_C4R)},      {NAMED(zubiCopyMirrorBorder_32s_C4R_L)},
    {NAMED(zubiCopyMirrorBorder_32s_C1IR)},     {NAMED(zubiCopyMirrorBorder_32s_C1IR_L)},
    {NAMED(zubiCopyMirrorBorder_32s_C3IR)},     {NAMED(zubiCopyMirrorBorder_32s_C3IR_L)},
    {NAMED(zubiCopyMirrorBorder_32s_C4IR)},     {NAMED(zubiCopyMirrorBorder_32s_C4IR_L)},
    {NAMED(zubiCopyMirrorBorder_32f_C1R)},      {NAMED(zubiCopyMirrorBorder_32f_C1R_L)},
    {NAMED(zubiCopyMirrorBorder_32f_C3R)},      {NAMED(zubiCopyMirrorBorder_32f_C3R_L)},
    {NAMED(zubiCopyMirrorBorder_32f_C4R)},      {NAMED(zubiCopyMirrorBorder_32f_C4R_L)},
    {NAMED(zubiCopyMirrorBorder_32f_C1IR)},     {NAMED(zubiCopyMirrorBorder_32f_C1IR_L)},
    {NAMED(zubiCopyMirrorBorder_32f_C3IR)},     {NAMED(zubiCopyMirrorBorder_32f_C3IR_L)},
    {NAMED(zubiCopyMirrorBorder_32f_C4IR)},     {NAMED(zubiCopyMirrorBorder_32f_C4IR_L)},
    {NAMED(zubiCopyWrapBorder_32s_C1R)},        {NAMED(zubiCopyWrapBorder_32s_C1R_L)},
    {NAMED(zubiCopyWrapBorder_32s_C1IR)},       {NAMED(zubiCopyWrapBorder_32s_C1IR_L)},
    {NAMED(zubiCopyWrapBorder_32f_C1R)},        {NAMED(zubiCopyWrapBorder_32f_C1R_L)},
    {NAMED(zubiCopyWrapBorder_32f_C1IR)},       {NAMED(zubiCopyWrapBorder_32f_C1IR_L)},
};

/// An out-of-place form is given equal pointers to work `inPlace`, and a step that it must not use.
void expectBorder(const BorderExport& function, bool inPlace) {
  // The checks run deep inside a sweep over shapes, so the trace is what ties a failure to its
  // export.
  SCOPED_TRACE(function.name);
  const auto extend = [&](Source<u8> src, Image<u8> dst, Size size, Margins m, const u8* value) {
    // The right and bottom margins are not passed on. The export must find them from the sizes:
    // with left 2, width 3 and right 4 the whole is 9 wide, and 9 - 3 - 2 gives back the 4.
    const Roi whole = {m.left + size.width + m.right, m.top + size.height + m.bottom};
    if (inPlace) {
      // expectExtension hands over the start of the whole destination, but work in place starts
      // from the region. With 3-byte pixels and a left margin of 2, that lies 6 bytes into row
      // `top`. Afterwards src and dst hold the same pointer.
      dst = dst.from(m.left * function.format.bytes, m.top);
      // A step of 1 is positive, so a check for steps below 1 lets it pass, yet it puts the rows
      // one byte apart. Any region of two or more rows read through it would yield wrong pixels
      // and fail the comparison.
      src.step = 1;
    }
    EXPECT_EQ(function.call({src, dst, size, whole, m.top, m.left, value}), zubOk);
  };
  // Negative steps are left out of the sweep because the exports refuse them with zubErrStep, as
  // ChecksArgumentsInOrder requires.
  expectExtension(Steps::positive, function.format, function.mode(), inPlace, extend);
}

TEST(CopyBorder, Matches) {
  for (const auto& function : exports) expectBorder(function, function.inPlace);
}

// Covers the out-of-place forms of replicate, mirror and wrap. The constant forms are skipped, so
// this test makes no demand on them when the pointers are equal.
TEST(CopyBorder, EqualPointersWorkInPlace) {
  for (const auto& function : exports) {
    if (!function.inPlace && function.mode() != zubBorderConstant) expectBorder(function, true);
  }
}

// Starts from valid arguments for each call and spoils one of them, or two at once where the
// status must show which check comes first.
TEST(CopyBorder, ChecksArgumentsInOrder) {
  // Pixels of 16 bytes are as large as the largest format in the table, four 32-bit channels, so
  // one pair of images serves every export.
  const TestImage<u8> src({{2, 2}}, 16), dst({{4, 4}}, 16), before = dst;
  const u8 value[16] = {};
  for (const auto& function : exports) {
    SCOPED_TRACE(function.name);
    // `spoil` is a plain function pointer, which a lambda converts to only if it captures nothing.
    // That is why the spoiling lambdas use literals and the fields of x.
    const auto status = [&](void (*spoil)(Arguments&)) {
      // With zero top and left margins the region starts where the whole image does, so the same
      // dst is right for both call shapes. The valid sum is 0 + 2 <= 4 in either direction.
      Arguments x = {src.view(), dst.view(), {2, 2}, {4, 4}, 0, 0, value};
      spoil(x);
      return function.call(x);
    };
    // The step is 0 as well, so this status also shows that pointers are checked before steps.
    EXPECT_EQ(status([](auto& x) { x.dst = {nullptr, 0}; }), zubErrNullPtr);
    // Step and width are both wrong here, and the step must be the one reported.
    EXPECT_EQ(status([](auto& x) { x.dst.step = x.region.width = 0; }), zubErrStep);
    // A 4-pixel row of 16 bytes each takes 64 bytes, so the magnitude is sufficient and the sign
    // alone is at fault.
    EXPECT_EQ(status([](auto& x) { x.dst.step = -64; }), zubErrStep);
    EXPECT_EQ(status([](auto& x) { x.region.width = 0; }), zubErrSize);
    EXPECT_EQ(status([](auto& x) { x.region.height = 0; }), zubErrSize);
    // Subtracting the region's height in 32 bits, INT_MIN - 2, would overflow and could pass for a
    // huge bottom margin.
    EXPECT_EQ(status([](auto& x) { x.whole.height = INT_MIN; }), zubErrSize);
    EXPECT_EQ(status([](auto& x) { x.top = -1; }), zubErrSize);
    EXPECT_EQ(status([](auto& x) { x.left = -1; }), zubErrSize);
    // 3 + 2 is 5 rows in a whole of 4, one more than fits.
    EXPECT_EQ(status([](auto& x) { x.top = 3; }), zubErrSize);
    EXPECT_EQ(status([](auto& x) { x.left = 3; }), zubErrSize);
    // INT_MAX + 2 overflows an int, and a sum wrapped to a negative number would seem to fit into
    // 4 columns.
    EXPECT_EQ(status([](auto& x) { x.left = INT_MAX; }), zubErrSize);
    if (function.name.ends_with("_L")) {
      // The same overflow in 64 bits: INT64_MAX + 2 has no valid Index.
      EXPECT_EQ(status([](auto& x) { x.top = INT64_MAX; }), zubErrSize);
      // The low 32 bits are zero, so an export that cut the margin down to an int would see 0 and
      // accept it.
      EXPECT_EQ(status([](auto& x) { x.left = Index{1} << 32; }), zubErrSize);
    }
    if (!function.inPlace) {
      EXPECT_EQ(status([](auto& x) { x.src = {nullptr, 0}; }), zubErrNullPtr);
      EXPECT_EQ(status([](auto& x) { x.src.step = 0; }), zubErrStep);
      // Replicate and mirror act on equal pointers before they look at the source step, so the bad
      // step goes unreported and the bad size surfaces. Wrap and constant check the source step
      // first.
      const bool handsOverFirst =
          function.mode() == zubBorderReplicate || function.mode() == zubBorderMirror;
      EXPECT_EQ(status([](auto& x) {
                  // The inner assignment sets two things to 0 at once, the source step and the
                  // width of the whole.
                  x.src = {x.dst.data, x.whole.width = 0};
                }),
                handsOverFirst ? zubErrSize : zubErrStep);
    }
    if (function.mode() == zubBorderConstant && channelsOf(function.name).count > 1) {
      EXPECT_EQ(status([](auto& x) { x.value = nullptr; }), zubErrNullPtr);
      // The null constant is joined by empty sizes to show the order: in-place forms report the
      // pointer first, out-of-place forms the size.
      EXPECT_EQ(status([](auto& x) { x = {x.src, x.dst, {}, {}, 0, 0, nullptr}; }),
                function.inPlace ? zubErrNullPtr : zubErrSize);
    }
  }
  // The one destination was shared by all the failing calls above, so this single comparison shows
  // that none of them stored a changed byte.
  EXPECT_TRUE(matches(dst, before));
}

TEST(CopyBorder, WideMarginsKeepTheirPhase) {
  const u8 letters[] = "abc";
  // The thirteenth byte lies outside the 12 that are written and stays 0, which ends the string
  // for EXPECT_STREQ.
  u8 mirrored[13] = {};
  // Five columns on the left of a 3-pixel region need more than one reflection. Column -5 folds to
  // 5, then to 2 * 3 - 2 - 5 = -1, then to 1, which is 'b', the first letter expected.
  ASSERT_EQ(zubiCopyMirrorBorder_8u_C1R(letters, 3, {3, 1}, mirrored, 12, {12, 1}, 0, 5), zubOk);
  EXPECT_STREQ(reinterpret_cast<char*>(mirrored), "babcbabcbabc");

  const s32 rows[] = {1, 2};
  std::vector<s32> wrapped(9);
  // Three rows above a period of two: row -3 becomes -1, then 1, so the output starts with the
  // second value. Steps are in bytes, hence 4 for one s32.
  ASSERT_EQ(zubiCopyWrapBorder_32s_C1R(rows, 4, {1, 2}, wrapped.data(), 4, {1, 9}, 3, 0), zubOk);
  EXPECT_EQ(wrapped, (std::vector<s32>{2, 1, 2, 1, 2, 1, 2, 1, 2}));
}

TEST(CopyBorder, ReadsAConstantInsideTheImageBeforeAnyStore) {
  std::vector<u8> row = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  // The row is three 3-byte pixels with the region in the middle, and the constant {1, 2, 3}
  // starts at byte 1, inside the left margin. Once that margin is stored, bytes 1 to 3 read 2, 3,
  // 3, so a constant read again for the right margin would be wrong.
  ASSERT_EQ(zubiCopyConstBorder_8u_C3IR(&row[3], 9, {1, 1}, {3, 1}, 0, 1, &row[1]), zubOk);
  EXPECT_EQ(row, (std::vector<u8>{1, 2, 3, 3, 4, 5, 1, 2, 3}));
}

TEST(CopyBorder, ReachesRowsBeyond4GiB) {
  // INT_MAX is the largest step that an int parameter can carry. Row 3 already starts 6442450941
  // bytes in, past 4 GiB, and row times step overflows 32 signed bits from row 2 onwards.
  constexpr Index step = INT_MAX, height = 7, top = 3;
  const u8 value[16] = {7};
  for (const auto& function : exports) {
    const SparseBuffer memory(height * step);
    const Image<u8> image = {memory.data(), step};
    // In-place forms take their one pixel from the image, so its first byte is seeded.
    // Out-of-place forms read it from `value`, where it begins with the same 7.
    if (function.inPlace) *image.row(top) = value[0];
    const Image<u8> dst = image.from(0, function.inPlace ? top : 0);
    ASSERT_EQ(function.call({{value, 1}, dst, {1, 1}, {1, height}, top, 0, value}), zubOk);
    // The region's pixel and the constant both begin with 7, so the first byte of a row must be 7
    // in any of the modes.
    for (Index y = 0; y < height; ++y) EXPECT_EQ(*image.row(y), value[0]) << function.name;
  }
}

}  // namespace
}  // namespace zub::test
