#!/usr/bin/env python3
"""A broad, reproducible sweep of calls to the Python module calvoro, to show that a change leaves
every attribute it returns alone, to the last bit.

  module_sweep.py record FILE [--count N]   one SHA-1 per call of the module on PYTHONPATH, into FILE
  module_sweep.py check FILE                the calls against FILE (a test runs it)
  module_sweep.py compare OLD NEW [--count N]
                                            the module built in OLD against the one in NEW (each a
                                            folder holding the package calvoro, as build/python):
                                            every call whose results differ, the attributes that
                                            differ and how often each

The sweep holds point and line contacts of every slip option (sliding with and without a friction
coefficient, partial slip, no slip), the subsurface maxima on and off, the lubricant film (one speed
or two, entrainment along a or b, film roughness), roughness, allowed stresses, D1 and D2 given or
not, arrays that broadcast against each other and masked elements, and calls the module refuses:
elements it does not calculate (NaN, a negative force, radii that form no contact type, an angle out
of range, no length) and calls that raise (text, a wrong slip option, half a film). Each attribute
is hashed from its raw bytes (NaN included), its type, shape and dtype; a raised call by its
exception's type and text.

Run with an interpreter that has numpy: PYTHONPATH=build/python /usr/bin/python3 tools/module_sweep/...
"""
import argparse
import hashlib
import json
import math
import os
import random
import re
import subprocess
import sys

SEED = 20261214
DEFAULT_COUNT = 400


def log_uniform(rng, lo, hi):
    return lo * (hi / lo) ** rng.random()


def materials(rng, c):
    c["E1"] = rng.choice([210e9, 200e9, 70e9, log_uniform(rng, 5e9, 450e9)])
    c["nu1"] = rng.choice([0.29, 0.3, round(rng.uniform(0.05, 0.5), 4)])
    c["E2"] = rng.choice([210e9, 115e9, log_uniform(rng, 5e9, 450e9)])
    c["nu2"] = rng.choice([0.3, 0.25, round(rng.uniform(0.05, 0.5), 4)])


def slip_option(rng, c, opts):
    kind = rng.choice(["frictionless", "sliding", "partial", "partial", "none"])
    if kind == "sliding":
        c["friction"] = round(rng.uniform(0.05, 0.6), 3)
    elif kind == "partial":
        opts["slip"] = "partial"
        c["friction"] = round(rng.uniform(0.1, 0.6), 3)
        # Below and beyond friction x Fn, where the contact slides.
        c["tangential_force"] = c["Fn"] * c["friction"] * rng.choice([0.1, 0.5, 0.9, 1.3])
    elif kind == "none":
        opts["slip"] = "none"
        if rng.random() < 0.3:
            c["friction"] = 0.2  # not used without slip
        c["tangential_force"] = c["Fn"] * rng.uniform(0.01, 0.5)


def extras(rng, c, opts, point):
    if rng.random() < 0.3:
        c["Ra1"] = log_uniform(rng, 1e-8, 2e-6)
        c["Ra2"] = rng.choice([0.0, log_uniform(rng, 1e-8, 2e-6)])
    if rng.random() < 0.35:
        c["sigma_max1"] = log_uniform(rng, 1e8, 3e9)
    if rng.random() < 0.25:
        c["sigma_max2"] = log_uniform(rng, 1e8, 3e9)
    if rng.random() < 0.3:
        opts["maxima"] = False
    if rng.random() < 0.35:
        if rng.random() < 0.5:
            c["speed"] = log_uniform(rng, 0.1, 30)
        else:
            c["speed1"] = log_uniform(rng, 0.1, 30)
            c["speed2"] = rng.choice([0.0, log_uniform(rng, 0.1, 30), -1.0])
        c["eta0"] = log_uniform(rng, 0.005, 0.5) if rng.random() < 0.85 else 0.0
        c["alpha"] = log_uniform(rng, 8e-9, 3e-8)
        if rng.random() < 0.5:
            c["film_Ra1"] = log_uniform(rng, 1e-8, 5e-7)
            c["film_Ra2"] = log_uniform(rng, 1e-8, 5e-7)
        if point and rng.random() < 0.3:
            opts["entrainment"] = "a"


