// Whether a shared library file is whole before the dynamic loader sees it.
// The loader maps a library's segments without comparing them with the file's
// size, so a file cut short kills the program with SIGBUS when a page past its
// end is touched; the Windows loader refuses such a file instead.
#pragma once

namespace platform_gtk {

// Whether the open file `fd` is an ELF shared object of the running program's
// class, byte order and machine whose program header table and loadable
// segments all lie inside the file. False also when it cannot be read.
bool is_complete_shared_object(int fd) noexcept;

// The same for the file at `path`, which must be a regular file: anything
// else (a FIFO, a device, a directory) fails without being waited on.
bool is_complete_shared_object_file(const char* path) noexcept;

}  // namespace platform_gtk
