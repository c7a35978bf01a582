"""Times the Python module on an index: as arrays on one thread and on every core, and one scalar
solve() call; the peer (fluids_peer.py) and `orifice batch` are timed by python_bench.sh.

usage: PYTHONPATH=BUILD/python python3 python_module_bench.py INDEX
Prints "name seconds rows" lines: the index is read by pandas and turned into columns before
the clock starts; each timing is the best of three calls.
"""
import sys
import time

import numpy as np
import pandas as pd

import orifice


def best(call, repeat=3):
    times = []
    for _ in range(repeat):
        start = time.perf_counter()
        call()
        times.append(time.perf_counter() - start)
    return min(times)


def main():
    frame = pd.read_csv(sys.argv[1], dtype={"tag": str}, float_precision="round_trip")
    columns = {name: frame[name].to_numpy() for name in frame.columns}
    rows = len(frame)
    one = orifice.solve(columns, jobs=1)
    assert (one["status"] != "error").all(), one["messages"].dropna().unique()[:3]
    print(f"module-1 {best(lambda: orifice.solve(columns, jobs=1)):.6f} {rows}")
    print(f"module-all {best(lambda: orifice.solve(columns)):.6f} {rows}")
    row = {name: (v.item() if isinstance(v, np.generic) else v)
           for name, v in frame.iloc[0].items() if not pd.isna(v)}
    calls = 2000
    seconds = best(lambda: [orifice.solve(**row) for _ in range(calls)])
    print(f"scalar {seconds:.6f} {calls}")


if __name__ == "__main__":
    main()
