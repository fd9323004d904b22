"""Reads the declarations of include/r717/r717.h: the exported functions and
globals, the record structs and the enums. The header is written out in full
(no macros generate declarations), so a small parser suffices."""

import re
from dataclasses import dataclass

# Names of the C types the bindings map; anything else is a parse error.
SCALAR_TYPES = ("double", "int", "bool", "char", "size_t", "void")
OPAQUE_TYPES = ("r717_refrigerant", "r717_units")


@dataclass(frozen=True)
class CType:
    base: str
    const: bool = False
    pointer: bool = False


@dataclass(frozen=True)
class Param:
    name: str
    ctype: CType


@dataclass(frozen=True)
class Function:
    name: str
    result: CType
    params: tuple

    @property
    def is_batch(self):
        """A function over arrays: its pointers address n elements each."""
        return any(p.ctype.base == "size_t" for p in self.params)


@dataclass(frozen=True)
class Struct:
    name: str
    fields: tuple


@dataclass(frozen=True)
class Enum:
    name: str
    items: tuple  # (name, value) pairs


@dataclass(frozen=True)
class Header:
    functions: tuple
    globals: tuple  # (name, CType) pairs
    structs: tuple
    enums: tuple


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return re.sub(r"//[^\n]*", " ", text)


def parse_ctype(text, known_structs):
    words = text.replace("*", " * ").split()
    const = "const" in words
    pointer = "*" in words
    if words.count("*") > 1:
        raise ValueError(f"pointer to pointer: {text!r}")
    bases = [w for w in words if w not in ("const", "*")]
    if len(bases) != 1:
        raise ValueError(f"cannot read the type {text!r}")
    base = bases[0]
    if base not in SCALAR_TYPES + OPAQUE_TYPES + tuple(known_structs):
        raise ValueError(f"unknown type {base!r}")
    return CType(base, const, pointer)


def parse_param(text, known_structs):
    match = re.fullmatch(r"(.*?)(\w+)", text.strip(), flags=re.S)
    if not match:
        raise ValueError(f"cannot read the parameter {text!r}")
    return Param(match.group(2), parse_ctype(match.group(1), known_structs))


def parse_structs(code):
    structs = []
    for name, body in re.findall(r"typedef\s+struct\s+(\w+)\s*\{(.*?)\}\s*\1\s*;", code, flags=re.S):
        fields = []
        for decl in body.split(";"):
            decl = decl.strip()
            if not decl:
                continue
            kind, names = decl.split(None, 1)
            if kind != "double":
                raise ValueError(f"record field of type {kind!r} in {name}")
            fields += [n.strip() for n in names.split(",")]
        structs.append(Struct(name, tuple(fields)))
    return tuple(structs)


def parse_enums(code):
    enums = []
    for name, body in re.findall(r"enum\s+(\w+)\s*\{(.*?)\}\s*;", code, flags=re.S):
        items, value = [], 0
        for item in body.split(","):
            item = item.strip()
            if not item:
                continue
            if "=" in item:
                item, given = (s.strip() for s in item.split("="))
                value = int(given)
            items.append((item, value))
            value += 1
        enums.append(Enum(name, tuple(items)))
    return tuple(enums)


def parse_header(text):
    code = strip_comments(text)
    structs = parse_structs(code)
    struct_names = [s.name for s in structs]
    functions, globals_ = [], []
    for decl in re.findall(r"R717_API\s+([^;{}]*);", code):
        decl = " ".join(decl.split())
        if "(" not in decl:
            # extern R717_API type name: a global (extern precedes the macro).
            param = parse_param(decl, struct_names)
            globals_.append((param.name, param.ctype))
            continue
        match = re.fullmatch(r"(.*?)(\w+)\s*\((.*)\)", decl)
        if not match:
            raise ValueError(f"cannot read the declaration {decl!r}")
        result = parse_ctype(match.group(1), struct_names)
        params = () if match.group(3).strip() == "void" else tuple(
            parse_param(p, struct_names) for p in match.group(3).split(","))
        functions.append(Function(match.group(2), result, params))
    if re.search(r"extern\s+R717_API", code) is None:
        raise ValueError("no exported globals found")
    return Header(tuple(functions), tuple(globals_), structs, parse_enums(code))