def point_case(rng):
    c, opts = {}, {}
    r1 = log_uniform(rng, 1e-3, 0.2)
    shape = rng.choice(["ball-flat", "ball-ball", "ball-groove", "cylinders", "general", "general"])
    if shape == "ball-flat":
        c.update(R1x=r1, R1y=r1, R2x=math.inf, R2y=math.inf)
    elif shape == "ball-ball":
        r2 = log_uniform(rng, 1e-3, 0.2)
        c.update(R1x=r1, R1y=r1, R2x=r2, R2y=r2)
    elif shape == "ball-groove":
        c.update(R1x=r1, R1y=r1, R2x=log_uniform(rng, 0.01, 0.5), R2y=-r1 * rng.uniform(1.02, 1.5))
    elif shape == "cylinders":
        c.update(R1x=r1, R1y=math.inf, R2x=math.inf, R2y=log_uniform(rng, 1e-3, 0.2))
        c["angle"] = rng.choice([90.0, 60.0, 45.0, 30.0])
    else:
        c.update(R1x=r1, R1y=log_uniform(rng, 1e-3, 0.2), R2x=log_uniform(rng, 1e-3, 0.2),
                 R2y=rng.choice([1, -1]) * log_uniform(rng, 0.05, 0.5))
        c["angle"] = rng.choice([0.0, 0.0, 15.0, 30.0, 45.0, 90.0, round(rng.uniform(-360, 360), 2)])
    materials(rng, c)
    c["Fn"] = log_uniform(rng, 0.5, 5e4)
    slip_option(rng, c, opts)
    extras(rng, c, opts, True)
    return c, opts


def line_case(rng):
    c, opts = {}, {}
    c["R1"] = log_uniform(rng, 2e-3, 0.2)
    kind = rng.choice(["convex", "convex", "flat", "bore"])
    c["R2"] = {"convex": log_uniform(rng, 2e-3, 0.2), "flat": math.inf,
               "bore": -c["R1"] * rng.uniform(1.05, 3)}[kind]
    materials(rng, c)
    c["Fn"] = log_uniform(rng, 10, 1e5)
    c["length"] = log_uniform(rng, 2e-3, 0.1)
    if rng.random() < 0.7:
        c["D1"] = log_uniform(rng, 2e-3, 0.05)
        c["D2"] = log_uniform(rng, 2e-3, 0.05)
    slip_option(rng, c, opts)
    extras(rng, c, opts, False)
    if kind == "bore":
        # Roughness with a concave body is refused; keep most bores calculable.
        if rng.random() < 0.8:
            c.pop("Ra1", None)
            c.pop("Ra2", None)
    return c, opts


# Elements the module does not calculate: each gives valid False and its message.
POINT_FAULTS = [
    ("Fn", math.nan), ("Fn", -1.0), ("Fn", 0.0), ("E1", math.inf), ("angle", 400.0), ("R1x", math.inf),
    ("R1y", -math.inf), ("Ra1", -1e-7), ("friction", -0.1), ("sigma_max1", -5.0), ("sigma_max2", 0.0),
    ("nu1", 0.7), ("R2y", -0.001), ("tangential_force", -3.0),
]
LINE_FAULTS = [
    ("length", 0.0), ("length", -0.01), ("Fn", math.nan), ("D1", -0.001), ("R1", math.inf), ("R2", -0.001),
    ("nu2", -0.2), ("E2", 0.0), ("sigma_max1", math.inf), ("Ra1", 1e-7),
]


