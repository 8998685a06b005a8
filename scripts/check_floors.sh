#!/usr/bin/env bash
# Fails when a file under src/ includes a folder on a floor above its own.
# Floors, lowest first: a folder may include its own floor and the floors below it.
set -euo pipefail
cd "$(dirname "$0")/.."
floor_of() {
  case "$1" in
    media) echo 1 ;;
    core) echo 2 ;;
    audio) echo 3 ;;
    stage | player | enemies | effects | bosses) echo 4 ;;
    draw) echo 5 ;;
    frontend | story | scenes) echo 6 ;;
    shell) echo 7 ;;
    *) echo 0 ;;
  esac
}
status=0
while IFS= read -r file; do
  folder=${file#src/}
  folder=${folder%%/*}
  own=$(floor_of "$folder")
  if [ "$own" = 0 ]; then
    echo "$file: folder src/$folder has no floor (add it to scripts/check_floors.sh)" >&2
    status=1
    continue
  fi
  while IFS= read -r target; do
    to=$(floor_of "$target")
    if [ "$to" = 0 ] || [ "$to" -gt "$own" ]; then
      echo "$file includes \"$target/...\" (floor $to) from floor $own" >&2
      status=1
    fi
  done < <(sed -n 's@^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^/"]*\)/.*@\1@p' "$file")
done < <(find src -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
exit $status
