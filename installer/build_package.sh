#!/usr/bin/env bash
# Builds the Windows Installer package from installer/drizzlet.wxs with wixl:
# stages the files in a folder next to the package, signs the programs there
# (scripts/sign.sh, when DRZ_SIGN_CERT names a certificate), builds the package
# from them and signs it.
#   build_package.sh OUT.msi VERSION HELP_LINK SAVER UPDATER ACTIONS README ICON
# ACTIONS is the custom-action DLL (drzsetup.dll).
# VERSION is major.minor[.patch]; the product code follows from it, so every
# build of one version is the same product to Windows Installer.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
[ $# -eq 8 ] || { echo "usage: build_package.sh OUT.msi VERSION HELP_LINK SAVER UPDATER ACTIONS README ICON" >&2; exit 2; }
out=$(realpath -m "$1") version=$2 help_link=$3 saver=$4 updater=$5 actions=$6 readme=$7 icon=$8

[[ "$version" =~ ^[0-9]+\.[0-9]+(\.[0-9]+)?$ ]] || { echo "package: '$version' is not major.minor[.patch]" >&2; exit 2; }
[[ "$version" =~ \..*\. ]] || version="$version.0"
product_code=$(python3 -c 'import sys, uuid
print(str(uuid.uuid5(uuid.UUID("42D18922-30D4-4328-8F27-F81C3EB73373"), "Drizzlet " + sys.argv[1])).upper())' "$version")

# A failed build leaves no package behind, not even an older one.
files="${out%.msi}.files"
rm -rf "$files" "$out"
mkdir -p "$files"
cp "$saver" "$files/drizsave.scr"
cp "$updater" "$files/qvupdate.exe"
cp "$actions" "$files/drzsetup.dll"
cp "$icon" "$files/drizsave.ico"
# Text files for Notepad: Windows line ends.
sed 's/$/\r/' "$readme" >"$files/README.txt"
sed 's/$/\r/' "$here/tools/assetgen/FONTS.md" >"$files/FONTS.txt"
for licence in "$here"/installer/licences/*.txt; do
  sed 's/$/\r/' "$licence" >"$files/$(basename "$licence")"
done

signing=${DRZ_SIGN_CERT:+yes}
if [ -n "$signing" ]; then
  "$here/scripts/sign.sh" "$files/drizsave.scr" "$files/qvupdate.exe" "$files/drzsetup.dll"
fi
# wixl finds the sources relative to the folder it runs in.
(cd "$files" && wixl -a x86 -D Version="$version" -D ProductCode="$product_code" -D HelpLink="$help_link" \
   -o "$(basename "$out")" "$here/installer/drizzlet.wxs")
package="$files/$(basename "$out")"
# wixl drops Property/@Secure: SETASSAVER joins the secure properties by hand,
# so that an elevated installation passes it on from the command line.
secure=$(msiinfo export "$package" Property | awk -F '\t' '$1 == "SecureCustomProperties" { print $2 }' | tr -d '\r')
msibuild "$package" -q "UPDATE Property SET Value = 'SETASSAVER${secure:+;$secure}' WHERE Property = 'SecureCustomProperties'"
if [ -n "$signing" ]; then
  "$here/scripts/sign.sh" "$package"
else
  echo "package: DRZ_SIGN_CERT is not set, drizsave.scr, qvupdate.exe, drzsetup.dll and $(basename "$out") are unsigned"
fi
mv -f "$package" "$out"
