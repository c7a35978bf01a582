"""The user guide's "From Python" session runs on this build and prints what the guide shows."""
import os
import re
import subprocess

from conftest import SOURCE_DIR


def test_the_guides_python_session_prints_what_it_shows():
    guide = (SOURCE_DIR / "docs" / "user-guide.md").read_text(encoding="utf-8")
    section = guide[guide.index("\n## From Python\n"):]
    section = section[:section.index("\n## ", 1)]
    found = re.search(r"<!-- run: expect -->\n```sh\n(.*?)```\n.*?```\n(.*?)```", section, re.DOTALL)
    assert found, "the section has no runnable block with its output"
    script, expected = found.groups()
    # The block names the default build's tree; the test runs it on the build under test.
    build = os.path.dirname(os.environ["PYTHONPATH"].split(os.pathsep)[0])
    script = script.replace("build/default/", f"{build}/")
    done = subprocess.run(["bash", "-e", "-c", script], cwd=SOURCE_DIR, capture_output=True,
                          text=True, check=False)
    assert done.returncode == 0, done.stderr
    assert done.stdout == expected
