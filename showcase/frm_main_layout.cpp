#include "showcase/frm_main_layout.h"

#include "assets/embedded.h"

namespace showcase {
namespace {

using assets::StoredPicture;
using Format = runtime::StoredPicture::Format;

template <StoredPicture picture>
constexpr runtime::StoredPicture stored(Format format) {
  return {format, [] { return assets::bytes(picture); }};
}

constexpr auto kBitmap = Format::Bitmap;
constexpr auto kIcon = Format::Icon;

// Places and sizes in twips (15 to a pixel), in the order the window stores them.
constexpr runtime::ElementDescription kElements[] = {
    // name, index, left, top, width, height, shown, picture
    {"imgMouseIcon", {}, 3840, 240, 300, 300, false, stored<StoredPicture::HandIcon>(kIcon)},
    {"imgMouseIconBMP", {}, 3480, 240, 285, 360, false, stored<StoredPicture::HandBitmap>(kBitmap)},
    {"img", 6, 240, 7800, 6660, 1920, true, stored<StoredPicture::PromoPanel>(kBitmap)},
    {"img", 5, 5160, 120, 6705, 840, true, stored<StoredPicture::Banner>(kBitmap)},
    {"img", 4, 8520, 7440, 3375, 270, true, stored<StoredPicture::ReadMoreThird>(kBitmap)},
    {"img", 3, 4440, 7440, 3090, 270, true, stored<StoredPicture::ReadMoreSecond>(kBitmap)},
    {"img", 2, 240, 7440, 3075, 300, true, stored<StoredPicture::ReadMoreFirst>(kBitmap)},
    {"img", 1, 120, 1080, 11685, 6360, true, stored<StoredPicture::FeaturePanel>(kBitmap)},
    {"img", 0, 120, 120, 3000, 900, true, stored<StoredPicture::Logo>(kBitmap)},
};

constexpr runtime::WindowDescription kFrmMain{
    .name = "frmMain",
    .caption = u"Demo",
    .background = {255, 255, 255},
    .client_left = 120,
    .client_top = 450,
    .client_width = 12000,
    .client_height = 9795,
    .icon = stored<StoredPicture::ProgramIcon>(kIcon),
    .font = {"Arial", 8.25, 400, 0, false, false, false},
    .link_topic = "Form1",
    .startup_position = 3,  // the system chooses the place
    .frame_setting = 0x00430003,
    .elements = kElements,
};

}  // namespace

const runtime::WindowDescription& frmMain_description() { return kFrmMain; }

}  // namespace showcase
