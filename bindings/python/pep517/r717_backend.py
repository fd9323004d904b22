"""PEP 517 build backend of the r717 Python package, standard library only.

The package is the CMake project's Python component: this backend configures
the source tree with CMake for the interpreter that runs it (R717_PYTHON=ON,
so a missing header or pybind11 stops the build with its reason), builds the
module and the library, installs the component into a staging folder and
zips that into a wheel. It needs no package from an index, so
``pip install .`` works offline, with or without build isolation.

Settings, as ``--config-settings NAME=VALUE`` (pip) or environment variables:

* ``build-dir`` / ``R717_PIP_BUILD_DIR``: keep the CMake build there (for
  incremental rebuilds) instead of a temporary folder;
* ``table-dir`` / ``R717_TABLE_DIR``: embed the tables of an earlier build
  (its ``tables`` folder) instead of generating them.

The number of compile jobs follows ``CMAKE_BUILD_PARALLEL_LEVEL`` (default:
the processor count).
"""

import base64
import hashlib
import os
import pathlib
import re
import shutil
import subprocess
import sys
import sysconfig
import tempfile
import zipfile

ROOT = pathlib.Path(__file__).resolve().parents[3]
NAME = "r717"


# ---- metadata -----------------------------------------------------------------

def _project_table():
    """The [project] table of pyproject.toml."""
    text = (ROOT / "pyproject.toml").read_text(encoding="utf-8")
    try:
        import tomllib
    except ImportError:  # Python < 3.11: the few plain keys this file uses
        return _plain_project_table(text)
    return tomllib.loads(text)["project"]


def _plain_project_table(text):
    table, section = {}, None
    for line in text.splitlines():
        line = line.split("#", 1)[0].strip()
        if line.startswith("["):
            section = line.strip("[]")
            continue
        if section != "project" or "=" not in line:
            continue
        key, value = (part.strip() for part in line.split("=", 1))
        if value.startswith("["):
            table[key] = re.findall(r'"([^"]*)"', value)
        elif value.startswith('"'):
            table[key] = value.strip('"')
    return table


def _version():
    """The CMake project's version, the package's too."""
    text = (ROOT / "CMakeLists.txt").read_text(encoding="utf-8")
    found = re.search(r"project\(\s*r717\s+VERSION\s+([0-9.]+)", text)
    if not found:
        raise RuntimeError("r717: no project version in CMakeLists.txt")
    return found.group(1)


def _metadata():
    project = _project_table()
    lines = ["Metadata-Version: 2.1", f"Name: {NAME}", f"Version: {_version()}",
             f"Summary: {project.get('description', '')}"]
    if "requires-python" in project:
        lines.append(f"Requires-Python: {project['requires-python']}")
    lines += [f"Requires-Dist: {dep}" for dep in project.get("dependencies", [])]
    for extra, deps in project.get("optional-dependencies", {}).items():
        lines.append(f"Provides-Extra: {extra}")
        lines += [f'Requires-Dist: {dep}; extra == "{extra}"' for dep in deps]
    return "\n".join(lines) + "\n"


def _tag():
    """The wheel tag of the running interpreter (CPython, this platform)."""
    version = f"{sys.version_info.major}{sys.version_info.minor}"
    implementation = "cp" if sys.implementation.name == "cpython" else "py"
    abi = f"cp{version}" if implementation == "cp" else "none"
    platform = re.sub(r"[-.]", "_", sysconfig.get_platform())
    return f"{implementation}{version}-{abi}-{platform}"


def _dist_info():
    return f"{NAME}-{_version()}.dist-info"


def _wheel_file():
    return (f"Wheel-Version: 1.0\nGenerator: {NAME} build backend\n"
            f"Root-Is-Purelib: false\nTag: {_tag()}\n")


# ---- building -------------------------------------------------------------------

def _setting(config_settings, name, variable):
    value = (config_settings or {}).get(name) or os.environ.get(variable)
    return value or None


def _run(command):
    print("r717:", " ".join(str(c) for c in command), flush=True)
    subprocess.run([str(c) for c in command], check=True)


def _build_package(build_dir, stage, table_dir):
    """Configures, builds and installs the Python component into stage."""
    cmake = shutil.which("cmake")
    if cmake is None:
        raise RuntimeError("r717: building the package needs CMake >= 3.25 (Debian: cmake)")
    configure = [cmake, "-S", ROOT, "-B", build_dir, "-DCMAKE_BUILD_TYPE=Release",
                 "-DR717_PYTHON=ON", f"-DPython3_EXECUTABLE={sys.executable}",
                 f"-DR717_PYTHON_INSTALL_DIR={stage}",
                 "-DR717_BUILD_TESTS=OFF", "-DR717_BUILD_BENCHMARKS=OFF",
                 "-DR717_BUILD_TOOLS=OFF"]
    if table_dir:
        configure.append(f"-DR717_TABLE_DIR={pathlib.Path(table_dir).resolve()}")
    _run(configure)
    jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or str(os.cpu_count() or 1)
    _run([cmake, "--build", build_dir, "--target", "r717_python", "--parallel", jobs])
    _run([cmake, "--install", build_dir, "--component", "python"])


def _record_line(path, data):
    digest = base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(b"=").decode()
    return f"{path},sha256={digest},{len(data)}"


def _write_wheel(stage, wheel_directory):
    dist_info = _dist_info()
    name = f"{NAME}-{_version()}-{_tag()}.whl"
    files = sorted(p for p in (pathlib.Path(stage) / NAME).rglob("*") if p.is_file())
    extra = {f"{dist_info}/METADATA": _metadata().encode(),
             f"{dist_info}/WHEEL": _wheel_file().encode(),
             f"{dist_info}/top_level.txt": f"{NAME}\n".encode(),
             f"{dist_info}/LICENSE": (ROOT / "LICENSE").read_bytes()}
    records = []
    with zipfile.ZipFile(pathlib.Path(wheel_directory) / name, "w", zipfile.ZIP_DEFLATED) as wheel:
        for path in files:
            arcname = path.relative_to(stage).as_posix()
            data = path.read_bytes()
            info = zipfile.ZipInfo(arcname)
            info.external_attr = (path.stat().st_mode & 0o777 | 0o100000) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            wheel.writestr(info, data)
            records.append(_record_line(arcname, data))
        for arcname, data in extra.items():
            wheel.writestr(arcname, data)
            records.append(_record_line(arcname, data))
        records.append(f"{dist_info}/RECORD,,")
        wheel.writestr(f"{dist_info}/RECORD", "\n".join(records) + "\n")
    return name


# ---- PEP 517 hooks ----------------------------------------------------------------

def get_requires_for_build_wheel(config_settings=None):
    return []


def prepare_metadata_for_build_wheel(metadata_directory, config_settings=None):
    folder = pathlib.Path(metadata_directory) / _dist_info()
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "METADATA").write_text(_metadata(), encoding="utf-8")
    (folder / "WHEEL").write_text(_wheel_file(), encoding="utf-8")
    return folder.name


def build_wheel(wheel_directory, config_settings=None, metadata_directory=None):
    kept = _setting(config_settings, "build-dir", "R717_PIP_BUILD_DIR")
    table_dir = _setting(config_settings, "table-dir", "R717_TABLE_DIR")
    with tempfile.TemporaryDirectory(prefix="r717-wheel-") as scratch:
        build_dir = pathlib.Path(kept).resolve() if kept else pathlib.Path(scratch) / "build"
        stage = pathlib.Path(scratch) / "stage"
        _build_package(build_dir, stage, table_dir)
        return _write_wheel(stage, wheel_directory)
