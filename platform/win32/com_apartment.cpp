// Kept apart from the runtime's headers: <objbase.h> defines `interface` as a macro.
#include "platform/win32/com_apartment.h"

#include <objbase.h>

namespace platform_win32 {

ComApartment::ComApartment()
    : initialized_(
          SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {}

ComApartment::~ComApartment() {
  if (initialized_) CoUninitialize();
}

}  // namespace platform_win32
