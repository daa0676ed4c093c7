#!/usr/bin/env python3
"""Disassembles static libraries of the Windows build and fails on any x87
instruction that computes: x87 arithmetic keeps extended precision between
steps, so the model would round unlike the Linux build and one seed would
draw two pictures. Moving values through the x87 stack stays allowed: the
32-bit calling convention returns floats in st(0), and 64-bit integers are
converted there, both exact.

usage: check_no_x87_arithmetic.py OBJDUMP LIBRARY...
"""
import re
import subprocess
import sys

# Loads, stores, exchanges, integer conversions and the control word: no rounding of their own.
MOVES = re.compile(r"^f(ld|ld1|ldz|st|stp|xch|ild|istp|isttp|ldcw|nstcw|stcw|nstsw|wait|init|ninit)[slqt]?l*$")
INSTRUCTION = re.compile(r"^\s*[0-9a-f]+:\s+(f[a-z0-9]+)\b")


def x87_arithmetic(objdump, library):
    """{instruction: count} of the x87 instructions in library that compute."""
    listing = subprocess.run([objdump, "-d", "--no-show-raw-insn", library], capture_output=True, text=True,
                             check=True).stdout
    found = {}
    for line in listing.splitlines():
        match = INSTRUCTION.match(line)
        if match and not MOVES.match(match.group(1)):
            found[match.group(1)] = found.get(match.group(1), 0) + 1
    return found


def main(argv):
    objdump, libraries = argv[1], argv[2:]
    failed = 0
    for library in libraries:
        found = x87_arithmetic(objdump, library)
        print("%s: %s" % (library, ", ".join("%s %d" % item for item in sorted(found.items())) or "no x87 arithmetic"))
        failed += 1 if found else 0
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
