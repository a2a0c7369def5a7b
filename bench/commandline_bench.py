#!/usr/bin/env python3
"""Figures of the command line against velkor-sim, each beside its target:

- the CPU (user + system) of one run of `velkortools --version` and of `--read-config` of one
  simulated device, the mean of RUNS runs, and the libraries each run loads (LD_DEBUG=libs);
- a fleet of simulated devices (128; with --big also 1,024 and 2,048) applying the profile that
  changes every settable field, at --jobs 64 with the limit of open files at 256 (soft and hard,
  prlimit): how many were confirmed, the CPU a device costs (the fleet's program and every
  device's program, over the devices), and the fleet's own peak resident memory, whole and per
  device over a fleet of one.

It prints a table; it never fails on a figure. Usage:
    commandline_bench.py VELKORTOOLS VELKOR_SIM [--big] [--runs N] [--sizes N,N,...]
"""
import argparse
import json
import os
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import time

GRAPHICAL = re.compile(r"lib(Qt6(Widgets|Gui|Charts|OpenGL\w*|XcbQpa)|X11|xcb|EGL|GLX|OpenGL)\b")
TARGET_VERSION_MS = None  # no target of its own: the floor of every run
TARGET_READ_MS = 4.0
TARGET_DEVICE_MS = 10.0
TARGET_DEVICE_KB = 4.0  # "a few KB a device"


def cpu_of(command, runs, env=None):
    """Mean CPU ms of `command` over `runs` runs (after two not counted)."""
    for _ in range(2):
        subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    for _ in range(runs):
        subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return ((after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)) * 1000 / runs


def libraries_of(command, env):
    """The libraries a run initialises, by LD_DEBUG=libs."""
    run_env = dict(env, LD_DEBUG="libs")
    result = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=run_env)
    text = result.stderr.decode(errors="replace")
    return sorted(set(re.findall(r"calling init: (\S+)", text)))


class Sims:
    """Simulators in a folder, each linked at FOLDER/dN."""

    def __init__(self, sim, folder):
        self.sim, self.folder, self.processes = sim, folder, []

    def start(self, count):
        first = len(self.processes)
        for i in range(first, first + count):
            out = open(os.path.join(self.folder, "d%d.out" % i), "wb")
            self.processes.append(subprocess.Popen(
                [self.sim, "--link", os.path.join(self.folder, "d%d" % i)],
                stdout=out, stderr=subprocess.DEVNULL))
            out.close()
        deadline = time.time() + 120
        for i in range(first, first + count):
            while not os.path.exists(os.path.join(self.folder, "d%d" % i)):
                if time.time() > deadline:
                    sys.exit("velkor-sim d%d did not start" % i)
                time.sleep(0.01)
        return [os.path.join(self.folder, "d%d" % i) for i in range(first, first + count)]

    def stop(self):
        for p in self.processes:
            p.send_signal(signal.SIGTERM)
        for p in self.processes:
            try:
                p.wait(10)
            except subprocess.TimeoutExpired:
                p.kill()


def peak_rss_kb(pid):
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def fleet(tools, ports, folder, profile, env):
    """Applies `profile` to `ports` at --jobs 64 under a limit of 256 open files: the devices
    confirmed, the CPU ms of the whole run, the fleet's program's peak RSS in KB, seconds."""
    listing = os.path.join(folder, "fleet-%d.txt" % len(ports))
    with open(listing, "w") as f:
        f.write("".join(p + "\n" for p in ports))
    out_path = os.path.join(folder, "fleet-%d.json" % len(ports))
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    started = time.time()
    with open(out_path, "wb") as out:
        # The fleet's program is the prlimit's process itself (prlimit execs it).
        process = subprocess.Popen(
            ["prlimit", "--nofile=256:256", tools, "--fleet", listing, "--apply-config", profile,
             "--yes", "--jobs", "64", "--json"],
            stdout=out, stderr=subprocess.DEVNULL, env=env)
        peak = 0
        while process.poll() is None:
            rss = peak_rss_kb(process.pid)
            if rss:
                peak = max(peak, rss)
            time.sleep(0.005)
    took = time.time() - started
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = ((after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)) * 1000
    try:
        with open(out_path, "rb") as f:
            devices = json.load(f)["devices"]
        confirmed = sum(1 for d in devices if d.get("state") == "confirmed")
        valid = True
    except (ValueError, KeyError):
        confirmed, valid = 0, False
    return confirmed, cpu, peak, took, valid