def refused_element(rng, point):
    c, opts = point_case(rng) if point else line_case(rng)
    name, value = rng.choice(POINT_FAULTS if point else LINE_FAULTS)
    c[name] = value
    if name == "Ra1" and not point:
        c["R2"] = -abs(c["R1"]) * 1.5  # roughness with a bore
    return c, opts


def raising_call(rng, point):
    c, opts = point_case(rng) if point else line_case(rng)
    kind = rng.randrange(5)
    if kind == 0:
        c["Fn"] = "1000"
    elif kind == 1:
        opts["slip"] = "sticky"
    elif kind == 2:
        c.pop("speed", None)
        c.pop("speed1", None)
        c.pop("speed2", None)
        c["eta0"] = 0.01
    elif kind == 3:
        c["Fn"] = [1.0, 2.0, 3.0]
        c["E1"] = [1e9, 2e9]
    else:
        c["nu1"] = None
    return c, opts


def array_call(np, rng, point):
    """A few cases of one geometry family as arrays that broadcast: a column against a row, masked
    elements, a NaN among them."""
    c, opts = point_case(rng) if point else line_case(rng)
    n, m = rng.randrange(2, 5), rng.randrange(1, 4)
    c["Fn"] = np.array([[c["Fn"] * f] for f in (0.5, 1.0, 2.0, 4.0)[:n]])
    first = "R1x" if point else "R1"
    c[first] = np.array([c[first] * f for f in (1.0, 1.1, 0.9)[:m]])
    if rng.random() < 0.3:
        c["Fn"][0, 0] = math.nan
    if rng.random() < 0.3:
        mask = [[i == 1] for i in range(n)]
        c["Fn"] = np.ma.masked_array(c["Fn"], mask=mask)
    if "sigma_max1" in c and rng.random() < 0.5:
        # None in an element: not given for that element.
        c["sigma_max1"] = np.array(([c["sigma_max1"], None] * m)[:m], dtype=object)
    return c, opts


def sweep_calls(np, count):
    rng = random.Random(SEED)
    calls = []
    for _ in range(count):
        point = rng.random() < 0.6
        r = rng.random()
        if r < 0.12:
            c, opts = refused_element(rng, point)
        elif r < 0.18:
            c, opts = raising_call(rng, point)
        elif r < 0.33:
            c, opts = array_call(np, rng, point)
        else:
            c, opts = point_case(rng) if point else line_case(rng)
        calls.append(("point" if point else "line", c, opts))
    return calls


def encoded(np, value):
    """The bytes that stand for one attribute: its kind, shape, dtype and raw data."""
    if isinstance(value, float):
        return b"float " + value.hex().encode() + b" " + np.float64(value).tobytes()
    if isinstance(value, (bool, int, str)):
        return type(value).__name__.encode() + b" " + repr(value).encode()
    if isinstance(value, list):
        return b"list " + json.dumps(value).encode()
    if isinstance(value, np.ndarray):
        head = f"ndarray {value.dtype.str} {value.shape} ".encode()
        if value.dtype == object:
            return head + json.dumps(value.tolist()).encode()
        if value.dtype.kind == "U":
            return head + json.dumps(value.tolist()).encode()
        return head + np.ascontiguousarray(value).tobytes()
    return type(value).__name__.encode() + b" " + repr(value).encode()


def readable(np, value):
    text = repr(value.tolist() if hasattr(value, "tolist") else value)
    return text if len(text) <= 240 else text[:240] + "..."


def digests(count):
    """For each call of the sweep: {attribute: (sha1, readable value)}, or {"<raises>": ...}."""
    import numpy as np

    import calvoro

    out = []
    for kind, c, opts in sweep_calls(np, count):
        function = calvoro.point_contact if kind == "point" else calvoro.line_contact
        try:
            result = function(**c, **opts)
        except Exception as e:  # noqa: BLE001 - a refused call is one of the answers
            text = f"{type(e).__name__}: {e}"
            out.append({"<raises>": (hashlib.sha1(text.encode()).hexdigest(), text)})
            continue
        attributes = dict(result.as_dict())
        attributes["<type>"] = type(result).__name__
        attributes["<shape>"] = repr(result.shape)
        out.append({name: (hashlib.sha1(name.encode() + b"=" + encoded(np, v)).hexdigest(), readable(np, v))
                    for name, v in sorted(attributes.items())})
    return out


