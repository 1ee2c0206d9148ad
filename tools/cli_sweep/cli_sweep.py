#!/usr/bin/env python3
"""A broad, reproducible sweep of calvoro-cli input lines, to show that a change leaves the tool's
output alone byte for byte.

  cli_sweep.py lines [--count N]                   the input lines, one per line
  cli_sweep.py compare OLD_CLI NEW_CLI [--count N] both programs on the sweep, under both sets of
                                                   names; every line whose answers differ, the
                                                   members that differ and how often each
  cli_sweep.py record CLI FILE [--count N]         one SHA-1 per answer of CLI, into FILE
  cli_sweep.py check CLI FILE                      the answers of CLI against FILE (a test runs it)

The sweep holds point and line contacts of every slip option (sliding, partial slip, no slip,
rolling free and tractive), roughness, load-cycle factors, maximum stresses, both sets of member
names, cases written on one line, and lines the tool refuses (broken JSON, wrong kinds, unknown
members, values out of range). Answers are compared with the date and time of error-log entries
masked, the only part of an answer that changes from run to run.
"""
import argparse
import hashlib
import json
import random
import re
import subprocess
import sys

SEED = 20261213
DEFAULT_COUNT = 300
STAMP = re.compile(rb"\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}")

FRIENDLY = {"dblR11": "R1x", "dblR12": "R1y", "dblR21": "R2x", "dblR22": "R2y", "dblE1": "E1",
            "dblE2": "E2", "dblNu1": "nu1", "dblNu2": "nu2", "dblFn": "Fn", "dblAngle": "angle",
            "dblLength": "length", "dblD1": "D1", "dblD2": "D2", "dblRa1": "Ra1", "dblRa2": "Ra2",
            "uFric": "friction", "dblFtan": "tangential_force", "dblSigmaMax1": "sigma_max1",
            "dblSigmaMax2": "sigma_max2"}


def log_uniform(rng, lo, hi):
    return lo * (hi / lo) ** rng.random()


def materials(rng, o):
    o["dblE1"] = rng.choice([210e9, 200e9, 70e9, 115e9, log_uniform(rng, 5e9, 450e9)])
    o["dblE2"] = rng.choice([210e9, 200e9, 70e9, log_uniform(rng, 5e9, 450e9)])
    o["dblNu1"] = rng.choice([0.29, 0.3, 0.33, round(rng.uniform(0.05, 0.5), 4)])
    o["dblNu2"] = rng.choice([0.3, 0.25, round(rng.uniform(0.05, 0.5), 4)])


def tangential(rng, o):
    """The slip option and rolling, as the window offers them."""
    kind = rng.choice(["none", "sliding", "partial", "noslip", "rolling", "rolling"])
    if kind == "sliding":
        o["traction"] = True
        o["uFric"] = round(rng.uniform(0.05, 0.6), 3)
    elif kind == "partial":
        o["slip"] = "partial"
        o["uFric"] = round(rng.uniform(0.1, 0.6), 3)
        o["dblFtan"] = o["dblFn"] * o["uFric"] * rng.choice([0.1, 0.5, 0.9, 1.2])
    elif kind == "noslip":
        o["slip"] = "none"
        o["dblFtan"] = o["dblFn"] * rng.uniform(0.01, 0.5)
    elif kind == "rolling":
        o["rolling"] = True
        o["freeRolling"] = rng.random() < 0.5


def extras(rng, o):
    if rng.random() < 0.3:
        o["dblRa1"] = log_uniform(rng, 1e-8, 2e-6)
        o["dblRa2"] = log_uniform(rng, 1e-8, 2e-6)
    if rng.random() < 0.3:
        o["dblLoadFactor1"] = round(rng.uniform(0.2, 1.5), 3)
        o["dblLoadFactor2"] = round(rng.uniform(0.2, 1.5), 3)
    if rng.random() < 0.3:
        o["dblSigmaMax1"] = log_uniform(rng, 1e8, 3e9)
    if rng.random() < 0.2:
        o["dblSigmaMax2"] = log_uniform(rng, 1e8, 3e9)


