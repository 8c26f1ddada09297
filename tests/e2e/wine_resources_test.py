#!/usr/bin/python3
"""Reads the Windows program file back: its PE header, its imports and its
resource section (the program icon and the version block, nothing else).

usage: wine_resources_test.py PROGRAM_EXE PROGRAM_ICO
"""

import struct
import sys
import unittest

RT_ICON, RT_GROUP_ICON, RT_VERSION = 3, 14, 16
LANG_NEUTRAL, LANG_US_ENGLISH = 0, 1033
FIRST_ICON_IMAGE_ID = 30001
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "ole32.dll", "msvcrt.dll"}

EXE_PATH = ICO_PATH = None


class PeFile:
    """The parts of a 32-bit PE image these tests look at."""

    def __init__(self, data: bytes):
        self.data = data
        (pe_at,) = struct.unpack_from("<I", data, 0x3C)
        if data[pe_at:pe_at + 4] != b"PE\0\0":
            raise ValueError("no PE signature")
        coff = pe_at + 4
        self.machine, sections, _, _, _, optional_size, _ = struct.unpack_from("<HHIIIHH", data, coff)
        optional = coff + 20
        (self.magic,) = struct.unpack_from("<H", data, optional)
        self.image_version = struct.unpack_from("<HH", data, optional + 44)
        (self.subsystem,) = struct.unpack_from("<H", data, optional + 68)
        (directories,) = struct.unpack_from("<I", data, optional + 92)
        self.directories = [struct.unpack_from("<II", data, optional + 96 + 8 * number)
                            for number in range(directories)]
        self.sections = []
        for number in range(sections):
            at = optional + optional_size + 40 * number
            name = data[at:at + 8].rstrip(b"\0").decode()
            virtual_size, rva, raw_size, raw_at = struct.unpack_from("<IIII", data, at + 8)
            self.sections.append((name, rva, max(virtual_size, raw_size), raw_at))

    def offset(self, rva: int) -> int:
        for _, start, size, raw_at in self.sections:
            if start <= rva < start + size:
                return raw_at + rva - start
        raise ValueError(f"RVA {rva:#x} lies in no section")

    def c_string(self, rva: int) -> str:
        at = self.offset(rva)
        return self.data[at:self.data.index(b"\0", at)].decode()

    def imported_dlls(self):
        rva, _ = self.directories[1]
        names, at = [], self.offset(rva)
        while True:
            descriptor = struct.unpack_from("<IIIII", self.data, at)
            if not any(descriptor):
                return names
            names.append(self.c_string(descriptor[3]))
            at += 20

    def resources(self):
        """{(type, id, language): bytes}; a named entry anywhere is an error."""
        rva, _ = self.directories[2]
        root = self.offset(rva)
        found = {}

        def entries(directory_at):
            named, numbered = struct.unpack_from("<HH", self.data, directory_at + 12)
            for number in range(named + numbered):
                name, target = struct.unpack_from("<II", self.data, directory_at + 16 + 8 * number)
                if name & 0x80000000:
                    raise AssertionError("a resource is named, not numbered")
                yield name, target

        for kind, types_at in entries(root):
            for ident, ids_at in entries(root + (types_at & 0x7FFFFFFF)):
                for language, leaf in entries(root + (ids_at & 0x7FFFFFFF)):
                    if leaf & 0x80000000:
                        raise AssertionError("resource tree deeper than type/id/language")
                    data_rva, size, _, _ = struct.unpack_from("<IIII", self.data, root + leaf)
                    at = self.offset(data_rva)
                    found[(kind, ident, language)] = self.data[at:at + size]
        return found


def icon_file_images(icon: bytes):
    """The directory entries (less the offset) and the image bytes of an .ico file."""
    _, kind, count = struct.unpack_from("<HHH", icon, 0)
    assert kind == 1
    result = []
    for number in range(count):
        fields = struct.unpack_from("<BBBBHHII", icon, 6 + 16 * number)
        size, offset = fields[6], fields[7]
        result.append((fields[:7], icon[offset:offset + size]))
    return result


