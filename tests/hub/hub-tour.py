#!/usr/bin/env python3
"""Runs the desktop host as shipped (no launch flag) against the maker's test server and checks the tour.

    hub-tour.py --host HOST --assets DIR --out DIR [--script FILE] [--window] [-- HOST-ARGS...]

Starts tests/hub/maker_server.py on a free loopback port, then the host with --server pointing at it, headless
through the script (default: hub-tour.script beside this file) with its screenshots in OUT, or in a window with
--window (no script, no checks); stops the server when the host ends. Headless, it fails unless the host ends
well, the controllers follow each other as the tour goes, every shot the script names is a PNG, and the host wrote
nothing outside OUT/data.
"""
import argparse
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# The screens the tour passes, in order (the host logs each controller it shows).
TOUR = ["BoxLayer1Controller", "BoxLayer2Controller", "BoxLayer3Controller", "BoxLayer32Controller",
        "LMController", "WelcomeController", "BoxLayer3Controller"]


def start_server(assets):
    server = subprocess.Popen([sys.executable, os.path.join(HERE, "maker_server.py"), "--assets", assets, "--port", "0",
                               "--watch-stdin"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline()
    match = re.search(r"(\d+)", line)
    if not match:
        server.kill()
        sys.exit("hub-tour: the maker's server did not start (%r)" % line)
    return server, "http://127.0.0.1:%s/" % match.group(1)


def files_under(folder):
    found = set()
    for root, _, names in os.walk(folder):
        for name in names:
            found.add(os.path.relpath(os.path.join(root, name), folder))
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--host", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--script", default=os.path.join(HERE, "hub-tour.script"))
    parser.add_argument("--window", action="store_true")
    parser.add_argument("host_args", nargs="*")
    args = parser.parse_args()

    out = os.path.abspath(args.out)
    data = os.path.join(out, "data")
    os.makedirs(data, exist_ok=True)
    before = files_under(out)
    server, prefix = start_server(os.path.abspath(args.assets))
    try:
        command = [os.path.abspath(args.host), "--server", prefix, "--data", data]
        if args.window:
            return subprocess.call(command + args.host_args)
        command += ["--headless", "--script", os.path.abspath(args.script)] + args.host_args
        run = subprocess.run(command, cwd=out, capture_output=True, text=True)
    finally:
        server.stdin.close()
        server.wait(timeout=10)
    log = run.stdout + run.stderr
    with open(os.path.join(out, "host.log"), "w") as f:
        f.write(log)
    if run.returncode != 0:
        sys.exit("hub-tour: the host ended with %d; log in %s/host.log" % (run.returncode, out))
    if "no offscreen GL ES 2.0 context" in log:
        print("hub-tour: no offscreen GL ES 2.0 context")
        return 0

    shown = re.findall(r"HOST: frame \d+: controller (\w+)", log)
    at = 0
    for name in shown:
        if at < len(TOUR) and name == TOUR[at]:
            at += 1
    if at < len(TOUR):
        sys.exit("hub-tour: the screens went %s; the tour wants %s" % (" > ".join(shown), " > ".join(TOUR)))

    with open(args.script) as f:
        shots = [line.split()[2] for line in f if re.match(r"^\d+ shot ", line)]
    for shot in shots:
        path = os.path.join(out, shot)
        if not os.path.exists(path):
            sys.exit("hub-tour: no screenshot %s" % shot)
        with open(path, "rb") as f:
            if f.read(4) != b"\x89PNG":
                sys.exit("hub-tour: %s is not a PNG" % shot)

    written = files_under(out) - before - set(shots) - {"host.log"}
    outside = sorted(p for p in written if not p.startswith("data" + os.sep))
    if outside:
        sys.exit("hub-tour: the host wrote outside its data folder: %s" % ", ".join(outside))
    print("hub-tour: %s; screenshots in %s" % (" > ".join(shown), out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
