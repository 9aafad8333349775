#!/usr/bin/env bash
# run_fuzzers.sh BUILD_DIR SECONDS [WORK_DIR]: runs every fuzz target for SECONDS each, from its
# committed seed corpus. New inputs go to WORK_DIR/corpus/<target> (kept between runs when
# WORK_DIR is given, else thrown away); a crashing input is saved as WORK_DIR/crash-<target>-*
# and makes the script fail.
set -euo pipefail

build_dir=$(cd "$1" && pwd)
seconds=$2
seeds=$(cd "$(dirname "$0")/corpus" && pwd)
if [[ $# -ge 3 ]]; then
  work_dir=$3
  mkdir -p "$work_dir"
else
  work_dir=$(mktemp -d -t korvane-fuzz.XXXXXX)
  trap 'rm -rf "$work_dir"' EXIT
fi
work_dir=$(cd "$work_dir" && pwd)

failed=0
for seed_dir in "$seeds"/*/; do
  target=$(basename "$seed_dir")
  mkdir -p "$work_dir/corpus/$target"
  echo "fuzzing $target for ${seconds}s"
  if ! "$build_dir/host/${target}_fuzz" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 \
      -print_final_stats=1 -artifact_prefix="$work_dir/crash-$target-" \
      "$work_dir/corpus/$target" "$seed_dir" > "$work_dir/$target.log" 2>&1; then
    echo "$target failed; its log:"
    tail -n 60 "$work_dir/$target.log"
    failed=1
  else
    grep -E '^stat::number_of_executed_units|^stat::new_units_added' "$work_dir/$target.log" | tr '\n' ' '
    echo
  fi
done
exit $failed
