#!/usr/bin/python3
"""ISO 5167-2:2003 rows for the batch benchmark, and the same rows solved by python3-fluids.

    index_2003.py generate N SOLVE PHASE > index.csv   # N rows: bore, flow or dp; liquid or gas
    index_2003.py fluids index.csv                     # solve them with fluids, print the time

The rows are at 20 DEG-C (no thermal expansion) and in SI-friendly units (kg/s, Pa, Pa.s,
kPaA), so that fluids' differential_pressure_meter_solver gets exactly the row's inputs. The
benchmark script only needs this; no test does.
"""
import csv
import random
import sys
import time

HEADER = ["tag", "standard", "phase", "solve", "taps", "flow_max", "flow_unit", "density",
          "temperature", "pressure", "pressure_unit", "viscosity", "viscosity_unit", "kappa",
          "pipe_material", "pipe_id", "plate_material", "dp", "dp_unit", "bore"]
TAPS = ["corner", "d-and-d/2", "flange"]
FLUIDS_TAPS = {"corner": "corner", "d-and-d/2": "D", "flange": "flange"}


def generate(n, solve, phase):
    from fluids.flow_meter import differential_pressure_meter_solver as solver
    rng = random.Random(2003)
    out = csv.writer(sys.stdout, lineterminator="\n")
    out.writerow(HEADER)
    # A few hundred distinct cases, repeated: the flows and bores come from fluids itself so
    # that every row has a solution near the middle of the limits of use.
    cases = []
    for i in range(200):
        taps = TAPS[i % 3]
        pipe = round(rng.uniform(50.0, 600.0), 1)
        bore = round(pipe * rng.uniform(0.25, 0.7), 2)
        if phase == "gas":
            rho, mu, kappa = round(rng.uniform(2.0, 50.0), 2), 1.2e-5, 1.3
            p1 = round(rng.uniform(500.0, 5000.0), 1)  # kPaA
            dp = round(p1 * 1000.0 * rng.uniform(0.01, 0.1), 1)  # Pa
        else:
            rho, mu, kappa = round(rng.uniform(700.0, 1050.0), 1), 1.0e-3, 0.0
            p1 = round(rng.uniform(200.0, 2000.0), 1)
            dp = round(rng.uniform(5000.0, 50000.0), 1)
        extra = dict(k=kappa) if phase == "gas" else dict(k=1.4, epsilon_specified=1.0)
        flow = solver(D=pipe / 1000.0, D2=bore / 1000.0, P1=p1 * 1000.0, P2=p1 * 1000.0 - dp,
                      rho=rho, mu=mu, meter_type="ISO 5167 orifice", taps=FLUIDS_TAPS[taps],
                      **extra)
        cases.append((taps, f"{flow:.6g}", rho, p1, mu, kappa if phase == "gas" else "", pipe,
                      dp, bore))
    for i in range(n):
        taps, flow, rho, p1, mu, kappa, pipe, dp, bore = cases[i % len(cases)]
        # The solved cell stays empty, as in an index that asks for it.
        out.writerow([f"FT-{i}", "2003", phase, solve, taps, "" if solve == "flow" else flow,
                      "kg/s", rho, "20", p1, "kPaA", mu, "Pa.s", kappa, "SUS304", pipe,
                      "SUS304", "" if solve == "dp" else dp, "Pa",
                      "" if solve == "bore" else bore])


def solve_with_fluids(path):
    """Solves every row of `path` for its empty cell and prints rows, seconds, rows/s."""
    from fluids.flow_meter import differential_pressure_meter_solver as solver
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f))
    calls = []
    for r in rows:
        gas = r["phase"] == "gas"
        p1 = float(r["pressure"]) * 1000.0
        dp = float(r["dp"]) if r["dp"] else None
        common = dict(D=float(r["pipe_id"]) / 1000.0, rho=float(r["density"]),
                      mu=float(r["viscosity"]), meter_type="ISO 5167 orifice",
                      taps=FLUIDS_TAPS[r["taps"]], P1=p1)
        common.update(dict(k=float(r["kappa"])) if gas else dict(k=1.4, epsilon_specified=1.0))
        if r["solve"] == "bore":
            common.update(m=float(r["flow_max"]), P2=p1 - dp)
        elif r["solve"] == "flow":
            common.update(D2=float(r["bore"]) / 1000.0, P2=p1 - dp)
        else:
            common.update(D2=float(r["bore"]) / 1000.0, m=float(r["flow_max"]))
        calls.append(common)
    start = time.perf_counter()
    for c in calls:
        solver(**c)
    seconds = time.perf_counter() - start
    print(f"{len(calls)} {seconds:.6f} {len(calls) / seconds:.1f}")


if __name__ == "__main__":
    if sys.argv[1] == "generate":
        generate(int(sys.argv[2]), sys.argv[3], sys.argv[4])
    else:
        solve_with_fluids(sys.argv[2])
