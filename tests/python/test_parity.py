"""Every example index through `orifice batch` and through the module: every cell the same,
numbers to the bit, texts as texts, columns in the same order."""
import math
import struct

import pandas as pd
import pytest

import orifice
from conftest import SOURCE_DIR, batch_json

INDEXES = sorted(p for p in (SOURCE_DIR / "examples").glob("*.csv")
                 if not p.name.endswith("-output.csv"))


def same(expected, got):
    """Whether a JSON cell and a module cell are the same value (bits of a number)."""
    if expected is None:
        # A carried column comes back as it was given: "" is the CSV's empty cell.
        return got is None or got == "" or (isinstance(got, float) and math.isnan(got))
    if isinstance(expected, bool) or isinstance(got, bool):
        return False
    if isinstance(expected, (int, float)):
        return isinstance(got, float) and struct.pack("<d", expected) == struct.pack("<d", got)
    return expected == got


def compare(rows, frame):
    assert len(rows) == len(frame)
    assert list(rows[0]) == list(frame.columns)
    for i, row in enumerate(rows):
        for name, expected in row.items():
            got = frame[name].iloc[i]
            if isinstance(expected, list):
                # A list in JSON (the warnings' codes, a figure per stage) is a ';'-separated
                # cell in the module, as in batch's CSV: element by element.
                parts = got.split(";") if isinstance(got, str) and got else []
                got = [float(p) if isinstance(e, (int, float)) else p
                       for p, e in zip(parts, expected)] if len(parts) == len(expected) else parts
                ok = len(got) == len(expected) and all(same(e, g) for e, g in zip(expected, got))
            else:
                ok = same(expected, got)
            assert ok, f"row {i + 1}, {name}: batch {expected!r}, module {got!r}"


def test_there_are_indexes_to_compare():
    assert len(INDEXES) >= 4


@pytest.mark.parametrize("index", INDEXES, ids=lambda p: p.name)
def test_cells_as_batch_reads_them(binary, index):
    """The index's cells as texts, as batch reads them."""
    frame = pd.read_csv(index, dtype=str, keep_default_na=False)
    compare(batch_json(binary, index), orifice.solve(frame, jobs=2))


@pytest.mark.parametrize("index", INDEXES, ids=lambda p: p.name)
def test_cells_as_pandas_types_them(binary, index):
    """The index read by pandas as a notebook reads it: numbers as float64, empty as NaN."""
    frame = pd.read_csv(index, float_precision="round_trip")
    out = orifice.solve(frame)
    rows = batch_json(binary, index)
    # A column that pandas reads as numbers (a material code, a carried figure) comes back as
    # the module was given it: compare the columns that batch itself writes.
    carried = [name for name in out.columns if name not in {c.name for c in orifice.columns()}]
    for name in carried:
        pd.testing.assert_series_equal(out[name], frame[name])
    compare([{k: v for k, v in row.items() if k not in carried} for row in rows],
            out.drop(columns=carried))


def test_a_large_index_across_the_modules_parts(binary, tmp_path):
    """More rows than the module solves at once, with error rows in every part: the same rows,
    the same line numbers in the messages, on one thread and on several."""
    lines = ["tag,solve,taps,flow_max,flow_unit,density,temperature,pressure,viscosity,"
             "pipe_material,pipe_id,plate_material,dp,bore,note"]
    taps = ["corner", "d-and-d/2", "flange", "vena-contracta"]
    for i in range(20000):
        flow = "abc" if i % 997 == 5 else f"{(80 + i % 400) ** 2 / 250 * (0.5 + i % 13 / 13):.2f}"
        dp = "50" if i % 1499 == 7 else f"{1000 + i % 50 * 200}"  # no solution at this dp
        # A column of numbers whose one text comes in the last part.
        pipe = "x" if i == 19990 else f"{80 + i * 7 % 400}"
        lines.append(f"FT-{i},bore,{taps[i % 4]},{flow},m3/h,{900 + i % 100},{20 + i % 200},5,"
                     f"{0.3 + i % 17 / 10:.1f},{i % 9 + 1},{pipe},{(i + 4) % 9 + 1},"
                     f"{dp},,n{i}")
    index = tmp_path / "large.csv"
    index.write_text("\n".join(lines) + "\n")
    rows = batch_json(binary, index)
    assert sum(r["status"] == "error" for r in rows) > 20
    frame = pd.read_csv(index, dtype=str, keep_default_na=False)
    compare(rows, orifice.solve(frame, jobs=1))
    compare(rows, orifice.solve(frame, jobs=3))
