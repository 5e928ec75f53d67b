#!/usr/bin/env python3
"""Times commands side by side: each round runs every command once, in turn,
so that a machine whose load drifts (other builds, other users) weighs on all
of them alike, which runs of one command after the other do not. Writes the
medians as JSON in the shape of a hyperfine export ({"results": [{"command",
"median"}, ...]}, seconds).

Usage: side_by_side.py ROUNDS WARMUP OUT.json COMMAND...
A COMMAND is split at blanks and run without a shell; its exit status is not
judged (a file that does not load is timed as well as one that does)."""
import json
import statistics
import subprocess
import sys
import time


def main():
    rounds, warmup, out = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    commands = sys.argv[4:]
    times = [[] for _ in commands]
    for round_number in range(warmup + rounds):
        for index, command in enumerate(commands):
            start = time.perf_counter()
            subprocess.run(command.split(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
            if round_number >= warmup:
                times[index].append(time.perf_counter() - start)
    results = [{"command": c, "median": statistics.median(t), "times": t} for c, t in zip(commands, times)]
    with open(out, "w", encoding="utf-8") as file:
        json.dump({"results": results}, file)


if __name__ == "__main__":
    main()
