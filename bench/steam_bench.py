"""Indexes of water and steam rows for bench/batch_steam_bench.sh, and the Python peer.

usage: steam_bench.py generate ROWS KIND STANDARD MODEL > INDEX
       steam_bench.py peer INDEX
`generate` writes ROWS bore rows of KIND `water` (liquid, 20 to 300 DEG-C, 1 to 200 barG) or
`steam` (superheated, 150 to 550 DEG-C, 1 to 160 barG), corner, D and D/2 and flange taps,
under STANDARD 1991 or 2003, with MODEL `iapws-if97` (temperature and pressure only) or `given`
(the same rows with density, viscosity and, for steam, kappa = rho*w^2/p typed in, from
python3-iapws). Every state keeps clear of the saturation band. `peer` sizes the bores of an
`iapws-if97` index as a user would script it: python3-iapws's IAPWS97(T, P) for density,
viscosity and speed of sound, then fluids' differential_pressure_meter_solver (ISO 5167-2:2003
orifice equations); it prints the rows and the seconds of that loop (reading excluded).
"""
import csv
import math
import random
import sys
import time

TAPS = ["corner", "d-and-d/2", "flange"]
FLUIDS_TAPS = {"corner": "corner", "d-and-d/2": "D and D/2", "flange": "flange"}
BAR = 1e5
ATMOSPHERE = 101325.0


def state(kind, rng):
    from iapws.iapws97 import _PSat_T
    while True:
        if kind == "water":
            t = rng.uniform(20.0, 300.0)
            p = math.exp(rng.uniform(math.log(1.0), math.log(200.0)))
            ps = _PSat_T(t + 273.15 + 5.0) * 1e6
            if p * BAR + ATMOSPHERE > 1.2 * ps:
                return t, p
        else:
            t = rng.uniform(150.0, 550.0)
            p = math.exp(rng.uniform(math.log(1.0), math.log(160.0)))
            tk = t + 273.15
            if tk - 5.0 >= 647.0 or p * BAR + ATMOSPHERE < 0.8 * _PSat_T(tk - 5.0) * 1e6:
                return t, p


def generate(rows, kind, standard, model):
    from iapws import IAPWS97
    rng = random.Random(97)
    out = csv.writer(sys.stdout, lineterminator="\n")
    out.writerow(["tag", "fluid_model", "phase", "standard", "taps", "flow_max", "flow_unit",
                  "temperature", "pressure", "pressure_unit", "density", "viscosity", "kappa",
                  "pipe_material", "plate_material", "pipe_id", "dp", "dp_unit"])
    for i in range(rows):
        t, p = state(kind, rng)
        s = IAPWS97(T=t + 273.15, P=(p * BAR + ATMOSPHERE) / 1e6)
        rho, mu = s.rho, s.mu
        kappa = rho * s.w ** 2 / (p * BAR + ATMOSPHERE)
        pipe = round(math.exp(rng.uniform(math.log(50.0), math.log(500.0))), 1)
        beta = rng.uniform(0.3, 0.7)
        # kPa, at most a fifth of p1: no row below the pressure ratio 0.75
        dp = round(rng.uniform(10.0, min(100.0, 0.2 * (p * BAR + ATMOSPHERE) / 1000)), 1)
        qm = 0.6 / math.sqrt(1 - beta ** 4) * math.pi / 4 * (beta * pipe / 1000) ** 2 * \
            math.sqrt(2 * dp * 1000 * rho)
        flow = round(qm * 3.6, 3)  # t/h
        given = model == "given"
        phase = "gas" if given and kind == "steam" else ""
        out.writerow([f"FT-{i:07d}", model, phase, standard, TAPS[i % 3], flow, "t/h", round(t, 2),
                      round(p, 3), "barG", repr(rho) if given else "",
                      repr(mu * 1000) if given else "",
                      repr(kappa) if given and kind == "steam" else "", "SUS316", "SUS316",
                      pipe, dp, "kPa"])


def peer(index):
    from fluids.flow_meter import differential_pressure_meter_solver
    from iapws import IAPWS97
    with open(index, newline="") as f:
        rows = list(csv.DictReader(f))
    cases = [(float(r["temperature"]) + 273.15, float(r["pressure"]) * BAR + ATMOSPHERE,
              float(r["flow_max"]) / 3.6, float(r["pipe_id"]) / 1000, float(r["dp"]) * 1000,
              FLUIDS_TAPS[r["taps"]]) for r in rows]
    bores = []
    start = time.perf_counter()
    for t, p1, m, d, dp, taps in cases:
        try:
            s = IAPWS97(T=t, P=p1 / 1e6)
            kappa = s.rho * s.w ** 2 / p1
            bore = differential_pressure_meter_solver(D=d, rho=s.rho, mu=s.mu, k=kappa, P1=p1,
                                                      P2=p1 - dp, m=m,
                                                      meter_type="ISO 5167 orifice", taps=taps)
        except Exception:  # noqa: BLE001 - a case outside the solver's reach is one result
            bore = float("nan")
        bores.append(bore)
    seconds = time.perf_counter() - start
    print(len(cases), f"{seconds:.6f}")


if __name__ == "__main__":
    if sys.argv[1] == "generate":
        generate(int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5])
    else:
        peer(sys.argv[2])
