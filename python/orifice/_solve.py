"""orifice.solve: one case from keywords, or many from arrays or a DataFrame."""
import difflib
import numbers
import warnings as _warnings

import numpy as np

from . import _core
from ._columns import input_names, known_names
from ._result import CaseError, Result, place_of

try:
    import pandas as _pd
except ImportError:  # the module works on NumPy alone; DataFrames need pandas
    _pd = None

_MISSING = _pd.NA if _pd is not None else None
_PLAIN = (str, float, int, type(None))  # a scalar that needs no look


def _is_scalar(value):
    return value is None or isinstance(value, (str, bytes, numbers.Number)) or (
        isinstance(value, np.ndarray) and value.ndim == 0) or value is _MISSING


def _array(name, value):
    """`value` as a float64 or object array of at most one dimension, or a TypeError."""
    if isinstance(value, (bool, np.bool_)):
        raise TypeError(f"{name}: {value!r} is neither a number nor a text")
    if isinstance(value, (bytes, bytearray)):
        raise TypeError(f"{name}: a text is a str (decode bytes first)")
    if value is None or value is _MISSING:
        return np.array(None, dtype=object)
    if isinstance(value, str):
        return np.array(value, dtype=object)
    if isinstance(value, numbers.Real):
        return np.array(float(value), dtype=np.float64)
    if _pd is not None and isinstance(value, (_pd.Series, _pd.Index, _pd.Categorical)):
        value = value.to_numpy() if not isinstance(value, _pd.Categorical) else np.asarray(
            value, dtype=object)
    if not isinstance(value, (np.ndarray, list, tuple)):
        raise TypeError(f"{name}: a {type(value).__name__} is neither a number, a text nor an "
                        "array of them")
    array = np.asarray(value)
    if array.ndim > 1:
        raise ValueError(f"{name}: an array of {array.ndim} dimensions (a column has one)")
    kind = array.dtype.kind
    if kind in "fiu":
        return array.astype(np.float64, copy=False)
    if kind == "U":
        return array.astype(object)
    if kind == "O":
        return array
    raise TypeError(f"{name}: values of dtype {array.dtype} are neither numbers nor texts")


def _unknown_keyword(name):
    if name in known_names():
        return TypeError(f"solve(): {name!r} is a result of the case, not an input")
    near = difflib.get_close_matches(name, sorted(input_names()), n=1)
    hint = f" (did you mean {near[0]!r}?)" if near else ""
    return TypeError(f"solve() got an unexpected keyword argument {name!r}{hint}")


def _jobs(jobs):
    if jobs is None:
        return 0
    if isinstance(jobs, bool) or not isinstance(jobs, numbers.Integral):
        raise TypeError("jobs: the number of threads is an int (None: every core)")
    if jobs < 1:
        raise ValueError("jobs: at least 1 thread (None: every core)")
    return int(jobs)


def _inputs(data, keywords):
    """(names, values, the input frame or None) of a call."""
    names, values, frame = [], [], None
    if data is None:
        pass
    elif _pd is not None and isinstance(data, _pd.DataFrame):
        frame = data
        for k, name in enumerate(data.columns):
            if not isinstance(name, str):
                raise TypeError(f"a column name is a str, not {name!r}")
            names.append(name)
            values.append(data.iloc[:, k])
    elif hasattr(data, "keys") and hasattr(data, "__getitem__"):
        for name in data.keys():
            if not isinstance(name, str):
                raise TypeError(f"a column name is a str, not {name!r}")
            names.append(name)
            values.append(data[name])
    else:
        raise TypeError("solve(): the positional argument is a DataFrame or a mapping of "
                        f"columns, not a {type(data).__name__}")
    inputs = input_names()
    for name, value in keywords.items():
        if name not in inputs:
            raise _unknown_keyword(name)
        if name in names:
            values[names.index(name)] = value
        else:
            names.append(name)
            values.append(value)
    return names, values, frame


