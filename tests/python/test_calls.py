"""One case, arrays and DataFrames: what comes back, what raises, and on how many threads."""
import ast
import doctest
import math
import threading
import warnings

import numpy as np
import pandas as pd
import pytest

import orifice

# The flange example of the dialogue (examples/flange-taps-m3h): a bore of 95.223 mm.
FLANGE = dict(tag="FT-101", taps="flange", flow_max=120, flow_avg=80, flow_unit="m3/h",
              density=990, temperature=80, pressure=5, viscosity=0.8, pipe_material="SS41P",
              pipe_id=150, plate_material="SUS304", dp=2500)


def test_one_case_gives_the_figures_of_the_dialogue_example():
    r = orifice.solve(**FLANGE)
    assert isinstance(r, orifice.Result)
    assert (r.status, r.warnings, r.messages) == ("ok", [], None)
    # Single-precision figures of the 1991 path, as batch writes them: 95.22326.
    assert r.bore == float("95.22326") and repr(np.float32(r.bore)) == "95.22326"
    assert r.tag == "FT-101" and r.dp_unit == "mmH2O" and r.xu is None
    assert r.as_dict()["beta"] == r.beta


def test_a_case_without_a_solution_raises_case_error_naming_its_input():
    with pytest.raises(orifice.CaseError) as raised:
        orifice.solve(**{**FLANGE, "flow_max": 50000})
    error = raised.value
    assert (error.reason, error.input, error.figure) == ("beta-not-below-max", "bore", "beta")
    assert str(error).startswith("no solution: beta = ")
    with pytest.raises(orifice.CaseError) as raised:
        orifice.solve(**{**FLANGE, "flow_max": "abc"})
    assert raised.value.input == "flow_max" and "not a number" in str(raised.value)
    assert raised.value.reason is None and raised.value.figure is None


def test_warnings_are_codes_and_words():
    r = orifice.solve(**{**FLANGE, "pipe_id": 40, "flow_max": 5, "flow_avg": None})
    assert r.status == "warning" and r.warnings
    assert all(code and ";" not in code for code in r.warnings)
    assert r.messages


@pytest.mark.parametrize("keywords, error", [
    (dict(flowmax=120), "did you mean 'flow_max'"),
    (dict(beta=0.5), "a result of the case"),
    (dict(dp=True), "neither a number nor a text"),
    (dict(dp={"a": 1}), "dict"),
    (dict(tag=b"FT-1"), "decode bytes"),
    (dict(dp=np.array(["2001-01-01"], dtype="datetime64[D]")), "datetime64"),
    (dict(dp=[2500, object()]), "column dp, row 1: object"),
], ids=["unknown", "result", "bool", "dict", "bytes", "dates", "object-in-array"])
def test_usage_errors_raise_at_once(keywords, error):
    with pytest.raises(TypeError, match=error.replace("(", r"\(")):
        orifice.solve(**{**FLANGE, **keywords})


def test_a_missing_column_raises_as_batch_words_it():
    keywords = dict(FLANGE)
    del keywords["pipe_id"]
    with pytest.raises(TypeError, match="missing column 'pipe_id'"):
        orifice.solve(**keywords)
    with pytest.raises(ValueError, match="missing column 'pipe_id'"):
        orifice.solve(pd.DataFrame([keywords]))


def test_jobs_must_be_a_count():
    with pytest.raises(TypeError):
        orifice.solve(**FLANGE, jobs=1.5)
    with pytest.raises(ValueError):
        orifice.solve(**FLANGE, jobs=0)


def test_arrays_broadcast_against_scalars_row_for_row():
    pipes = np.array([100.0, 150.0, 200.0])
    frame = orifice.solve(**{**FLANGE, "pipe_id": pipes, "taps": ["flange", "corner", "flange"]})
    assert isinstance(frame, pd.DataFrame) and len(frame) == 3
    for i, (pipe, taps) in enumerate(zip(pipes, ["flange", "corner", "flange"])):
        one = orifice.solve(**{**FLANGE, "pipe_id": pipe, "taps": taps})
        assert frame["bore"].iloc[i] == one.bore and frame["taps"].iloc[i] == taps
    with pytest.raises(ValueError, match="do not broadcast"):
        orifice.solve(**{**FLANGE, "pipe_id": [100, 150], "dp": [1, 2, 3]})


