"""pip install of the source tree into a fresh virtual environment, offline,
with and without build isolation, each time followed by an import and a use
of r717 from another folder.

    pip_install_check.py SOURCE_DIR TABLE_DIR SKIP_CODE

The environment sees the system site-packages (numpy). Exits with SKIP_CODE
when this interpreter cannot make an environment with pip (Debian:
python3-venv). The build reuses the tables in TABLE_DIR; the library and the
module are compiled anew.
"""

import os
import pathlib
import subprocess
import sys
import tempfile

# Run in the new environment, from a folder that holds no r717: the package
# must come from the environment's site-packages, with its own library.
USE = r"""
import math, os, pathlib, sys
import r717
here = pathlib.Path(r717.__file__).resolve().parent
assert pathlib.Path(sys.prefix).resolve() in here.parents, here
assert any(p.name.startswith("libr717.so") for p in here.iterdir()), list(here.iterdir())
rec, codes = r717.state("Th", 300.0, [1.4e6, 1.6e6])
assert codes.tolist()[0] == 501 and math.isfinite(float(rec["p"][0])), rec
assert math.isnan(float(rec["T"][1])) and codes.tolist()[1] == 407, (rec, codes)
print("imported", r717.__file__)
"""


def main(source, tables, skip):
    with tempfile.TemporaryDirectory(prefix="r717-pip-") as scratch:
        scratch = pathlib.Path(scratch)
        env_dir = scratch / "venv"
        made = subprocess.run([sys.executable, "-m", "venv", "--system-site-packages", env_dir],
                              capture_output=True, text=True)
        if made.returncode != 0:
            print("skipped: no venv with pip here:", made.stderr.strip()[-300:])
            return skip
        python = env_dir / "bin" / "python"
        if subprocess.run([python, "-m", "pip", "--version"], capture_output=True).returncode:
            print("skipped: the environment has no pip")
            return skip
        env = dict(os.environ, PIP_NO_INPUT="1", PIP_DISABLE_PIP_VERSION_CHECK="1",
                   R717_TABLE_DIR=tables)
        env.pop("PYTHONPATH", None)
        elsewhere = scratch / "elsewhere"
        elsewhere.mkdir()
        # Isolated (pip's default), then with the environment's own packages.
        for options in ([], ["--no-build-isolation", "--force-reinstall", "--no-deps"]):
            subprocess.run([python, "-m", "pip", "install", "--no-index", "--no-cache-dir",
                            *options, source], env=env, check=True, cwd=scratch)
            subprocess.run([python, "-c", USE], env=env, check=True, cwd=elsewhere)
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3], int(sys.argv[3])))
