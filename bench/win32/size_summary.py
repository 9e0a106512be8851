"""Where the bytes of a MinGW program go, from its linker map: the sizes of the input sections
that the linker kept in the image (code, read-only data, unwind tables, resources, imports),
summed per library and per object file, largest first, as Markdown tables.

    python3 bench/win32/size_summary.py MAP [ROWS]
"""
import collections
import re
import sys

# An input section on one line, or its name alone with address, size and file on the next.
ONE_LINE = re.compile(r"^ (\.\S+)\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S.*)$")
NAME_ONLY = re.compile(r"^ (\.\S+)$")
REST = re.compile(r"^\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S.*)$")
MEMBER = re.compile(r"([^/]+)\.a\(([^)]+)\)$")
# Debugging information and zero-filled data take no room in a stripped file.
NOT_IN_FILE = (".debug", ".bss", ".stab", ".comment")


def kept_sections(lines):
    """(name, size, file) of each input section placed at an address in the image."""
    in_map = False
    i = 0
    while i < len(lines):
        line = lines[i]
        if line.startswith("Linker script and memory map"):
            in_map = True
        if in_map:
            m = ONE_LINE.match(line)
            if m:
                name, address, size, source = m.groups()
            elif NAME_ONLY.match(line) and i + 1 < len(lines) and REST.match(lines[i + 1]):
                name = line.strip()
                address, size, source = REST.match(lines[i + 1]).groups()
                i += 1
            else:
                name = None
            if name and int(address, 16) and int(size, 16) and not name.startswith(NOT_IN_FILE):
                yield name, int(size, 16), source.strip()
        i += 1


def main():
    lines = open(sys.argv[1], encoding="utf-8", errors="replace").read().split("\n")
    rows = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    by_library = collections.Counter()
    by_object = collections.Counter()
    for _, size, source in kept_sections(lines):
        m = MEMBER.search(source)
        library = m.group(1).removeprefix("lib") if m else "(program's own objects)"
        obj = f"{library}: {m.group(2)}" if m else source.rsplit("/", 1)[-1]
        by_library[library] += size
        by_object[obj] += size
    total = sum(by_library.values())
    print(f"Kept in the image: {total} bytes of sections.\n")
    for title, counts in (("library", by_library), ("object file", by_object)):
        print(f"| {title} | bytes | share |")
        print("|---|---|---|")
        for name, size in counts.most_common(rows):
            print(f"| {name} | {size} | {100 * size / total:.1f} % |")
        print()


if __name__ == "__main__":
    main()