def solve(data=None, /, *, jobs=None, keep_columns=(), **columns):
    """Sizes or rates one case, or every row of arrays or a DataFrame, as ``orifice batch``.

    Keywords are batch's input columns with their default units and ``*_unit`` keywords
    (``orifice.columns()``; the guide's column table). ``solve`` says what a row solves for:
    "bore" (the default), "flow" or "dp"; ``standard`` the orifice plate's equations, 1991 (the
    default) or 2003.

    All scalars: one case, returned as an ``orifice.Result``; a case without a valid solution
    raises ``orifice.CaseError``. Arrays (broadcast against each other and the scalars), a
    DataFrame or a mapping of columns as ``data``, with keywords over its columns: a DataFrame
    of batch's output columns in input order (the input's index kept); a row that fails has
    ``status == "error"`` and its message; columns the module does not know are carried
    through. The rows are solved on ``jobs`` threads (None: every core) with the GIL released.
    ``keep_columns``: names carried through however much they resemble a known column.

    An unknown keyword or a value that is neither a number nor a text (nor an array of them)
    raises TypeError at once; a header that batch would refuse (a missing column) ValueError,
    or TypeError for a call of keywords alone.
    """
    names, values, frame = _inputs(data, columns)
    keep = [str(k) for k in ([keep_columns] if isinstance(keep_columns, str) else keep_columns)]
    jobs = _jobs(jobs)
    if data is None and all(type(v) in _PLAIN or _is_scalar(v) for v in values):
        return _one(names, values, keep)
    arrays = [_array(name, value) for name, value in zip(names, values)]
    try:
        broadcast = np.broadcast_arrays(*arrays) if arrays else []
    except ValueError as error:
        raise ValueError("solve(): the arrays' lengths do not broadcast: " +
                         ", ".join(f"{n} {a.shape}" for n, a in zip(names, arrays))) from error
    if broadcast and broadcast[0].ndim == 0:
        broadcast = [a.reshape(1) for a in broadcast]
    rows = len(broadcast[0]) if broadcast else (len(frame) if frame is not None else 1)
    table = _core.solve_table(names, broadcast, rows, keep, jobs, _MISSING)
    if table["error"]:
        raise (TypeError if data is None else ValueError)(f"solve(): {table['error']}")
    if table["notice"]:
        _warnings.warn(table["notice"], stacklevel=2)
    return _frame(table["columns"], table["values"], names, broadcast, frame)


def _one(names, values, keep):
    """One case of scalars: a Result, or CaseError."""
    scalars = []
    for name, value in zip(names, values):
        if type(value) not in _PLAIN:
            if isinstance(value, np.ndarray):
                value = value.item()
            _array(name, value)  # the same TypeError as an array's for a value of no use
        scalars.append(value)
    table = _core.solve_row(names, scalars, keep, _MISSING)
    if table["error"]:
        raise TypeError(f"solve(): {table['error']}")
    if table["notice"]:
        _warnings.warn(table["notice"], stacklevel=3)
    cells = dict(zip(table["columns"], table["values"]))
    if cells.get("status") == "error":
        place, why = place_of(cells.get("messages"))
        failure = table.get("failure")
        if failure is None:  # a cell that cannot be read: its column, no reason of the engine's
            raise CaseError(why, input=place)
        reason, place, figure = failure
        raise CaseError(why, reason=reason, input=place, figure=figure or None)
    return Result(cells, dict(zip(names, scalars)))


def _keywords_doc():
    from ._columns import columns
    lines = ["", "    Keywords (the input columns of ``orifice batch``):", ""]
    for c in columns():
        if c.role == "result":
            continue
        unit = (f" [{c.unit_column}, default {c.default_unit}]" if c.unit_column else
                (f" [{c.unit}]" if c.unit else ""))
        lines.append(f"    {c.name}{unit}: {c.description}")
    return "\n".join(lines) + "\n"


solve.__doc__ += _keywords_doc()


def _frame(out_names, out_values, names, broadcast, frame):
    if _pd is None:
        raise ImportError("many cases come back as a pandas DataFrame: install python3-pandas")
    given = dict(zip(names, broadcast))
    known = known_names()
    columns = {}
    for name, value in zip(out_names, out_values):
        if name not in known and name in given:
            # A column the module does not know comes back as it was given, its dtype kept.
            value = frame[name].to_numpy() if frame is not None else given[name].copy()
        columns[name] = value
    index = frame.index if frame is not None else None
    return _pd.DataFrame(columns, index=index, copy=False)
