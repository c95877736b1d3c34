#!/usr/bin/env python3
"""Checks the module's include order.

The layers are the table between the "layers:begin" and "layers:end" marks of
docs/architecture.md, lowest first; each row names a layer and its folders.
Module files include each other by their path below the folders' common root
(module/core/host/X.h as "core/host/X.h"), and only so: a quoted include is
such a rooted path or names a platform or RVFC header (platform/include,
rvfc/include); one written with "." or "..", one that the compiler would find
in the including file's own folder first, one that resolves to nothing, a
module path between angle brackets and an include of a macro are refused,
since the compiler would follow them past this check. A module file may include files of
its own layer and of the layers below it, never of a layer above. The
module's folders must also include each other without a cycle, at every
depth: at each level, a folder and everything under it is one node, so two
folders cannot hide a cycle behind their subfolders. Prints every offending
include with its file and line, and fails when there is one.

Usage: check_layers.py [ROOT]   (the repository; the current one by default)
"""
import os
import re
import sys

INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')
ANY_INCLUDE = re.compile(r'\s*#\s*include\b\s*(.*)')
# Where a quoted include that is not a module path must lie.
HEADER_ROOTS = ("platform/include", "rvfc/include")


def read_layers(root):
    text = open(os.path.join(root, "docs", "architecture.md"), encoding="utf-8").read()
    match = re.search(r"<!-- layers:begin -->(.*?)<!-- layers:end -->", text, re.S)
    if not match:
        sys.exit("check_layers: docs/architecture.md has no layers:begin/layers:end table")
    layers = []
    for row in match.group(1).splitlines():
        cells = [cell.strip() for cell in row.strip().strip("|").split("|")]
        if len(cells) < 2 or not cells[0] or set(cells[0]) <= set("-: ") or cells[0] == "Layer":
            continue
        folders = re.findall(r"`([^`]+)/`", cells[1])
        layers.append((cells[0], folders))
    return layers


def layer_of(path, folders):
    """The layer index of a module path: the row of its longest folder prefix."""
    best = None
    for folder, index in folders.items():
        if (path == folder or path.startswith(folder + "/")) and (best is None or len(folder) > len(best)):
            best = folder
    return None if best is None else folders[best]


def find_cycles(graph):
    """The strongly connected components of more than one folder (Tarjan)."""
    index, low, stack, on_stack, cycles, counter = {}, {}, [], set(), [], [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(graph.get(node, ())):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1:
                cycles.append(sorted(component))

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return cycles


def include_root(folders):
    """The folders' common parent: module includes are written relative to it."""
    parts = [folder.split("/") for folder in folders]
    common = []
    for names in zip(*parts):
        if len(set(names)) != 1:
            break
        common.append(names[0])
    return "/".join(common[: min(len(p) for p in parts) - 1])


def cycles_at_every_depth(edges):
    """Cycles between folders, each folder with everything under it one node, at each depth."""
    deepest = max((len(d.split("/")) for edge in edges for d in edge), default=0)
    found, seen = [], set()
    for depth in range(1, deepest + 1):
        node = lambda d: "/".join(d.split("/")[:depth])  # noqa: E731
        graph, witness = {}, {}
        for (a, b), where in edges.items():
            na, nb = node(a), node(b)
            if na != nb:
                graph.setdefault(na, set()).add(nb)
                witness.setdefault((na, nb), where)
        for cycle in find_cycles(graph):
            if frozenset(cycle) in seen:
                continue
            seen.add(frozenset(cycle))
            members = set(cycle)
            found.append([f"{a} -> {b} ({witness[(a, b)]})" for a in cycle for b in sorted(graph[a]) if b in members])
    return found


def include_form_problem(root, prefix, tops, path, written):
    """Why an include of a module file is not written as a rooted path or a platform, RVFC or system header."""
    angle = re.fullmatch(r"<([^>]+)>.*", written)
    quoted = re.fullmatch(r'"([^"]+)".*', written)
    if not angle and not quoted:
        return f"includes {written}: an include names its header, quoted or between angle brackets"
    name = (angle or quoted).group(1)
    parts = name.split("/")
    if "." in parts or ".." in parts:
        return f"includes {name}: a module file includes by the path below the module's root, never relative to itself"
    if angle:
        if parts[0] in tops:
            return f"includes <{name}>: a module file is included by its quoted path"
        return None
    if parts[0] in tops:
        own = os.path.join(root, os.path.dirname(path), name)
        rooted = os.path.join(root, prefix + name)
        if os.path.isfile(own) and os.path.realpath(own) != os.path.realpath(rooted):
            return f"includes {name}, which the compiler finds in the file's own folder before the module's root"
        if not os.path.isfile(rooted):
            return f"includes {name}, which is no file of the module"
        return None
    own = os.path.join(root, os.path.dirname(path), name)
    if os.path.isfile(own) and os.path.dirname(path) != prefix.rstrip("/"):
        return f"includes {name} from the file's own folder: a module file includes by the path below the module's root"
    if not any(os.path.isfile(os.path.join(root, base, name)) for base in HEADER_ROOTS):
        return f"includes {name}, which is neither a module path nor a platform or RVFC header"
    return None


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    layers = read_layers(root)
    folders = {folder: i for i, (_, names) in enumerate(layers) for folder in names}
    base = include_root(list(folders))
    prefix = base + "/" if base else ""
    tops = sorted({folder[len(prefix):].split("/")[0] for folder in folders})
    problems = []
    edges = {}
    for top in tops:
        for directory, _, names in os.walk(os.path.join(root, prefix + top)):
            for name in sorted(names):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(directory, name), root)
                own = layer_of(path, folders)
                if own is None:
                    problems.append(f"{path}: lies in no layer of docs/architecture.md")
                    continue
                with open(os.path.join(root, path), encoding="utf-8") as source:
                    for number, line in enumerate(source, 1):
                        written = ANY_INCLUDE.match(line)
                        if not written:
                            continue
                        form = include_form_problem(root, prefix, tops, path, written.group(1).strip())
                        if form:
                            problems.append(f"{path}:{number}: {form}")
                            continue
                        match = INCLUDE.match(line)
                        if not match or match.group(1).split("/")[0] not in tops:
                            continue
                        target = prefix + match.group(1)
                        theirs = layer_of(target, folders)
                        if theirs is None:
                            problems.append(f"{path}:{number}: includes {match.group(1)}, which lies in no layer")
                        elif theirs > own:
                            problems.append(f"{path}:{number}: includes {match.group(1)}: layer "
                                            f"'{layers[own][0]}' may not include the higher layer '{layers[theirs][0]}'")
                        source_dir, target_dir = os.path.dirname(path), os.path.dirname(target)
                        if source_dir != target_dir:
                            edges.setdefault((source_dir, target_dir), f"{path}:{number}")
    for cycle in cycles_at_every_depth(edges):
        problems.append("folders include each other in a cycle: " + "; ".join(cycle))
    for problem in problems:
        print(problem)
    if problems:
        print(f"check_layers: {len(problems)} problems", file=sys.stderr)
        return 1
    count = len({d for edge in edges for d in edge})
    print(f"check_layers: {len(layers)} layers, {count} folders, no include points up, no cycle at any depth")
    return 0


if __name__ == "__main__":
    sys.exit(main())
