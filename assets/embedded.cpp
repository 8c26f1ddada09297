// Puts the picture files into the program's read-only data as they are, with
// the assembler's .incbin, so that nothing is loaded from files at run time.
#include "assets/embedded.h"

#include <iterator>

#define ASSET_STRINGIFY2(x) #x
#define ASSET_STRINGIFY(x) ASSET_STRINGIFY2(x)
#define ASSET_LABEL(name) ASSET_STRINGIFY(__USER_LABEL_PREFIX__) #name

#ifdef _WIN32
#define ASSET_SECTION ".section .rdata,\"dr\""
// COFF has no .previous; top-level asm comes out before any function, in .text.
#define ASSET_SECTION_END ".text"
#else
#define ASSET_SECTION ".section .rodata"
#define ASSET_SECTION_END ".previous"
#endif

#define EMBED(name, file)                                                           \
  __asm__(ASSET_SECTION "\n.balign 16\n.globl " ASSET_LABEL(name) "\n" ASSET_LABEL( \
      name) ":\n.incbin \"" MIRELTA_PICTURE_DIR "/" file                            \
            "\"\n.globl " ASSET_LABEL(name##_end) "\n" ASSET_LABEL(                 \
                name##_end) ":\n.byte 0\n" ASSET_SECTION_END "\n");                 \
  extern "C" const std::uint8_t name[];                                             \
  extern "C" const std::uint8_t name##_end[];

EMBED(mirelta_program_ico, "program.ico")
EMBED(mirelta_hand_ico, "hand.ico")
EMBED(mirelta_hand_bmp, "hand.bmp")
EMBED(mirelta_logo_bmp, "logo.bmp")
EMBED(mirelta_features_bmp, "features.bmp")
EMBED(mirelta_readmore1_bmp, "readmore1.bmp")
EMBED(mirelta_readmore2_bmp, "readmore2.bmp")
EMBED(mirelta_readmore3_bmp, "readmore3.bmp")
EMBED(mirelta_banner_bmp, "banner.bmp")
EMBED(mirelta_promo_bmp, "promo.bmp")

namespace assets {
namespace {

struct Embedded {
  const std::uint8_t* begin;
  const std::uint8_t* end;
};

// In the order of EmbeddedPicture.
const Embedded kEmbedded[] = {
    {mirelta_program_ico, mirelta_program_ico_end},
    {mirelta_hand_ico, mirelta_hand_ico_end},
    {mirelta_hand_bmp, mirelta_hand_bmp_end},
    {mirelta_logo_bmp, mirelta_logo_bmp_end},
    {mirelta_features_bmp, mirelta_features_bmp_end},
    {mirelta_readmore1_bmp, mirelta_readmore1_bmp_end},
    {mirelta_readmore2_bmp, mirelta_readmore2_bmp_end},
    {mirelta_readmore3_bmp, mirelta_readmore3_bmp_end},
    {mirelta_banner_bmp, mirelta_banner_bmp_end},
    {mirelta_promo_bmp, mirelta_promo_bmp_end},
};
static_assert(std::size(kEmbedded) == static_cast<std::size_t>(EmbeddedPicture::PromoPanel) + 1);

}  // namespace

std::span<const std::uint8_t> bytes(EmbeddedPicture picture) {
  const Embedded& embedded = kEmbedded[static_cast<std::size_t>(picture)];
  return {embedded.begin, embedded.end};
}

}  // namespace assets
