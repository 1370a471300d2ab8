#include "core/io/color_quantizer.h"

#include <algorithm>
#include <array>
#include <memory>

#include "core/image/progress.h"

namespace lumetta {
namespace {

// --- Pictures with few colors keep them exactly ---------------------------

// Open addressing over twice the palette size; a color is never 0 here
// because the opaque alpha byte is set on every key.
class SmallColorSet {
 public:
  // The index of `c`, adding it while there is room; -1 when full.
  int IndexOf(Color32 c) {
    std::uint32_t slot = (c * 2654435761u) >> 23;  // 9 bits: 512 slots
    for (;;) {
      if (keys_[slot] == c) return values_[slot];
      if (keys_[slot] == 0) {
        if (colors.size() == limit_) return -1;
        keys_[slot] = c;
        values_[slot] = static_cast<std::uint8_t>(colors.size());
        colors.push_back(c);
        return values_[slot];
      }
      slot = (slot + 1) & 511;
    }
  }
  explicit SmallColorSet(std::size_t limit) : limit_(limit) {}
  std::vector<Color32> colors;

 private:
  std::size_t limit_;
  std::array<Color32, 512> keys_{};
  std::array<std::uint8_t, 512> values_{};
};

bool IndexExactly(const Bitmap32& picture, int max_colors, IndexedPicture& out) {
  SmallColorSet set(static_cast<std::size_t>(max_colors));
  const Color32* p = picture.Bits();
  const std::int64_t n = picture.PixelCount();
  out.indexes.resize(static_cast<std::size_t>(n));
  Color32 last = 0;
  int last_index = -1;
  for (std::int64_t i = 0; i < n; ++i) {
    const Color32 c = p[i] | 0xFF000000u;
    if (c != last || last_index < 0) {
      last_index = set.IndexOf(c);
      if (last_index < 0) return false;
      last = c;
    }
    out.indexes[i] = static_cast<std::uint8_t>(last_index);
  }
  out.palette = std::move(set.colors);
  return true;
}

// --- Wu's quantizer ----------------------------------------------------------

constexpr int kSide = 33;  // 32 cells a channel, plus a zero plane for the sums

struct Moments {
  // Cumulative over the cells [1..r] x [1..g] x [1..b]: pixel count, the sums of
  // each channel, and the sum of squared lengths.
  std::int64_t w[kSide][kSide][kSide];
  std::int64_t r[kSide][kSide][kSide];
  std::int64_t g[kSide][kSide][kSide];
  std::int64_t b[kSide][kSide][kSide];
  double m2[kSide][kSide][kSide];
};

// Half-open in the sense of the cumulative sums: cells r0+1..r1 and so on.
struct Box {
  int r0, r1, g0, g1, b0, b1;
  int Volume() const { return (r1 - r0) * (g1 - g0) * (b1 - b0); }
};

enum Axis { kRed, kGreen, kBlue };

template <typename T>
T Sum(const Box& x, const T (&m)[kSide][kSide][kSide]) {
  return m[x.r1][x.g1][x.b1] - m[x.r1][x.g1][x.b0] - m[x.r1][x.g0][x.b1] + m[x.r1][x.g0][x.b0] -
         m[x.r0][x.g1][x.b1] + m[x.r0][x.g1][x.b0] + m[x.r0][x.g0][x.b1] - m[x.r0][x.g0][x.b0];
}

// The part of Sum that stays fixed while the box's upper face on `axis` moves.
std::int64_t Bottom(const Box& x, Axis axis, const std::int64_t (&m)[kSide][kSide][kSide]) {
  switch (axis) {
    case kRed:
      return -m[x.r0][x.g1][x.b1] + m[x.r0][x.g1][x.b0] + m[x.r0][x.g0][x.b1] - m[x.r0][x.g0][x.b0];
    case kGreen:
      return -m[x.r1][x.g0][x.b1] + m[x.r1][x.g0][x.b0] + m[x.r0][x.g0][x.b1] - m[x.r0][x.g0][x.b0];
    default:
      return -m[x.r1][x.g1][x.b0] + m[x.r1][x.g0][x.b0] + m[x.r0][x.g1][x.b0] - m[x.r0][x.g0][x.b0];
  }
}

// The rest of Sum with the upper face on `axis` at `pos`.
std::int64_t Top(const Box& x, Axis axis, int pos, const std::int64_t (&m)[kSide][kSide][kSide]) {
  switch (axis) {
    case kRed:
      return m[pos][x.g1][x.b1] - m[pos][x.g1][x.b0] - m[pos][x.g0][x.b1] + m[pos][x.g0][x.b0];
    case kGreen:
      return m[x.r1][pos][x.b1] - m[x.r1][pos][x.b0] - m[x.r0][pos][x.b1] + m[x.r0][pos][x.b0];
    default:
      return m[x.r1][x.g1][pos] - m[x.r1][x.g0][pos] - m[x.r0][x.g1][pos] + m[x.r0][x.g0][pos];
  }
}

double Variance(const Box& x, const Moments& m) {
  const double dr = static_cast<double>(Sum(x, m.r)), dg = static_cast<double>(Sum(x, m.g)),
               db = static_cast<double>(Sum(x, m.b));
  const double w = static_cast<double>(Sum(x, m.w));
  return Sum(x, m.m2) - (dr * dr + dg * dg + db * db) / w;
}

struct CutChoice {
  double score = 0;
  int position = -1;
};

// Where along `axis` to cut so that the two halves' sums of squared means are
// largest (the variance left is smallest).
CutChoice Maximize(const Box& x, Axis axis, int first, int last, const Moments& m,
                   const std::int64_t whole[4]) {
  const std::int64_t base_r = Bottom(x, axis, m.r), base_g = Bottom(x, axis, m.g),
                     base_b = Bottom(x, axis, m.b), base_w = Bottom(x, axis, m.w);
  CutChoice best;
  for (int i = first; i < last; ++i) {
    const std::int64_t hr = base_r + Top(x, axis, i, m.r), hg = base_g + Top(x, axis, i, m.g),
                       hb = base_b + Top(x, axis, i, m.b), hw = base_w + Top(x, axis, i, m.w);
    if (hw == 0) continue;
    const std::int64_t or_ = whole[0] - hr, og = whole[1] - hg, ob = whole[2] - hb,
                       ow = whole[3] - hw;
    if (ow == 0) continue;
    const double score = (double(hr) * hr + double(hg) * hg + double(hb) * hb) / double(hw) +
                         (double(or_) * or_ + double(og) * og + double(ob) * ob) / double(ow);
    if (score > best.score) best = {score, i};
  }
  return best;
}

// Splits `a` into itself and `b`; false when it cannot be split.
bool Cut(Box& a, Box& b, const Moments& m) {
  const std::int64_t whole[4] = {Sum(a, m.r), Sum(a, m.g), Sum(a, m.b), Sum(a, m.w)};
  const CutChoice red = Maximize(a, kRed, a.r0 + 1, a.r1, m, whole);
  const CutChoice green = Maximize(a, kGreen, a.g0 + 1, a.g1, m, whole);
  const CutChoice blue = Maximize(a, kBlue, a.b0 + 1, a.b1, m, whole);
  b = a;
  if (red.score >= green.score && red.score >= blue.score) {
    if (red.position < 0) return false;
    a.r1 = b.r0 = red.position;
  } else if (green.score >= blue.score) {
    a.g1 = b.g0 = green.position;
  } else {
    a.b1 = b.b0 = blue.position;
  }
  return true;
}

int Cell(std::uint32_t channel) { return static_cast<int>(channel >> 3) + 1; }

// Counting and then mapping the pixels are told as one pass over twice the rows.
void CountColors(const Bitmap32& picture, Moments& m, RowProgress& progress) {
  for (int y = 0; y < picture.Height(); ++y) {
    progress.Row(y);
    const Color32* p = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x) {
      const std::uint32_t r = RedOf(p[x]), g = GreenOf(p[x]), b = BlueOf(p[x]);
      const int cr = Cell(r), cg = Cell(g), cb = Cell(b);
      m.w[cr][cg][cb] += 1;
      m.r[cr][cg][cb] += r;
      m.g[cr][cg][cb] += g;
      m.b[cr][cg][cb] += b;
      m.m2[cr][cg][cb] += double(r * r + g * g + b * b);
    }
  }
}

// Turns the cell counts into sums over [1..r] x [1..g] x [1..b].
template <typename T>
void Accumulate(T (&m)[kSide][kSide][kSide]) {
  for (int r = 1; r < kSide; ++r)
    for (int g = 1; g < kSide; ++g)
      for (int b = 1; b < kSide; ++b)
        m[r][g][b] += m[r - 1][g][b] + m[r][g - 1][b] + m[r][g][b - 1] - m[r - 1][g - 1][b] -
                      m[r - 1][g][b - 1] - m[r][g - 1][b - 1] + m[r - 1][g - 1][b - 1];
}

IndexedPicture QuantizeWu(const Bitmap32& picture, int max_colors) {
  auto moments = std::make_unique<Moments>();
  Moments& m = *moments;
  const int h = picture.Height();
  RowProgress progress(0, 2 * std::int64_t{h});
  CountColors(picture, m, progress);
  Accumulate(m.w);
  Accumulate(m.r);
  Accumulate(m.g);
  Accumulate(m.b);
  Accumulate(m.m2);

  std::vector<Box> boxes(static_cast<std::size_t>(max_colors));
  std::vector<double> variance(static_cast<std::size_t>(max_colors), 0.0);
  boxes[0] = {0, kSide - 1, 0, kSide - 1, 0, kSide - 1};
  int count = 1, next = 0;
  while (count < max_colors) {
    if (Cut(boxes[next], boxes[count], m)) {
      variance[next] = boxes[next].Volume() > 1 ? Variance(boxes[next], m) : 0.0;
      variance[count] = boxes[count].Volume() > 1 ? Variance(boxes[count], m) : 0.0;
      ++count;
    } else {
      variance[next] = 0.0;
    }
    next = 0;
    for (int k = 1; k < count; ++k)
      if (variance[k] > variance[next]) next = k;
    if (variance[next] <= 0.0) break;
  }

  IndexedPicture out;
  std::vector<std::uint8_t> tag(kSide * kSide * kSide, 0);
  for (int k = 0; k < count; ++k) {
    const Box& x = boxes[k];
    const std::int64_t w = Sum(x, m.w);
    if (w == 0) {
      out.palette.push_back(kOpaqueBlack);
    } else {
      out.palette.push_back(MakeColor32(static_cast<std::uint32_t>((Sum(x, m.r) + w / 2) / w),
                                        static_cast<std::uint32_t>((Sum(x, m.g) + w / 2) / w),
                                        static_cast<std::uint32_t>((Sum(x, m.b) + w / 2) / w)));
    }
    for (int r = x.r0 + 1; r <= x.r1; ++r)
      for (int g = x.g0 + 1; g <= x.g1; ++g)
        for (int b = x.b0 + 1; b <= x.b1; ++b)
          tag[(r * kSide + g) * kSide + b] = static_cast<std::uint8_t>(k);
  }
  out.indexes.resize(static_cast<std::size_t>(picture.PixelCount()));
  std::uint8_t* index = out.indexes.data();
  for (int y = 0; y < h; ++y) {
    progress.Row(h + y);
    const Color32* p = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x, ++index)
      *index = tag[(Cell(RedOf(p[x])) * kSide + Cell(GreenOf(p[x]))) * kSide + Cell(BlueOf(p[x]))];
  }
  return out;
}

}  // namespace

IndexedPicture QuantizeColors(const Bitmap32& picture, int max_colors) {
  max_colors = std::clamp(max_colors, 2, 256);
  IndexedPicture out;
  if (IndexExactly(picture, max_colors, out)) return out;
  return QuantizeWu(picture, max_colors);
}

}  // namespace lumetta
