#!/usr/bin/env bash
# Runs the built program one way and checks what a user sees: exit status 0
# (2 for an interrupt), nothing on standard error, and, where standard output
# is kept, exactly the expected bytes. On a terminal (`script` gives one) standard error shows in
# the same output, and the exact text is what the terminal shows.
#
# usage: run_test.sh WAY EXPECTED_OUTPUT COMMAND...
set -u
way=$1 expected=$2
shift 2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$work/out err=$work/err
expected_status=0

# Runs the command on a pseudo-terminal, with a UTF-8 locale for it to show.
on_terminal() {
  local command
  printf -v command '%q ' "$@"
  LANG=C.UTF-8 script --quiet --return --command "$command" /dev/null
}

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
  messages)
    # The command is a probe that shows each message the program sent as its
    # size and its bytes: one message a line is the expected text, framed.
    "$@" >"$out" 2>"$err"
    status=$?
    LC_ALL=C awk '{ print length($0) + 1, $0 }' "$expected" >"$work/framed"
    expected=$work/framed
    ;;
  console)
    # What the terminal shows: without its cursor controls and carriage returns.
    on_terminal "$@" >"$work/screen" 2>"$err"
    status=$?
    sed -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' -e 's/\r//g' "$work/screen" >"$out"
    ;;
  ignored-interrupt)
    # Started with SIGINT ignored, as a shell starts a command in the background.
    (trap '' INT && exec "$@") >"$out" 2>"$err"
    status=$?
    ;;
  interrupt)
    # The command interrupts itself; console events need a terminal.
    on_terminal "$@" >/dev/null 2>"$err"
    status=$?
    expected_status=2
    ;;
  *)
    echo "unknown way: $way" >&2
    exit 2
    ;;
esac

failed=0
if [ "$status" -ne "$expected_status" ]; then
  echo "exit status $status, expected $expected_status" >&2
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
