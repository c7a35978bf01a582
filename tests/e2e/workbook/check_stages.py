"""usage: check_stages.py CSV WORKBOOK [SPLIT_WORKBOOK SHEET_ROWS | --calc CALC_CSV]

Holds the `stages` sheet of a workbook of restriction orifice rows to the CSV of the same index:
one row for each stage of every row whose `stage_bores` is not empty, in row order and in flow
order, with the TAG, the row's number, the stage's number, its bore and its upstream and
downstream pressures (stage k from the k-th to the (k+1)-th of `stage_pressures`) as numbers to
the CSV's figures, each unit beside its figures (the row's `bore_unit` and `pressure_unit`),
the header rows, frozen panes and autofilter of the results sheet, and the sheet's columns
described after the results' in sheet `columns`. Read with openpyxl, a
reader that is not its writer; with SPLIT_WORKBOOK (the index written with sheets of SHEET_ROWS
rows) the stage rows go on in stages-2, stages-3, ...; with --calc, CALC_CSV is the sheet as
LibreOffice Calc reads the workbook and exports it (15 significant digits)."""
import csv
import sys

import openpyxl

HEADER = ["tag", "row", "stage", "bore", "bore_unit", "upstream_pressure",
          "downstream_pressure", "pressure_unit"]
UNITS = [None, None, None, "see bore_unit", None, "see pressure_unit", "see pressure_unit", None]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


with open(sys.argv[1], encoding="utf-8", newline="") as f:
    table = list(csv.DictReader(f))
expected = []
for number, row in enumerate(table, start=1):
    if not row["stage_bores"]:
        continue
    bores = [float(b) for b in row["stage_bores"].split(";")]
    pressures = [float(p) for p in row["stage_pressures"].split(";")]
    check(len(pressures) == len(bores) + 1, f"row {number}: {len(bores)} bores, {len(pressures)} pressures")
    for k, bore in enumerate(bores):
        expected.append([row["tag"], number, k + 1, bore, row["bore_unit"] or "mm", pressures[k],
                         pressures[k + 1], row["pressure_unit"] or "kgf/cm2G"])
check(len(expected) > 1, "the index has no restriction orifice stages")


def near(got, want, rel):
    return isinstance(got, (int, float)) and not isinstance(got, bool) and \
        abs(got - want) <= rel * abs(want)


def same_row(got, want, where, rel):
    for c, (g, w) in enumerate(zip(got, want)):
        if isinstance(w, str):
            check(g == w, f"{where} {HEADER[c]}: {g!r} for {w!r}")
        else:
            check(near(g, w, rel), f"{where} {HEADER[c]}: {g!r} for {w!r}")


def stage_rows(book, name):
    sheet = book[name]
    rows = [[c.value for c in r] for r in sheet.iter_rows(max_col=len(HEADER))]
    check(rows[0] == HEADER and rows[1] == UNITS, f"{name}: header rows {rows[:2]}")
    check(sheet.freeze_panes == "A3", f"{name}: frozen at {sheet.freeze_panes}")
    check(sheet.auto_filter.ref == f"A2:H{len(rows)}", f"{name}: autofilter {sheet.auto_filter.ref}")
    for r in sheet.iter_rows(min_row=3):
        for c in r[1:4] + r[5:7]:
            check(c.data_type == "n", f"{name}!{c.coordinate} is not a number")
        check(r[3].number_format == "0.000", f"{name}!{r[3].coordinate}: {r[3].number_format}")
    return rows[2:]


def check_book(path, sheet_rows=None):
    book = openpyxl.load_workbook(path)
    names = [n for n in book.sheetnames if n.startswith("stages")]
    got = [row for name in names for row in stage_rows(book, name)]
    check(len(got) == len(expected), f"{path}: {len(got)} stage rows for {len(expected)}")
    for i, (g, w) in enumerate(zip(got, expected)):
        # libxlsxwriter stores 16 significant digits.
        same_row(g, w, f"{path} stage row {i + 1}", 1e-15)
    if sheet_rows is None:
        check(book.sheetnames == ["results", "stages", "columns"], f"sheets {book.sheetnames}")
        # Sheet `columns` describes the results' columns, then those of `stages`.
        described = list(book["columns"].iter_rows(min_row=2, values_only=True))
        check([d[0] for d in described] == list(table[0].keys()) + [f"stages!{n}" for n in HEADER],
              "the columns sheet does not name the output columns, then those of stages")
        check(all(d[1] in ("input", "result") and d[3] for d in described[-len(HEADER):]),
              "a column of stages without its role or meaning")
        check([d[2] for d in described[-len(HEADER):]] == UNITS, "the units of stages' columns")
        # The results keep their two cells as the CSV's text.
        results = book["results"]
        header = [c.value for c in results[1]]
        for r, row in enumerate(table, start=3):
            for name in ("stage_bores", "stage_pressures"):
                c = results.cell(r, header.index(name) + 1)
                check((c.value or "") == row[name], f"results {name} row {r}: {c.value!r}")
    else:
        per_sheet = sheet_rows - 2
        sheets = (len(expected) + per_sheet - 1) // per_sheet
        check(names == ["stages"] + [f"stages-{k}" for k in range(2, sheets + 1)],
              f"split: {book.sheetnames}")


if len(sys.argv) > 3 and sys.argv[3] == "--calc":
    with open(sys.argv[4], encoding="utf-8", newline="") as f:
        calc = list(csv.reader(f))
    check(calc[0] == HEADER, f"Calc: header {calc[0]}")
    got = []
    for row in calc[2:]:
        got.append([v if HEADER[c] in ("tag", "bore_unit", "pressure_unit") else float(v)
                    for c, v in enumerate(row)])
    check(len(got) == len(expected), f"Calc: {len(got)} stage rows for {len(expected)}")
    for i, (g, w) in enumerate(zip(got, expected)):
        same_row(g, w, f"Calc stage row {i + 1}", 1e-14)
else:
    check_book(sys.argv[2])
    if len(sys.argv) > 3:
        check_book(sys.argv[3], int(sys.argv[4]))

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
