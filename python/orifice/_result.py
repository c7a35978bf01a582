"""The outcome of one case: its figures, or why there are none."""
import re

# An error row's message names its line and column first ("line 2, column bore: why").
_PLACE = re.compile(r"^line \d+, column (?P<input>[^:]+): (?P<why>.*)$", re.DOTALL)


class CaseError(ValueError):
    """A case without a valid solution.

    reason: the engine's stable code of the fault ("beta-not-below-max"), None for a cell that
    cannot be read ("not a number"); input: the column the fault is named by ("bore",
    "flow_max"); figure: the figure it concerns ("beta"), or None. str(error) is batch's
    message without its line number.
    """

    def __init__(self, message, reason=None, input=None, figure=None):  # noqa: A002
        super().__init__(message)
        self.reason = reason
        self.input = input
        self.figure = figure


def place_of(message):
    """(input column, the message without its place) of an error row's message."""
    found = _PLACE.match(message or "")
    if not found:
        return None, message or ""
    return found["input"], found["why"]


class Result:
    """One solved case: each output column of ``orifice batch`` is an attribute.

    Figures are floats in the column's unit (a result's unit is the row's unit column's, e.g.
    ``pressure_loss`` in ``dp_unit``), None where a figure does not apply; ``status`` is "ok"
    or "warning"; ``warnings`` the list of warning codes, ``messages`` the warnings in words.
    """

    __slots__ = ("_cells", "_inputs")

    def __init__(self, cells, inputs):
        object.__setattr__(self, "_cells", cells)  # float, str or None: no NaN
        object.__setattr__(self, "_inputs", inputs)

    def __getattr__(self, name):
        cells = object.__getattribute__(self, "_cells")
        if name == "warnings":
            codes = cells.get("warnings")
            return codes.split(";") if codes else []
        try:
            return cells[name]
        except KeyError:
            raise AttributeError(f"a result has no column {name!r}") from None

    def __setattr__(self, name, value):
        raise AttributeError("a result is read-only")

    def __dir__(self):
        return sorted(set(object.__dir__(self)) | set(self._cells))

    def as_dict(self):
        """Every output column's cell, by name (warnings as the list of codes)."""
        out = dict(self._cells)
        out["warnings"] = self.warnings
        return out

    def __repr__(self):
        solved = self._cells.get("solve") or "bore"
        figure = {"bore": "bore", "flow": "flow_max", "dp": "dp"}.get(solved, "bore")
        return (f"<orifice.Result {self._cells.get('tag') or ''} status={self.status!r} "
                f"{figure}={self._cells.get(figure)!r}>")
