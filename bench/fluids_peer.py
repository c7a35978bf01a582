"""Sizes the bore rows of an index with fluids' differential_pressure_meter_solver.

usage: fluids_peer.py INDEX OUTPUT
Reads the index (the columns that bench/batch_bench.sh generates), converts each row to SI,
solves for the bore with the ISO 5167 orifice equations, writes tag and bore (mm) to OUTPUT and
prints the seconds the solver loop took (reading and writing excluded, to the peer's favour).
"""
import csv
import sys
import time

from fluids.flow_meter import differential_pressure_meter_solver

TAPS = {"corner": "corner", "d-and-d/2": "D and D/2", "flange": "flange"}
MMH2O_PA = 9.80665


def main():
    with open(sys.argv[1], newline="") as f:
        rows = list(csv.DictReader(f))
    cases = []
    for r in rows:
        rho = float(r["density"])
        flow = float(r["flow_max"])
        m = flow * 1000.0 / 3600.0 if r["flow_unit"] == "t/h" else flow * rho / 3600.0
        p1 = 101325.0 + float(r["pressure"]) * 98066.5
        dp = float(r["dp"]) * MMH2O_PA
        cases.append((r["tag"], float(r["pipe_id"]) / 1000.0, rho, float(r["viscosity"]) / 1000.0,
                      p1, p1 - dp, m, TAPS[r["taps"]]))
    results = []
    start = time.perf_counter()
    for tag, d, rho, mu, p1, p2, m, taps in cases:
        try:
            bore = differential_pressure_meter_solver(D=d, rho=rho, mu=mu, k=1.4, P1=p1, P2=p2,
                                                      m=m, meter_type="ISO 5167 orifice",
                                                      taps=taps)
        except Exception:  # noqa: BLE001 - a case outside the solver's reach is one result
            bore = float("nan")
        results.append((tag, bore * 1000.0))
    seconds = time.perf_counter() - start
    with open(sys.argv[2], "w", newline="") as f:
        csv.writer(f).writerows(results)
    print(f"{seconds:.6f}")


if __name__ == "__main__":
    main()