def mark(ok):
    return "met" if ok else "NOT met"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("tools")
    parser.add_argument("sim")
    parser.add_argument("--big", action="store_true", help="also fleets of 1,024 and 2,048")
    parser.add_argument("--runs", type=int, default=50)
    parser.add_argument("--sizes", help="the fleets' sizes, comma-separated (instead of 128)")
    args = parser.parse_args()
    if not shutil.which("prlimit"):
        sys.exit("prlimit (util-linux) is not installed")
    sizes = [int(s) for s in args.sizes.split(",")] if args.sizes else [128]
    if args.big:
        sizes += [1024, 2048]
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "VELKOR_CODE")}
    folder = tempfile.mkdtemp(prefix="velkor-cli-bench-")
    profile = os.path.join(folder, "changed.json")
    shutil.copy(os.path.join(os.path.dirname(os.path.abspath(__file__)), "every-field.json"),
                profile)
    sims = Sims(args.sim, folder)
    try:
        one = sims.start(1)[0]
        # The factory state, secrets too: applied before each fleet, so that each fleet changes
        # every field of every device.
        factory = os.path.join(folder, "factory.json")
        subprocess.run([args.tools, "--port", one, "--read-config", factory, "--include-secrets"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env, check=True)
        read = [args.tools, "--port", one, "--read-config", os.path.join(folder, "one.json")]
        rows = [("--version", [args.tools, "--version"], TARGET_VERSION_MS),
                ("--read-config of one device", read, TARGET_READ_MS)]
        print("%-34s %9s  %-10s %s" % ("run", "CPU ms", "target", "libraries loaded"))
        for label, command, target in rows:
            ms = cpu_of(command, args.runs, env)
            libs = libraries_of(command, env)
            graphical = [os.path.basename(l) for l in libs if GRAPHICAL.search(l)]
            verdict = "-" if target is None else "<= %.0f %s" % (target, mark(ms <= target))
            print("%-34s %9.2f  %-14s %d, graphical: %s" % (
                label, ms, verdict, len(libs), ", ".join(graphical) or "none"))

        # The fleet's program's own memory for one device: what a device adds is over this.
        _, _, base_peak, _, _ = fleet(args.tools, [one], folder, profile, env)
        print("\nfleets at --jobs 64, limit of open files 256; the fleet's program's peak RSS for"
              " one device: %d KB" % base_peak)
        print("%-8s %-11s %-9s %-22s %-10s %-24s %-15s %s" % (
            "devices", "confirmed", "seconds", "CPU ms a device", "peak RSS", "RSS a device over 1",
            "growth a device", "JSON"))
        ports = [one]
        last = None  # (size, peak) of the fleet before
        for size in sizes:
            ports += sims.start(size - len(ports))
            fleet(args.tools, ports[:size], folder, factory, env)
            confirmed, cpu, peak, took, valid = fleet(args.tools, ports[:size], folder, profile, env)
            per_device = cpu / size
            over = (peak - base_peak) / size
            # What a device more costs the fleet's program, from the fleet before: the part of
            # the peak that does not come from the 64 devices being worked at once.
            growth = "-" if last is None else "%.2f KB" % ((peak - last[1]) / (size - last[0]))
            last = (size, peak)
            print("%-8d %-11s %-9.1f %-22s %-10s %-24s %-15s %s" % (
                size, "%d %s" % (confirmed, mark(confirmed == size)), took,
                "%.2f (<= %.0f %s)" % (per_device, TARGET_DEVICE_MS,
                                       mark(per_device <= TARGET_DEVICE_MS)),
                "%d KB" % peak,
                "%.1f KB (<= %.0f %s)" % (over, TARGET_DEVICE_KB, mark(over <= TARGET_DEVICE_KB)),
                growth, "valid" if valid else "INVALID"))
        print("\nload average: %s" % open("/proc/loadavg").read().split(" ", 3)[:3])
    finally:
        sims.stop()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
