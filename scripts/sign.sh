#!/usr/bin/env bash
# Signs Windows programs and packages in place with the publisher's
# Authenticode certificate (SHA-256), with osslsigncode.
#   sign.sh FILE...
# The certificate comes from the environment:
#   DRZ_SIGN_CERT           a PKCS#12 file (.pfx/.p12) with the key and its chain
#   DRZ_SIGN_PASSWORD       the file's password (may be empty)
#   DRZ_SIGN_TIMESTAMP_URL  an RFC 3161 time-stamp server (optional), so that the
#                           signatures outlive the certificate
# Without DRZ_SIGN_CERT the files stay unsigned and one line says so.
set -euo pipefail

fail() {
  echo "sign: $*" >&2
  exit 1
}

[ $# -gt 0 ] || fail "usage: sign.sh FILE..."
cert=${DRZ_SIGN_CERT:-}
if [ -z "$cert" ]; then
  echo "sign: DRZ_SIGN_CERT is not set, $(basename -a "$@" | paste -sd ' ') left unsigned"
  exit 0
fi
[ -f "$cert" ] || fail "the certificate file '$cert' (DRZ_SIGN_CERT) does not exist"
[ -r "$cert" ] || fail "the certificate file '$cert' (DRZ_SIGN_CERT) cannot be read"
command -v osslsigncode >/dev/null || fail "osslsigncode is not installed (scripts/setup.sh installs it)"
for file in "$@"; do
  [ -f "$file" ] || fail "there is no file '$file' to sign"
done

timestamp=()
if [ -n "${DRZ_SIGN_TIMESTAMP_URL:-}" ]; then
  timestamp=(-ts "$DRZ_SIGN_TIMESTAMP_URL")
fi

for file in "$@"; do
  signed="$file.signing"
  # The password goes through a pipe, not the command line that every user
  # of the machine can read.
  if ! output=$(osslsigncode sign -pkcs12 "$cert" -readpass <(printf '%s' "${DRZ_SIGN_PASSWORD:-}") -h sha256 \
                  -n Drizzlet "${timestamp[@]}" -in "$file" -out "$signed" 2>&1); then
    rm -f "$signed"
    case "$output" in
      *"Wrong password"* | *"mac verify failure"*)
        fail "the password (DRZ_SIGN_PASSWORD) does not open '$cert'" ;;
      *"Failed to read"* | *"Failed to parse"*)
        fail "'$cert' is not a PKCS#12 file with a key and a certificate: $(head -n 1 <<<"$output")" ;;
      *) fail "signing '$file' failed: $(tr '\n' ' ' <<<"$output")" ;;
    esac
  fi
  mv -f "$signed" "$file"
  echo "sign: signed $(basename "$file")"
done
