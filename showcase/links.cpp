#include "showcase/links.h"

#include "showcase/site.h"

namespace showcase {
namespace {

// Each URL is one constant text: nothing is added to it at run time.
constexpr auto kHomePage = kSiteRoot;
constexpr auto kFirstProductPage = kSiteRoot + ConstantText(u"/zurbel.htm");
constexpr auto kSecondProductPage = kSiteRoot + ConstantText(u"/calvenor.htm");
constexpr auto kThirdProductPage = kSiteRoot + ConstantText(u"/temorVask.htm");
constexpr auto kOrderPage = kSiteRoot + ConstantText(u"/order.htm");

constexpr Link kLinks[] = {
    {0, kHomePage},           // the vendor's logo
    {2, kFirstProductPage},   // read more about the first product
    {3, kSecondProductPage},  // read more about the second product
    {4, kThirdProductPage},   // read more about the third product
    {5, kOrderPage},          // the navigation banner, one picture with one link
};

}  // namespace

const Link* link_for(runtime::Integer index) {
  for (const auto& link : kLinks)
    if (link.index == index) return &link;
  return nullptr;
}

}  // namespace showcase
