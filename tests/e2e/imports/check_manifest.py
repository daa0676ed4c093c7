#!/usr/bin/env python3
"""Reads the manifest resource of a Windows program and fails unless it
declares every supported system from Windows 7 on (so that version queries
report the real version), that it runs with the rights of the user who
started it (without the entry, Windows asks for administrator rights for a
32-bit program whose name sounds like an installer's, "update" among them),
and per-monitor DPI awareness, version 2 with the older forms as fall-back (so
that the system neither scales nor stretches the program's windows on a
scaled display). Wine neither asks for rights nor scales any program, so only
the declaration itself can be checked.

usage: check_manifest.py PROGRAM
"""
import os
import re
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_imports import PeImage  # noqa: E402

RT_MANIFEST = 24
RESOURCE_DIRECTORY = 2

SUPPORTED_SYSTEMS = {
    "Windows 7": "35138b9a-5d96-4fbd-8e2d-a2440225f93a",
    "Windows 8": "4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38",
    "Windows 8.1": "1f676c76-80e1-4239-95bb-83d0f6d0da78",
    "Windows 10 and 11": "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a",
}


def resource_leaves(image, at, base):
    """Offsets of the data entries under a resource directory, depth first."""
    named, numbered = struct.unpack_from("<HH", image.data, at + 12)
    for i in range(named + numbered):
        _, target = struct.unpack_from("<II", image.data, at + 16 + 8 * i)
        if target & 0x80000000:
            yield from resource_leaves(image, base + (target & 0x7FFFFFFF), base)
        else:
            yield base + target


def manifests(image):
    rva = image.directories[RESOURCE_DIRECTORY][0] if len(image.directories) > RESOURCE_DIRECTORY else 0
    if rva == 0:
        return []
    base = image.offset(rva)
    named, numbered = struct.unpack_from("<HH", image.data, base + 12)
    found = []
    for i in range(named + numbered):
        kind, target = struct.unpack_from("<II", image.data, base + 16 + 8 * i)
        if kind == RT_MANIFEST and target & 0x80000000:
            for leaf in resource_leaves(image, base + (target & 0x7FFFFFFF), base):
                data_rva, size = struct.unpack_from("<II", image.data, leaf)
                start = image.offset(data_rva)
                found.append(image.data[start:start + size].decode("utf-8", "replace"))
    return found


def problems_of(manifest):
    problems = []
    text = re.sub(r"<!--.*?-->", "", manifest, flags=re.S)
    declared = {m.lower() for m in re.findall(r'<supportedOS\s+Id="\{([0-9a-fA-F-]+)\}"', text)}
    for system, guid in SUPPORTED_SYSTEMS.items():
        if guid not in declared:
            problems.append("does not declare %s as supported" % system)
    level = re.search(r'<requestedExecutionLevel\s+level="([^"]*)"', text)
    if not level or level.group(1) != "asInvoker":
        problems.append("does not ask to run as the invoking user (asInvoker)")
    awareness = re.search(r"<dpiAwareness[^>]*>([^<]*)</dpiAwareness>", text)
    forms = [f.strip().lower() for f in awareness.group(1).split(",")] if awareness else []
    if not forms or forms[0] != "permonitorv2" or "permonitor" not in forms:
        problems.append("does not ask for per-monitor DPI awareness v2 with per-monitor as fall-back: %s" % forms)
    aware = re.search(r"<dpiAware[^>]*>([^<]*)</dpiAware>", text)
    if not aware or aware.group(1).strip().lower() != "true/pm":
        problems.append("does not declare per-monitor awareness for Windows 8.1 and early 10 (true/pm)")
    return problems


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    found = manifests(PeImage(argv[1]))
    if len(found) != 1:
        print("FAIL: %s holds %d manifests, not one" % (argv[1], len(found)))
        return 1
    problems = problems_of(found[0])
    for problem in problems:
        print("FAIL: the manifest " + problem)
    if not problems:
        print("ok: the manifest declares Windows 7 to 11, the user's own rights and per-monitor DPI awareness")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