def point(rng):
    o = {"contact": "point"}
    r1 = log_uniform(rng, 1e-3, 0.2)
    shape = rng.choice(["ball-flat", "ball-ball", "ball-groove", "cylinders", "general", "general"])
    if shape == "ball-flat":
        o.update(dblR11=r1, dblR12=r1, dblR21=9.9e200, dblR22=9.9e200)
    elif shape == "ball-ball":
        r2 = log_uniform(rng, 1e-3, 0.2)
        o.update(dblR11=r1, dblR12=r1, dblR21=r2, dblR22=r2)
    elif shape == "ball-groove":
        o.update(dblR11=r1, dblR12=r1, dblR21=log_uniform(rng, 0.01, 0.5), dblR22=-r1 * rng.uniform(1.02, 1.5))
    elif shape == "cylinders":
        o.update(dblR11=r1, dblR12=9.9e200, dblR21=9.9e200, dblR22=log_uniform(rng, 1e-3, 0.2))
        o["dblAngle"] = rng.choice([90, 60, 45, 30])
    else:
        o.update(dblR11=r1, dblR12=log_uniform(rng, 1e-3, 0.2), dblR21=log_uniform(rng, 1e-3, 0.2),
                 dblR22=rng.choice([1, -1]) * log_uniform(rng, 0.05, 0.5))
        o["dblAngle"] = rng.choice([0, 0, 15, 30, 45, 90, round(rng.uniform(-360, 360), 2)])
    materials(rng, o)
    o["dblFn"] = log_uniform(rng, 0.5, 5e4)
    tangential(rng, o)
    extras(rng, o)
    return o


def line(rng):
    o = {"contact": "line"}
    o["dblR11"] = log_uniform(rng, 2e-3, 0.2)
    kind = rng.choice(["convex", "convex", "flat", "bore"])
    if kind == "convex":
        o["dblR21"] = log_uniform(rng, 2e-3, 0.2)
    elif kind == "flat":
        o["chkInf21"] = True
    else:
        o["dblR21"] = -o["dblR11"] * rng.uniform(1.05, 3)
    materials(rng, o)
    o["dblFn"] = log_uniform(rng, 10, 1e5)
    o["dblLength"] = log_uniform(rng, 2e-3, 0.1)
    if rng.random() < 0.7:
        o["dblD1"] = log_uniform(rng, 2e-3, 0.05)
        o["dblD2"] = log_uniform(rng, 2e-3, 0.05)
    tangential(rng, o)
    if kind != "bore":
        extras(rng, o)
    return o


def as_case(o):
    """The calculation as a case of the window written on one line."""
    c = {"format": "calvoro-case", "version": 1}
    for k, v in o.items():
        if k.startswith("dbl") or k == "uFric" or k == "contact":
            c[k] = v
    if o.get("chkInf21"):
        c["chkInf21"] = True
        c["dblR21"] = 0.05
    c["rolling"] = o.get("rolling", False)
    c["freeRolling"] = o.get("freeRolling", True)
    slip = o.get("slip")
    c["traction"] = bool(o.get("traction") or slip)
    c["slipMode"] = {"partial": 1, "none": 2}.get(slip, 0)
    c.pop("dblLoadFactor1", None)
    c.pop("dblLoadFactor2", None)
    c["lubrication"] = 2
    c["loadCycles1"] = 3
    c["loadCycles2"] = 1
    c["notes"] = "case of the sweep"
    return c


def refused(rng, good):
    """A line the tool refuses, with the message it gives."""
    text = json.dumps(good, separators=(",", ":"))
    kind = rng.randrange(7)
    if kind == 0:
        return text[: rng.randrange(1, len(text))]
    if kind == 1:
        return text.replace('"dblFn":', '"dblFn":"6","x":', 1)
    if kind == 2:
        return text.replace("{", '{"dblR13":1,', 1)
    if kind == 3:
        return text.replace('"dblFn":', '"dblFn":-1,"ignored":', 1).replace('"ignored":', '"Fn":', 1)
    if kind == 4:
        return '{"contact":"ring"}'
    if kind == 5:
        return "[" * 70 + "]" * 70
    return text.replace("}", ',"dblFn":1}', 1)


