"""Speed of calvoro.point_contact on 100,000 random crossed geometries: one array call
against scalar calls in a Python loop, in the same run, and the array call without the
subsurface maxima (maxima=False). Time per case, median of 5 runs, subsurface maxima included
unless said. Run after building:

    PYTHONPATH=build/python /usr/bin/python3 bench/bench_python_module.py

Targets (processor time per case, median): 50 us with the maxima, 5 us without.
"""

import argparse
import os
import statistics
import time

import numpy as np

import calvoro


def crossed_geometries(n, seed=2024):
    """Two convex bodies of double curvature (radii 5 to 50 mm) crossed at 1 to 89 degrees,
    steel on steel, 1 N to 1 kN."""
    rng = np.random.default_rng(seed)
    return dict(
        R1x=rng.uniform(0.005, 0.05, n), R1y=rng.uniform(0.005, 0.05, n),
        R2x=rng.uniform(0.005, 0.05, n), R2y=rng.uniform(0.005, 0.05, n),
        E1=210e9, nu1=0.3, E2=210e9, nu2=0.3,
        Fn=rng.uniform(1.0, 1000.0, n), angle=rng.uniform(1.0, 89.0, n),
    )


def median_time(function, runs):
    """Median wall time and median processor time (all threads of the process), s. On a
    machine others share, the processor time shows the cost when the wall time cannot."""
    wall, cpu = [], []
    for _ in range(runs):
        start, start_cpu = time.perf_counter(), time.process_time()
        function()
        wall.append(time.perf_counter() - start)
        cpu.append(time.process_time() - start_cpu)
    return statistics.median(wall), statistics.median(cpu)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cases", type=int, default=100_000)
    parser.add_argument("--loop-cases", type=int, default=5_000, help="cases of the scalar loop")
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()

    cases = crossed_geometries(args.cases)
    result = calvoro.point_contact(**cases)
    valid = int(np.count_nonzero(result.valid))
    array_time, array_cpu = median_time(lambda: calvoro.point_contact(**cases), args.runs)

    m = min(args.loop_cases, args.cases)
    scalars = [{k: (float(v[i]) if np.ndim(v) else v) for k, v in cases.items()} for i in range(m)]

    def loop():
        return [calvoro.point_contact(**c) for c in scalars]

    loop_time, loop_cpu = median_time(loop, args.runs)
    try:
        calvoro.point_contact(**scalars[0], maxima=False)
        geometry_time, geometry_cpu = median_time(lambda: calvoro.point_contact(**cases, maxima=False), args.runs)
    except TypeError:  # a module without the argument
        geometry_time = geometry_cpu = None
    # The loop computes what the array call computes.
    assert all(r.p0 == result.p0[i] or not result.valid[i] for i, r in enumerate(loop()))

    n = args.cases
    print(f"cores: {os.cpu_count()}; load average: {os.getloadavg()[0]:.1f}; cases: {n} ({valid} valid); "
          f"median of {args.runs} runs")
    print(f"array call:  {array_time / n * 1e3:.4f} ms per case wall, {array_cpu / n * 1e3:.4f} ms processor "
          f"({array_time:.2f} s per call)")
    print(f"scalar loop: {loop_time / m * 1e3:.4f} ms per case wall, {loop_cpu / m * 1e3:.4f} ms processor "
          f"({m} cases, {loop_time:.2f} s per loop)")
    if geometry_time is not None:
        print(f"geometry only (maxima=False): {geometry_time / n * 1e3:.4f} ms per case wall, "
              f"{geometry_cpu / n * 1e3:.4f} ms processor ({geometry_time:.2f} s per call)")
    print(f"array call is {loop_time / m / (array_time / n):.1f} times faster per case")


if __name__ == "__main__":
    main()
