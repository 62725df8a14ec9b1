# shellcheck shell=bash
# The steps of a long script, timed. Each step says when it starts and how
# many seconds it took; a step may run in the background, its output kept in
# a file and printed whole when it is waited for, so that steps side by side
# stay readable. A step fails as its command does, and stops at the
# command's first failure (set -e holds inside it).
# Sourced: step NAME COMMAND...         runs COMMAND now
#          step_start NAME COMMAND...   runs it in the background
#          step_wait NAME               waits for it, prints its output; its exit status
#          steps_stop                   ends the steps still in the background
#          steps_times                  every step's time so far
# STEPS_LOG_DIR: where the output and times go (a new temporary folder by default).
steps_log_dir=${STEPS_LOG_DIR:-$(mktemp -d)}
mkdir -p "$steps_log_dir"
: > "$steps_log_dir/times"
declare -A steps_running=()

step() {
  local name=$1 started=$SECONDS status=0
  shift
  echo "== $name"
  # Run apart and waited for: a command run as the left side of || would
  # have set -e ignored all through it.
  "$@" &
  wait $! || status=$?
  local line
  line=$(printf '%5d s  %s' $((SECONDS - started)) "$name")
  [[ $status -eq 0 ]] || line+="  FAILED (exit status $status)"
  echo "== $line"
  echo "$line" >> "$steps_log_dir/times"
  return $status
}

_steps_file() { echo "$steps_log_dir/${1//[^[:alnum:]]/-}.log"; }

step_start() {
  local name=$1
  # Its own process group, so that steps_stop ends all it started.
  set -m
  step "$@" > "$(_steps_file "$name")" 2>&1 < /dev/null &
  steps_running[$name]=$!
  set +m
  echo "== $name: started alongside"
}

step_wait() {
  local name=$1 status=0
  wait "${steps_running[$name]}" || status=$?
  unset "steps_running[$name]"
  cat "$(_steps_file "$name")"
  return $status
}

steps_stop() {
  local name
  for name in "${!steps_running[@]}"; do
    kill -TERM -- "-${steps_running[$name]}" 2> /dev/null || true
    wait "${steps_running[$name]}" 2> /dev/null || true
    echo "== $name: stopped; its output so far is in $(_steps_file "$name")"
  done
  steps_running=()
}

steps_times() {
  echo "== the steps' times"
  cat "$steps_log_dir/times"
}