def sweep_lines(count):
    rng = random.Random(SEED)
    out = []
    for i in range(count):
        o = point(rng) if rng.random() < 0.6 else line(rng)
        r = rng.random()
        if r < 0.15:
            out.append(json.dumps(as_case(o), separators=(",", ":")))
        elif r < 0.35:
            out.append(json.dumps({FRIENDLY.get(k, k): v for k, v in o.items()}, separators=(",", ":")))
        elif r < 0.45:
            out.append(refused(rng, o))
        else:
            out.append(json.dumps(o, separators=(",", ":")))
    return out


def answers(cli, lines, friendly):
    args = [cli] + (["--names", "friendly"] if friendly else [])
    run = subprocess.run(args, input=("\n".join(lines) + "\n").encode(), stdout=subprocess.PIPE, check=True)
    got = [STAMP.sub(b"<time>", l) for l in run.stdout.split(b"\n") if l.strip()]
    if len(got) != len(lines):
        sys.exit(f"{cli}: {len(got)} answers to {len(lines)} lines")
    return got


def differing_members(old, new):
    """The members that one answer has and the other lacks or gives another value; "<form>" when the
    values are the same and only their text differs (a number written another way, the order)."""
    a, b = json.loads(old), json.loads(new)
    names = sorted(set(a) | set(b))
    members = [n for n in names if json.dumps(a.get(n, "<none>")) != json.dumps(b.get(n, "<none>"))]
    return members or ["<form>"]


def all_answers(cli, lines):
    return answers(cli, lines, False) + answers(cli, lines, True)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("mode", choices=["lines", "compare", "record", "check"])
    p.add_argument("programs", nargs="*")
    p.add_argument("--count", type=int, default=DEFAULT_COUNT)
    a = p.parse_args()
    if a.mode == "lines":
        print("\n".join(sweep_lines(a.count)))
        return 0
    if a.mode == "compare":
        old_cli, new_cli = a.programs
        lines = sweep_lines(a.count)
        old, new = all_answers(old_cli, lines), all_answers(new_cli, lines)
        differ = [i for i in range(len(old)) if old[i] != new[i]]
        by_member = {}
        for i in differ:
            members = differing_members(old[i], new[i])
            for m in members:
                by_member[m] = by_member.get(m, 0) + 1
            print(f"line {i % len(lines) + 1} ({'friendly' if i >= len(lines) else 'designed'}): "
                  f"{lines[i % len(lines)][:200]}\n  members {' '.join(members)}\n"
                  f"  old {old[i][:400].decode(errors='replace')}\n  new {new[i][:400].decode(errors='replace')}")
        for m in sorted(by_member):
            print(f"{m}: differs in {by_member[m]} answers")
        print(f"{len(old) - len(differ)} of {len(old)} answers the same byte for byte")
        return 1 if differ else 0
    if a.mode == "record":
        cli, path = a.programs
        lines = sweep_lines(a.count)
        with open(path, "w", newline="\n") as f:
            f.write(f"# calvoro-cli answers to tools/cli_sweep/cli_sweep.py, {a.count} lines, designed then "
                    "friendly names: SHA-1 of each\n")
            for answer in all_answers(cli, lines):
                f.write(hashlib.sha1(answer).hexdigest() + "\n")
        return 0
    cli, path = a.programs
    with open(path) as f:
        header = f.readline()
        expected = [l.strip() for l in f if l.strip()]
    count = int(re.search(r"(\d+) lines", header).group(1))
    lines = sweep_lines(count)
    got = all_answers(cli, lines)
    differ = 0
    for i, answer in enumerate(got):
        if hashlib.sha1(answer).hexdigest() != expected[i]:
            differ += 1
            if differ <= 10:
                print(f"answer {i + 1} differs; line: {lines[i % len(lines)][:300]}\n  now: "
                      f"{answer[:600].decode(errors='replace')}")
    if differ:
        print(f"{differ} of {len(got)} answers differ from {path}. If a number is meant to change, record the "
              f"sweep again: tools/cli_sweep/cli_sweep.py record build/calvoro-cli {path}")
        return 1
    print(f"all {len(got)} answers as recorded")
    return 0


if __name__ == "__main__":
    sys.exit(main())
