"""The committed oracle tables (python3-fluids' ISO 5167 solves, python3-iapws' IF97 states)
run through the module as rows of a DataFrame: the flows and the water states they give."""
import re

import numpy as np
import pandas as pd
import pytest

import orifice
from conftest import SOURCE_DIR

TAPS = {"corner": "corner", "dAndDHalf": "d-and-d/2", "flange": "flange"}


def table(path, name):
    """The rows of the constexpr array `name` in `path`: (enumerator or None, numbers...)."""
    text = (SOURCE_DIR / path).read_text()
    body = text[text.index(name):]
    body = body[:body.index("};")]
    rows = []
    for line in re.findall(r"^\s*\{(.*)\},", body, re.MULTILINE):
        cells = [c.strip() for c in line.split(",")]
        enum = cells[0].split("::")[1] if "::" in cells[0] else None
        numbers = [float(c) for c in (cells[1:] if enum else cells)]
        rows.append((enum, *numbers))
    return rows


def kebab(name):
    return re.sub(r"(?<=[a-z0-9])([A-Z])", lambda m: "-" + m.group(1).lower(), name)


def flow_rows(rows, device_of):
    """Flow rows at 20 DEG-C (no expansion) in SI-friendly units, kappa 0 for a liquid."""
    return pd.DataFrame({
        "tag": [f"R{i}" for i in range(len(rows))],
        "solve": "flow", "standard": [device_of(r[0])[2] for r in rows],
        "primary_device": [device_of(r[0])[0] for r in rows],
        "taps": [device_of(r[0])[1] for r in rows],
        "pipe_id": [r[1] for r in rows], "bore": [r[2] for r in rows],
        "density": [r[3] for r in rows], "viscosity": [r[4] for r in rows],
        "viscosity_unit": "Pa.s",
        "pressure": [r[5] / 1000.0 for r in rows], "pressure_unit": "kPaA",
        "dp": [r[5] - r[6] for r in rows], "dp_unit": "Pa",
        "phase": ["gas" if r[7] > 0 else "liquid" for r in rows],
        "kappa": [r[7] if r[7] > 0 else None for r in rows],
        "flow_unit": "kg/s", "temperature": 20.0,
        "pipe_material": "SUS304", "plate_material": "SUS304"})


def relative(a, b):
    return np.abs(np.asarray(a) - np.asarray(b)) / np.abs(np.asarray(b))


def test_orifice_plates_rate_the_flows_of_fluids():
    rows = table("tests/sizing/iso5167_2003_oracle.inc", "kOracleSolves")
    out = orifice.solve(flow_rows(rows, lambda taps: ("orifice", TAPS[taps], "2003")))
    assert len(rows) > 10 and set(out["status"]) <= {"ok", "warning"}
    # The peer solver closes to about 1e-11 relative (tests/sizing/orifice_2003_test.cpp).
    assert relative(out["flow_max"], [r[8] for r in rows]).max() < 1e-10


def test_devices_rate_the_flows_of_fluids():
    rows = table("tests/sizing/devices_oracle.inc", "kOracleDeviceSolves")
    # The plates of ISO/TR 15377 name their taps; their C does not depend on them.
    out = orifice.solve(flow_rows(rows, lambda device: (
        kebab(device), "flange" if device.endswith("Orifice") else None, None)))
    assert len(rows) > 10 and set(out["status"]) <= {"ok", "warning"}, out["messages"]
    assert relative(out["flow_max"], [r[8] for r in rows]).max() < 1e-10


def test_water_and_steam_states_are_those_of_iapws():
    states = table("tests/fluids/iapws_oracle.inc", "kOracleStates")
    # A plate rated at each state, a small dp: the row's density and viscosity are the state's.
    frame = pd.DataFrame({
        "tag": [f"S{i}" for i in range(len(states))], "solve": "dp", "standard": "2003",
        "fluid_model": "iapws-if97", "taps": "flange",
        "temperature": [s[1] for s in states], "temperature_unit": "K",
        "pressure": [s[2] / 1000.0 for s in states], "pressure_unit": "kPaA",
        "flow_max": 0.01, "flow_unit": "kg/s", "pipe_id": 100.0, "bore": 50.0,
        "pipe_material": "SUS304", "plate_material": "SUS304"})
    out = orifice.solve(frame)
    solved = out["status"] != "error"
    assert solved.sum() > len(states) // 2, out["messages"][~solved].unique()
    density = np.array([s[4] for s in states])[solved]
    viscosity = np.array([s[6] for s in states])[solved]
    assert relative(out["density_used"][solved], density).max() < 1e-8
    assert relative(out["viscosity_used"][solved] / 1000.0, viscosity).max() < 1e-7
