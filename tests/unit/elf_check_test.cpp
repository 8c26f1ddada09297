// The check a shared library file passes before the loader maps it: the
// program's own shell library passes, and the same file cut short or made
// for another machine fails, as does a path to anything but a regular file.
#include "platform/gtk/elf_check.h"

#include <gtest/gtest.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<char>;
using ElfHeader = ElfW(Ehdr);
using ProgramHeader = ElfW(Phdr);

// An offset so large that adding a size to it wraps around.
constexpr auto kFarAway = std::numeric_limits<decltype(ElfHeader{}.e_phoff)>::max() - 8;

Bytes shell_library() {
  std::ifstream file(MIRELTA_SHELL_LIBRARY, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), {});
}

// Whether `bytes`, as an open file, pass the check.
bool passes(const Bytes& bytes) {
  const int fd = memfd_create("elf-check-test", MFD_CLOEXEC);
  if (fd < 0) throw std::runtime_error("no memory file for the test");
  const bool written = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  const bool result = platform_gtk::is_complete_shared_object(fd);
  close(fd);
  if (!written) throw std::runtime_error("the test's file could not be written");
  return result;
}

ElfHeader header_of(const Bytes& bytes) {
  ElfHeader header;
  std::memcpy(&header, bytes.data(), sizeof header);
  return header;
}

// Changes the ELF header of `bytes` in place.
void change_header(Bytes& bytes, const std::function<void(ElfHeader&)>& change) {
  ElfHeader header = header_of(bytes);
  change(header);
  std::memcpy(bytes.data(), &header, sizeof header);
}

std::size_t program_header_offset(const Bytes& bytes, std::size_t index) {
  return header_of(bytes).e_phoff + index * sizeof(ProgramHeader);
}

ProgramHeader program_header(const Bytes& bytes, std::size_t index) {
  ProgramHeader segment;
  std::memcpy(&segment, bytes.data() + program_header_offset(bytes, index), sizeof segment);
  return segment;
}

std::size_t first_loadable_segment(const Bytes& bytes) {
  for (std::size_t index = 0; index < header_of(bytes).e_phnum; ++index)
    if (program_header(bytes, index).p_type == PT_LOAD) return index;
  throw std::runtime_error("the library has no loadable segment");
}

// Where the file bytes of its last loadable segment end.
std::size_t end_of_loadable_bytes(const Bytes& bytes) {
  std::size_t end = 0;
  for (std::size_t index = 0; index < header_of(bytes).e_phnum; ++index) {
    const ProgramHeader segment = program_header(bytes, index);
    if (segment.p_type == PT_LOAD)
      end = std::max<std::size_t>(end, segment.p_offset + segment.p_filesz);
  }
  return end;
}

// Changes the first loadable segment's program header of `bytes` in place.
void change_loadable_segment(Bytes& bytes, const std::function<void(ProgramHeader&)>& change) {
  const std::size_t offset = program_header_offset(bytes, first_loadable_segment(bytes));
  ProgramHeader segment;
  std::memcpy(&segment, bytes.data() + offset, sizeof segment);
  change(segment);
  std::memcpy(bytes.data() + offset, &segment, sizeof segment);
}

TEST(ElfCheck, PassesTheProgramsOwnShellLibrary) {
  const Bytes library = shell_library();
  ASSERT_GT(library.size(), sizeof(ElfHeader));
  EXPECT_TRUE(passes(library));
}

TEST(ElfCheck, FailsTheLibraryCutShort) {
  const Bytes library = shell_library();
  const std::size_t table_end = program_header_offset(library, header_of(library).e_phnum);
  const std::size_t lengths[] = {
      0,
      SELFMAG,                             // the magic alone
      sizeof(ElfHeader) - 1,               // inside the ELF header
      table_end - 1,                       // inside the program header table
      end_of_loadable_bytes(library) / 2,  // inside the loadable segments
      end_of_loadable_bytes(library) - 1,  // one byte short of them
  };
  for (const std::size_t length : lengths) {
    SCOPED_TRACE("cut at " + std::to_string(length) + " bytes");
    EXPECT_FALSE(passes(Bytes(library.begin(), library.begin() + length)));
  }
}

TEST(ElfCheck, FailsALibraryForAnotherMachineOrOfAnotherKind) {
  struct Damage {
    const char* what;
    std::function<void(Bytes&)> apply;
  };
  const Damage damages[] = {
      {"no ELF magic", [](Bytes& b) { b[1] = 'X'; }},
      {"the other class",
       [](Bytes& b) {
         change_header(b, [](ElfHeader& h) {
           h.e_ident[EI_CLASS] = h.e_ident[EI_CLASS] == ELFCLASS64 ? ELFCLASS32 : ELFCLASS64;
         });
       }},
      {"the other byte order",
       [](Bytes& b) {
         change_header(b, [](ElfHeader& h) {
           h.e_ident[EI_DATA] = h.e_ident[EI_DATA] == ELFDATA2LSB ? ELFDATA2MSB : ELFDATA2LSB;
         });
       }},
      {"another machine",
       [](Bytes& b) {
         change_header(
             b, [](ElfHeader& h) { h.e_machine = h.e_machine == EM_S390 ? EM_PPC : EM_S390; });
       }},
      {"a program, not a shared object",
       [](Bytes& b) { change_header(b, [](ElfHeader& h) { h.e_type = ET_EXEC; }); }},
      {"program headers of another size",
       [](Bytes& b) { change_header(b, [](ElfHeader& h) { h.e_phentsize += 8; }); }},
      {"the program header table past the end",
       [](Bytes& b) {
         change_header(b, [size = b.size()](ElfHeader& h) { h.e_phoff = size - 8; });
       }},
      {"the program header table wrapping around",
       [](Bytes& b) { change_header(b, [](ElfHeader& h) { h.e_phoff = kFarAway; }); }},
      {"a loadable segment past the end",
       [](Bytes& b) {
         change_loadable_segment(b, [size = b.size()](ProgramHeader& s) { s.p_offset = size; });
       }},
      {"a loadable segment wrapping around",
       [](Bytes& b) {
         change_loadable_segment(b, [](ProgramHeader& s) { s.p_offset = kFarAway; });
       }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    Bytes library = shell_library();
    damage.apply(library);
    EXPECT_FALSE(passes(library));
  }
}

TEST(ElfCheck, PassesTheShellLibraryByItsPath) {
  EXPECT_TRUE(platform_gtk::is_complete_shared_object_file(MIRELTA_SHELL_LIBRARY));
}

TEST(ElfCheck, FailsAPathToAnythingButARegularFile) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("elf-check-test-" + std::to_string(getpid()));
  std::filesystem::create_directory(folder);
  const std::string fifo = folder / "libshell32.so";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string paths[] = {fifo, folder, "/dev/zero", folder / "missing.so"};
  // A check that waited on the FIFO for a writer would hang: the alarm ends
  // the test instead.
  alarm(10);
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(platform_gtk::is_complete_shared_object_file(path.c_str()));
  }
  alarm(0);
  std::filesystem::remove_all(folder);
}

}  // namespace
