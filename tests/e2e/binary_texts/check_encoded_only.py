#!/usr/bin/env python3
"""Checks that the shipped programs hold their encoded texts only encoded.

usage: check_encoded_only.py [--text TEXT]... [--absent TEXT]... SOURCE_DIR PROGRAM...
Every ENCODED_TEXT("...") literal of the C++ sources under SOURCE_DIR is
checked, and every TEXT given (texts the sources build from macros, such as
the site addresses set at build time): its encoded form (base 85, digits '*'
to '~', five per little-endian 32-bit word, zero padded, with the terminator)
must occur in one of the programs, and its plain bytes must occur as a whole
zero-terminated string in none of the programs' own code and data (.text,
.data, .rdata). Whole strings, because the linked libraries' own messages
hold short words like "Error" or "version" inside longer texts; a text that
one of them holds whole is listed in kLibraryTexts. Imports and resources are not looked at: an
imported routine is named there by the system's rules, and the manifest names
the product. Texts shorter than kMinPlainLength are only checked for their
encoded form, as a byte or two occurs anywhere by chance. An --absent TEXT
must occur in none of the programs anywhere, neither plain nor encoded as a
text of its own: what only the test builds may hold.
"""
import os
import pathlib
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "imports"))
from check_imports import PeImage  # noqa: E402

kMinPlainLength = 3
kOwnSections = (".text", ".data", ".rdata")
kSourceSuffixes = (".cpp", ".h")
# Texts that a linked library holds as a message of its own.
# FreeType names font properties so (the version and product of a face).
kLibraryTexts = {"Out of memory": "libjpeg", "version": "FreeType", "product": "FreeType"}

# A string literal, a character literal or a comment, in the order they start,
# so that quotes inside comments and comment marks inside strings are skipped.
TOKEN = re.compile(r'"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'|//[^\n]*|/\*.*?\*/', re.S)
ENCODED_CALL = re.compile(r'ENCODED_TEXT\(\s*((?:"(?:[^"\\\n]|\\.)*"\s*)+)\)')
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def encode(text):
    data = text.encode("latin-1") + b"\0"
    data += b"\0" * (-len(data) % 4)
    out = []
    for i in range(0, len(data), 4):
        word = int.from_bytes(data[i:i + 4], "little")
        digits = []
        for _ in range(5):
            digits.append(chr(word % 85 + 42))
            word //= 85
        out.append("".join(reversed(digits)))
    return "".join(out).encode("ascii")


def without_comments(source):
    return TOKEN.sub(lambda m: " " if m.group(0).startswith("/") else m.group(0), source)


def unescape(body):
    return body.encode("latin-1").decode("unicode_escape")


def encoded_literals(source_dir):
    """Every encoded literal with the first file that holds it."""
    found = {}
    for path in sorted(pathlib.Path(source_dir).rglob("*")):
        if path.suffix not in kSourceSuffixes:
            continue
        code = without_comments(path.read_text(encoding="utf-8"))
        for call in ENCODED_CALL.finditer(code):
            text = "".join(unescape(part) for part in LITERAL.findall(call.group(1)))
            found.setdefault(text, path)
    return found


def holds_whole_string(part, text):
    plain = text.encode("latin-1") + b"\0"
    return part.startswith(plain) or b"\0" + plain in part


def main(source_dir, programs, extra_texts, absent_texts):
    texts = encoded_literals(source_dir)
    if not texts:
        print(f"no encoded literals found under {source_dir}")
        return 1
    for text in extra_texts:
        texts.setdefault(text, "--text")
    images = [PeImage(p) for p in programs]
    blobs = [image.data for image in images]
    own = [image.contents[name] for image in images for name in kOwnSections if name in image.contents]
    failures = 0
    for text, path in sorted(texts.items()):
        if (len(text) >= kMinPlainLength and text not in kLibraryTexts
                and any(holds_whole_string(part, text) for part in own)):
            print(f"plain text found: {text!r} ({path})")
            failures += 1
        if not any(encode(text) in blob for blob in blobs):
            print(f"encoded form missing: {text!r} ({path})")
            failures += 1
    for text in absent_texts:
        if any(form in blob for form in (text.encode("latin-1"), encode(text)) for blob in blobs):
            print(f"a text of the test builds found: {text!r}")
            failures += 1
    print(f"{len(texts)} encoded texts checked, {len(absent_texts)} absent ones, {failures} faults")
    return 1 if failures else 0


def parse(argv):
    options = {"--text": [], "--absent": []}
    while len(argv) >= 2 and argv[0] in options:
        options[argv[0]].append(argv[1])
        argv = argv[2:]
    if len(argv) < 2:
        sys.exit(__doc__)
    return argv[0], argv[1:], options["--text"], options["--absent"]


if __name__ == "__main__":
    sys.exit(main(*parse(sys.argv[1:])))
