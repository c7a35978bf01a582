"""Data sheets from the module: the files of `orifice batch --report`, byte for byte."""
import subprocess

import pandas as pd
import pytest

import orifice
from conftest import SOURCE_DIR

INDEXES = ["index.csv", "devices.csv", "steam.csv"]


@pytest.fixture(autouse=True)
def sheet_date(monkeypatch):
    monkeypatch.setenv("SOURCE_DATE_EPOCH", "1767225600")


@pytest.mark.parametrize("name", INDEXES)
def test_each_rows_sheet_is_batchs(binary, tmp_path, name):
    index = SOURCE_DIR / "examples" / name
    reports = tmp_path / "batch"
    subprocess.run([binary, "batch", "--report", str(reports), "--report-format", "datasheet",
                    "-o", str(tmp_path / "out.csv"), str(index)], check=False)
    expected = sorted(reports.iterdir())
    out = orifice.solve(pd.read_csv(index, float_precision="round_trip"))
    solved = out[out.status != "error"]
    assert len(expected) == len(solved) > 0
    for (_, row), sheet in zip(solved.iterrows(), expected):
        path = tmp_path / ("module-" + sheet.name)
        orifice.datasheet(row, path)
        assert path.read_bytes() == sheet.read_bytes(), sheet.name


def test_a_single_cases_sheet_and_the_failures(binary, tmp_path):
    index = SOURCE_DIR / "examples" / "index.csv"
    subprocess.run([binary, "batch", "--report", str(tmp_path / "batch"), "--report-format",
                    "datasheet", "-o", str(tmp_path / "out.csv"), str(index)], check=False)
    first = pd.read_csv(index, dtype=str, keep_default_na=False).iloc[0]
    row = {k: v for k, v in first.items() if v}
    service = row.pop("service")
    result = orifice.solve(**row)
    frame = orifice.solve(pd.DataFrame([{**row, "service": service}]))
    orifice.datasheet(frame.iloc[0], tmp_path / "row.pdf")
    assert (tmp_path / "row.pdf").read_bytes() == sorted((tmp_path / "batch").iterdir())[0].read_bytes()
    orifice.datasheet(result, tmp_path / "one.pdf")
    assert (tmp_path / "one.pdf").read_bytes()[:5] == b"%PDF-"

    failed = orifice.solve(pd.DataFrame([{**row, "flow_max": 50000}]))
    with pytest.raises(orifice.CaseError, match="no data sheet"):
        orifice.datasheet(failed.iloc[0], tmp_path / "none.pdf")
    with pytest.raises(OSError, match="cannot create"):
        orifice.datasheet(result, tmp_path / "no-such-folder" / "x.pdf")
    with pytest.raises(TypeError):
        orifice.datasheet({"tag": "x"}, tmp_path / "x.pdf")
