#!/usr/bin/env bash
# Adds source entries for the Debian archive this machine already installs from, so `apt-get source`
# fetches the libraries the browser edition is built from. The URIs and suites are copied from the
# machine's own package sources; no other host is named.
set -euo pipefail
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
out=/etc/apt/sources.list.d/polarim-web-src.sources
[ -f "$out" ] && exit 0
tmp=$(mktemp)
found=0
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  [ "$f" = "$out" ] && continue
  # Stanzas of deb822 files are separated by blank lines; copy those of type deb with Types: deb-src.
  awk 'BEGIN { RS = ""; ORS = "\n\n" }
       /(^|\n)Types:[^\n]*deb([ \t]|\n|$)/ && !/deb-src/ {
         sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f" >>"$tmp"
done
if [ -f /etc/apt/sources.list ]; then
  grep -E '^deb[[:space:]]' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$tmp.list" || true
fi
if [ -s "$tmp" ]; then
  $sudo install -m 644 "$tmp" "$out"
  found=1
fi
if [ -s "${tmp}.list" ]; then
  $sudo install -m 644 "$tmp.list" /etc/apt/sources.list.d/polarim-web-src.list
  found=1
fi
rm -f "$tmp" "$tmp.list"
if [ "$found" -eq 0 ]; then
  echo "web_sources: no Debian package source found to copy" >&2
  exit 1
fi
# Another vendor's archive copied with them may serve no sources: its error does not stop the build,
# which needs only Debian's (and says so if they cannot be had).
$sudo apt-get update -qq ||
  echo "web_sources: apt-get update reported errors; going on with the sources it could read" >&2
