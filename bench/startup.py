#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
"""Start-up of the whole program beside the bare window.

Under a private Xvfb without a window manager, starts the program and the bare
window (bench/BareWindow.cpp: a 353 x 202 window showing one line of the
window's captions in the same font) in pairs, round after round, the order
turned round each round, and takes for each start the time from the start of
the process to its window being mapped and to its first paint (the first
drawing inside it the X server reports), by the clock and in the program's
processor time, and the peak resident memory at the first paint (VmHWM). The
program starts in a folder that holds a catalogue, so its window maps with
the catalogue loaded and the first lookup done: one that fills the store
(--make-catalogue), or a given one such as the shipped catalogue
(--catalogue). Each --before names another build of the program, started in
every round too, for a before-and-after comparison in one run.
Prints the medians and the ratios to the bare window, and writes them, with
every sample, as JSON."""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

# The same private X server as the end-to-end tests start.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from xsession import XSession  # noqa: E402

PROGRAM_TITLE = "Celestrix v.3"
BARE_TITLE = "bare window"
FIGURES = ("mapped_ms", "mapped_cpu_ms", "painted_ms", "painted_cpu_ms", "hwm_kib", "cpu_ms", "maxrss_kib")


def probe(args, display, folder, title, command):
    run = subprocess.run([args.probe, title, str(args.settle_ms)] + command, cwd=folder, env=display.env(),
                         capture_output=True, text=True)
    if run.returncode != 0:
        raise RuntimeError(run.stderr.strip() or "startup_probe failed")
    values = dict(item.split("=") for item in run.stdout.split())
    if values["exit"] != "0":
        raise RuntimeError("%s ended with %s" % (" ".join(command), values["exit"]))
    return {key: float(values[key]) for key in FIGURES}


def load_average():
    with open("/proc/loadavg") as f:
        return f.read().split()[:3]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", required=True)
    parser.add_argument("--before", action="append", default=[],
                        help="another build of the program, started in the same rounds (may be repeated)")
    parser.add_argument("--bare", required=True)
    parser.add_argument("--probe", required=True)
    catalogue = parser.add_mutually_exclusive_group(required=True)
    catalogue.add_argument("--make-catalogue", help="the program that writes a catalogue filling the store")
    catalogue.add_argument("--catalogue", help="a catalogue file to start with")
    parser.add_argument("--rounds", type=int, default=21)
    parser.add_argument("--settle-ms", type=int, default=300)
    parser.add_argument("--json")
    args = parser.parse_args()
    for name in ("program", "bare", "probe", "make_catalogue", "catalogue"):
        if getattr(args, name):
            setattr(args, name, os.path.abspath(getattr(args, name)))

    runs = [("program", PROGRAM_TITLE, [args.program]), ("bare", BARE_TITLE, [args.bare])]
    for number, other in enumerate(args.before, 1):
        name = "before" if len(args.before) == 1 else "before %d" % number
        runs.append((name, PROGRAM_TITLE, [os.path.abspath(other)]))
    samples = {name: [] for name, _, _ in runs}
    load = {"before": load_average()}
    with tempfile.TemporaryDirectory(prefix="celestrix-bench-start-") as folder, XSession() as display:
        if args.catalogue:
            shutil.copyfile(args.catalogue, os.path.join(folder, "m_ngc_ic.txt"))
        else:
            subprocess.run([args.make_catalogue, os.path.join(folder, "m_ngc_ic.txt")], check=True)
        for _, title, command in runs:  # a first start of each warms the caches; not counted
            probe(args, display, folder, title, command)
        for round_number in range(args.rounds):
            # Turn the order round by one each round, so none always follows another.
            shift = round_number % len(runs)
            for name, title, command in runs[shift:] + runs[:shift]:
                samples[name].append(probe(args, display, folder, title, command))
    load["after"] = load_average()

    result = {"rounds": args.rounds, "load_average": load}
    for name, of_one in samples.items():
        result[name] = {key: statistics.median(run[key] for run in of_one) for key in FIGURES}
        result[name]["samples"] = of_one
    # Each start beside the bare window's start of the same round, then the median.
    for name in samples:
        if name != "bare":
            result[name]["paired"] = {
                key: statistics.median(run[key] / bare[key] if not key.endswith("kib") else run[key] - bare[key]
                                       for run, bare in zip(samples[name], samples["bare"]))
                for key in FIGURES}

    print("median of %d rounds    %10s %10s %10s %10s %10s" % (args.rounds, "map ms", "map CPU", "paint ms",
                                                            "paint CPU", "VmHWM KiB"))
    for name, _, command in runs:
        r = result[name]
        print("%-22s %10.1f %10.1f %10.1f %10.1f %10d" % (name, r["mapped_ms"], r["mapped_cpu_ms"], r["painted_ms"],
                                                        r["painted_cpu_ms"], r["hwm_kib"]))
    for name in samples:
        if name != "bare":
            p = result[name]["paired"]
            print("%-22s %10.2fx %9.2fx %9.2fx %9.2fx %+9.2f MiB (median of the rounds' ratios)" % (
                name + " / bare", p["mapped_ms"], p["mapped_cpu_ms"], p["painted_ms"], p["painted_cpu_ms"],
                p["hwm_kib"] / 1024))
    print("load average before %s, after %s" % (" ".join(load["before"]), " ".join(load["after"])))
    if args.json:
        with open(args.json, "w") as f:
            json.dump(result, f, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
