#!/usr/bin/env python3
"""Checks that host codes are named once, in the platform headers.

Every number the host gives a meaning has its name in platform/include (a
namespace such as RVUndoEvent, or a class constant such as
IfcDataInterface::kClearAll). The module's sources (module/) and the
stand-in's (standin/) use those names.
A source file fails the check when it

1. redefines a platform constant: a constant, enumerator or #define whose name
   and value are those of a platform constant, the name being specific (two
   words or more: kSymbolScaleZ, not kNone);
2. defines a code of a family the platform names: its name matches the
   family's pattern below (kUndoTypeTool, kTagSymbolFolderKind,
   kStateCopied, ...), whatever its value;
3. passes a bare number to a host call whose argument the platform names
   (GetHostSettingByCode(500, ...), NumberToText(0, ...), ...);
4. uses a constant of its own where the platform's codes of a family go:
   passed at a code's place in a host call (rule 3's calls), assigned to or
   compared with what elsewhere takes a family's code, returned where a
   sink's answer is a family's code, or passed at the same place of the same
   call as a family's code elsewhere (list.push_back({name, kMine}) beside
   list.push_back({name, RVParameterStyleMode::kFromStyle})). This follows
   the value whatever the constant's name, and wherever the constant is
   defined: in the file itself or in a module or stand-in header it includes,
   directly or through other headers;
5. (module sources only) checks gSDK, or a pointer copied from it, for null:
   all module code runs after the entry call's set-up and uses gSDK without
   checking it.

Prints each offence as file:line and why, and fails when there is one.

Usage: check_host_codes.py [ROOT]   (the repository; the current one by default)
"""
import os
import re
import sys

# Rule 2: per family, the pattern a local name of one of its codes matches,
# and the platform header that names the family.
FAMILIES = [
    ("RVUndoEvent", "sdk/SDKUndo.h", r"Undo(Type|Event|Kind)"),
    ("RVObjectType", "sdk/SDKTypes.h", r"Obj(ect)?Type(?!s)|TypeCode"),
    ("RVPropertyCode", "sdk/SDKProperties.h", r"Prop(erty)?Code|ObjectProperty"),
    ("RVObjectNumber", "sdk/SDKProperties.h",
     r"ObjectNumber|(Drip|Valve|Controller|Outlet|PointOfConnection|SystemComponent)Object"),
    ("RVTraversal", "sdk/SDKTraversal.h", r"Travers|SelectedObjects"),
    ("RVLinkKind", "sdk/SDKAssociations.h", r"Link(Kind|Type)|Association(Kind|Type)"),
    ("RVNumberFormat", "sdk/SDKNumbers.h", r"NumberFormat"),
    ("RVFolderSelector", "Filing.h", r"Folder(Kind|Selector|Specifier)|ResourceFolder"),
    ("RVHostSetting", "sdk/SDKHostSettings.h", r"HostSetting|HostVariable|HostPreference|(Preference|Setting)\d+"),
    ("RVObjectStateKind", "IParametricEventSink.h", r"^kState[A-Z]|StateKind|StateCode"),
    ("RVObjectEvent", "IObjUpdateSupport.h", r"EventKind|ObjectEvent|(Deleting|Deleted|Reshaped)Kinds?$"),
    ("RVExtendedProperty", "HostExtensionServices.h", r"ExtendedProp|(Byte|Flag|Bool|Char)Propert"),
    ("RVEditRealKind", "sdk/SDKDialogs.h", r"(Angle|Length|Number|Real|Value|Edit)Kind|PlainNumber|EditReal"),
    ("RVParameterStyleMode", "sdk/SDKStyles.h", r"FromStyle|StyleMode"),
    ("RVHotSpotType", "sdk/SDKTools.h", r"HotSpot(Type|Kind)?$"),
    ("RVResourceType", "sdk/SDKResourceLists.h", r"Resource(Type|Kind)|SymbolResource"),
    ("RVFieldType", "sdk/SDKRecords.h", r"FieldType|Param(eter)?Type|HostType"),
    ("RVNesting", "sdk/SDKDocumentContext.h", r"Nest(ing|ed)"),
    ("RVSpecialEditAnswer", "IParametricEventSink.h", r"SpecialEdit"),
    ("RVEditRequest", "sdk/SDKParametricObjects.h", r"EditRequest|RequestCode"),
    ("IfcDataInterface", "IfcDataInterface.h", r"Clear(All|Flag|Mode)"),
    ("IResourceContent", "IResourceContent.h", r"ImportMode"),
]

