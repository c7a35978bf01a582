"""orifice.datasheet: the one-page data sheet of a solved case."""


def datasheet(result, path):
    """Writes the A4 data sheet (PDF) of ``result`` to ``path``."""
    raise NotImplementedError("the data sheet is not available in this build")
