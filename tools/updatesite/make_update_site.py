#!/usr/bin/python3
"""Writes the files the maker's site serves to the programs.

  make_update_site.py --out DIR --version v3.1 --service https://example.com/notify

DIR/drizzlet-versions.txt  the update text that a running saver checks: the
                           signature, the product's section and its newest
                           version (the saver offers it when the number after
                           the first character is above its own, 3.0).
DIR/external/install.txt   the address of the installation notice service
                           that qvupdate asks, with "?install=true" and the
                           notice's parameters appended.

Put DIR on any static web server at the address the programs were built for
(the CMake cache variable DRZ_SITE_BASE_ADDRESS).
"""
import argparse
import os
import sys

SIGNATURE = "QUORVANE-RELEASE"            # exactly 16 characters
SECTION_MARKER = "[product {product}]"
VERSION_LABEL = "latest-version:"
VERSION_CAPACITY = 32                     # the saver keeps at most 31 characters
SERVICE_CAPACITY = 1024                   # qvupdate reads at most 1023 bytes


def update_text(product, version):
    return "\r\n".join([SIGNATURE, SECTION_MARKER.format(product=product), f"{VERSION_LABEL} {version}", ""])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", required=True, help="folder to write the site's files into")
    parser.add_argument("--version", required=True, help='newest version as the saver shows it, e.g. "v3.1"')
    parser.add_argument("--service", required=True, help="address of the installation notice service")
    parser.add_argument("--product", default="Drizzlet")
    parser.add_argument("--line-break", action="store_true",
                        help="end install.txt with a line break (qvupdate keeps it in the link)")
    args = parser.parse_args()

    if len(args.version) >= VERSION_CAPACITY or not args.version.strip():
        sys.exit(f"the version must have 1 to {VERSION_CAPACITY - 1} characters")
    if "\r" in args.version or "\n" in args.version or "\r" in args.service or "\n" in args.service:
        sys.exit("the version and the service address are single lines")
    service = args.service + ("\r\n" if args.line_break else "")
    if len(service.encode()) >= SERVICE_CAPACITY:
        sys.exit(f"the service address must stay under {SERVICE_CAPACITY} bytes")

    os.makedirs(os.path.join(args.out, "external"), exist_ok=True)
    with open(os.path.join(args.out, "drizzlet-versions.txt"), "w", newline="") as f:
        f.write(update_text(args.product, args.version))
    with open(os.path.join(args.out, "external", "install.txt"), "w", newline="") as f:
        f.write(service)


if __name__ == "__main__":
    main()
