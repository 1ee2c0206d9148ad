"""The README's load-spectrum sweep through Dask, run on a local cluster of two worker processes
on 127.0.0.1: the blocks calculated in other processes give exactly what one direct call gives,
and whole results cross the process boundary intact."""

import pathlib
import re

import numpy as np
import pytest

import calvoro

try:
    from distributed import Client, LocalCluster
except ImportError:
    pytest.skip("Dask is not installed (Debian: python3-dask python3-distributed)", allow_module_level=True)

from conftest import BALL, assert_same_result

README = pathlib.Path(__file__).resolve().parents[2] / "README.md"
CASES = 100_000


def readme_example():
    """The names the README's Dask example defines (its main part does not run)."""
    section = README.read_text(encoding="utf-8").split("### A load spectrum on a Dask cluster", 1)[1]
    code = re.search(r"```python\n(.*?)```", section, re.S).group(1)
    # Not the name of an importable module: the workers receive the example's functions by value.
    namespace = {"__name__": "readme_load_spectrum"}
    exec(compile(code, "README: A load spectrum on a Dask cluster", "exec"), namespace)
    return namespace


@pytest.fixture(scope="module")
def cluster():
    with LocalCluster(n_workers=2, threads_per_worker=1, processes=True, host="127.0.0.1",
                      dashboard_address=None) as local:  # fmt: skip
        yield local


@pytest.fixture
def client(cluster):
    with Client(cluster.scheduler_address) as c:
        assert len(c.scheduler_info()["workers"]) == 2
        yield c


def test_the_readme_sweep_on_two_workers_equals_the_direct_call(client):
    example = readme_example()
    # Blocks of unequal size, drawn on the workers as in the README.
    forces = example["load_spectrum"](CASES, block=30_000)
    assert forces.numblocks == (4,)
    stresses = example["sweep"](forces)
    swept, drawn = client.compute([stresses, forces], sync=True)
    assert swept.shape == (CASES, 2)
    direct = calvoro.point_contact(**BALL, Fn=drawn)
    assert direct.valid.all()
    np.testing.assert_array_equal(swept[:, 0], direct.p0)
    np.testing.assert_array_equal(swept[:, 1], direct.mises_max[:, 1])


def test_the_readme_main_runs_on_a_cluster_given_its_address(cluster, capsys):
    example = readme_example()
    example["main"](cluster.scheduler_address, cases=2_000)
    printed = capsys.readouterr().out.splitlines()
    assert printed[0] == "2000 cases, 0 not calculated"
    counts = [int(line.rsplit(":", 1)[1].split()[0]) for line in printed if line.startswith("p0 ")]
    assert len(counts) == 8 and sum(counts) == 2000


def test_whole_results_come_back_from_a_worker_process(client):
    # Warnings (the roughness beside the groove's concave radius is left out), a failure and a
    # masked force next to forces of the whole spectrum, calculated in a worker and sent back
    # pickled.
    forces = np.ma.concatenate([np.ma.masked_array([1000.0, 50.0, 0.0, 700.0], mask=[0, 0, 0, 1]),
                                np.linspace(1.0, 6000.0, 996)])
    roughness = np.zeros(forces.shape)
    roughness[1] = 2e-6
    remote = client.submit(calvoro.point_contact, **BALL, Fn=forces, Ra1=roughness, sigma_max2=1000e6).result()
    local = calvoro.point_contact(**BALL, Fn=forces, Ra1=roughness, sigma_max2=1000e6)
    assert local.valid[1] and local.warnings[1] and not local.valid[2:4].any()
    assert local.message[3].endswith("masked.")
    assert_same_result(local, remote)
