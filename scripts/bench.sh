#!/usr/bin/env bash
# Times the search side by side with the literal algorithm, wordplay, wc -l
# and cat, on the benchmark dictionaries (files in the page cache), and prints
# a table of medians with throughput ratios to cat. Also the peak memory of a
# 1 GB search against an empty one. The scan's two ways of getting the bytes
# run side by side: read (pread into a buffer, the default) and mapped
# (windows of 4 MiB scanned in place, "mapped" rows). sostav-cli.exe runs
# under Wine beside them on the 160 MB file, and alone with -V for the cost
# of starting a Windows program there.
#
# Usage: scripts/bench.sh [RUNS]   (default 10 runs per command; the literal
#                                    algorithm and wordplay run 3 times)
# Needs: scripts/setup.sh --bench. Builds the bench preset; makes the data
# with bench/prepare-data.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
export SOSTAV_SOURCE_DIR=$root  # where the benchmark programs find Word.txt and bench/data
runs=${1:-10}
slow_runs=3

scripts/setup.sh --bench
bench/prepare-data.sh
cmake --preset bench > /dev/null
cmake --build build/bench -j2 --target sostav-cli scan-file sostav-balda > /dev/null
scripts/make-dictionary.sh > /dev/null  # Word.txt, the nouns, for sostav-balda
# sostav-cli.exe, run under Wine beside the Linux build.
cmake --preset windows > /dev/null
cmake --build build/windows -j2 --target sostav-cli > /dev/null

cli=$root/build/bench/cli/sostav-cli
scan=$root/build/bench/bench/scan-file
wordplay=/usr/games/wordplay
data=$root/bench/data
ru_word=ПЕРПЕНДИКУЛЯРНОСТЬ
en_word=PERPENDICULARITY
window=$((4 * 1024 * 1024))
windows_cli="$root/scripts/wine.sh $root/build/windows/cli/sostav-cli.exe"
out=$(mktemp -d)
trap 'rm -rf "$out"; scripts/wine.sh --stop' EXIT

# time_group NAME RUNS COMMAND...: one hyperfine run over several commands,
# so that they are timed side by side under the same conditions.
time_group() {
  local name=$1 n=$2
  shift 2
  hyperfine -N --style basic --warmup $((n > 3 ? 2 : 1)) --runs "$n" --export-json "$out/$name.json" "$@" > /dev/null
}

echo "timing (this takes a few minutes)..." >&2
time_group ru160 "$runs" \
  -n "cat" "cat $data/ru-160mb-cp1251.txt" \
  -n "wc -l" "wc -l $data/ru-160mb-cp1251.txt" \
  -n "sostav-cli" "$cli $ru_word $data/ru-160mb-cp1251.txt" \
  -n "scan, 1 thread" "$scan --threads=1 $ru_word $data/ru-160mb-cp1251.txt" \
  -n "scan, 1 thread, mapped" "$scan --threads=1 --map-window=$window $ru_word $data/ru-160mb-cp1251.txt" \
  -n "scan, 2 threads" "$scan --threads=2 $ru_word $data/ru-160mb-cp1251.txt" \
  -n "scan, 2 threads, mapped" "$scan --threads=2 --map-window=$window $ru_word $data/ru-160mb-cp1251.txt" \
  -n "sostav-cli, UTF-8 twin" "$cli $ru_word $data/ru-160mb-utf8.txt" \
  -n "sostav-cli.exe, Wine" "$windows_cli $ru_word $data/ru-160mb-cp1251.txt" \
  -n "sostav-cli.exe -V, Wine" "$windows_cli -V"
# The players' options of sostav-cli on the same file, beside the plain search.
time_group ru160-players "$runs" \
  -n "sostav-cli" "$cli $ru_word $data/ru-160mb-cp1251.txt" \
  -n "lengths 5-12" "$cli -m 5 -M 12 $ru_word $data/ru-160mb-cp1251.txt" \
  -n "include, exclude" "$cli --include=ПР --exclude=Ь $ru_word $data/ru-160mb-cp1251.txt" \
  -n "pattern П*Е?" "$cli -p П*Е? $ru_word $data/ru-160mb-cp1251.txt" \
  -n "yo" "$cli --yo $ru_word $data/ru-160mb-cp1251.txt" \
  -n "ignore case" "$cli -i $ru_word $data/ru-160mb-cp1251.txt" \
  -n "unique" "$cli -u $ru_word $data/ru-160mb-cp1251.txt" \
  -n "one blank" "$cli $ru_word? $data/ru-160mb-cp1251.txt" \
  -n "two blanks" "$cli $ru_word?? $data/ru-160mb-cp1251.txt"
