"""calvoro.profiled_contact: the numerical solve of real rollers. Its numbers are calvoro-cli's to
the last bit, its results pickle whole, bad profiles get their reason, and the README's crowning
study over a load spectrum runs on a local Dask cluster with the numbers of direct calls."""

import math
import pathlib
import pickle
import re

import numpy as np
import pytest

import calvoro

README = pathlib.Path(__file__).resolve().parents[2] / "README.md"

ROLLER = dict(R1x=5e-3, R1y=math.inf, R2x=math.inf, R2y=math.inf, E1=210e9, nu1=0.3, E2=210e9, nu2=0.3)
CROWNED = {"body1": {"kind": "crowned", "crownRadius": 0.5, "straightLength": 5e-3}, "resolution": "coarse"}
TILTED = dict(CROWNED, tilt=2e-4)
CORNERS = {"body1": {"kind": "cornerRadius", "cornerRadius": 5e-4}, "resolution": "coarse"}
TABLE = {"body1": {"kind": "table", "table": [[0, 0], [3e-3, 0], [5e-3, 2e-6]]}, "resolution": "coarse"}


def cli_line(profile, Fn=5000.0):
    return {"contact": "line", "R1": 5e-3, "R2": 9.9e200, "chkInf21": True, "E1": 210e9, "E2": 210e9,
            "nu1": 0.3, "nu2": 0.3, "Fn": Fn, "length": 0.01, "profile": profile}  # fmt: skip


CASES = [("crowned", CROWNED), ("tilted", TILTED), ("corner radii", CORNERS), ("measured table", TABLE)]


@pytest.mark.parametrize("name, profile", CASES, ids=[c[0] for c in CASES])
def test_the_module_gives_the_numbers_of_calvoro_cli_to_the_last_bit(run_cli, name, profile):
    (cli,) = run_cli([cli_line(profile)], "--names", "friendly")
    assert cli["profile_valid"], cli
    r = calvoro.profiled_contact(**ROLLER, Fn=5000.0, profile=profile, length=0.01)
    assert r.valid, r.message
    for name in ("p_max", "p_max_x", "p_max_y", "p_middle", "edge_to_middle", "line_p0", "line_b", "half_width_x",
                 "half_width_y", "area", "approach", "stiffness", "force", "residual", "iterations"):  # fmt: skip
        assert getattr(r, name) == cli["profile_" + name], name
    for measure in ("mises", "tresca", "shear", "orthogonal_shear"):
        assert list(getattr(r, measure + "_max")) == cli[f"profile_{measure}_max"], measure
        assert list(getattr(r, measure + "_depth")) == cli[f"profile_{measure}_depth"], measure
    assert r.pressure.shape == (cli["profile_cells_x"], cli["profile_cells_y"])


def test_the_pressure_map_is_the_one_calvoro_cli_writes(run_cli, tmp_path):
    (cli,) = run_cli([cli_line(CROWNED)], "--pressure-map", str(tmp_path))
    written = np.loadtxt(cli["profilePressureMap"], delimiter=",", skiprows=1)
    r = calvoro.profiled_contact(**ROLLER, Fn=5000.0, profile=CROWNED, length=0.01)
    x, y = np.meshgrid(r.x, r.y, indexing="ij")
    np.testing.assert_array_equal(written, np.column_stack([x.ravel(), y.ravel(), r.pressure.ravel()]))


def test_the_arrays_hold_the_contact():
    r = calvoro.profiled_contact(**ROLLER, Fn=5000.0, profile=CROWNED, length=0.01)
    nx, ny = r.x.size, r.y.size
    assert r.pressure.shape == (nx, ny)
    cell = (r.x[1] - r.x[0]) * (r.y[1] - r.y[0])
    assert r.pressure.sum() * cell == pytest.approx(5000.0, rel=1e-9)
    # The largest pressure lies between the cells' centres, at the vertex through the largest cell.
    assert r.pressure.max() <= r.p_max <= 1.01 * r.pressure.max()
    assert r.axis_pressure.shape == r.load_per_length.shape == (ny,)
    levels = r.depth.size
    assert levels == 32
    for measure in ("mises", "tresca", "shear", "orthogonal_shear"):
        assert getattr(r, measure + "_across").shape == (2, levels, r.section_x.size)
        assert getattr(r, measure + "_along").shape == (2, levels, r.section_y.size)
        assert getattr(r, measure + "_position").shape == (2, 3)
    # The field's maximum is at least what the sections through the pressure maximum show.
    assert np.all(r.mises_max >= r.mises_across.max(axis=(1, 2)) * (1 - 1e-12))
    np.testing.assert_array_equal(r.shear_max * 2, r.tresca_max)
    without = calvoro.profiled_contact(**ROLLER, Fn=5000.0, profile=CROWNED, length=0.01, maxima=False)
    assert without.p_max == r.p_max
    assert np.isnan(without.mises_max).all() and without.depth.size == 0


