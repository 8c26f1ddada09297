// Decoding the two stored picture forms.
#include "runtime/image.h"

#include <gtest/gtest.h>

#include "assets/embedded.h"
#include "picture_files.h"
#include "runtime/error.h"
#include "runtime/picture.h"

namespace {

using test::Rgba;

// Distinct colours per pixel, so that a flipped row or column shows.
Rgba gradient(int x, int y) {
  // Red grows with x and green with y, so in the small sizes used here every pixel differs and a
  // flipped row or column changes the result. Alpha is 255, fully opaque.
  return {static_cast<std::uint8_t>(10 + x), static_cast<std::uint8_t>(100 + y), 200, 255};
}

TEST(BitmapDecoding, PutsTheTopRowFirstAndSkipsRowPadding) {
  // Width 3 gives 9 bytes of pixels and 3 of padding per row.
  const auto file = test::bitmap_file(3, 2, gradient);
  const auto image = runtime::decode_bitmap(file);
  ASSERT_EQ(image.width, 3);
  ASSERT_EQ(image.height, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      const Rgba c = gradient(x, y);
      // Pixels read back packed as alpha, red, green, blue from high byte to low. For (2, 1) the
      // colour is (12, 101, 200), giving 0xFF0C65C8. Asking for row 0 first catches a decoder that
      // keeps the file's row order.
      EXPECT_EQ(image.at(x, y), 0xFF000000u | c.r << 16 | c.g << 8 | c.b) << x << "," << y;
    }
}

// Each pixel on the diagonal has alpha 0, so at 8 bits it must come out fully zero. The others are
// (50, 60, 70) opaque, that is 0xFF323C46.
TEST(IconDecoding, MaskedPixelsAreTransparentAt8Bits) {
  const auto file = test::icon_file(4, 8, [](int x, int y) -> Rgba {
    if (x == y) return {0, 0, 0, 0};
    return {50, 60, 70, 255};
  });
  const auto images = runtime::decode_icon(file);
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].bits_per_pixel, 8);
  EXPECT_EQ(images[0].at(2, 2), 0u);
  EXPECT_EQ(images[0].at(1, 2), 0xFF323C46u);
}

// Half-transparent (255, 128, 0) at alpha 128 is multiplied through by 128/255: red becomes 128
// (0x80), green 64 (0x40) and blue stays 0. The result is 0x80804000, and the fully transparent
// pixel is 0.
TEST(IconDecoding, SoftEdgesAt32BitsArePremultiplied) {
  const auto file = test::icon_file(2, 32, [](int x, int) -> Rgba {
    return x == 0 ? Rgba{255, 128, 0, 128} : Rgba{0, 0, 0, 0};
  });
  const auto image = runtime::decode_icon(file).front();
  EXPECT_EQ(image.at(0, 0), 0x80804000u);
  EXPECT_EQ(image.at(1, 0), 0u);
}

TEST(Decoding, RejectsDataThatIsNoPicture) {
  auto bitmap = test::bitmap_file(8, 8, gradient);
  auto icon = test::icon_file(8, 8, gradient);
  const std::vector<std::uint8_t> empty;
  std::vector<std::uint8_t> truncated_bitmap(bitmap.begin(), bitmap.end() - 5);
  std::vector<std::uint8_t> truncated_icon(icon.begin(), icon.end() - 5);
  auto compressed = bitmap;
  // Byte 30 is the compression field of the bitmap info header in the standard BMP layout, and a
  // nonzero value there must be refused.
  compressed[30] = 1;
  auto icon_pointing_outside = icon;
  // In the standard ICO layout, byte 18 starts the first directory entry's image offset. Raising
  // it makes the entry point past the data.
  icon_pointing_outside[18] = 0xFF;

  using Bytes = const std::vector<std::uint8_t>*;
  // Every malformed input, the empty one included, must throw runtime::Error rather than decode
  // something.
  for (Bytes bytes : std::initializer_list<Bytes>{&empty, &truncated_bitmap, &compressed})
    EXPECT_THROW(runtime::decode_bitmap(*bytes), runtime::Error);
  for (Bytes bytes : std::initializer_list<Bytes>{&empty, &truncated_icon, &icon_pointing_outside})
    EXPECT_THROW(runtime::decode_icon(*bytes), runtime::Error);
}

TEST(StoredPictures, AllDecodeToTheirSizes) {
  using assets::EmbeddedPicture;
  struct Case {
    EmbeddedPicture picture;
    int width, height;
  } bitmaps[] = {
      {EmbeddedPicture::HandBitmap, 19, 24},      {EmbeddedPicture::Logo, 200, 60},
      {EmbeddedPicture::FeaturePanel, 779, 424},  {EmbeddedPicture::ReadMoreFirst, 205, 20},
      {EmbeddedPicture::ReadMoreSecond, 206, 18}, {EmbeddedPicture::ReadMoreThird, 225, 18},
      {EmbeddedPicture::Banner, 447, 56},         {EmbeddedPicture::PromoPanel, 444, 128}};
  for (const auto& c : bitmaps) {
    const auto image = runtime::decode_bitmap(assets::bytes(c.picture));
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
  }

  const auto hand = runtime::decode_icon(assets::bytes(EmbeddedPicture::HandIcon));
  ASSERT_EQ(hand.size(), 1u);
  EXPECT_EQ(hand[0].width, 20);

  const auto icon = runtime::decode_icon(assets::bytes(EmbeddedPicture::ProgramIcon));
  // The program icon's six images come back in the file's order: 48, 32 and 16 pixels at 8 bits,
  // then the same three sizes at 32 bits.
  ASSERT_EQ(icon.size(), 6u);
  const int sizes[] = {48, 32, 16, 48, 32, 16};
  for (std::size_t i = 0; i < icon.size(); ++i) {
    EXPECT_EQ(icon[i].width, sizes[i]);
    EXPECT_EQ(icon[i].bits_per_pixel, i < 3 ? 8 : 32);
  }
}

}  // namespace

namespace {

TEST(PictureObjects, CheckTheirBytesWhenMadeAndDecodeWhenFirstAskedFor) {
  auto bitmap = test::bitmap_file(3, 2, gradient);
  auto picture = runtime::make<runtime::Picture>(runtime::PictureType::Bitmap, bitmap);
  // A picture made from bitmap bytes gives the same pixels as decoding the bytes directly.
  EXPECT_EQ(picture->image().at(2, 1), runtime::decode_bitmap(bitmap).at(2, 1));

  // Making a picture already checks its bytes. A bitmap one byte short throws, and so do icon
  // bytes declared as a bitmap.
  bitmap.resize(bitmap.size() - 1);
  EXPECT_THROW(runtime::make<runtime::Picture>(runtime::PictureType::Bitmap, bitmap),
               runtime::Error);
  const auto icon = test::icon_file(4, 8, gradient);
  EXPECT_THROW(runtime::make<runtime::Picture>(runtime::PictureType::Bitmap, icon), runtime::Error);
}

}  // namespace
