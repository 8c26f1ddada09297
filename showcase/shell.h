// The shell's "open" action, declared and bound by name at its first call.
#pragma once

#include <cstdint>

#include "runtime/services.h"

namespace showcase {

inline constexpr std::int32_t kShowNormal = 1;

using ShellExecuteAProcedure = std::intptr_t(RUNTIME_STDCALL*)(void* owner, const char* verb,
                                                               const char* file,
                                                               const char* parameters,
                                                               const char* directory,
                                                               std::int32_t show);

inline constexpr runtime::Declared<ShellExecuteAProcedure> ShellExecuteA{
    {"Shell32.dll", "ShellExecuteA"}};

}  // namespace showcase
