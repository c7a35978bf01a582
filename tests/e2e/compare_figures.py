#!/usr/bin/env python3
"""usage: tests/e2e/compare_figures.py BEFORE AFTER [SOURCE_TREE]

Each output figure of two builds of orifice, one by one: every examples/*.csv and every
tests/e2e/batch/*/in/*.csv of SOURCE_TREE (default: this work tree) is run by both binaries as
JSON Lines, as it is and with --standard 2003, --solve flow and --solve dp, and each field of
every row (a result column, the solved input column, status, warnings, messages) is compared as
written. Prints a Markdown table: each field, the rows that have a value in it, the rows whose
value differs, and whether it is byte-identical. A field of one build only is listed as such.
Not a test of ctest: a change that must keep every figure runs it against the build before it
(tests/e2e/compare_builds.sh compares the whole outputs, data sheets and reports included).
"""
import glob
import json
import os
import subprocess
import sys
import tempfile

VARIANTS = [[], ["--standard", "2003"], ["--solve", "flow"], ["--solve", "dp"]]


def rows(binary, index, args, work):
    result = subprocess.run([binary, "batch", "--format", "json", *args, index],
                            cwd=work, capture_output=True, timeout=300, check=False)
    # Numbers kept as their text: a figure is compared as it is written.
    return [json.loads(line, parse_float=str, parse_int=str)
            for line in result.stdout.decode().splitlines() if line.strip()]


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    before, after = (os.path.realpath(b) for b in sys.argv[1:3])
    tree = os.path.realpath(sys.argv[3] if len(sys.argv) > 3 else
                            os.path.join(os.path.dirname(__file__), "..", ".."))
    inputs = sorted(glob.glob(os.path.join(tree, "examples", "*.csv")))
    inputs += sorted(glob.glob(os.path.join(tree, "tests", "e2e", "batch", "*", "in", "*.csv")))
    filled, differing, order, only = {}, {}, [], {}
    runs = 0
    with tempfile.TemporaryDirectory() as work:
        os.environ["SOURCE_DATE_EPOCH"] = "1700000000"
        for index in inputs:
            for args in VARIANTS:
                runs += 1
                a, b = rows(before, index, args, work), rows(after, index, args, work)
                if len(a) != len(b):
                    print(f"{index} {args}: {len(a)} rows before, {len(b)} after", file=sys.stderr)
                for x, y in zip(a, b):
                    for key in list(x) + [k for k in y if k not in x]:
                        if key not in filled:
                            order.append(key)
                            filled[key] = differing[key] = 0
                        if (key in x) != (key in y):
                            only[key] = "before" if key in x else "after"
                            continue
                        if x[key] is not None or y[key] is not None:
                            filled[key] += 1
                        if x[key] != y[key]:
                            differing[key] += 1
    print(f"{len(inputs)} indexes, {runs} runs each way\n")
    print("| field | rows with a value | rows differing | byte-identical |")
    print("|---|---:|---:|---|")
    for key in order:
        if key in only:
            print(f"| `{key}` | {filled[key]} | — | {only[key]} only |")
        else:
            same = "yes" if differing[key] == 0 else "no"
            print(f"| `{key}` | {filled[key]} | {differing[key]} | {same} |")
    return 0 if not any(differing.values()) and not only else 1


if __name__ == "__main__":
    sys.exit(main())
