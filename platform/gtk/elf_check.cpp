#include "platform/gtk/elf_check.h"

#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

// The linker's name for the running program's own ELF header.
extern "C" const ElfW(Ehdr) __ehdr_start;

namespace platform_gtk {
namespace {

using ElfHeader = ElfW(Ehdr);  // of the running program's class
using ProgramHeader = ElfW(Phdr);

// Whether bytes [offset, offset + length) lie inside a file of `file_size` bytes.
bool lies_inside(std::uint64_t offset, std::uint64_t length, std::uint64_t file_size) {
  return offset <= file_size && length <= file_size - offset;
}

bool read_at(int fd, std::uint64_t offset, void* out, std::size_t size) {
  return pread(fd, out, size, static_cast<off_t>(offset)) == static_cast<ssize_t>(size);
}

bool suits_the_running_program(const ElfHeader& header) {
  const ElfHeader& own = __ehdr_start;
  return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 &&
         header.e_ident[EI_CLASS] == own.e_ident[EI_CLASS] &&
         header.e_ident[EI_DATA] == own.e_ident[EI_DATA] && header.e_machine == own.e_machine;
}

}  // namespace

bool is_complete_shared_object(int fd) noexcept {
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return false;
  const auto file_size = static_cast<std::uint64_t>(status.st_size);

  ElfHeader header{};
  if (!lies_inside(0, sizeof header, file_size) || !read_at(fd, 0, &header, sizeof header))
    return false;
  if (!suits_the_running_program(header) || header.e_type != ET_DYN ||
      header.e_phentsize != sizeof(ProgramHeader))
    return false;
  if (!lies_inside(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(ProgramHeader),
                   file_size))
    return false;

  for (unsigned index = 0; index < header.e_phnum; ++index) {
    ProgramHeader segment{};
    if (!read_at(fd, header.e_phoff + index * sizeof segment, &segment, sizeof segment))
      return false;
    if (segment.p_type == PT_LOAD && !lies_inside(segment.p_offset, segment.p_filesz, file_size))
      return false;
  }
  return true;
}

bool is_complete_shared_object_file(const char* path) noexcept {
  // Opening a FIFO for reading would wait for a writer, and a device may wait
  // too; the descriptor's own check then refuses all but a regular file.
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  const bool complete = is_complete_shared_object(fd);
  close(fd);
  return complete;
}

}  // namespace platform_gtk
