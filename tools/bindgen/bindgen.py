#!/usr/bin/env python3
"""Writes the VBA module (bindings/vba/r717.bas), the __stdcall forms of the
C functions that 32-bit VBA calls (bindings/vba/r717_stdcall.h and .c, built
into the 32-bit DLL) and the Fortran module (bindings/fortran/r717.f90) from
the declarations of include/r717/r717.h.

    bindgen.py --update                 rewrite the committed files
    bindgen.py HEADER OUTDIR            write them into OUTDIR
    bindgen.py HEADER OUTDIR --check SYMBOLS BAS F90
        also compare them with the committed BAS and F90 (and the stdcall
        files beside BAS), and check that the modules declare exactly the C
        functions of the export list SYMBOLS.
"""

import difflib
import pathlib
import re
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from r717_header import OPAQUE_TYPES, parse_header

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
COMMITTED = {"r717.bas": ROOT / "bindings/vba/r717.bas", "r717.f90": ROOT / "bindings/fortran/r717.f90",
             "r717_stdcall.h": ROOT / "bindings/vba/r717_stdcall.h",
             "r717_stdcall.c": ROOT / "bindings/vba/r717_stdcall.c"}
STDCALL_FILES = ("r717_stdcall.h", "r717_stdcall.c")
NOTICE = "Generated from include/r717/r717.h by tools/bindgen/bindgen.py: do not edit."
FORTRAN_LINE = 100  # wrap before this column (free form allows 132)


# ---- VBA --------------------------------------------------------------------

# VBA's own names (statements, and the Err object) that a parameter must not
# take; the module adds an underscore.
VBA_RESERVED = {"name", "type", "len", "open", "close", "print", "input", "get", "put", "err"}
# By-value scalars; by-reference types are the same names, passed ByRef.
VBA_VALUE = {"double": "Double", "int": "Long", "bool": "Byte", "size_t": "LongPtr"}


def vba_name(name):
    return name + "_" if name.lower() in VBA_RESERVED else name


def vba_param(param):
    t = param.ctype
    name = vba_name(param.name)
    if t.base in OPAQUE_TYPES:
        return f"ByVal {name} As LongPtr"
    if t.base == "char":
        return f"ByVal {name} As String"  # a pre-sized buffer, copied back
    if not t.pointer:
        return f"ByVal {name} As {VBA_VALUE[t.base]}"
    # An array (batch functions) is passed as its first element.
    vtype = VBA_VALUE.get(t.base, t.base)
    return f"ByRef {name} As {vtype}"


def vba_result(ctype):
    if ctype.pointer:  # objects and the static strings: addresses
        return " As LongPtr"
    return "" if ctype.base == "void" else f" As {VBA_VALUE[ctype.base]}"


def vba_declare(fn, alias=""):
    kind = "Sub" if fn.result.base == "void" and not fn.result.pointer else "Function"
    params = ", ".join(vba_param(p) for p in fn.params)
    lib = f'Lib "r717.dll"' + (f' Alias "{alias}"' if alias else "")
    return f'Public Declare PtrSafe {kind} {fn.name} {lib} ({params}){vba_result(fn.result)}'


def vba_module(header):
    lines = ['Attribute VB_Name = "r717"',
             "' r717.dll for 64-bit and 32-bit Office (VBA7: Office 2010 and later); the",
             "' 32-bit DLL's __stdcall forms for 32-bit Office.", "' " + NOTICE,
             "' Every argument by reference as in C; strings are pre-sized buffers",
             "' (String$(n, vbNullChar)); arrays are passed as their first element.",
             "Option Explicit", ""]
    for enum in header.enums:
        lines += [f"Public Const {n} As Long = {v}" for n, v in enum.items]
    lines.append("")
    for struct in header.structs:
        lines.append(f"Public Type {struct.name}")
        lines += [f"    {vba_name(f)} As Double" for f in struct.fields]
        lines += ["End Type", ""]
    lines.append("#If Win64 Then")
    lines += [vba_declare(fn) for fn in header.functions]
    lines += ["#ElseIf VBA7 Then",
              "' 32-bit Office calls __stdcall: the 32-bit r717.dll's forms of the same functions."]
    lines += [vba_declare(fn, stdcall_name(fn.name)) for fn in header.functions]
    lines += ["#End If", ""]
    lines += (HERE / "r717_wrappers.bas").read_text().splitlines()
    return "\r\n".join(lines) + "\r\n"  # the VBA editor imports CRLF files


# ---- The __stdcall forms ---------------------------------------------------

STDCALL_SUFFIX = "_stdcall"


def stdcall_name(name):
    return name + STDCALL_SUFFIX


def c_type(ctype):
    return ("const " if ctype.const else "") + ctype.base + ("*" if ctype.pointer else "")


def c_signature(fn, name, convention):
    params = ", ".join(f"{c_type(p.ctype)} {p.name}" for p in fn.params) or "void"
    return f"{c_type(fn.result)} {convention}{name}({params})"


