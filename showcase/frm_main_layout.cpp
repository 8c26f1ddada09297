#include "showcase/frm_main_layout.h"

#include "assets/embedded.h"

namespace showcase {
namespace {

using enum assets::EmbeddedPicture;
using runtime::PictureType;

template <assets::EmbeddedPicture picture>
constexpr runtime::StoredPicture stored(PictureType type, runtime::HotSpot hot_spot = {}) {
  return {type, [] { return assets::bytes(picture); }, hot_spot};
}

constexpr auto kBitmap = PictureType::Bitmap;
constexpr auto kIcon = PictureType::Icon;
// The hand pointer clicks where its finger points.
constexpr runtime::HotSpot kFingertip{assets::kHandFingertipX, assets::kHandFingertipY};

// Places and sizes in twips (15 to a pixel), in the order the window stores them.
constexpr runtime::ElementDescription kElements[] = {
    // name, index, left, top, width, height, shown, picture
    {"imgMouseIcon", {}, 3840, 240, 300, 300, false, stored<HandIcon>(kIcon, kFingertip)},
    {"imgMouseIconBMP", {}, 3480, 240, 285, 360, false, stored<HandBitmap>(kBitmap)},
    {"img", 6, 240, 7800, 6660, 1920, true, stored<PromoPanel>(kBitmap)},
    {"img", 5, 5160, 120, 6705, 840, true, stored<Banner>(kBitmap)},
    {"img", 4, 8520, 7440, 3375, 270, true, stored<ReadMoreThird>(kBitmap)},
    {"img", 3, 4440, 7440, 3090, 270, true, stored<ReadMoreSecond>(kBitmap)},
    {"img", 2, 240, 7440, 3075, 300, true, stored<ReadMoreFirst>(kBitmap)},
    {"img", 1, 120, 1080, 11685, 6360, true, stored<FeaturePanel>(kBitmap)},
    {"img", 0, 120, 120, 3000, 900, true, stored<Logo>(kBitmap)},
};

constexpr runtime::WindowDescription kFrmMain{
    .caption = u"Demo",
    .background = {255, 255, 255},
    .client_width = 12000,
    .client_height = 9795,
    .icon = stored<ProgramIcon>(kIcon),
    .elements = kElements,
    .name = "frmMain",
    .client_left = 120,
    .client_top = 450,
    .font = {"Arial", 8.25, 400, 0, false, false, false},
    .link_topic = "Form1",
    .startup_position = 3,  // the system chooses the place
    .frame_setting = 0x00430003,
};

}  // namespace

const runtime::WindowDescription& frmMain_description() { return kFrmMain; }

}  // namespace showcase