# Rule 3: host calls whose argument at that position (from 0) is a named code.
CALLS = [
    ("Begin", 0, "RVUndoEvent"),
    ("BeginUndoEvent", 0, "RVUndoEvent"),
    ("GetHostSettingByCode", 0, "RVHostSetting"),
    ("SetHostSettingByCode", 0, "RVHostSetting"),
    ("GetObjectPropertyByCode", 1, "RVPropertyCode"),
    ("SetObjectPropertyByCode", 1, "RVPropertyCode"),
    ("SetExtendedPropertyByte", 1, "RVExtendedProperty"),
    ("SetExtendedPropertyFlag", 1, "RVExtendedProperty"),
    ("GetExtendedProperty", 1, "RVExtendedProperty"),
    ("NumberToText", 0, "RVNumberFormat"),
    ("TextToNumber", 0, "RVNumberFormat"),
    ("FindFile", 0, "RVFolderSelector"),
    ("SetByLocation", 0, "RVFolderSelector"),
    ("CollectAll", 1, "RVTraversal"),
    ("IsObjectNested", 1, "RVNesting"),
    ("RequestObjectEdit", 1, "RVEditRequest"),
    ("RequestParametricReset", 1, "RVResetRequest"),
    ("ImportSelected", 0, "IResourceContent"),
    ("AddHotSpot", 0, "RVHotSpotType"),
    ("AddToolHotSpot", 0, "RVHotSpotType"),
    ("WatchObjectType", 0, "RVObjectType"),
]

# Rule 4: sink methods whose answer is a code of a family.
RETURNS = [
    ("OnInitExtendedProperties", "RVExtendedPropertiesAnswer"),
    ("OnObjectStateChange", "RVObjectStateKind"),
]

NUMBER = r"-?(?:0[xX][0-9a-fA-F]+|\d+)[uUlL]*"
CONSTANT = re.compile(r"\b(k[A-Z0-9]\w*)\s*(?:=\s*|\{\s*)(" + NUMBER + r")\s*(?=[;,}])")
ARRAY = re.compile(r"\b(k[A-Z0-9]\w*)\s*\[\s*\d*\s*\]\s*=\s*\{\s*((?:" + NUMBER + r"\s*,?\s*)+)\}")
DEFINE = re.compile(r"^\s*#\s*define\s+([A-Za-z_]\w*)\s+\(?\s*(" + NUMBER + r")\s*\)?\s*$")
ENUM = re.compile(r"\benum\b[^{;()]*\{([^{}]*)\}")
GSDK_NULL_CHECK = (r"!\s*{0}\b(?!\s*(->|\.))", r"\b{0}\s*[!=]=", r"[!=]=\s*{0}\b(?!\s*(->|\.))", r"\b{0}\s*\?",
                   r"\b{0}\s*(&&|\|\|)", r"(&&|\|\|)\s*{0}\b(?!\s*(->|\.))", r"\bif\s*\(\s*{0}\s*\)",
                   r"\bassert\s*\(\s*{0}\b(?!\s*(->|\.))", r"bool\s*[>(]\s*\(?\s*{0}\s*\)")


def number(text):
    return int(text.rstrip("uUlL"), 0)