def stdcall_header(header):
    lines = ["/* r717: the __stdcall forms of the C functions, exported by the 32-bit",
             " * r717.dll beside the cdecl functions themselves (whose ABI they leave",
             " * alone) for 32-bit VBA, which calls __stdcall only. Each is named after",
             f" * its function with \"{STDCALL_SUFFIX}\" appended, and exported both undecorated",
             " * (the name VBA's Declare ... Alias gives) and decorated with its @n (the",
             " * name C programs that include this header link through the import library).",
             " * " + NOTICE,
             " *",
             " * With R717_STDCALL_AS_PLAIN_NAMES defined the plain names stand for these",
             " * forms: a C program written for the cdecl functions then calls them. */",
             "#ifndef R717_STDCALL_H", "#define R717_STDCALL_H", "",
             "#include <r717/r717.h>", "",
             "#if defined(_WIN32) && !defined(_WIN64)",
             "#define R717_STDCALL __stdcall",
             "#else",
             "#define R717_STDCALL",
             "#endif", "",
             "#ifdef __cplusplus", 'extern "C" {', "#endif", ""]
    lines += [f"R717_API {c_signature(fn, stdcall_name(fn.name), 'R717_STDCALL ')};"
              for fn in header.functions]
    lines += ["", "#ifdef __cplusplus", "}", "#endif", "",
              "#ifdef R717_STDCALL_AS_PLAIN_NAMES"]
    lines += [f"#define {fn.name} {stdcall_name(fn.name)}" for fn in header.functions]
    lines += ["#endif", "", "#endif /* R717_STDCALL_H */"]
    return "\n".join(lines) + "\n"


def stdcall_source(header):
    lines = ["/* r717: the __stdcall forms of the C functions (r717_stdcall.h); each",
             " * calls its function. " + NOTICE + " */",
             "#include \"r717_stdcall.h\"", ""]
    for fn in header.functions:
        call = f"{fn.name}({', '.join(p.name for p in fn.params)})"
        body = call if fn.result.base == "void" and not fn.result.pointer else "return " + call
        lines += [c_signature(fn, stdcall_name(fn.name), "R717_STDCALL ") + " {",
                  f"    {body};", "}", ""]
    return "\n".join(lines[:-1]) + "\n"


# ---- Fortran ----------------------------------------------------------------

FORTRAN_KIND = {"double": "real(c_double)", "int": "integer(c_int)",
                "bool": "logical(c_bool)", "size_t": "integer(c_size_t)",
                "char": "character(kind=c_char)"}


def reads_nonconst_inputs(fn):
    """The two-input records read their inputs from their first, writable
    places (and overwrite them with the solved state)."""
    return bool(fn.params) and fn.params[0].ctype.pointer and not fn.params[0].ctype.const


def fortran_decl(param, fn):
    t = param.ctype
    if t.base in OPAQUE_TYPES:
        return f"type(c_ptr), value :: {param.name}"
    kind = FORTRAN_KIND.get(t.base, f"type({t.base})")
    if not t.pointer:
        return f"{kind}, value :: {param.name}"
    if t.const:
        intent = "in"
    elif reads_nonconst_inputs(fn):
        intent = "inout"  # the pair's inputs are among them
    elif t.base == "int" and not fn.is_batch:
        intent = "inout"  # err: several records merge into it
    else:
        intent = "out"
    array = "(*)" if fn.is_batch or t.base == "char" else ""
    return f"{kind}, intent({intent}) :: {param.name}{array}"


def fortran_result(ctype):
    if ctype.pointer:
        return "type(c_ptr)"
    return None if ctype.base == "void" else FORTRAN_KIND[ctype.base]


def wrap(head, items, tail, indent):
    """head(item, item, ...)tail, continued with & before FORTRAN_LINE."""
    lines, line = [], indent + head + "("
    for i, item in enumerate(items):
        piece = item + (", " if i + 1 < len(items) else "")
        if len(line) + len(piece.rstrip()) + 2 > FORTRAN_LINE:
            lines.append(line.rstrip() + " &")
            line = indent + "    "
        line += piece
    line += ")"
    if len(line) + len(tail) > FORTRAN_LINE:
        lines.append(line + " &")
        line = indent + "    " + tail.lstrip()
    else:
        line += tail
    return lines + [line]


def kinds_used(decls):
    used = ["c_bool", "c_char", "c_double", "c_int", "c_ptr", "c_size_t"]
    return [k for k in used if any(re.search(rf"\b{k}\b", d) for d in decls)]