def call_text(kind, c, opts):
    def short(v):
        text = repr(v.tolist() if hasattr(v, "tolist") else v)
        return text if len(text) <= 60 else text[:60] + "..."

    args = ", ".join(f"{k}={short(v)}" for k, v in list(c.items()) + list(opts.items()))
    return f"{kind}_contact({args})"


def call_digest(attributes):
    h = hashlib.sha1()
    for name in sorted(attributes):
        h.update(attributes[name][0].encode())
    return h.hexdigest()


def digests_of(folder, count):
    """The digests of the module in `folder`, computed in an interpreter of its own."""
    env = dict(os.environ, PYTHONPATH=folder, PYTHONDONTWRITEBYTECODE="1")
    run = subprocess.run([sys.executable, __file__, "digests", "--count", str(count)], env=env,
                         stdout=subprocess.PIPE, check=True)
    return json.loads(run.stdout)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("mode", choices=["record", "check", "compare", "digests"])
    p.add_argument("paths", nargs="*")
    p.add_argument("--count", type=int, default=DEFAULT_COUNT)
    a = p.parse_args()
    if a.mode == "digests":
        json.dump(digests(a.count), sys.stdout)
        return 0
    if a.mode == "record":
        (path,) = a.paths
        with open(path, "w", newline="\n") as f:
            f.write(f"# calvoro.point_contact and line_contact on tools/module_sweep/module_sweep.py, {a.count} "
                    "calls: SHA-1 of each call's attributes\n")
            for attributes in digests(a.count):
                f.write(call_digest(attributes) + "\n")
        return 0
    if a.mode == "check":
        import numpy as np

        (path,) = a.paths
        with open(path) as f:
            header = f.readline()
            expected = [line.strip() for line in f if line.strip()]
        count = int(re.search(r"(\d+) calls", header).group(1))
        calls = sweep_calls(np, count)
        got = digests(count)
        differ = 0
        for i, attributes in enumerate(got):
            if call_digest(attributes) != expected[i]:
                differ += 1
                if differ <= 10:
                    print(f"call {i + 1} differs: {call_text(*calls[i])[:300]}")
        if differ:
            print(f"{differ} of {len(got)} calls differ from {path}. Find out which side is right "
                  f"(module_sweep.py compare OLD NEW); if a result is meant to change, record the sweep again: "
                  f"PYTHONPATH=build/python tools/module_sweep/module_sweep.py record {path}")
            return 1
        print(f"all {len(got)} calls as recorded")
        return 0
    import numpy as np

    old_folder, new_folder = a.paths
    calls = sweep_calls(np, a.count)
    old, new = digests_of(old_folder, a.count), digests_of(new_folder, a.count)
    by_attribute = {}
    differ = 0
    for i, (o, n) in enumerate(zip(old, new)):
        names = [k for k in sorted(set(o) | set(n)) if o.get(k, [None])[0] != n.get(k, [None])[0]]
        if not names:
            continue
        differ += 1
        print(f"call {i + 1}: {call_text(*calls[i])[:400]}")
        for name in names:
            by_attribute[name] = by_attribute.get(name, 0) + 1
            print(f"  {name}\n    old {o.get(name, [None, '<none>'])[1]}\n    new {n.get(name, [None, '<none>'])[1]}")
    for name in sorted(by_attribute):
        print(f"{name}: differs in {by_attribute[name]} calls")
    print(f"{len(old) - differ} of {len(old)} calls the same to the last bit")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
