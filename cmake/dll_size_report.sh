#!/bin/sh
# Prints what a DLL weighs and what it is made of, so that a dependency that grows it
# shows in the build's output: its size as shipped and that of its symbols kept beside
# it, its sections, and what the linker took from each library and object file (from
# the link map).
# Usage: dll_size_report.sh DLL SYMBOLS MAP OBJDUMP
set -eu
dll=$1
symbols=$2
map=$3
objdump=$4
name=$(basename "$dll")

kb() { awk -v b="$1" 'BEGIN { printf "%.0f KB", b / 1024 }'; }

echo "$name: $(kb "$(wc -c < "$dll")") as shipped; its symbols beside it, $(basename "$symbols"): $(kb "$(wc -c < "$symbols")")"
# The sections as loaded (objdump -h: name, size in hex).
$objdump -h "$dll" | awk -v name="$name" '
  function hex(s,   i, n, c) {
    n = 0; s = tolower(s)
    for (i = 1; i <= length(s); i++) { c = index("0123456789abcdef", substr(s, i, 1)); n = n * 16 + c - 1 }
    return n
  }
  $1 ~ /^[0-9]+$/ && NF >= 7 { line = line sprintf("  %s %.0f KB", $2, hex($3) / 1024) }
  END { print name " sections:" line }'
# Each input section of the memory map: name, address, size and the object it came
# from, on one line or with the name alone on the line before. Discarded sections and
# debug information are left out.
awk -v name="$name" '
  function hex(s,   i, n, c) {
    sub(/^0x/, "", s); n = 0; s = tolower(s)
    for (i = 1; i <= length(s); i++) { c = index("0123456789abcdef", substr(s, i, 1)); n = n * 16 + c - 1 }
    return n
  }
  function add(section, address, size, from,   library, object) {
    if (section ~ /^\.debug/ || hex(address) == 0 || size == 0) return
    from = from; sub(/.*\//, "", from)
    library = from; object = from
    if (from ~ /\(/) { sub(/\(.*/, "", library) } else { library = "(objects)" }
    libraries[library] += size; objects[object] += size; total += size
  }
  /^Linker script and memory map/ { mapped = 1; next }
  !mapped { next }
  /^ \.[^ ]+$/ { pending = $1; next }
  pending != "" && /^ +0x[0-9a-f]+ +0x[0-9a-f]+ +[^ ]/ { add(pending, $1, hex($2), $3); pending = ""; next }
  /^ \.[^ ]+ +0x[0-9a-f]+ +0x[0-9a-f]+ +[^ ]/ { add($1, $2, hex($3), $4) }
  { pending = "" }
  function top(table, count, title,   key, best, i, line) {
    line = ""
    for (i = 0; i < count; i++) {
      best = ""
      for (key in table) if (best == "" || table[key] > table[best]) best = key
      if (best == "" || table[best] < 0) break
      line = line sprintf("\n  %8.0f KB  %s", table[best] / 1024, best)
      table[best] = -1
    }
    print name " " title ":" line
  }
  END {
    printf "%s code and data linked in: %.0f KB\n", name, total / 1024
    top(libraries, 12, "largest libraries")
    top(objects, 12, "largest object files")
  }' "$map"
