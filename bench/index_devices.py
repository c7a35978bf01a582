#!/usr/bin/python3
"""Rows of one primary device for the batch benchmark, and the same rows solved by python3-fluids.

    index_devices.py generate DEVICE N SOLVE > index.csv   # N gas rows: bore, flow or dp
    index_devices.py fluids DEVICE index.csv               # solve them with fluids, print the time

DEVICE is a `primary_device` name. The rows are at 20 DEG-C (no thermal expansion) and in SI
units (kg/s, Pa, Pa.s, kPaA), so that fluids' differential_pressure_meter_solver gets exactly the
row's inputs; for the cone and the wedge fluids' solver takes the dimension as a throat diameter
(its figures differ from the published equation; its cost is what is compared). The benchmark
script only needs this; no test does.
"""
import csv
import math
import random
import sys
import time

HEADER = ["tag", "primary_device", "phase", "solve", "taps", "flow_max", "flow_unit", "density",
          "temperature", "pressure", "pressure_unit", "viscosity", "viscosity_unit", "kappa",
          "pipe_material", "pipe_id", "plate_material", "dp", "dp_unit", "bore"]

# primary_device: fluids' meter_type, taps, pipe range (mm), beta range, typical C.
DEVICES = {
    "isa1932-nozzle": ("ISA 1932 nozzle", "", (50, 500), (0.44, 0.8), 0.97),
    "long-radius-nozzle": ("long radius nozzle", "", (50, 630), (0.2, 0.8), 0.99),
    "venturi-nozzle": ("venuri nozzle", "", (100, 500), (0.5, 0.775), 0.97),
    "venturi-as-cast": ("as cast convergent venturi tube", "", (100, 800), (0.3, 0.75), 0.984),
    "venturi-machined": ("machined convergent venturi tube", "", (50, 250), (0.4, 0.75), 0.995),
    "venturi-rough-welded": ("rough welded convergent venturi tube", "", (200, 1200), (0.4, 0.7),
                             0.985),
    "cone": ("cone meter", "", (50, 500), (0.45, 0.75), 0.82),
    "wedge": ("wedge meter", "", (50, 600), (0.45, 0.75), 0.72),
    "eccentric-orifice": ("ISO 15377 eccentric orifice", "flange", (100, 1000), (0.46, 0.84), 0.63),
    "quarter-circle-orifice": ("ISO 15377 quarter-circle orifice", "corner", (50, 500),
                               (0.245, 0.6), 0.78),
    "conical-entrance-orifice": ("ISO 15377 conical orifice", "corner", (40, 500), (0.1, 0.316),
                                 0.734),
}


def dimension(device, pipe, beta):
    """The device's `bore` for beta: d, the cone's dc or the wedge's h (by bisection)."""
    if device == "cone":
        return pipe * math.sqrt(1.0 - beta * beta)
    if device == "wedge":
        from fluids.flow_meter import diameter_ratio_wedge_meter
        low, high = 0.0, 1.0
        for _ in range(60):
            mid = 0.5 * (low + high)
            if diameter_ratio_wedge_meter(1.0, mid) < beta:
                low = mid
            else:
                high = mid
        return pipe * low
    return pipe * beta


def generate(device, n, solve):
    _, taps, (d_lo, d_hi), (b_lo, b_hi), c = DEVICES[device]
    rng = random.Random(5167)
    out = csv.writer(sys.stdout, lineterminator="\n")
    out.writerow(HEADER)
    cases = []
    for i in range(200):
        pipe = round(rng.uniform(d_lo, d_hi), 1)
        beta = rng.uniform(b_lo, b_hi)
        rho, mu, kappa = round(rng.uniform(2.0, 50.0), 2), 1.2e-5, 1.3
        p1 = round(rng.uniform(500.0, 5000.0), 1)  # kPaA
        dp = round(p1 * 1000.0 * rng.uniform(0.01, 0.1), 1)  # Pa
        # The flow of the typical C at ε = 1: a solution near the drawn Δp and β.
        d = beta * pipe / 1000.0
        flow = c / math.sqrt(1.0 - beta ** 4) * math.pi / 4.0 * d * d * math.sqrt(2.0 * dp * rho)
        cases.append((f"{device}-{i}", pipe, round(dimension(device, pipe, beta), 3), rho, mu,
                      kappa, p1, dp, flow))
    for i in range(n):
        tag, pipe, dim, rho, mu, kappa, p1, dp, flow = cases[i % len(cases)]
        out.writerow([tag, device, "gas", solve, taps, "" if solve == "flow" else f"{flow:.6g}",
                      "kg/s", rho, 20, p1, "kPaA", mu, "Pa.s", kappa, "SS41P", pipe, "SUS304",
                      "" if solve == "dp" else dp, "Pa", "" if solve == "bore" else dim])


def fluids(device, path):
    from fluids.flow_meter import differential_pressure_meter_solver as solver
    meter = DEVICES[device][0]
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f))
    start = time.perf_counter()
    for r in rows:
        p1 = float(r["pressure"]) * 1000.0
        common = dict(D=float(r["pipe_id"]) / 1000.0, rho=float(r["density"]),
                      mu=float(r["viscosity"]), k=float(r["kappa"]), P1=p1, meter_type=meter,
                      taps=r["taps"] or None)
        try:
            if r["solve"] == "bore":
                solver(m=float(r["flow_max"]), P2=p1 - float(r["dp"]), **common)
            elif r["solve"] == "flow":
                solver(D2=float(r["bore"]) / 1000.0, P2=p1 - float(r["dp"]), **common)
            else:
                solver(m=float(r["flow_max"]), D2=float(r["bore"]) / 1000.0, **common)
        except Exception:  # noqa: BLE001 - a row outside the solver's reach is one result
            pass
    print(len(rows), f"{time.perf_counter() - start:.6f}")


if __name__ == "__main__":
    if sys.argv[1] == "generate":
        generate(sys.argv[2], int(sys.argv[3]), sys.argv[4])
    else:
        fluids(sys.argv[2], sys.argv[3])
