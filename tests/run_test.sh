#!/usr/bin/env bash
# Runs the built program one way and checks what a user sees: exit status 0,
# nothing on standard error, and, where standard output is kept, exactly the
# expected bytes.
#
# usage: run_test.sh WAY EXPECTED_OUTPUT COMMAND...
set -u
way=$1 expected=$2
shift 2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$work/out err=$work/err

case $way in
  file)
    "$@" >"$out" 2>"$err"
    status=$?
    ;;
  pipe)
    "$@" 2>"$err" | cat >"$out"
    status=${PIPESTATUS[0]}
    ;;
  arguments)
    "$@" --help -v extra "" >"$out" 2>"$err"
    status=$?
    ;;
  closed-stdout)
    "$@" >&- 2>"$err"
    status=$?
    ;;
  full-device)
    "$@" >/dev/full 2>"$err"
    status=$?
    ;;
  broken-pipe)
    # A pipe with no reader left: hold the fifo open for reading while the
    # write end is opened, then drop that only reader.
    mkfifo "$work/fifo"
    exec 3<>"$work/fifo" 4>"$work/fifo" 3<&-
    "$@" >&4 2>"$err"
    status=$?
    exec 4>&-
    ;;
  *)
    echo "unknown way: $way" >&2
    exit 2
    ;;
esac

failed=0
if [ "$status" -ne 0 ]; then
  echo "exit status $status, expected 0" >&2
  failed=1
fi
if [ -s "$err" ]; then
  echo "standard error is not empty:" >&2
  cat "$err" >&2
  failed=1
fi
if [ -e "$out" ] && ! cmp -s "$expected" "$out"; then
  echo "standard output differs from $expected:" >&2
  diff <(od -c "$expected") <(od -c "$out") >&2
  failed=1
fi
exit "$failed"
