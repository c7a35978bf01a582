"""orifice.datasheet: the one-page data sheet of a solved case, as batch's --report writes it."""
import math
import os

import numpy as np

from . import _core
from ._result import CaseError, Result

try:
    import pandas as _pd
except ImportError:
    _pd = None

_MISSING = _pd.NA if _pd is not None else None


def _plain(value):
    if isinstance(value, np.generic):
        value = value.item()
    if isinstance(value, float) and math.isnan(value):
        return None
    return value


def _row_of(result):
    """(names, values) of the input row of `result`: a Result, or a row of a result DataFrame."""
    if isinstance(result, Result):
        inputs = object.__getattribute__(result, "_inputs")
        return list(inputs), [_plain(v) for v in inputs.values()]
    if _pd is not None and isinstance(result, _pd.Series):
        # A row of solve()'s DataFrame, read again as batch reads its own output: the inputs as
        # applied, the carried columns, and the results, which batch makes anew (but `u_c`,
        # which it reads as the given uncertainty of a calibrated C).
        names = [n for n in result.index if isinstance(n, str)]
        return names, [_plain(result[n]) for n in names]
    raise TypeError("datasheet(): a Result of orifice.solve() or a row (Series) of its DataFrame, "
                    f"not a {type(result).__name__}")


def datasheet(result, path, *, keep_columns=()):
    """Writes the A4 data sheet (PDF) of ``result`` at ``path``: the sheet that ``orifice batch
    --report DIR --report-format datasheet`` writes for the same row, byte for byte.

    ``result``: a ``Result`` of ``orifice.solve()``, or a row of its DataFrame (``df.iloc[i]``,
    a row of ``df.iterrows()``). A new file beside ``path`` is renamed over it once whole.
    Raises CaseError for a case without a solution (it has no sheet), OSError when the file
    cannot be written or the print engine (orifice-print.so of the program's package, with
    pango, cairo and the fonts) cannot be loaded.
    """
    path = os.fspath(path)
    if not isinstance(path, str):
        raise TypeError("datasheet(): the path is a str")
    names, values = _row_of(result)
    keep = [str(k) for k in ([keep_columns] if isinstance(keep_columns, str) else keep_columns)]
    failure = _core.write_datasheet(names, values, path, keep, _MISSING)
    if failure is None:
        return
    if failure.startswith("no data sheet: "):
        raise CaseError(failure)
    raise OSError(failure)
