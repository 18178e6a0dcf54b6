#!/usr/bin/env bash
# Start-up is the whole run, so it is what to measure: builds the release
# program and prints its instruction count (callgrind), its system calls
# (strace) and its wall time beside `true` (hyperfine). Exits 1 when a figure
# is over its budget.
#
# needs: valgrind strace hyperfine
set -euo pipefail
cd "$(dirname "$0")/.."

max_instructions=60000
max_syscalls=20

cmake --preset default >/dev/null
cmake --build --preset default --target tally >/dev/null
tally=build/default/tally
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

valgrind --tool=callgrind --callgrind-out-file=/dev/null "$tally" >/dev/null 2>"$work/callgrind"
instructions=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/callgrind")

# One line a system call; the process's exit and any signal are not calls.
strace -f -o "$work/trace" "$tally" >/dev/null
calls() { grep -v -E '^[0-9]+ +(\+\+\+|---)' "$work/trace" | grep -c -E "$1" || true; }
syscalls=$(calls '.')
writes=$(calls '^[0-9]+ +write\(')
opens=$(calls '^[0-9]+ +(open|openat|openat2|creat)\(')

over=0
report() {  # name value test limit
  local verdict=ok
  if ! [ "$2" "$3" "$4" ]; then verdict=OVER over=1; fi
  printf '%-14s %10s   (budget %s %s) %s\n' "$1" "$2" "$3" "$4" "$verdict"
}
report instructions "$instructions" -le "$max_instructions"
report syscalls "$syscalls" -le "$max_syscalls"
report writes "$writes" -eq 2
report "files opened" "$opens" -eq 0
echo
hyperfine --shell=none --warmup 100 --runs 2000 "$tally" true
exit "$over"