time_group ru160-literal "$slow_runs" \
  -n "literal algorithm" "$scan --literal $ru_word $data/ru-160mb-cp1251.txt"
time_group ru1g "$runs" \
  -n "cat" "cat $data/ru-1gb-cp1251.txt" \
  -n "wc -l" "wc -l $data/ru-1gb-cp1251.txt" \
  -n "sostav-cli" "$cli $ru_word $data/ru-1gb-cp1251.txt" \
  -n "scan, 1 thread" "$scan --threads=1 $ru_word $data/ru-1gb-cp1251.txt" \
  -n "scan, 2 threads, mapped" "$scan --threads=2 --map-window=$window $ru_word $data/ru-1gb-cp1251.txt"
time_group en60 "$runs" \
  -n "cat" "cat $data/en-60mb.txt" \
  -n "wc -l" "wc -l $data/en-60mb.txt" \
  -n "sostav-cli" "$cli $en_word $data/en-60mb.txt" \
  -n "sostav-cli, mapped" "env SOSTAV_MAP_WINDOW=$window $cli $en_word $data/en-60mb.txt"
time_group en60-wordplay "$slow_runs" \
  -n "wordplay -s -l -x" "$wordplay $en_word -s -l -x -f $data/en-60mb.txt"
# sostav-balda, the whole process, on mid-game positions with the nouns.
balda=$root/build/bench/cli/sostav-balda
time_group balda "$runs" \
  -n "5x5" "$balda $root/bench/balda/mid-5x5.txt $root/Word.txt" \
  -n "5x5, diagonal" "$balda --diagonal $root/bench/balda/mid-5x5.txt $root/Word.txt" \
  -n "7x7" "$balda $root/bench/balda/mid-7x7.txt $root/Word.txt"
# sostav-erudit, the whole process with the nouns, the lexicon built at its
# start, on a mid-game board (ten moves of a self-played game): goal 100 ms.
cmake --build build/bench -j2 --target sostav-erudit > /dev/null
erudit="$root/build/bench/cli/sostav-erudit $root/bench/erudit/mid-game.txt"
time_group erudit-process "$runs" \
  -n "no star" "$erudit КОТЕРАН $root/Word.txt" \
  -n "one star" "$erudit КОТ*ЕРА $root/Word.txt" \
  -n "two stars" "$erudit А*Е*НОС $root/Word.txt" \
  -n "start only (--version)" "$root/build/bench/cli/sostav-erudit --version"

# Peak resident memory, in KiB, of a search over 1 GB and over an empty file,
# with progress every 300 words as the window asks (scan-file), on two threads.
: > "$out/empty.txt"
peak() { /usr/bin/time -f %M "$@" 2>&1 > /dev/null | tail -1; }
peak_1g=$(peak "$scan" --threads=2 "$ru_word" "$data/ru-1gb-cp1251.txt")
peak_empty=$(peak "$scan" --threads=2 "$ru_word" "$out/empty.txt")
peak_mapped=$(peak "$scan" --threads=2 --map-window=$window "$ru_word" "$data/ru-1gb-cp1251.txt")

