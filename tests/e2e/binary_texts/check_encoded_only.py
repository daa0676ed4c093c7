#!/usr/bin/env python3
"""Checks that a program holds a text only in its encoded form.

usage: check_encoded_only.py PROGRAM TEXT...
For each text: its plain bytes must not occur in the program, and its encoded
form (base 85, digits '*' to '~', five per little-endian 32-bit word, zero
padded, with the terminator) must.
"""
import sys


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


def main(program, texts):
    blob = open(program, "rb").read()
    failures = 0
    for text in texts:
        if text.encode("latin-1") in blob:
            print(f"plain text found: {text!r}")
            failures += 1
        if encode(text) not in blob:
            print(f"encoded form missing: {text!r}")
            failures += 1
    print(f"{len(texts) - failures} passed, {failures} failed" if failures <= len(texts) else "failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
