# shellcheck shell=bash disable=SC2154 # $linux, $windows and $wine: the sourcing test's
# Sourced by the differential tests. compare_cases NAME CASES FILTER runs
# each line of CASES (the arguments as the shell reads them) with $linux and
# with $windows under $wine, and tells a case apart when the exit statuses
# differ or either stream does, byte for byte, after FILTER (a command both
# streams go through) and with each LF of the Linux program a CR LF of the
# Windows one. Counts into cases_run and failed; works in the current folder.
cases_run=0
failed=0
with_crlf() { perl -pe 's/\n/\r\n/'; }
compare_cases() {
  local name=$1 cases=$2 filter=$3 line linux_status windows_status stream
  local args=()
  while IFS= read -r line; do
    eval "args=($line)"
    set +e
    "$linux" "${args[@]}" > linux.out 2> linux.err < /dev/null
    linux_status=$?
    "$wine" "$windows" "${args[@]}" > windows.out 2> windows.err < /dev/null
    windows_status=$?
    set -e
    cases_run=$((cases_run + 1))
    for stream in out err; do
      "$filter" < "linux.$stream" | with_crlf > "linux.$stream.n"
      "$filter" < "windows.$stream" > "windows.$stream.n"
    done
    if [[ $linux_status -ne $windows_status ]] || ! cmp -s linux.out.n windows.out.n || ! cmp -s linux.err.n windows.err.n; then
      echo "DIFFERENT: $name $line (exit $linux_status on Linux, $windows_status on Windows)" >&2
      diff <(od -c linux.out.n) <(od -c windows.out.n) | head -5 >&2 || true
      diff <(od -c linux.err.n) <(od -c windows.err.n) | head -5 >&2 || true
      failed=$((failed + 1))
    fi
  done <<< "$cases"
}
