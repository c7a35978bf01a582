"""orifice: ISO 5167 flow elements sized and rated as ``orifice batch`` sizes and rates them.

One case::

    >>> import orifice
    >>> r = orifice.solve(taps="flange", flow_max=120, flow_avg=80, flow_unit="m3/h",
    ...                   density=990, temperature=80, pressure=5, viscosity=0.8,
    ...                   pipe_material="SS41P", pipe_id=150, plate_material="SUS304", dp=2500)
    >>> r.bore, r.beta, r.status
    (95.22326, 0.63504785, 'ok')

Many cases: the same call with NumPy arrays (broadcast against each other and the scalars), or
a pandas DataFrame whose columns are batch's input columns, gives a DataFrame of batch's output
columns, row for row, solved on every core (``jobs=``). The keywords, their default units and
the ``*_unit`` keywords are the columns of ``orifice batch`` (``orifice.columns()``), and the
figures are batch's to the last bit.
"""
from ._core import __version__
from ._columns import Column, columns
from ._result import CaseError, Result
from ._solve import solve
from ._datasheet import datasheet

__all__ = ["CaseError", "Column", "Result", "__version__", "columns", "datasheet", "solve"]
