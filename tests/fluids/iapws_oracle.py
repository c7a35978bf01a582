#!/usr/bin/python3
"""Writes iapws_oracle.inc: water and steam properties computed by Debian's python3-iapws.

The C++ tests read the committed table and never need Python. Run this script again only to
regenerate the table (Debian python3-iapws, /usr/bin/python3):

    tests/fluids/iapws_oracle.py > tests/fluids/iapws_oracle.inc

States are drawn at random inside each IF97 region and placed just either side of each region
boundary (the saturation line, the B23 line, the 623.15 K, 863.15 K and 1073.15 K isotherms,
the 100 MPa and 50 MPa limits and the range's corners). IAPWS97(T, P) evaluates regions 1, 2
and 5 from their equations and solves region 3's p(rho, T) = p by Newton from the backward
equation v(p, T) (scipy's default tolerance, 1.48e-8 kg/m3); IAPWS97(P, x) gives the
saturated liquid (x = 0) and vapour (x = 1), in region 3 by scipy's fsolve from the backward
equation (stopping at 1.49e-8 relative); its viscosity is the IAPWS 2008 formulation without
the critical enhancement.
"""
import math
import random

from iapws import IAPWS97
from iapws.iapws97 import _P23_T, _PSat_T, _TSat_P

PMIN = 611.212677e-6  # MPa, ps(273.15 K): python3-iapws refuses lower pressures
REGION3_TOP = 863.15


def cell(x, width=24):
    """x as the shortest decimal that reads back to it, with its comma, padded to `width`."""
    return f"{repr(float(x)) + ',':{width}}"


def log_uniform(rng, low, high):
    return math.exp(rng.uniform(math.log(low), math.log(high)))


def states(rng):
    """(T K, p MPa, note) across every region and near each boundary."""
    out = []
    for _ in range(12):  # region 1
        t = rng.uniform(273.15, 623.15)
        out.append((t, log_uniform(rng, _PSat_T(t) * 1.01, 100.0), "region 1"))
    for _ in range(12):  # region 2 below 623.15 K
        t = rng.uniform(273.15, 623.15)
        out.append((t, log_uniform(rng, PMIN, _PSat_T(t) * 0.99), "region 2"))
    for _ in range(8):  # region 2 beside region 3
        t = rng.uniform(623.15, REGION3_TOP)
        out.append((t, log_uniform(rng, PMIN, _P23_T(t) * 0.99), "region 2"))
    for _ in range(8):  # region 2 up to 800 DEG-C
        out.append((rng.uniform(REGION3_TOP, 1073.15), log_uniform(rng, PMIN, 100.0), "region 2"))
    for _ in range(12):  # region 3, above the critical temperature
        t = rng.uniform(647.2, REGION3_TOP)
        out.append((t, rng.uniform(_P23_T(t) * 1.01, 100.0), "region 3"))
    for _ in range(6):  # region 3 liquid below the critical temperature
        t = rng.uniform(623.2, 646.0)
        out.append((t, rng.uniform(_PSat_T(t) * 1.01, 100.0), "region 3 liquid"))
    for _ in range(6):  # region 3 vapour below the critical temperature
        t = rng.uniform(623.2, 646.0)
        low = _P23_T(t) * 1.001
        high = _PSat_T(t) * 0.999
        if low < high:
            out.append((t, rng.uniform(low, high), "region 3 vapour"))
    for _ in range(10):  # region 5
        out.append((rng.uniform(1073.16, 2273.15), log_uniform(rng, PMIN, 50.0), "region 5"))

    near = 1e-6
    for t in (280.0, 373.15, 453.15, 550.0, 620.0):  # the saturation line, both sides
        ps = _PSat_T(t)
        out.append((t, ps * (1 + near), "saturation line, liquid side"))
        out.append((t, ps * (1 - near), "saturation line, vapour side"))
    for t in (625.0, 635.0, 645.0):  # the saturation line inside region 3
        ps = _PSat_T(t)
        out.append((t, ps * (1 + 1e-3), "saturation line, region 3 liquid side"))
        out.append((t, ps * (1 - 1e-3), "saturation line, region 3 vapour side"))
    for t in (646.9, 647.0, 647.09):  # the saturation line just below the critical point
        ps = _PSat_T(t)
        out.append((t, ps * (1 + 1e-4), "near the critical point, liquid side"))
        out.append((t, ps * (1 - 1e-4), "near the critical point, vapour side"))
    out.append((647.2, 22.1, "just above the critical point"))
    for t in (623.2, 650.0, 700.0, 800.0, 863.0):  # the B23 line, both sides
        p23 = _P23_T(t)
        out.append((t, p23 * (1 + near), "B23, region 3 side"))
        out.append((t, p23 * (1 - near), "B23, region 2 side"))
    for p in (20.0, 50.0, 100.0):  # the 623.15 K isotherm between regions 1 and 3
        out.append((623.15, p, "623.15 K, region 1 side"))
        out.append((623.15 + 1e-4, p, "623.15 K, region 3 side"))
    for p in (0.01, 1.0, 50.0, 100.0):  # the 1073.15 K isotherm between regions 2 and 5
        if p <= 50.0:
            out.append((1073.15 + 1e-4, p, "1073.15 K, region 5 side"))
        out.append((1073.15, p, "1073.15 K, region 2 side"))
    for t in (273.15, 300.0, 600.0, 800.0, 1073.15):  # 100 MPa
        out.append((t, 100.0, "100 MPa"))
    for t in (1100.0, 1500.0, 2273.15):  # 50 MPa, the top of region 5, 2000 DEG-C
        out.append((t, 50.0, "50 MPa"))
        out.append((2273.15, PMIN * 2 if t == 1100.0 else t / 1000.0, "2000 DEG-C"))
    for p in (PMIN * 1.001, 0.001):  # low pressures at 0 DEG-C and above
        out.append((273.15, p, "0 DEG-C, low pressure"))
        out.append((500.0, p, "low pressure"))
    return out


