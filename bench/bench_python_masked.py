"""Time and peak memory of calvoro.line_contact over 10 million forces: all but 100 of them
masked (numpy.ma), none masked, and all refused (a negative force). Each runs in a process of
its own, so that its peak memory is its own. Run after building:

    PYTHONPATH=build/python /usr/bin/python3 bench/bench_python_masked.py [--cases N]

For each: the wall and processor time of the call and the peak resident memory of the process
above what it held before the call (the inputs made), per element; the bytes per element the
result holds before any attribute is read (beyond the inputs it shares); and reading every
attribute: its time, the process's peak memory then, and the bytes per element the attributes
hold (their arrays, and the warning lists). Targets: a masked element costs no calculation and
no memory until an attribute is read, and a result holds no more than its attributes need.
"""

import argparse
import os
import resource
import subprocess
import sys
import time

import numpy as np

import calvoro

SCENARIOS = ("masked", "none masked", "refused")


def forces(scenario, n):
    """The forces of a scenario, N: 100 calculated and the rest masked, all calculated, or all
    refused."""
    if scenario == "masked":
        mask = np.ones(n, dtype=bool)
        mask[:100] = False
        return np.ma.masked_array(np.full(n, 1000.0), mask=mask)
    if scenario == "refused":
        return np.full(n, -1.0)
    return np.linspace(100.0, 5000.0, n)


def attribute_bytes(r):
    """The bytes a result's attributes hold: their arrays, and each warning list with its slots
    (the texts are shared)."""
    total = 0
    for value in r.as_dict().values():
        if isinstance(value, np.ndarray):
            total += value.nbytes
            if value.dtype == object:
                total += sum(sys.getsizeof(item) for item in value.flat)
    return total


def held_bytes(value, inputs, seen=None):
    """The bytes of the arrays, lists and texts a result holds (each buffer once), leaving out
    the buffers of the inputs it shares."""
    seen = set() if seen is None else seen
    if isinstance(value, np.ndarray):
        owner = value
        while isinstance(owner.base, np.ndarray):
            owner = owner.base
        if id(owner) in seen or any(owner is i or owner is i.base for i in inputs):
            return 0
        seen.add(id(owner))
        total = owner.nbytes
        if owner.dtype == object:
            total += sum(held_bytes(item, inputs, seen) for item in owner.flat)
        return total
    if id(value) in seen:
        return 0
    seen.add(id(value))
    if isinstance(value, dict):
        return sys.getsizeof(value) + sum(held_bytes(v, inputs, seen) for v in value.values())
    if isinstance(value, (list, tuple)):
        return sys.getsizeof(value) + sum(held_bytes(v, inputs, seen) for v in value)
    if hasattr(value, "__dict__"):
        return held_bytes(vars(value), inputs, seen)
    return sys.getsizeof(value)


def peak_memory():
    return resource.getrusage(resource.RUSAGE_SELF).ru_maxrss * 1024


def measure(scenario, n):
    """One scenario in this process: a line of results."""
    Fn = forces(scenario, n)
    inputs = [np.ma.getdata(Fn)]
    before = peak_memory()
    start, start_cpu = time.perf_counter(), time.process_time()
    r = calvoro.line_contact(R1=0.01, R2=0.02, E1=210e9, nu1=0.3, E2=210e9, nu2=0.3, Fn=Fn, length=0.01)
    wall, cpu = time.perf_counter() - start, time.process_time() - start_cpu
    peak = peak_memory()
    held = held_bytes(r, inputs)
    start = time.perf_counter()
    attributes = attribute_bytes(r)
    read = time.perf_counter() - start
    read_peak = peak_memory()
    valid = int(np.count_nonzero(r.valid))
    return (f"{scenario:12s} {n} elements ({valid} valid): {wall:7.2f} s wall, {cpu:7.2f} s processor; "
            f"peak memory {(peak - before) / 2**30:5.2f} GiB above the inputs, {(peak - before) / n:5.0f} bytes per "
            f"element; the result holds {held / n:5.1f} bytes per element\n"
            f"{'':12s} every attribute read: {read:7.2f} s, peak memory {(read_peak - before) / 2**30:5.2f} GiB above "
            f"the inputs; the attributes hold {attributes / n:5.0f} bytes per element")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cases", type=float, default=1e7)
    parser.add_argument("--scenario", choices=SCENARIOS, help="run one scenario in this process")
    args = parser.parse_args()
    n = int(args.cases)
    if args.scenario:
        print(measure(args.scenario, n), flush=True)
        return
    print(f"cores: {os.cpu_count()}; load average: {os.getloadavg()[0]:.1f}; calvoro {calvoro.__version__}")
    for scenario in SCENARIOS:
        subprocess.run([sys.executable, __file__, "--cases", str(n), "--scenario", scenario], check=True)


if __name__ == "__main__":
    main()