python3 - "$out" "$data" "$peak_1g" "$peak_empty" "$peak_mapped" <<'PY'
import json, os, sys
out, data, peak_1g, peak_empty, peak_mapped = sys.argv[1:]
files = {"ru160": "ru-160mb-cp1251.txt", "ru1g": "ru-1gb-cp1251.txt", "en60": "en-60mb.txt"}
groups = [("ru160", ["ru160", "ru160-literal"]), ("ru1g", ["ru1g"]), ("en60", ["en60", "en60-wordplay"])]
print(f"{'dictionary':<22} {'command':<24} {'median':>10} {'MB/s':>8} {'x cat':>7} {'speed-up':>9}")
for key, parts in groups:
    results = []
    for part in parts:
        with open(os.path.join(out, part + ".json")) as f:
            results += json.load(f)["results"]
    median = {r["command"]: r["median"] for r in results}
    cat = median["cat"]
    size = os.path.getsize(os.path.join(data, files[key]))
    slow = median.get("literal algorithm") or median.get("wordplay -s -l -x")
    for name, seconds in median.items():
        if "UTF-8" in name:
            size_here = os.path.getsize(os.path.join(data, "ru-160mb-utf8.txt"))
        else:
            size_here = size
        mbps = size_here / seconds / 1e6
        # Throughput relative to cat over its own file.
        vs_cat = (size_here / seconds) / (size / cat)
        speedup = f"{slow / seconds:8.0f}x" if slow and name.startswith(("sostav", "scan")) else ""
        label = f"{files[key]} ({size / 1e6:.0f} MB)"
        print(f"{label:<22} {name:<24} {seconds * 1000:8.1f}ms {mbps:8.0f} {vs_cat:7.2f} {speedup:>9}")
print()
# The players' options: time relative to the plain search in the same run.
with open(os.path.join(out, "ru160-players.json")) as f:
    players = {r["command"]: r for r in json.load(f)["results"]}
plain = players["sostav-cli"]
print(f"{'ru-160mb-cp1251.txt: options':<42} {'median':>10} {'x plain':>8} {'user+sys':>9} {'x plain':>8}")
for name, r in players.items():
    cpu = r["user"] + r["system"]
    plain_cpu = plain["user"] + plain["system"]
    print(f"{name:<42} {r['median'] * 1000:8.1f}ms {r['median'] / plain['median']:8.2f} "
          f"{cpu * 1000:7.1f}ms {cpu / plain_cpu:8.2f}")
print()
with open(os.path.join(out, "balda.json")) as f:
    for r in json.load(f)["results"]:
        print(f"{'sostav-balda, mid-game ' + r['command']:<42} {r['median'] * 1000:8.1f}ms")
print()
print(f"peak memory: {int(peak_1g) / 1024:.1f} MiB for 1 GB, {int(peak_empty) / 1024:.1f} MiB for an empty file "
      f"(+{(int(peak_1g) - int(peak_empty)) / 1024:.1f} MiB); mapped: {int(peak_mapped) / 1024:.1f} MiB for 1 GB "
      f"(+{(int(peak_mapped) - int(peak_empty)) / 1024:.1f} MiB, the windows' file pages included)")
PY
python3 - "$out/erudit-process.json" <<'PY'
import json, sys
print()
for r in json.load(open(sys.argv[1]))["results"]:
    goal = "" if r["command"].startswith("start") else " (goal 100 ms)"
    print(f"{'sostav-erudit, mid-game, ' + r['command']:<48} {r['median'] * 1000:8.1f}ms{goal}")
PY

# The Эрудит engine on mid-game positions of self-played games, one core:
# the median and slowest position of each benchmark, and the lexicon's
# construction (bench/erudit_bench.cc).
cmake --build build/bench -j2 --target erudit_bench > /dev/null
"$root/build/bench/bench/erudit_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  --benchmark_format=json > "$out/erudit.json"
python3 - "$out/erudit.json" <<'PY'
import json, sys
print()
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("aggregate_name") != "median":
        continue
    name = b["run_name"]
    if "median_ms" in b:
        print(f"erudit {name:<36} median position {b['median_ms']:6.3f} ms, slowest {b['max_ms']:6.3f} ms, "
              f"{b['moves']:7.0f} moves")
    else:
        print(f"erudit {name:<36} {b['real_time']:8.1f} ms, {b['words']:.0f} words, {b['nodes']:.0f} nodes")
PY

# «5 букв»: every five-letter noun played as the hidden word on two threads
# (average, worst, distribution, time), and the time of the advice on one.
cmake --build build/bench -j2 --target guess_stats guess_bench > /dev/null
echo
echo "«5 букв», every game over the five-letter nouns of Word.txt:"
"$root/build/bench/bench/guess_stats" --threads=2 "$root/Word.txt"
"$root/build/bench/bench/guess_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