def main():
    rng = random.Random(97)
    out = []
    out.append("// Generated by iapws_oracle.py from python3-iapws (IAPWS97); do not edit.")
    out.append("// clang-format off")

    out.append("inline constexpr OracleState kOracleStates[] = {")
    out.append("//  T K                     p Pa                    region  rho kg/m3"
               "               w m/s                   mu Pa.s")
    for t, p, note in states(rng):
        s = IAPWS97(T=t, P=p)
        out.append(f"    {{{cell(t)}{cell(p * 1e6)}{s.region},      {cell(s.rho)}{cell(s.w)}"
                   f"{repr(s.mu)}}},  // {note}")
    out.append("};")

    # At the critical point the isotherm is flat to third order: the density follows from the
    # pressure only to about 1e-4 relative, and IAPWS97 returns rho_c there by definition.
    out.append("inline constexpr OracleState kOracleCriticalPoint = {")
    s = IAPWS97(T=647.096, P=22.064)
    out.append(f"    {cell(647.096)}{cell(22.064e6)}{s.region},      {cell(s.rho)}{cell(s.w)}"
               f"{repr(s.mu)}}};")

    out.append("inline constexpr OracleSaturated kOracleSaturated[] = {")
    out.append("//  p Pa                    side             T K                     rho kg/m3"
               "               w m/s                   mu Pa.s")
    pressures = [PMIN * 1.01, 0.001, 0.0101325, 0.101325, 0.5, 1.0, 2.0, 5.0, 10.0, 15.0,
                 16.5, 16.6, 18.0, 20.0, 21.0, 21.8, 22.0, 22.05, 22.063]
    for p in pressures:
        for x, side in ((0, "Side::liquid, "), (1, "Side::vapour, ")):
            s = IAPWS97(P=p, x=x)
            out.append(f"    {{{cell(p * 1e6)}{side:17}{cell(s.T)}{cell(s.rho)}{cell(s.w)}"
                       f"{repr(s.mu)}}},")
    out.append("};")

    out.append("inline constexpr OracleSaturationPressure kOracleSaturationPressures[] = {")
    out.append("//  T K                     ps Pa")
    for t in [273.15, 273.16, 283.15, 300.0, 373.15, 400.0, 473.15, 500.0, 550.0, 600.0,
              623.15, 630.0, 640.0, 647.0, 647.096]:
        out.append(f"    {{{cell(t)}{repr(_PSat_T(t) * 1e6)}}},")
    out.append("};")
    print("\n".join(out))


if __name__ == "__main__":
    main()
