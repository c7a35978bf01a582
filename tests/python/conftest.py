"""Fixtures of the module's tests: the program beside the module and the work tree's files.

ctest runs them with PYTHONPATH on the build tree's package and ORIFICE_BINARY naming the
program built with it (tests/python/CMakeLists.txt).
"""
import json
import os
import pathlib
import subprocess

import pytest

SOURCE_DIR = pathlib.Path(__file__).resolve().parents[2]


@pytest.fixture(scope="session")
def binary():
    path = os.environ.get("ORIFICE_BINARY")
    if not path:
        pytest.fail("ORIFICE_BINARY names no program (run the tests through ctest)")
    return path


@pytest.fixture(scope="session")
def source_dir():
    return SOURCE_DIR


def batch_json(binary, index, *options):
    """The rows that `orifice batch --format json` writes for `index`, as dicts."""
    done = subprocess.run([binary, "batch", "--format", "json", *options, str(index)],
                          capture_output=True, check=False)
    assert done.returncode in (0, 1), done.stderr.decode()
    return [json.loads(line) for line in done.stdout.decode().splitlines()]
