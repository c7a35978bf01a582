#!/usr/bin/python3
"""Writes the type stubs (orifice/__init__.pyi) of the built module from its column table.

    PYTHONPATH=build/default/python python3 -P python/write_stubs.py OUT.pyi

The keywords of solve() and the attributes of Result are the columns of ``orifice batch``, each
with its description and unit as its comment, so that an editor completes and explains them.
"""
import sys

import orifice

HEAD = '''"""Type stubs of orifice, written from the column table of orifice {version}."""
import os
from typing import Any, Iterable, Mapping, NamedTuple, Optional, Sequence, Union, overload

import numpy as np
import numpy.typing as npt
import pandas as pd

__version__: str

Value = Union[float, int, str, None]
Values = Union[Value, Sequence[Value], npt.NDArray[Any], pd.Series]


class Column(NamedTuple):
    name: str
    role: str
    unit: str
    unit_column: str
    default_unit: str
    description: str


def columns() -> list[Column]: ...


class CaseError(ValueError):
    reason: Optional[str]
    input: Optional[str]
    figure: Optional[str]


class Result:
    warnings: list[str]
{attributes}
    def as_dict(self) -> dict[str, Any]: ...


def datasheet(result: Union[Result, pd.Series], path: Union[str, "os.PathLike[str]"], *,
              keep_columns: Iterable[str] = ...) -> None: ...

'''

SOLVE = '''
@overload
def solve(*, jobs: Optional[int] = ..., keep_columns: Iterable[str] = ...,
{scalars}
) -> Result: ...
@overload
def solve(data: Union[pd.DataFrame, Mapping[str, Values], None] = ..., /, *,
          jobs: Optional[int] = ..., keep_columns: Iterable[str] = ...,
{arrays}
) -> pd.DataFrame: ...
'''

TEXTS = {"status", "messages", "warnings"}


def unit_of(column):
    if column.unit_column:
        return f"in {column.unit_column} (default {column.default_unit})"
    return f"in {column.unit}" if column.unit else ""


def comment(column):
    unit = unit_of(column)
    return f"  # {column.description}" + (f"; {unit}" if unit else "")


def main():
    table = orifice.columns()
    attributes = []
    for column in table:
        if column.name == "warnings":
            continue
        kind = "Optional[float]" if column.role == "result" and column.name not in TEXTS else (
            "Optional[str]" if column.name in TEXTS else "Value")
        attributes.append(f"    {column.name}: {kind}{comment(column)}")
    inputs = [c for c in table if c.role != "result"]
    scalars = "\n".join(f"          {c.name}: Value = ...,{comment(c)}" for c in inputs)
    arrays = "\n".join(f"          {c.name}: Values = ...,{comment(c)}" for c in inputs)
    text = HEAD.format(version=orifice.__version__, attributes="\n".join(attributes))
    text += SOLVE.format(scalars=scalars, arrays=arrays)
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    main()