def strip_comments_and_strings(text):
    """The text with comments and literals blanked, lines kept in place."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == "'" and i > 0 and text[i - 1].isalnum() and i + 1 < n and text[i + 1].isalnum():
            i += 1  # a digit separator: 1'000
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (min(j, n) - i - 1) + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def camel(name):
    """UNDO_TYPE_COMMAND -> kUndoTypeCommand, for the patterns."""
    if not name.isupper():
        return name
    return "k" + "".join(part.capitalize() for part in name.split("_") if part)


def words(name):
    return re.findall(r"[A-Z][a-z]*|\d+", name[1:] if name.startswith("k") else name)


def read_platform(root):
    """{name: [(family, value)]} of every integer constant of the platform headers."""
    constants = {}
    base = os.path.join(root, "platform", "include")
    raw = {}
    for directory, _, names in os.walk(base):
        for file_name in sorted(names):
            if not file_name.endswith(".h"):
                continue
            path = os.path.join(directory, file_name)
            text = strip_comments_and_strings(open(path, encoding="utf-8").read())
            scopes = []  # (name, depth at which it closes)
            depth = 0
            for token in re.finditer(r"\b(namespace|class|struct)\s+(\w+)[^;{]*\{|\{|\}|"
                                     r"constexpr\s+[\w:]+\s+(k\w+)\s*=\s*([^;]+);", text):
                if token.group(1):
                    depth += 1
                    scopes.append((token.group(2), depth))
                elif token.group(0) == "{":
                    depth += 1
                elif token.group(0) == "}":
                    if scopes and scopes[-1][1] == depth:
                        scopes.pop()
                    depth -= 1
                elif token.group(3):
                    family = scopes[-1][0] if scopes else os.path.relpath(path, base)
                    raw[(family, token.group(3))] = token.group(4).strip()
    values = {}

    def evaluate(expression, seen=()):
        def resolve(match):
            family, name = match.group(1), match.group(2)
            if (family, name) in seen or (family, name) not in raw:
                raise ValueError(expression)
            return str(evaluate(raw[(family, name)], seen + ((family, name),)))
        text = re.sub(r"\b(\w+)::(k\w+)\b", resolve, expression)
        text = re.sub(r"(?<=\d)[uUlL]+\b", "", text)
        if not re.fullmatch(r"[\d\sxXa-fA-F|()<>+*-]+", text):
            raise ValueError(expression)
        return int(eval(text, {"__builtins__": {}}))  # digits and operators only

    for (family, name), expression in raw.items():
        try:
            values[(family, name)] = evaluate(expression)
        except (ValueError, SyntaxError):
            continue
    for (family, name), value in values.items():
        constants.setdefault(name, []).append((family, value))
    family_values = {}
    for (family, name), value in values.items():
        family_values.setdefault(family, {}).setdefault(value, name)
    return constants, family_values


def module_dirs(root):
    return ["module"]


def definitions(text, scoped_enums=True):
    """(line, name, values) of every integer constant, enumerator and #define.

    Without `scoped_enums`, the enumerators of an `enum class` are left out:
    they do not convert to a number, so they cannot stand where a host code goes.
    """
    found = []
    line_of = lambda offset: text.count("\n", 0, offset) + 1  # noqa: E731
    for number_, line in enumerate(text.split("\n"), 1):
        if re.search(r"\b(constexpr|const)\b", line):
            for match in CONSTANT.finditer(line):
                found.append((number_, match.group(1), [number(match.group(2))]))
            for match in ARRAY.finditer(line):
                found.append((number_, match.group(1), [number(v) for v in re.findall(NUMBER, match.group(2))]))
        match = DEFINE.match(line)
        if match:
            found.append((number_, match.group(1), [number(match.group(2))]))
    for enum in ENUM.finditer(text):
        if not scoped_enums and re.match(r"enum\s+(class|struct)\b", enum.group(0)):
            continue
        for match in re.finditer(r"\b(k[A-Z0-9]\w*)\s*=\s*(" + NUMBER + r")\s*(?=[,}]|$)", enum.group(1)):
            found.append((line_of(enum.start(1) + match.start()), match.group(1), [number(match.group(2))]))
    return found


def arguments(text, start):
    """The top-level arguments of the call whose '(' is at start; None when unclosed on the line."""
    depth, current, out = 0, [], []
    for c in text[start:]:
        if c == "\n":
            return None
        if c in "([{":
            depth += 1
            if depth == 1:
                continue
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                out.append("".join(current).strip())
                return out
        elif c == "," and depth == 1:
            out.append("".join(current).strip())
            current = []
            continue
        current.append(c)
    return None


def check_file(path, text, constants, family_values, is_module):
    problems = []
    for line, name, values in definitions(text):
        key = camel(name)
        for family, header, pattern in FAMILIES:
            if re.search(pattern, key):
                known = [f"{family}::{family_values[family][v]}" for v in values if v in family_values.get(family, {})]
                use = f"use {', '.join(known)}" if known else f"name it in platform/include/{header}"
                problems.append(f"{path}:{line}: {name} defines a host code of the {family} family; {use}")
                break
        else:
            if len(words(key)) >= 2 and len(values) == 1:
                for family, value in constants.get(name, []):
                    if value == values[0]:
                        problems.append(f"{path}:{line}: {name} = {value} redefines {family}::{name}; use the "
                                        f"platform name")
                        break
    for call, position, family in CALLS:
        for match in re.finditer(r"(?:->|\.|::|\b)" + call + r"\s*\(", text):
            if call == "Begin" and not re.search(r"UndoScope::Begin\s*\($", text[:match.end()]):
                continue
            args = arguments(text, match.end() - 1)
            if args and len(args) > position and re.fullmatch(NUMBER, args[position]):
                line = text.count("\n", 0, match.start()) + 1
                problems.append(f"{path}:{line}: {call} takes the bare number {args[position]}; use its "
                                f"{family} name")
    if is_module:
        aliases = {"gSDK"} | set(re.findall(r"(\w+)\s*=\s*gSDK\s*;", text))
        for number_, line in enumerate(text.split("\n"), 1):
            for alias in sorted(aliases):
                if alias in line and any(re.search(p.format(re.escape(alias)), line) for p in GSDK_NULL_CHECK):
                    what = "gSDK" if alias == "gSDK" else f"{alias} (a copy of gSDK)"
                    problems.append(f"{path}:{number_}: checks {what} for null; module code runs after the "
                                    f"entry set-up and uses gSDK without checking")
                    break
    return problems


CALL = re.compile(r"((?:\w+(?:->|\.|::))*\w+)\s*\(")
ASSIGN = re.compile(r"([\w.>\[\]-]*\w)\s*(==|!=|=)(?!=)\s*((?:\w+::)?k\w+)\b|"
                    r"\b((?:\w+::)?k\w+)\s*(==|!=)\s*([\w.>\[\]-]*\w)")
FUNCTION = re.compile(r"^[\w:<>,*& ]*?\b(?!(?:if|for|while|switch|catch|return)\b)(\w+)\s*\([^;{}]*\)\s*"
                      r"(?:const\s*)?(?:override\s*)?\{", re.M)
RETURN = re.compile(r"\breturn\s+((?:\w+::)?k\w+)\s*;")


def leaves(args, path=""):
    """(path, text) of every argument, braced initialisers opened: {name, kMode} gives 0.0 and 0.1."""
    for index, arg in enumerate(args):
        here = f"{path}{index}"
        if arg.startswith("{") and arg.endswith("}"):
            inner = arguments("(" + arg[1:-1] + ")", 0)
            if inner:
                yield from leaves(inner, here + ".")
                continue
        yield here, arg


def places(text):
    """(place, code, line): where a constant (a family's or the file's own) is used.

    A place is a call's argument ("list.push_back 0.1"), the left side of an
    assignment or comparison ("= m_lastStateKind"), or a function's answer
    ("return OnInitExtendedProperties").
    """
    line_of = lambda offset: text.count("\n", 0, offset) + 1  # noqa: E731
    for match in CALL.finditer(text):
        args = arguments(text, match.end() - 1)
        if not args:
            continue
        callee = match.group(1)
        for path, arg in leaves(args):
            if re.fullmatch(r"(?:\w+::)?k\w+", arg):
                yield f"{callee} {path}", arg, line_of(match.start())
    for match in ASSIGN.finditer(text):
        if match.group(1):
            yield f"= {match.group(1)}", match.group(3), line_of(match.start())
        else:
            yield f"= {match.group(6)}", match.group(4), line_of(match.start())
    functions = [(m.start(), m.group(1)) for m in FUNCTION.finditer(text)]
    for match in RETURN.finditer(text):
        enclosing = [name for start, name in functions if start < match.start()]
        if enclosing:
            yield f"return {enclosing[-1]}", match.group(1), line_of(match.start())


def own_codes(path, text, family_values, own):
    """Rule 4: the constants of our own sources used where a family's code goes.

    `own` holds the constants the file sees: its own and those of the module
    or stand-in headers it includes. The host calls of rule 3 and the sink
    answers of RETURNS take a family's codes everywhere; any other place takes
    them where the same file puts a family's code there (the same receiver,
    call and argument, or the same variable).
    """
    if not own:
        return []
    taken = {f"return {name}": family for name, family in RETURNS}
    uses = []
    for place, code, line in places(text):
        family = code.split("::")[0] if "::" in code else None
        name = "::".join(code.split("::")[-2:])
        if family in family_values:
            taken.setdefault(place, family)
        elif name in own:
            uses.append((line, code, own[name], place))
    calls = {f"{call} {position}": family for call, position, family in CALLS}
    problems = []
    for line, code, value, place in uses:
        callee, _, where = place.partition(" ")
        bare = re.split(r"->|\.|::", callee)[-1]
        family = taken.get(place) or calls.get(f"{bare} {where}")
        if family is None:
            continue
        name = family_values.get(family, {}).get(value)
        use = f"use {family}::{name}" if name else f"name it in the {family} family of platform/include"
        problems.append(f"{path}:{line}: {code} = {value} is used where a {family} code goes ({place}); {use}")
    return problems


INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def include_roots(root, folder):
    """Where a quoted include of a file under `folder` is looked for after the file's own folder."""
    return [os.path.join(root, "module")] if folder != "standin" else [os.path.join(root, "standin", "engine")]


