#!/bin/sh
# Story scripts ship as Shift-JIS (CP932) with CR LF line ends, the form the game reads. This converts
# them for editing and back:
#   tools/story/script_text.sh decode dat/adv/0_1.csv > 0_1.txt     # UTF-8, LF
#   tools/story/script_text.sh encode 0_1.txt dat/adv/0_1.csv       # CP932, CR LF
# A character CP932 cannot hold stops the encoding with an error, and the target is left untouched.
set -eu
usage() {
  echo "usage: $0 decode SCRIPT.csv | encode TEXT.txt SCRIPT.csv" >&2
  exit 2
}
[ $# -ge 2 ] || usage
case "$1" in
  decode)
    iconv -f CP932 -t UTF-8 "$2" | tr -d '\r'
    ;;
  encode)
    [ $# -eq 3 ] || usage
    tmp="$3.tmp.$$"
    trap 'rm -f "$tmp"' EXIT
    tr -d '\r' < "$2" | sed 's/$/\r/' | iconv -f UTF-8 -t CP932 > "$tmp"
    mv "$tmp" "$3"
    ;;
  *)
    usage
    ;;
esac
