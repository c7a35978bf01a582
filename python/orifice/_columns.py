"""The columns of ``orifice batch``: the module's vocabulary."""
from functools import lru_cache
from typing import NamedTuple

from . import _core


class Column(NamedTuple):
    """One column, as ``orifice batch --columns`` describes it.

    role: "input" (read), "result" (written) or "both" (read, and written as applied or
    solved); unit: its one unit, or "" where a row names its unit in ``unit_column``;
    default_unit: the unit of a row that names none; description: English.
    """

    name: str
    role: str
    unit: str
    unit_column: str
    default_unit: str
    description: str


@lru_cache(maxsize=None)
def _table():
    return tuple(Column(*row) for row in _core.columns())


def columns():
    """Every column of ``orifice batch`` in output order (inputs, status columns, results)."""
    return list(_table())


@lru_cache(maxsize=None)
def input_names():
    """The names that a call may give: the columns read from an index."""
    return frozenset(c.name for c in _table() if c.role != "result")


@lru_cache(maxsize=None)
def known_names():
    return frozenset(c.name for c in _table())