def test_a_frame_keeps_its_index_order_error_rows_and_unknown_columns():
    frame = pd.DataFrame([FLANGE, {**FLANGE, "flow_max": 50000}, {**FLANGE, "pipe_id": None}],
                         index=[30, 10, 20])
    frame["line_no"] = [7, 8, 9]  # a column the module does not know, an int64 column
    out = orifice.solve(frame)
    assert list(out.index) == [30, 10, 20]
    assert list(out["status"]) == ["ok", "error", "error"]
    assert out["messages"].iloc[1].startswith("line 3, column bore: no solution")
    assert "column pipe_id" in out["messages"].iloc[2]
    assert math.isnan(out["bore"].iloc[1])
    assert out["line_no"].dtype == np.int64 and list(out["line_no"]) == [7, 8, 9]
    assert list(out.columns)[-1] == "line_no"


def test_numpy_scalars_and_object_arrays_of_them_are_numbers():
    one = orifice.solve(**{**FLANGE, "pipe_id": np.float32(150), "dp": np.int64(2500)})
    assert one.bore == orifice.solve(**FLANGE).bore
    frame = orifice.solve(**{**FLANGE, "pipe_id": np.array([np.float32(150), None], dtype=object)})
    assert frame["bore"].iloc[0] == one.bore and frame["status"].iloc[1] == "error"
    with pytest.raises(TypeError, match="bool"):
        orifice.solve(**{**FLANGE, "dp": np.array([np.bool_(True)], dtype=object)})


def test_keywords_override_a_frame_column():
    frame = pd.DataFrame([FLANGE, FLANGE])
    out = orifice.solve(frame, dp=[2500, 5000])
    assert out["bore"].iloc[0] > out["bore"].iloc[1]


def test_a_japanese_tag_read_from_a_cp932_index(tmp_path):
    index = tmp_path / "index.csv"
    pd.DataFrame([{**FLANGE, "tag": "冷却水ポンプ吐出", "service": "冷却水"}]).to_csv(
        index, index=False, encoding="cp932")
    frame = pd.read_csv(index, encoding="cp932")
    out = orifice.solve(frame)
    assert out["tag"].iloc[0] == "冷却水ポンプ吐出" and out["service"].iloc[0] == "冷却水"
    assert out["status"].iloc[0] == "ok"


def test_output_only_columns_of_the_input_are_replaced_with_a_notice():
    frame = pd.DataFrame([{**FLANGE, "beta": 0.1}])
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        out = orifice.solve(frame)
    assert out["beta"].iloc[0] != 0.1
    assert any("beta" in str(w.message) for w in caught)


def many_cases(n):
    rng = np.random.default_rng(5167)
    return pd.DataFrame({**FLANGE, "tag": [f"FT-{i}" for i in range(n)],
                         "flow_max": rng.uniform(20, 200, n), "flow_avg": None,
                         "pipe_id": rng.choice([100.0, 150.0, 200.0], n),
                         "dp": rng.uniform(1000, 10000, n)})


def test_the_rows_do_not_depend_on_the_threads():
    frame = many_cases(2000)
    one = orifice.solve(frame, jobs=1)
    pd.testing.assert_frame_equal(one, orifice.solve(frame, jobs=4))
    pd.testing.assert_frame_equal(one, orifice.solve(frame))


def test_python_threads_solve_at_once_with_the_gil_released():
    frame = many_cases(3000)
    expected = orifice.solve(frame, jobs=1)
    results = [None] * 4

    def work(k):
        results[k] = orifice.solve(frame, jobs=2)

    threads = [threading.Thread(target=work, args=(k,)) for k in range(4)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    for got in results:
        pd.testing.assert_frame_equal(expected, got)


def test_columns_version_and_stubs(source_dir):
    table = orifice.columns()
    names = [c.name for c in table]
    assert names[:3] == ["tag", "job", "fluid"] and "bore" in names and "status" in names
    flow = next(c for c in table if c.name == "flow_max")
    assert (flow.role, flow.unit_column, flow.default_unit) == ("both", "flow_unit", "m3/h")
    assert orifice.__version__.count(".") == 2
    stubs = (orifice.__path__[0] + "/__init__.pyi")
    text = open(stubs, encoding="utf-8").read()
    ast.parse(text)
    assert "flow_max: Values = ...," in text and "    bore: Value" in text
    assert "flow_max" in orifice.solve.__doc__


def test_the_package_docstring_runs():
    assert doctest.testmod(orifice).failed == 0


def test_an_empty_frame_gives_the_output_columns_and_no_row(source_dir):
    frame = pd.read_csv(source_dir / "examples" / "index.csv").iloc[:0]
    out = orifice.solve(frame)
    assert len(out) == 0 and "bore" in out.columns and "service" in out.columns
