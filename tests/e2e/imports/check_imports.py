#!/usr/bin/env python3
"""Reads the import table of every shipped Windows program of a build tree and
fails on any DLL that not every Windows from 7 SP1 on ships, and on any
routine that Windows 7 lacks. Such imports keep a program from starting at
all on a user's machine, in every run mode; what is optional is looked up at
run time instead.

usage: check_imports.py BUILD_TREE [PROGRAM...]
Without programs, every .exe, .scr and .dll of BUILD_TREE outside its test,
dependency and Wine folders is checked; the shipped programs and the
installer's custom-action DLL must be among them.
"""
import os
import struct
import sys

# DLLs of every Windows from 7 SP1 on (32-bit, and WOW64 on 64-bit).
ALLOWED_DLLS = {
    "kernel32.dll", "user32.dll", "gdi32.dll", "advapi32.dll", "shell32.dll", "comctl32.dll",
    "comdlg32.dll", "opengl32.dll", "glu32.dll", "winmm.dll", "msvfw32.dll", "wininet.dll",
    "urlmon.dll", "ole32.dll", "oleaut32.dll", "version.dll", "shlwapi.dll", "msvcrt.dll",
    "ws2_32.dll", "winspool.drv", "imm32.dll", "psapi.dll", "uuid.dll", "msi.dll",
}

# Routines of the allowed DLLs that Windows 7 does not have (added in 8 and
# later), which a toolchain or a careless call could pull in. Each must be
# looked up at run time.
NEWER_THAN_7 = {
    "kernel32.dll": {
        "GetSystemTimePreciseAsFileTime", "CreateFile2", "CopyFile2", "WaitOnAddress", "WakeByAddressSingle",
        "WakeByAddressAll", "GetCurrentThreadStackLimits", "SetThreadDescription", "GetThreadDescription",
        "GetOverlappedResultEx", "PrefetchVirtualMemory", "SetProcessMitigationPolicy",
        "GetProcessMitigationPolicy", "SetDefaultDllDirectories", "AddDllDirectory", "RemoveDllDirectory",
        "QueryUnbiasedInterruptTimePrecise", "CreateFileMappingFromApp", "MapViewOfFileFromApp",
        "GetPackageFamilyName", "GetCurrentPackageId", "SetThreadInformation",
        "GetThreadInformation", "SetProcessInformation", "GetProcessInformation",
        "InitializeSynchronizationBarrier", "EnterSynchronizationBarrier", "DeleteSynchronizationBarrier",
    },
    "user32.dll": {
        "SetProcessDpiAwarenessContext", "SetThreadDpiAwarenessContext", "GetThreadDpiAwarenessContext",
        "GetDpiForWindow", "GetDpiForSystem", "GetSystemMetricsForDpi", "AdjustWindowRectExForDpi",
        "EnableNonClientDpiScaling", "SystemParametersInfoForDpi", "LogicalToPhysicalPointForPerMonitorDPI",
        "PhysicalToLogicalPointForPerMonitorDPI", "RegisterSuspendResumeNotification",
        "UnregisterSuspendResumeNotification", "GetPointerType", "GetPointerInfo", "EnableMouseInPointer",
        "GetAwarenessFromDpiAwarenessContext", "AreDpiAwarenessContextsEqual", "IsValidDpiAwarenessContext",
    },
}

SHIPPED_PROGRAMS = {"drizsave.scr", "qvupdate.exe", "drzsetup.dll"}

SKIPPED_FOLDERS = {"tests", "googletest", "winebed", "CMakeFiles", "deps", "_deps", "Testing"}


class PeImage:
    """The sections and import table of a 32-bit or 64-bit PE file."""

    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        if self.data[:2] != b"MZ":
            raise ValueError("no MZ header")
        pe = struct.unpack_from("<I", self.data, 0x3C)[0]
        if self.data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("no PE header")
        sections, optional_size = struct.unpack_from("<H12xH", self.data, pe + 6)
        optional = pe + 24
        magic = struct.unpack_from("<H", self.data, optional)[0]
        directories = optional + (96 if magic == 0x10B else 112)
        count = struct.unpack_from("<I", self.data, directories - 4)[0]
        self.directories = [struct.unpack_from("<II", self.data, directories + 8 * i) for i in range(count)]
        self.import_rva = self.directories[1][0] if count > 1 else 0
        self.thunk_size = 4 if magic == 0x10B else 8
        table = optional + optional_size
        self.sections = []  # (rva, size, file offset)
        self.contents = {}  # section name: its bytes in the file
        for i in range(sections):
            name, virtual_size, rva, raw_size, raw = struct.unpack_from("<8sIIII", self.data, table + i * 40)
            self.sections.append((rva, max(virtual_size, raw_size), raw))
            stored = min(virtual_size or raw_size, raw_size)
            self.contents[name.rstrip(b"\0").decode("latin-1")] = self.data[raw:raw + stored]

    def offset(self, rva):
        for start, size, raw in self.sections:
            if start <= rva < start + size:
                return raw + rva - start
        raise ValueError("address 0x%x outside every section" % rva)

    def text(self, rva):
        at = self.offset(rva)
        return self.data[at:self.data.index(b"\0", at)].decode("ascii", "replace")

    def imports(self):
        """{dll name in lower case: [routine names]} (ordinal imports as '#n')."""
        result = {}
        if self.import_rva == 0:
            return result
        at = self.offset(self.import_rva)
        while True:
            lookup, _, _, name, first_thunk = struct.unpack_from("<IIIII", self.data, at)
            if name == 0:
                return result
            routines = result.setdefault(self.text(name).lower(), [])
            thunk = self.offset(lookup or first_thunk)
            ordinal_flag = 1 << (self.thunk_size * 8 - 1)
            while True:
                entry = struct.unpack_from("<I" if self.thunk_size == 4 else "<Q", self.data, thunk)[0]
                if entry == 0:
                    break
                routines.append("#%d" % (entry & 0xFFFF) if entry & ordinal_flag else self.text(entry + 2))
                thunk += self.thunk_size
            at += 20


def shipped_programs(tree):
    found = []
    for folder, subfolders, files in os.walk(tree):
        subfolders[:] = sorted(d for d in subfolders if d not in SKIPPED_FOLDERS)
        found += [os.path.join(folder, f) for f in sorted(files) if f.lower().endswith((".exe", ".scr", ".dll"))]
    return found


def problems_of(imports):
    problems = []
    for dll, routines in sorted(imports.items()):
        if dll not in ALLOWED_DLLS:
            problems.append("imports %s, which Windows does not ship" % dll)
            continue
        for routine in sorted(set(routines) & NEWER_THAN_7.get(dll, set())):
            problems.append("imports %s!%s, which Windows 7 lacks" % (dll, routine))
    return problems


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    programs = argv[2:] or shipped_programs(argv[1])
    missing = SHIPPED_PROGRAMS - {os.path.basename(p).lower() for p in programs}
    if missing:
        print("FAIL: %s not among the programs checked: %s" % (", ".join(sorted(missing)), programs))
        return 1
    failed = False
    for program in programs:
        imports = PeImage(program).imports()
        problems = problems_of(imports)
        dlls = ", ".join(sorted(imports))
        print("%s: %s" % (os.path.relpath(program, argv[1]), "ok" if not problems else "FAIL"))
        print("  imports " + dlls)
        for problem in problems:
            print("  " + problem)
        failed = failed or bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
