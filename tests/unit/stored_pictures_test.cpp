// The pictures carried inside the program, checked byte by byte: the form runtime and the
// system's own picture loaders accept only these exact header forms, and the window's look
// depends on the colours checked at the end.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "assets/embedded.h"

namespace {

using assets::EmbeddedPicture;
using Bytes = std::span<const std::uint8_t>;

std::uint32_t u16(Bytes b, std::size_t at) { return b[at] | b[at + 1] << 8; }
std::uint32_t u32(Bytes b, std::size_t at) { return u16(b, at) | u16(b, at + 2) << 16; }
std::int32_t i32(Bytes b, std::size_t at) { return static_cast<std::int32_t>(u32(b, at)); }

std::size_t row_stride(int width, int bits) {
  return (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
}

// The 40-byte information header shared by bitmap files and icon images. Height is the
// stored one: doubled in icon images.
void expect_info_header(Bytes b, std::size_t at, int width, int height, int bits,
                        std::uint32_t image_size) {
  EXPECT_EQ(u32(b, at), 40u);
  EXPECT_EQ(i32(b, at + 4), width);
  EXPECT_EQ(i32(b, at + 8), height);
  EXPECT_EQ(u16(b, at + 12), 1u) << "planes";
  EXPECT_EQ(u16(b, at + 14), static_cast<std::uint32_t>(bits));
  EXPECT_EQ(u32(b, at + 16), 0u) << "compression";
  EXPECT_EQ(u32(b, at + 20), image_size);
  EXPECT_EQ(i32(b, at + 24), 0) << "horizontal resolution";
  EXPECT_EQ(i32(b, at + 28), 0) << "vertical resolution";
  EXPECT_EQ(u32(b, at + 32), 0u) << "colours used";
  EXPECT_EQ(u32(b, at + 36), 0u) << "important colours";
}

struct Rgb {
  std::uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};

// Pixel access to a 24-bit bottom-up bitmap file, rows counted from the top.
class Bitmap {
 public:
  explicit Bitmap(Bytes file)
      : file_(file),
        width_(i32(file, 18)),
        height_(i32(file, 22)),
        stride_(row_stride(width_, 24)) {}
  int width() const { return width_; }
  int height() const { return height_; }
  Rgb at(int x, int y) const {
    const std::size_t p = 54 + (height_ - 1 - y) * stride_ + x * 3;
    return {file_[p + 2], file_[p + 1], file_[p]};
  }

 private:
  Bytes file_;
  int width_, height_;
  std::size_t stride_;
};

// ---------------------------------------------------------------------------------------
// Bitmap files

struct BitmapCase {
  EmbeddedPicture picture;
  const char* name;
  int width, height;
  std::size_t file_bytes;
};

const BitmapCase kBitmaps[] = {
    {EmbeddedPicture::HandBitmap, "HandBitmap", 19, 24, 1'494},
    {EmbeddedPicture::Logo, "Logo", 200, 60, 36'054},
    {EmbeddedPicture::FeaturePanel, "FeaturePanel", 779, 424, 992'214},
    {EmbeddedPicture::ReadMoreFirst, "ReadMoreFirst", 205, 20, 12'374},
    {EmbeddedPicture::ReadMoreSecond, "ReadMoreSecond", 206, 18, 11'214},
    {EmbeddedPicture::ReadMoreThird, "ReadMoreThird", 225, 18, 12'222},
    {EmbeddedPicture::Banner, "Banner", 447, 56, 75'318},
    {EmbeddedPicture::PromoPanel, "PromoPanel", 444, 128, 170'550},
};

void PrintTo(const BitmapCase& c, std::ostream* os) { *os << c.name; }

class StoredBitmap : public testing::TestWithParam<BitmapCase> {};

TEST_P(StoredBitmap, HeadersDescribeUncompressedBottomUp24BitRows) {
  const BitmapCase& c = GetParam();
  const Bytes b = assets::bytes(c.picture);
  const std::size_t stride = row_stride(c.width, 24);
  const std::size_t image_size = stride * c.height;
  ASSERT_EQ(b.size(), c.file_bytes);
  ASSERT_EQ(b.size(), 54 + image_size) << "nothing may follow the last row";

  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(u32(b, 2), c.file_bytes);
  EXPECT_EQ(u32(b, 6), 0u) << "reserved words";
  EXPECT_EQ(u32(b, 10), 54u) << "rows start right after the headers, no colour table";
  // A positive height: rows are stored bottom-up.
  expect_info_header(b, 14, c.width, c.height, 24, static_cast<std::uint32_t>(image_size));
}

TEST_P(StoredBitmap, RowsArePaddedWithZeroBytes) {
  const BitmapCase& c = GetParam();
  const Bytes b = assets::bytes(c.picture);
  const std::size_t stride = row_stride(c.width, 24);
  ASSERT_EQ(b.size(), c.file_bytes);
  for (int row = 0; row < c.height; ++row)
    for (std::size_t i = c.width * 3; i < stride; ++i)
      ASSERT_EQ(b[54 + row * stride + i], 0) << "row " << row << " byte " << i;
}

INSTANTIATE_TEST_SUITE_P(AllBitmaps, StoredBitmap, testing::ValuesIn(kBitmaps),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// Icon files

struct IconImage {
  int size, bits;
  std::size_t bytes;
};

struct IconCase {
  EmbeddedPicture picture;
  const char* name;
  std::size_t file_bytes;
  std::vector<IconImage> images;
};

const IconCase kIcons[] = {
    {EmbeddedPicture::ProgramIcon,
     "ProgramIcon",
     22'486,
     {{48, 8, 3752}, {32, 8, 2216}, {16, 8, 1384}, {48, 32, 9640}, {32, 32, 4264}, {16, 32, 1128}}},
    {EmbeddedPicture::HandIcon, "HandIcon", 1'566, {{20, 8, 1544}}},
};

// Where the parts of one icon image lie, from its directory entry.
struct ImageLayout {
  std::size_t header, palette, pixels, mask, end;
  std::size_t pixel_stride, mask_stride;
};

ImageLayout layout_of(Bytes file, std::size_t entry, const IconImage& image) {
  ImageLayout l{};
  l.header = u32(file, 6 + 16 * entry + 12);
  l.palette = l.header + 40;
  l.pixels = l.palette + (image.bits == 8 ? 256 * 4 : 0);
  l.pixel_stride = row_stride(image.size, image.bits);
  l.mask = l.pixels + l.pixel_stride * image.size;
  l.mask_stride = row_stride(image.size, 1);
  l.end = l.mask + l.mask_stride * image.size;
  return l;
}

// Where pixel (x, y) of an image starts; rows are stored bottom-up, y counts from the top.
std::size_t pixel_at(const ImageLayout& l, const IconImage& image, int x, int y) {
  return l.pixels + (image.size - 1 - y) * l.pixel_stride + x * image.bits / 8;
}

bool mask_bit(Bytes file, const ImageLayout& l, int size, int x, int y) {
  const std::uint8_t byte = file[l.mask + (size - 1 - y) * l.mask_stride + x / 8];
  return byte & (0x80 >> (x % 8));
}

void PrintTo(const IconCase& c, std::ostream* os) { *os << c.name; }

class StoredIcon : public testing::TestWithParam<IconCase> {
 protected:
  const IconCase& c = GetParam();
  const Bytes b = assets::bytes(c.picture);

  void SetUp() override { ASSERT_EQ(b.size(), c.file_bytes); }

  // Runs check(image, layout) on each image, traced by its number; a fatal failure ends
  // the walk, as it would end a loop in the test itself.
  template <typename Check>
  void for_each_image(Check check) const {
    for (std::size_t i = 0; i < c.images.size(); ++i) {
      SCOPED_TRACE("image " + std::to_string(i));
      check(c.images[i], layout_of(b, i, c.images[i]));
      if (HasFatalFailure()) return;
    }
  }
};

TEST_P(StoredIcon, DirectoryListsImagesBackToBackFromTheHeader) {
  EXPECT_EQ(u16(b, 0), 0u) << "reserved";
  EXPECT_EQ(u16(b, 2), 1u) << "type 1: an icon, not a cursor";
  ASSERT_EQ(u16(b, 4), c.images.size());

  std::size_t expected_offset = 6 + 16 * c.images.size();
  for (std::size_t i = 0; i < c.images.size(); ++i) {
    SCOPED_TRACE("image " + std::to_string(i));
    const std::size_t e = 6 + 16 * i;
    const IconImage& image = c.images[i];
    EXPECT_EQ(b[e], image.size);
    EXPECT_EQ(b[e + 1], image.size);
    EXPECT_EQ(b[e + 2], 0) << "colour count";
    EXPECT_EQ(b[e + 3], 0) << "reserved";
    EXPECT_EQ(u16(b, e + 4), 1u) << "planes";
    EXPECT_EQ(u16(b, e + 6), static_cast<std::uint32_t>(image.bits));
    EXPECT_EQ(u32(b, e + 8), image.bytes);
    EXPECT_EQ(u32(b, e + 12), expected_offset);
    expected_offset += image.bytes;
  }
  EXPECT_EQ(expected_offset, b.size()) << "the last image ends the file";
}

TEST_P(StoredIcon, EachImageIsHeaderColoursPixelsAndMask) {
  for_each_image([&](const IconImage& image, const ImageLayout& l) {
    ASSERT_LE(l.end, b.size());
    EXPECT_EQ(l.end - l.header, image.bytes) << "nothing before or after the mask";
    expect_info_header(b, l.header, image.size, image.size * 2, image.bits, 0);
  });
}

// An 8-bit image draws a transparent pixel as its colour XORed onto the screen, so only
// black (index 0 of a table whose entry 0 is black) leaves the screen unchanged.
TEST_P(StoredIcon, TransparentEightBitPixelsAreBlack) {
  for_each_image([&](const IconImage& image, const ImageLayout& l) {
    if (image.bits != 8) return;
    EXPECT_EQ(u32(b, l.palette), 0u) << "entry 0 is black";
    int transparent = 0;
    for (int y = 0; y < image.size; ++y)
      for (int x = 0; x < image.size; ++x) {
        if (!mask_bit(b, l, image.size, x, y)) continue;
        ++transparent;
        EXPECT_EQ(b[pixel_at(l, image, x, y)], 0) << "at " << x << "," << y;
      }
    EXPECT_GT(transparent, 0) << "the shapes stand on a transparent ground";
  });
}

// Loaders that ignore alpha fall back on the mask, so the two must agree exactly.
TEST_P(StoredIcon, TrueColourMaskIsSetExactlyWhereAlphaIsZero) {
  for_each_image([&](const IconImage& image, const ImageLayout& l) {
    if (image.bits != 32) return;
    int soft_edge = 0;
    for (int y = 0; y < image.size; ++y)
      for (int x = 0; x < image.size; ++x) {
        const std::uint8_t alpha = b[pixel_at(l, image, x, y) + 3];  // BGRA
        EXPECT_EQ(mask_bit(b, l, image.size, x, y), alpha == 0) << "at " << x << "," << y;
        if (alpha != 0 && alpha != 255) ++soft_edge;
      }
    EXPECT_GT(soft_edge, 0) << "the 32-bit images have partly transparent edges";
  });
}

INSTANTIATE_TEST_SUITE_P(AllIcons, StoredIcon, testing::ValuesIn(kIcons),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// The hand icon, shown as the pointer over links

class HandIcon : public testing::Test {
 protected:
  static constexpr int kSize = 20;
  static constexpr IconImage kImage{kSize, 8, 1544};
  Bytes file = assets::bytes(EmbeddedPicture::HandIcon);
  ImageLayout l{};

  std::uint8_t index_at(int x, int y) const { return file[pixel_at(l, kImage, x, y)]; }
  bool opaque(int x, int y) const { return !mask_bit(file, l, kSize, x, y); }
  // Grey level of an opaque pixel, through the colour table.
  std::uint8_t level(int x, int y) const { return file[l.palette + index_at(x, y) * 4]; }

  void SetUp() override {
    ASSERT_EQ(file.size(), 1'566u);
    l = layout_of(file, 0, kImage);
  }
};

TEST_F(HandIcon, ColourTableHoldsOnlyTheHandsGreys) {
  for (int entry = 0; entry < 256; ++entry) {
    SCOPED_TRACE("entry " + std::to_string(entry));
    const std::size_t p = l.palette + entry * 4;
    EXPECT_EQ(file[p], file[p + 1]);
    EXPECT_EQ(file[p + 1], file[p + 2]);
    EXPECT_EQ(file[p + 3], 0) << "reserved byte";
    if (entry == 0 || entry >= 92) {
      EXPECT_EQ(u32(file, p), 0u);
    }
  }
}

TEST_F(HandIcon, OpaquePixelsDrawTheHandAndNothingElse) {
  int opaque_pixels = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      if (!opaque(x, y)) continue;
      ++opaque_pixels;
      EXPECT_GE(index_at(x, y), 1) << "at " << x << "," << y;
      EXPECT_LE(index_at(x, y), 91) << "at " << x << "," << y;
    }
  EXPECT_EQ(opaque_pixels, 212);
}

// The pointer's click point may be put at the fingertip, so it has to be where expected.
TEST_F(HandIcon, FingertipTouchesTheTopEdgeAndTheWristBandTheBottom) {
  for (int x = 0; x < kSize; ++x)
    EXPECT_EQ(opaque(x, 0), x >= 4 && x <= 7) << "row 0, column " << x;
  for (int y : {18, 19})
    for (int x = 5; x <= 13; ++x) {
      ASSERT_TRUE(opaque(x, y)) << "at " << x << "," << y;
      EXPECT_LT(level(x, y), 128) << "the wrist band is dark, at " << x << "," << y;
    }
}

// A pointer made from the hand clicks at assets::kHandFingertipX/Y, typed in by hand: it must
// be the top of the fingertip, the middle of the tip's top edge (with an even width, the left of
// the two middle pixels).
TEST_F(HandIcon, HotSpotIsTheMiddleOfTheFingertipsTopEdge) {
  const int x = assets::kHandFingertipX, y = assets::kHandFingertipY;
  ASSERT_TRUE(x >= 0 && x < kSize && y >= 0 && y < kSize) << "hot spot " << x << "," << y;
  ASSERT_TRUE(opaque(x, y)) << "hot spot " << x << "," << y;
  for (int above = 0; above < y; ++above)
    for (int column = 0; column < kSize; ++column)
      EXPECT_FALSE(opaque(column, above)) << "at " << column << "," << above << ", above the tip";
  int left = x, right = x;
  while (left > 0 && opaque(left - 1, y)) --left;
  while (right < kSize - 1 && opaque(right + 1, y)) ++right;
  EXPECT_EQ(x, (left + right) / 2)
      << "the tip's top edge spans columns " << left << " to " << right;
}

// ---------------------------------------------------------------------------------------
// Backgrounds

constexpr int kTile = 12;
bool near_white_grey(Rgb c) { return c.r == c.g && c.g == c.b && c.r >= 248 && c.r <= 254; }

// The feature panel's first twelve rows lie above its headings: one full row of tiles.
std::vector<Rgb> background_tile() {
  const Bitmap panel(assets::bytes(EmbeddedPicture::FeaturePanel));
  std::vector<Rgb> tile;
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) tile.push_back(panel.at(x, y));
  return tile;
}

TEST(Background, TileIsNearWhiteGreyAndDarkerThanTheWindow) {
  const std::vector<Rgb> tile = background_tile();
  int sum = 0;
  for (const Rgb& c : tile) {
    EXPECT_TRUE(near_white_grey(c)) << int{c.r} << "," << int{c.g} << "," << int{c.b};
    sum += c.r;
  }
  const double mean = static_cast<double>(sum) / tile.size();
  EXPECT_GE(mean, 249.0);
  EXPECT_LE(mean, 251.0);
}

// Rows that the pictures' text and buttons leave free, where the shared tile shows.
struct TexturedStrip {
  EmbeddedPicture picture;
  const char* name;
  int first_row, last_row;
};

const TexturedStrip kTexturedStrips[] = {
    {EmbeddedPicture::FeaturePanel, "FeaturePanel", 0, 11},
    {EmbeddedPicture::ReadMoreFirst, "ReadMoreFirst", 0, 1},
    {EmbeddedPicture::ReadMoreSecond, "ReadMoreSecond", 0, 1},
    {EmbeddedPicture::ReadMoreThird, "ReadMoreThird", 0, 1},
    {EmbeddedPicture::Banner, "Banner", 0, 2},
};

void PrintTo(const TexturedStrip& s, std::ostream* os) { *os << s.name; }

class TexturedPicture : public testing::TestWithParam<TexturedStrip> {};

TEST_P(TexturedPicture, ShowsTheSharedTileRepeatedFromTheCorner) {
  const TexturedStrip& s = GetParam();
  const Bitmap picture(assets::bytes(s.picture));
  const std::vector<Rgb> tile = background_tile();
  for (int y = s.first_row; y <= s.last_row; ++y)
    for (int x = 0; x < picture.width(); ++x)
      ASSERT_EQ(picture.at(x, y), tile[(y % kTile) * kTile + x % kTile]) << "at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(SharedTexture, TexturedPicture, testing::ValuesIn(kTexturedStrips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Background, PromotionalPanelIsNearWhiteAboveItsContent) {
  const Bitmap promo(assets::bytes(EmbeddedPicture::PromoPanel));
  for (int y = 0; y <= 1; ++y)
    for (int x = 0; x < promo.width(); ++x)
      ASSERT_TRUE(near_white_grey(promo.at(x, y))) << "at " << x << "," << y;
}

// The logo alone blends with the window: every pixel around its emblem and words is white.
TEST(Background, LogoSurroundingsArePureWhite) {
  const Bitmap logo(assets::bytes(EmbeddedPicture::Logo));
  const Rgb white{255, 255, 255};
  auto inside = [](int x, int y) {
    const bool emblem = x >= 2 && x <= 33 && y >= 7 && y <= 38;
    const bool name = x >= 38 && x <= 198 && y >= 15 && y <= 30;
    const bool slogan = x >= 54 && x <= 173 && y >= 42 && y <= 53;
    return emblem || name || slogan;
  };
  for (int y = 0; y < logo.height(); ++y)
    for (int x = 0; x < logo.width(); ++x)
      if (!inside(x, y)) {
        ASSERT_EQ(logo.at(x, y), white) << "at " << x << "," << y;
      }
}

}  // namespace