def fortran_interface(fn, structs):
    result = fortran_result(fn.result)
    kind = "function" if result else "subroutine"
    decls = [fortran_decl(p, fn) for p in fn.params]
    if result:
        decls.append(f"{result} :: {fn.name}")
    imports = kinds_used(decls) + [s for s in structs if any(f"type({s})" in d for d in decls)]
    out = wrap(f"{kind} {fn.name}", [p.name for p in fn.params], f' bind(C, name="{fn.name}")', "    ")
    if imports:
        out.append("      import :: " + ", ".join(imports))
    out += ["      " + d for d in decls]
    out.append(f"    end {kind} {fn.name}")
    return out


def fortran_module(header):
    structs = [s.name for s in header.structs]
    lines = ["! r717: bind(C) interfaces of the C functions.", "! " + NOTICE,
             "! Arguments by reference as in C; records through separate variables;",
             "! strings are character(kind=c_char) arrays, zero-terminated.",
             "module r717",
             "  use, intrinsic :: iso_c_binding",
             "  implicit none", ""]
    for enum in header.enums:
        lines += [f"  integer(c_int), parameter :: {n} = {v}" for n, v in enum.items]
    lines.append("")
    for struct in header.structs:
        lines.append(f"  type, bind(C) :: {struct.name}")
        lines += [f"    real(c_double) :: {f}" for f in struct.fields]
        lines += [f"  end type {struct.name}", ""]
    lines += ["  ! The library's own variables on Linux. A Windows DLL's variables may not",
              "  ! bind so (the program can get a copy of its own): check before relying on it."]
    for name, ctype in header.globals:
        kind = "type(c_ptr)" if ctype.pointer else FORTRAN_KIND[ctype.base]
        lines.append(f'  {kind}, bind(C, name="{name}") :: {name}')
    lines += ["", "  interface"]
    for fn in header.functions:
        lines += fortran_interface(fn, structs)
    lines += ["  end interface", ""]
    lines += (HERE / "r717_helpers.f90").read_text().splitlines()
    lines.append("end module r717")
    return "\n".join(lines) + "\n"


# ---- The consistency check ----------------------------------------------------

def exported_c_functions(symbols_text, header):
    """The export list without the C++ names and the globals."""
    names = set()
    for line in symbols_text.splitlines():
        line = line.strip()
        if not line or line.startswith("#") or line.startswith("?"):
            continue
        if not line.startswith("_Z"):
            names.add(line)
    return names - {name for name, _ in header.globals}


def check_names(label, declared, expected):
    ok = True
    if declared - expected:
        print(f"{label}: not exported: {sorted(declared - expected)}")
        ok = False
    if expected - declared:
        print(f"{label}: missing: {sorted(expected - declared)}")
        ok = False
    return ok


def compare(label, generated, committed):
    if generated == committed:
        return True
    diff = difflib.unified_diff(committed.splitlines(), generated.splitlines(),
                                "committed", "generated", lineterm="", n=1)
    print(f"{label} differs from the generator's output (run tools/bindgen/bindgen.py --update):")
    print("\n".join(list(diff)[:40]))
    return False


def write(header, paths):
    paths["r717.bas"].write_bytes(vba_module(header).encode("ascii"))
    paths["r717.f90"].write_text(fortran_module(header))
    paths["r717_stdcall.h"].write_text(stdcall_header(header))
    paths["r717_stdcall.c"].write_text(stdcall_source(header))


def main(argv):
    if argv[1:] == ["--update"]:
        write(parse_header((ROOT / "include/r717/r717.h").read_text()), COMMITTED)
        return 0
    if len(argv) not in (3, 7) or (len(argv) == 7 and argv[3] != "--check"):
        print(__doc__)
        return 2
    header = parse_header(pathlib.Path(argv[1]).read_text())
    outdir = pathlib.Path(argv[2])
    outdir.mkdir(parents=True, exist_ok=True)
    write(header, {name: outdir / name for name in COMMITTED})
    if len(argv) == 3:
        return 0
    bas, f90 = (outdir / "r717.bas").read_bytes().decode("ascii"), (outdir / "r717.f90").read_text()
    symbols, bas_path, f90_path = (pathlib.Path(a) for a in argv[4:])
    committed_bas = bas_path.read_bytes().decode("ascii")
    committed_f90 = f90_path.read_text()
    exported = exported_c_functions(symbols.read_text(), header)
    ok = check_names("r717.h", {fn.name for fn in header.functions}, exported)
    ok &= check_names("r717.bas", set(re.findall(
        r'^Public Declare PtrSafe (?:Sub|Function) (\w+) Lib "r717\.dll"', committed_bas, re.M)), exported)
    ok &= check_names("r717.f90", set(re.findall(
        r'bind\(C, name="(\w+)"\)', committed_f90)) - {n for n, _ in header.globals} - {"strlen"}, exported)
    ok &= compare("r717.bas", bas, committed_bas)
    ok &= compare("r717.f90", f90, committed_f90)
    for name in STDCALL_FILES:
        ok &= compare(name, (outdir / name).read_text(), (bas_path.parent / name).read_text())
    print(f"{len(exported)} C functions: " + ("bindings consistent" if ok else "FAILED"))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
