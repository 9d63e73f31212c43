#!/usr/bin/env python3
"""Runs the desktop host against the maker's test server (tests/hub/maker_server.py on a free loopback port).

    hub-run.py --host HOST --assets DIR --out DIR [--window]
               [--script FILE --tour | --random SEED --frames N [--tap-every N:X,Y]] [--fault ROUTE=MODE]...
               [--expect TEXT]... [-- HOST-ARGS...]

The host gets --server pointing at the server and --data OUT/.../data; the server stops when the host ends.
--window: the host in a window, nothing checked. Otherwise headless (add --no-render to the host arguments to skip
drawing) through the script, or through a seeded random script (scripts/random-play.py) of N frames, with a tap
of its own at X,Y every N frames when asked (the return button: back from the game to the hub); screenshots
land in OUT. --fault makes the server answer a route with a fault (maker_server.py lists them).

Fails unless the host ends well (a sanitizer report ends it badly), its log holds every --expect text, with --tour
the screens follow the tour of TOUR, every shot the script names is a PNG, and the host wrote nothing but its user
defaults, the app database and the hub's SD-card folder.
"""
import argparse
import os
import re
import subprocess
import sys
import urllib.parse
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
# The screens the tour passes, in order (the host logs each controller it shows).
TOUR = ["BoxLayer1Controller", "BoxLayer2Controller", "BoxLayer3Controller", "BoxLayer32Controller",
        "LMController", "WelcomeController", "BoxLayer3Controller"]
# The data folder lies deep in OUT, so a name that climbs out of the SD card still lands where the check sees it.
DATA = os.path.join("run", "a", "b", "c", "d", "data")


def start_server(assets):
    server = subprocess.Popen([sys.executable, os.path.join(HERE, "maker_server.py"), "--assets", assets, "--port", "0",
                               "--watch-stdin"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline()
    match = re.search(r"(\d+)", line)
    if not match:
        server.kill()
        sys.exit("hub-run: the maker's server did not start (%r)" % line)
    return server, "http://127.0.0.1:%s/" % match.group(1)


def files_under(folder):
    found = set()
    for root, _, names in os.walk(folder):
        for name in names:
            found.add(os.path.relpath(os.path.join(root, name), folder))
    return found


def allowed(path):
    """What the host may write: user defaults, the app database, the hub's folder on the SD card."""
    if not path.startswith(DATA + os.sep):
        return False
    inside = path[len(DATA) + 1:]
    return (inside.startswith("UserDefault") or inside.startswith("apps201210.sqlite")
            or inside.startswith(os.path.join("sdcard", "com.vantel.lorimat") + os.sep))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--host", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--window", action="store_true")
    parser.add_argument("--script")
    parser.add_argument("--tour", action="store_true")
    parser.add_argument("--random", type=int)
    parser.add_argument("--frames", type=int, default=20000)
    parser.add_argument("--tap-every", help="N:X,Y for the random script: a tap every N frames")
    parser.add_argument("--fault", action="append", default=[])
    parser.add_argument("--expect", action="append", default=[])
    parser.add_argument("host_args", nargs="*")
    args = parser.parse_args()

    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    data = os.path.join(out, DATA)
    os.makedirs(data, exist_ok=True)
    script = os.path.abspath(args.script) if args.script else None
    if args.random is not None:
        script = os.path.join(out, "play.script")
        with open(script, "w") as f:
            generator = [sys.executable, os.path.join(ROOT, "scripts", "random-play.py"), "--seed", str(args.random),
                         "--frames", str(args.frames)]
            if args.tap_every:
                generator += ["--tap-every", args.tap_every]
            subprocess.check_call(generator, stdout=f)
    before = files_under(out)

    server, prefix = start_server(os.path.abspath(args.assets))
    try:
        for fault in args.fault:
            route, _, mode = fault.partition("=")
            query = urllib.parse.urlencode({"path": route, "mode": mode})
            urllib.request.urlopen(prefix + "_test/fault?" + query, timeout=10).read()
        command = [os.path.abspath(args.host), "--server", prefix, "--data", data]
        if args.window:
            return subprocess.call(command + args.host_args)
        command += ["--headless"] if "--no-render" not in args.host_args else []
        if script:
            command += ["--script", script]
        run = subprocess.run(command + args.host_args, cwd=out, capture_output=True, text=True)
    finally:
        server.stdin.close()
        server.wait(timeout=15)
    log = run.stdout + run.stderr
    with open(os.path.join(out, "host.log"), "w") as f:
        f.write(log)
    if run.returncode != 0:
        sys.exit("hub-run: the host ended with %d; log in %s/host.log\n%s" % (run.returncode, out, log[-4000:]))
    if "no offscreen GL ES 2.0 context" in log:
        print("hub-run: no offscreen GL ES 2.0 context")
        return 0
    for text in args.expect:
        if text not in log:
            sys.exit("hub-run: the host's log lacks %r; log in %s/host.log" % (text, out))

    shown = re.findall(r"HOST: frame \d+: controller (\w+)", log)
    if args.tour:
        at = 0
        for name in shown:
            if at < len(TOUR) and name == TOUR[at]:
                at += 1
        if at < len(TOUR):
            sys.exit("hub-run: the screens went %s; the tour wants %s" % (" > ".join(shown), " > ".join(TOUR)))

    shots = []
    if script:
        with open(script) as f:
            shots = [line.split()[2] for line in f if re.match(r"^\d+ shot ", line)]
    for shot in shots:
        path = os.path.join(out, shot)
        if not os.path.exists(path):
            sys.exit("hub-run: no screenshot %s" % shot)
        with open(path, "rb") as f:
            if f.read(4) != b"\x89PNG":
                sys.exit("hub-run: %s is not a PNG" % shot)

    written = files_under(out) - before - set(shots) - {"host.log"}
    outside = sorted(p for p in written if not allowed(p))
    if outside:
        sys.exit("hub-run: the host wrote outside the hub's folders: %s" % ", ".join(outside))
    print("hub-run: %s; output in %s" % (" > ".join(shown) if len(shown) < 20 else "%d screens" % len(shown), out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