SCOPE = re.compile(r"\b(?:namespace|class|struct|enum(?:\s+(?:class|struct))?)\s+(\w+)[^;{}()]*\{|\{|\}")


def own_constants(text):
    """{name: value} of a file's single-valued constants, each also as Scope::name after its innermost named scope."""
    opened, intervals = [], []
    for token in SCOPE.finditer(text):
        if token.group(0) == "}":
            if opened:
                start, name = opened.pop()
                if name:
                    intervals.append((start, token.end(), name))
        else:
            opened.append((token.end(), token.group(1)))
    line_starts = [0] + [m.end() for m in re.finditer("\n", text)]
    found = {}
    for line, name, values in definitions(text, scoped_enums=False):
        if len(values) != 1:
            continue
        found[name] = values[0]
        at = line_starts[line - 1]
        inner = [(start, scope) for start, end, scope in intervals if start <= at < end]
        if inner:
            found[f"{max(inner)[1]}::{name}"] = values[0]
    return found


def visible_constants(sources, raw_texts, root):
    """{path: {name: value}}: each file's single-valued constants and those of the headers it includes.

    The includes are followed through every module and stand-in header, so a
    constant of a shared header is seen wherever it is reachable; a file's own
    definition of a name wins over an included one.
    """
    own = {path: own_constants(text) for path, (text, _) in sources.items()}
    includes = {}
    for path, (_, folder) in sources.items():
        found = []
        for include in INCLUDE.findall(raw_texts[path]):
            for base in [os.path.dirname(path)] + include_roots(root, folder):
                candidate = os.path.normpath(os.path.join(base, include))
                if candidate in sources:
                    found.append(candidate)
                    break
        includes[path] = found
    visible = {}
    for path in sources:
        seen, stack, merged = {path}, [path], {}
        while stack:
            for header in includes[stack.pop()]:
                if header not in seen:
                    seen.add(header)
                    stack.append(header)
        for header in sorted(seen - {path}):
            for name, value in own[header].items():
                merged.setdefault(name, value)
        merged.update(own[path])
        visible[path] = merged
    return visible


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    constants, family_values = read_platform(root)
    folders = [(d, True) for d in module_dirs(root)] + [("standin", False)]
    sources, raw_texts = {}, {}
    for folder, _ in folders:
        for directory, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if name.endswith((".h", ".cpp")):
                    full = os.path.normpath(os.path.join(directory, name))
                    raw_texts[full] = open(full, encoding="utf-8").read()
                    sources[full] = (strip_comments_and_strings(raw_texts[full]), folder)
    visible = visible_constants(sources, raw_texts, root)
    problems, count = [], 0
    for full, (text, folder) in sources.items():
        is_module = folder != "standin"
        path = os.path.relpath(full, root)
        found = check_file(path, text, constants, family_values, is_module)
        found += own_codes(path, text, family_values, visible[full])
        problems += sorted(found, key=lambda p: int(p.split(":")[1]))
        count += 1
    for problem in problems:
        print(problem)
    if problems:
        print(f"check_host_codes: {len(problems)} problems", file=sys.stderr)
        return 1
    print(f"check_host_codes: {count} files, every host code is named in platform/include, no gSDK check")
    return 0


if __name__ == "__main__":
    sys.exit(main())
