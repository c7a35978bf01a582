#!/usr/bin/python3
"""Times python3-fluids' differential_pressure_meter_solver on the cases of device_solve_bench.

usage: fluids_devices_peer.py [REPEATS]
Prints rows per second of each device and solve (bore, flow, dp), as the C++ benchmark names
them. The cone and wedge rows time fluids' own cone and wedge solver, which puts the cone's
diameter or the wedge's height in the flow equation as a throat diameter: its figures differ
from the published equation, its cost is what is compared.
"""
import sys
import time

from fluids.flow_meter import differential_pressure_meter_solver

P1 = 6.0e5
DP = 2.5e4
CASES = [
    ("orifice", "ISO 5167 orifice", 0.200, 0.100, "flange"),
    ("isa1932-nozzle", "ISA 1932 nozzle", 0.200, 0.110, None),
    ("long-radius-nozzle", "long radius nozzle", 0.200, 0.110, None),
    ("venturi-nozzle", "venuri nozzle", 0.200, 0.110, None),
    ("venturi-as-cast", "as cast convergent venturi tube", 0.200, 0.110, None),
    ("venturi-machined", "machined convergent venturi tube", 0.200, 0.110, None),
    ("venturi-rough-welded", "rough welded convergent venturi tube", 0.250, 0.1375, None),
    ("cone", "cone meter", 0.200, 0.160, None),
    ("wedge", "wedge meter", 0.200, 0.070, None),
    ("eccentric-orifice", "ISO 15377 eccentric orifice", 0.200, 0.120, None),
    ("quarter-circle-orifice", "ISO 15377 quarter-circle orifice", 0.200, 0.080, None),
    ("conical-entrance-orifice", "ISO 15377 conical orifice", 0.200, 0.050, None),
]


def rate(call, repeats):
    start = time.perf_counter()
    for _ in range(repeats):
        call()
    return repeats / (time.perf_counter() - start)


def main():
    repeats = int(sys.argv[1]) if len(sys.argv) > 1 else 300
    for name, meter, d, dim, taps in CASES:
        common = dict(D=d, rho=4.2, mu=1.1e-5, k=1.3, meter_type=meter, taps=taps)
        flow = differential_pressure_meter_solver(D2=dim, P1=P1, P2=P1 - DP, **common)
        solves = {
            "bore": lambda: differential_pressure_meter_solver(m=flow, P1=P1, P2=P1 - DP,
                                                               **common),
            "flow": lambda: differential_pressure_meter_solver(D2=dim, P1=P1, P2=P1 - DP,
                                                               **common),
            "dp": lambda: differential_pressure_meter_solver(m=flow, D2=dim, P1=P1, **common),
        }
        for solve, call in solves.items():
            print(f"{solve}/{name} {rate(call, repeats):.0f}")


if __name__ == "__main__":
    main()