def version_nodes(block: bytes, at: int = 0):
    """Parses one VS_VERSIONINFO-style node: (key, value bytes, value type, children)."""
    length, value_length, value_type = struct.unpack_from("<HHH", block, at)
    end = at + length
    key_at = at + 6
    key_end = key_at
    while block[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = block[key_at:key_end].decode("utf-16-le")
    value_at = (key_end + 2 + 3) & ~3
    value_size = value_length * 2 if value_type == 1 else value_length
    value = block[value_at:value_at + value_size]
    children = []
    child_at = (value_at + value_size + 3) & ~3
    while child_at < end:
        child = version_nodes(block, child_at)
        children.append(child[:4])
        child_at = (child_at + child[4] + 3) & ~3
    return key, value, value_type, children, length


def text(value: bytes) -> str:
    return value.decode("utf-16-le").rstrip("\0")


class ProgramFileTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(EXE_PATH, "rb") as stream:
            cls.pe = PeFile(stream.read())
        with open(ICO_PATH, "rb") as stream:
            cls.icon = icon_file_images(stream.read())
        cls.resources = cls.pe.resources()

    def test_header_is_a_32_bit_gui_program_of_image_version_6_0(self):
        self.assertEqual(self.pe.machine, 0x14C)  # i386
        self.assertEqual(self.pe.magic, 0x10B)  # PE32
        self.assertEqual(self.pe.subsystem, 2)  # Windows GUI
        self.assertEqual(self.pe.image_version, (6, 0))

    def test_imports_only_system_dlls_and_binds_the_shell_at_run_time(self):
        imported = {name.lower() for name in self.pe.imported_dlls()}
        self.assertTrue(imported, "no imports found")
        self.assertLessEqual(imported, SYSTEM_DLLS)
        self.assertNotIn("shell32.dll", imported)

    def test_resource_section_holds_the_icon_and_the_version_block_and_nothing_else(self):
        expected = {(RT_ICON, FIRST_ICON_IMAGE_ID + n, LANG_NEUTRAL) for n in range(len(self.icon))}
        expected |= {(RT_GROUP_ICON, 1, LANG_NEUTRAL), (RT_VERSION, 1, LANG_US_ENGLISH)}
        self.assertEqual(set(self.resources), expected)
        self.assertEqual(len(self.icon), 6)

    def test_icon_images_are_the_program_icons_images_byte_for_byte(self):
        for number, (_, image) in enumerate(self.icon):
            with self.subTest(resource=FIRST_ICON_IMAGE_ID + number):
                self.assertEqual(self.resources[(RT_ICON, FIRST_ICON_IMAGE_ID + number, LANG_NEUTRAL)],
                                 image)

    def test_icon_group_names_the_images_in_the_icon_files_order(self):
        group = self.resources[(RT_GROUP_ICON, 1, LANG_NEUTRAL)]
        self.assertEqual(struct.unpack_from("<HHH", group, 0), (0, 1, len(self.icon)))
        self.assertEqual(len(group), 6 + 14 * len(self.icon))
        for number, (fields, _) in enumerate(self.icon):
            with self.subTest(entry=number):
                entry = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * number)
                self.assertEqual(entry, fields + (FIRST_ICON_IMAGE_ID + number,))
        sizes = [(fields[0] or 256, fields[5]) for fields, _ in self.icon]
        self.assertEqual(sizes, [(48, 8), (32, 8), (16, 8), (48, 32), (32, 32), (16, 32)])

    def test_version_block(self):
        key, fixed, _, children, _ = version_nodes(self.resources[(RT_VERSION, 1, LANG_US_ENGLISH)])
        self.assertEqual(key, "VS_VERSION_INFO")
        (signature, _, file_ms, file_ls, product_ms, product_ls, flags_mask, flags, os, file_type,
         subtype, date_ms, date_ls) = struct.unpack("<13I", fixed)
        self.assertEqual(signature, 0xFEEF04BD)
        self.assertEqual((file_ms, file_ls), (6 << 16, 0))
        self.assertEqual((product_ms, product_ls), (6 << 16, 0))
        self.assertEqual((flags_mask, flags, os, file_type, subtype), (0, 0, 4, 1, 0))
        self.assertEqual((date_ms, date_ls), (0, 0))

        self.assertEqual([child[0] for child in children], ["VarFileInfo", "StringFileInfo"])
        var_file_info, string_file_info = children
        (translation,) = var_file_info[3]
        self.assertEqual(translation[0], "Translation")
        self.assertEqual(translation[1], struct.pack("<HH", 0x409, 1200))

        (table,) = string_file_info[3]
        self.assertEqual(table[0], "040904B0")
        strings = {name: text(value) for name, value, value_type, _ in table[3]}
        self.assertEqual(strings, {
            "CompanyName": "Quorvell",
            "FileDescription": "Demo",
            "ProductName": "Mirelta",
            "FileVersion": "6.00",
            "ProductVersion": "6.00",
            "InternalName": "Mirelta",
            "OriginalFilename": "Mirelta.exe",
        })
        self.assertTrue(all(value_type == 1 for _, _, value_type, _ in table[3]))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[-1])
    EXE_PATH, ICO_PATH = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
