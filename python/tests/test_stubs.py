"""The type stubs describe the package as it is: the same functions with the same
parameters and defaults, the same result attributes."""

import ast
import inspect
import pathlib

import calvoro
from conftest import FIRST_START, STEEL_CYLINDERS

STUB = ast.parse((pathlib.Path(calvoro.__file__).parent / "__init__.pyi").read_text(encoding="utf-8"))


def stub_functions():
    return {node.name: node for node in STUB.body if isinstance(node, ast.FunctionDef)}


def stub_attributes(class_name):
    (node,) = [n for n in STUB.body if isinstance(n, ast.ClassDef) and n.name == class_name]
    return [item.target.id for item in node.body if isinstance(item, ast.AnnAssign)]


def test_stub_functions_have_the_parameters_and_defaults_of_the_package():
    functions = stub_functions()
    assert sorted(functions) == sorted(n for n in calvoro.__all__ if inspect.isfunction(getattr(calvoro, n)))
    for name, node in functions.items():
        params = inspect.signature(getattr(calvoro, name)).parameters
        assert [a.arg for a in node.args.args] == list(params), name
        stub_defaults = [ast.literal_eval(d) for d in node.args.defaults]
        defaults = [p.default for p in params.values() if p.default is not inspect.Parameter.empty]
        assert stub_defaults == defaults, name


def test_stub_result_attributes_are_the_results_attributes():
    point = calvoro.point_contact(**FIRST_START)
    line = calvoro.line_contact(**STEEL_CYLINDERS)
    assert sorted(stub_attributes("PointContactResult")) == sorted(point.as_dict())
    assert sorted(stub_attributes("LineContactResult")) == sorted(line.as_dict())
    assert stub_attributes("Stress") == list(calvoro.Stress._fields)


def stub_comments(class_name):
    """The comment after each attribute of a class in the stubs, by attribute."""
    text = (pathlib.Path(calvoro.__file__).parent / "__init__.pyi").read_text(encoding="utf-8")
    body = text.split(f"class {class_name}", 1)[1].split("\nclass ", 1)[0]
    comments = {}
    for line in body.splitlines():
        name, _, rest = line.strip().partition(":")
        if "  # " in rest and name.isidentifier():
            comments[name] = rest.split("  # ", 1)[1]
    return comments


def test_result_attributes_and_their_stubs_come_from_the_table_of_output_quantities():
    quantities = calvoro._calvoro.quantities()
    for class_name, contact, result in (
        ("PointContactResult", "point", calvoro.point_contact(**FIRST_START)),
        ("LineContactResult", "line", calvoro.line_contact(**STEEL_CYLINDERS)),
    ):
        table = [q for q in quantities if q["module"] and q["contacts"] in ("both", contact)]
        assert sorted(q["name"] for q in table) == sorted(result.as_dict()), class_name
        assert sorted(q["name"] for q in table) == sorted(stub_attributes(class_name)), class_name
        comments = stub_comments(class_name)
        for q in table:
            if q["from_table"]:
                assert comments[q["name"]] == q["description"], q["name"]
                assert f"{q['name']}: {q['description']}." in type(result).__doc__, q["name"]