def test_results_pickle_whole():
    for r in (calvoro.profiled_contact(**ROLLER, Fn=5000.0, profile=TILTED, length=0.01),
              calvoro.profiled_contact(**ROLLER, Fn=5000.0, profile=dict(CROWNED, tilt=0.02), length=0.01)):
        restored = pickle.loads(pickle.dumps(r))
        assert type(restored) is calvoro.ProfiledContactResult
        original = r.as_dict()
        assert sorted(original) == sorted(restored.as_dict())
        for name, value in original.items():
            if isinstance(value, np.ndarray):
                np.testing.assert_array_equal(getattr(restored, name), value, err_msg=name)
            elif isinstance(value, float) and math.isnan(value):
                assert math.isnan(getattr(restored, name)), name
            else:
                assert getattr(restored, name) == value, name
        assert repr(restored) == repr(r)


BAD = [
    ("table out of order", {"body1": {"kind": "table", "table": [[0, 0], [4e-3, 1e-6], [2e-3, 2e-6], [5e-3, 3e-6]]}},
     "line 3: position 0.002 m does not follow 0.004 m"),
    ("tilt that lifts off", dict(CROWNED, tilt=0.02), "lifts the roller off"),
    ("length of 0", {"body1": {"kind": "straight", "length": 0}}, "The length of body 1 must be > 0."),
    ("grid too big", {"body1": {"kind": "straight"}, "resolution": "cells", "cellsX": 10**6, "cellsY": 10**6},
     "A grid of 1000000 by 1000000 cells"),
]  # fmt: skip


@pytest.mark.parametrize("name, profile, message", BAD, ids=[c[0] for c in BAD])
def test_a_bad_profile_gives_its_reason(name, profile, message):
    r = calvoro.profiled_contact(**ROLLER, Fn=5000.0, profile=profile, length=0.01)
    assert not r.valid
    assert message in r.message
    assert math.isnan(r.p_max) and r.pressure.size == 0


def test_arguments_that_are_no_profile_or_no_number_raise():
    with pytest.raises(ValueError, match=r'member "profile.body1.kind"'):
        calvoro.profiled_contact(**ROLLER, Fn=5000.0, profile={"body1": {"kind": "banana"}}, length=0.01)
    with pytest.raises(TypeError, match="profile must be a dict"):
        calvoro.profiled_contact(**ROLLER, Fn=5000.0, profile=[1, 2], length=0.01)
    with pytest.raises(TypeError, match="Fn must be one number"):
        calvoro.profiled_contact(**ROLLER, Fn=np.array([1.0, 2.0]), profile=CROWNED, length=0.01)
    with pytest.raises(TypeError, match="Fn must be a number"):
        calvoro.profiled_contact(**ROLLER, Fn="5000", profile=CROWNED, length=0.01)


def readme_crowning_study():
    """The names the README's crowning study defines (its main part does not run)."""
    section = README.read_text(encoding="utf-8").split("### A crowning study on a Dask cluster", 1)[1]
    code = re.search(r"```python\n(.*?)```", section, re.S).group(1)
    namespace = {"__name__": "readme_crowning_study"}
    exec(compile(code, "README: A crowning study on a Dask cluster", "exec"), namespace)
    return namespace


def test_the_readme_crowning_study_on_two_workers_equals_direct_calls():
    distributed = pytest.importorskip("distributed", reason="Dask is not installed")
    example = readme_crowning_study()
    radii = (0.2, 1.0)
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True, host="127.0.0.1",
                                  dashboard_address=None) as cluster:  # fmt: skip
        with distributed.Client(cluster.scheduler_address) as client:
            results = example["solve_all"](client, radii, "coarse")
    forces, _ = example["load_spectrum"]()
    for radius in radii:
        for Fn in forces:
            direct = example["solve"](Fn, radius, "coarse")
            remote = results[radius, Fn]
            assert remote.valid, remote.message
            assert remote.p_max == direct.p_max
            np.testing.assert_array_equal(remote.pressure, direct.pressure)
    table = example["summary"](results, radii)
    assert set(table) == set(radii)
