#!/usr/bin/env python3
"""Writes a seeded random play script for lorimat-host: taps, drags, a second finger, back keys.

    random-play.py --seed 7 --frames 20000 [--size 1024x768] [--start 30] [--avoid X,Y,W,H]... [--no-back]
                   [--then FILE] [--tap-every N:X,Y]

Coordinates are window pixels, origin top-left, as the host's scripts take them. --avoid keeps touches out of
rectangles (the button bar, say) so a run stays in one scene; --start leaves the first frames for loading.
--then appends a script of its own (a check that the scene still plays, say) with its frames counted from the
end of the random part. --tap-every adds a tap of its own finger (touch 2) at X,Y every N frames (a way back to
the screen under test, say). The same arguments always write the same script.
"""
import argparse
import random
import sys


def parse_rect(text):
    try:
        x, y, w, h = (float(v) for v in text.split(","))
    except ValueError:
        raise argparse.ArgumentTypeError("wants X,Y,W,H, got %r" % text)
    return x, y, w, h


def parse_every(text):
    try:
        every, _, point = text.partition(":")
        x, y = (float(v) for v in point.split(","))
        every = int(every)
    except ValueError:
        raise argparse.ArgumentTypeError("wants N:X,Y, got %r" % text)
    if every < 2:
        raise argparse.ArgumentTypeError("N must be at least 2")
    return every, x, y


def parse_size(text):
    try:
        w, h = (int(v) for v in text.lower().split("x"))
    except ValueError:
        raise argparse.ArgumentTypeError("wants WxH, got %r" % text)
    return w, h


class Player:
    def __init__(self, rng, width, height, avoid):
        self.rng, self.width, self.height, self.avoid = rng, width, height, avoid
        self.lines = []

    def allowed(self, x, y):
        return not any(rx <= x < rx + rw and ry <= y < ry + rh for rx, ry, rw, rh in self.avoid)

    def point(self):
        for _ in range(100):
            x, y = self.rng.uniform(0, self.width - 1), self.rng.uniform(0, self.height - 1)
            if self.allowed(x, y):
                return x, y
        return self.width / 2, self.height / 2

    def emit(self, frame, text):
        self.lines.append((frame, len(self.lines), "%d %s" % (frame, text)))

    def clamp(self, x, y):
        return min(max(x, 0), self.width - 1), min(max(y, 0), self.height - 1)

    def stroke(self, frame, touch_id, steps, last):
        """One finger down, `steps` moves a frame apart, up; answers the frame after it."""
        x, y = self.point()
        self.emit(frame, "down %d %.0f %.0f" % (touch_id, x, y))
        dx, dy = self.rng.uniform(-30, 30), self.rng.uniform(-30, 30)
        for _ in range(steps):
            frame += 1
            if frame >= last:
                break
            dx += self.rng.uniform(-8, 8)
            dy += self.rng.uniform(-8, 8)
            x, y = self.clamp(x + dx, y + dy)
            self.emit(frame, "move %d %.0f %.0f" % (touch_id, x, y))
        frame = min(frame + 1, last)
        self.emit(frame, "up %d %.0f %.0f" % (touch_id, x, y))
        return frame + 1


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seed", type=int, required=True)
    parser.add_argument("--frames", type=int, required=True, help="frames the script covers")
    parser.add_argument("--size", type=parse_size, default=(1024, 768), help="window size in pixels")
    parser.add_argument("--start", type=int, default=30, help="first frame with an event")
    parser.add_argument("--avoid", type=parse_rect, action="append", default=[], help="X,Y,W,H kept free")
    parser.add_argument("--no-back", action="store_true", help="no back keys")
    parser.add_argument("--then", help="a script to play after the random part")
    parser.add_argument("--tap-every", type=parse_every, help="N:X,Y: a tap of touch 2 at X,Y every N frames")
    args = parser.parse_args()
    if args.frames <= args.start + 2:
        parser.error("--frames must leave room after --start")

    rng = random.Random(args.seed)
    width, height = args.size
    player = Player(rng, width, height, args.avoid)
    last = args.frames - 1
    frame = args.start
    while frame < last:
        kind = rng.random()
        if kind < 0.40:
            frame = player.stroke(frame, 0, rng.randint(0, 2), last)  # a tap
        elif kind < 0.85:
            frame = player.stroke(frame, 0, rng.randint(3, 60), last)  # a drag
        elif kind < 0.97:
            # Two fingers: the second goes down while the first drags.
            first = player.stroke(frame, 0, rng.randint(10, 40), last)
            second = player.stroke(min(frame + rng.randint(1, 8), last - 1), 1, rng.randint(2, 20), last)
            frame = max(first, second)
        elif not args.no_back:
            player.emit(frame, "key back")
            frame += 1
        frame += rng.randint(0, 40)
    if args.tap_every:
        every, x, y = args.tap_every
        for frame in range(args.start + every, last, every):
            player.emit(frame, "down 2 %.0f %.0f" % (x, y))
            player.emit(frame + 1, "up 2 %.0f %.0f" % (x, y))
    player.lines.sort()
    if args.then:
        with open(args.then) as then:
            for line in then:
                words = line.split()
                if not words or words[0].startswith("#"):
                    continue
                if not words[0].isdigit():
                    parser.error("%s: a line must start with its frame: %r" % (args.then, line.strip()))
                words[0] = str(int(words[0]) + args.frames)
                player.lines.append((0, 0, " ".join(words)))
    sys.stdout.write("# random play: %s\n" % " ".join(sys.argv[1:]))
    try:
        for _, _, line in player.lines:
            sys.stdout.write(line + "\n")
    except BrokenPipeError:
        pass


if __name__ == "__main__":
    main()
