"""Two Python threads calling the module at once get what each call gets alone: the
engines keep no shared state, and an array call spreads its elements over worker threads
that each run their own engines."""

import threading

import numpy as np

import calvoro
from conftest import FIRST_START, STEEL_CYLINDERS


def point_cases(seed, n):
    rng = np.random.default_rng(seed)
    return dict(
        FIRST_START,
        R1x=rng.uniform(0.005, 0.05, n),
        R2y=-rng.uniform(0.03, 0.06, n),
        Fn=rng.uniform(1.0, 100.0, n),
        angle=rng.uniform(0.0, 90.0, n),
        Ra1=np.where(rng.random(n) < 0.3, 0.01e-6, 0.0),
        friction=np.where(rng.random(n) < 0.1, 0.3, 0.0),
    )


def line_cases(seed, n):
    rng = np.random.default_rng(seed)
    return dict(STEEL_CYLINDERS, R1=rng.uniform(0.005, 0.05, n), Fn=rng.uniform(10.0, 5000.0, n),
                friction=np.where(rng.random(n) < 0.1, 0.2, 0.0))


def element(args, i):
    return {k: (v[i] if np.ndim(v) else v) for k, v in args.items()}


def assert_same(got, expected):
    """Two as_dict() values of one element; NaN equals NaN."""
    assert got.keys() == expected.keys()
    for name in expected:
        if name in ("message", "warnings"):
            assert list(np.atleast_1d(got[name])) == list(np.atleast_1d(expected[name])), name
        else:
            np.testing.assert_array_equal(got[name], expected[name], err_msg=name)


def element_of(result, i):
    return {name: value[i] for name, value in result.as_dict().items()}


def test_two_threads_at_once_equal_each_element_alone():
    n = 60
    jobs = [
        ("point", calvoro.point_contact, point_cases(1, n)),
        ("point", calvoro.point_contact, point_cases(2, n)),
        ("line", calvoro.line_contact, line_cases(3, n)),
    ]
    # Element by element, each a scalar call on the calling thread.
    references = [[function(**element(args, i)).as_dict() for i in range(n)] for _, function, args in jobs]

    results = {}
    errors = []
    start = threading.Barrier(2 * len(jobs))

    def call(key, function, args):
        try:
            start.wait()
            results[key] = function(**args)
        except BaseException as e:  # reported below, in the test's own thread
            errors.append(e)

    threads = [threading.Thread(target=call, args=((j, copy), function, args))
               for j, (_, function, args) in enumerate(jobs) for copy in range(2)]
    for t in threads:
        t.start()
    for t in threads:
        t.join(timeout=600)
    assert not errors, errors
    for j in range(len(jobs)):
        for copy in range(2):
            for i in range(n):
                assert_same(element_of(results[(j, copy)], i), references[j][i])


def test_scalar_calls_from_two_threads():
    args = [element(point_cases(4, 40), i) for i in range(40)]
    alone = [calvoro.point_contact(**a).as_dict() for a in args]
    got = [[None] * 40, [None] * 40]

    def loop(k):
        for i, a in enumerate(args):
            got[k][i] = calvoro.point_contact(**a).as_dict()

    threads = [threading.Thread(target=loop, args=(k,)) for k in range(2)]
    for t in threads:
        t.start()
    for t in threads:
        t.join(timeout=600)
    for k in range(2):
        for mine, reference in zip(got[k], alone):
            assert_same(mine, reference)
