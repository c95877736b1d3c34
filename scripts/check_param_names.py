#!/usr/bin/env python3
"""Checks that parameters are named by descriptors, not by text.

A parametric object's parameter is read and written through a descriptor
(RVFC::RVParam, declared once in its kind's header: model/<topic>/<Kind>Params.h
or core/records/SharedParams.h), so that the compiler checks its name and the
type of its value. A file fails the check when it

1. calls GetParamInt/Bool/Real/Text, GetOptionalParam..., SetParam... or
   HasParam with a string literal as the parameter's name;
2. (descriptor headers) declares a descriptor of a kind of ours that
   tests/model/ParamDescriptorsTest.cpp does not list: that test checks each
   listed one against its kind's table. The host's own kinds (HOST_KINDS) are
   registered by the host, not by a table of ours;
3. (module files but the descriptor headers) makes a descriptor on the spot:
   an RVParam whose initialiser is anything but other descriptors (a text,
   a call), or an alias of RVParam through which one could be made;
4. (module files but shared/ParameterRows.h) makes a parameter table entry
   (RVParameterEntry) itself instead of from its descriptor: every other file
   only reads entries, through a pointer or a reference.

Usage: check_param_names.py [ROOT]. Prints each offence as file:line and why,
and fails when there is one.
"""
import os
import re
import sys

CHECKED_ROOTS = ('module', 'tests', 'bench', 'fuzz')
HOST_KINDS = ('SpaceParam', 'TagLabelParam')
TEXT_NAME = re.compile(r'\b(?:(?:GetOptional|Get|Set)Param(?:Int|Bool|Real|Text)|HasParam)\(\s*"([^"]*)"')
DESCRIPTOR = re.compile(r'inline constexpr RVFC::RVParam<\w+> (k\w+)\{')
NAMESPACE = re.compile(r'namespace Norvaskel::(\w+) \{')
DRIFT_TEST = 'tests/model/ParamDescriptorsTest.cpp'


# The check's own planted tree.
PLANTED = 'tests/paramnames/'


def converted(rel):
    return not rel.startswith(PLANTED)


def sources(root, folder):
    for dirpath, dirs, files in os.walk(os.path.join(root, folder)):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(('.cpp', '.h')):
                path = os.path.join(dirpath, name)
                yield os.path.relpath(path, root).replace(os.sep, '/'), path


DESCRIPTOR_HEADER = re.compile(r'^module/(?:model/(?:[\w]+/)+\w+Params\.h|core/records/SharedParams\.h)$')
ROWS_HEADER = 'module/shared/ParameterRows.h'
RVPARAM = re.compile(r'\bRVParam\s*<')
ALIAS = re.compile(r'\b(?:using\s+\w+\s*=[^;]*\bRVParam\b|typedef\b[^;]*\bRVParam\b)')
DECLTYPE_MADE = re.compile(r'\bdecltype\s*\(')
ENTRY = re.compile(r'\bRVParameterEntry\b(?!\s*[*&])')
# What an initialiser made of descriptors holds: names, subscripts, braces.
COPIES_ONLY = re.compile(r'[\s\w:,{}\[\]]*')


def without_comments(text):
    """The text with comments blanked, string literals kept, lines kept in place."""
    out, i, n = [], 0, len(text)
    while i < n:
        if text.startswith('//', i):
            j = text.find('\n', i)
            i = n if j < 0 else j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r'[^\n]', ' ', text[i:j]))
            i = j
        elif text[i] == '"':
            j = i + 1
            while j < n and text[j] != '"' and text[j] != '\n':
                j += 2 if text[j] == '\\' else 1
            out.append(text[i:j + 1])
            i = j + 1
        else:
            out.append(text[i])
            i += 1
    return ''.join(out)


def balanced(text, start, opening, closing):
    """The index just past the bracket that closes the one at `start`; None when it does not close."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] == opening:
            depth += 1
        elif text[i] == closing:
            depth -= 1
            if depth == 0:
                return i + 1
    return None


def initialiser_after(text, at):
    """The initialiser of the declaration or expression whose type ends at `at`: its text, or None."""
    rest = re.match(r'(?:\s*,\s*[\w:]+\s*>)*\s*(?:const\s+)?(?:\w+\s*)?(?:\[[^\]]*\]\s*)?(?:=\s*)?', text[at:])
    begin = at + rest.end()
    if begin >= len(text) or text[begin] not in '{(':
        return None
    end = balanced(text, begin, text[begin], '}' if text[begin] == '{' else ')')
    return text[begin + 1:end - 1] if end else text[begin + 1:]


def made_on_the_spot(rel, text):
    """Rule 3: the descriptors a module file makes itself."""
    offences = []
    line_of = lambda offset: text.count('\n', 0, offset) + 1  # noqa: E731
    for m in RVPARAM.finditer(text):
        end = balanced(text, m.end() - 1, '<', '>')
        if end is None:
            continue
        made = initialiser_after(text, end)
        if made is not None and not COPIES_ONLY.fullmatch(made):
            offences.append(f'{rel}:{line_of(m.start())}: a parameter descriptor made on the spot; '
                            'declare it in its descriptor header')
    for m in ALIAS.finditer(text):
        offences.append(f'{rel}:{line_of(m.start())}: an alias of RVParam would make descriptors on the spot; '
                        'name the descriptors of the descriptor headers')
    for m in DECLTYPE_MADE.finditer(text):
        end = balanced(text, m.end() - 1, '(', ')')
        if end is None or 'Param' not in text[m.end():end]:
            continue
        made = initialiser_after(text, end)
        if made is not None and not COPIES_ONLY.fullmatch(made):
            offences.append(f'{rel}:{line_of(m.start())}: a parameter descriptor made on the spot; '
                            'declare it in its descriptor header')
    return offences


def entries_made(rel, text):
    """Rule 4: parameter table entries a module file makes itself."""
    line_of = lambda offset: text.count('\n', 0, offset) + 1  # noqa: E731
    return [f'{rel}:{line_of(m.start())}: a parameter table entry made here; make the row from its '
            f'descriptor ({ROWS_HEADER})' for m in ENTRY.finditer(text)]


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
    offences = []
    for folder in CHECKED_ROOTS:
        for rel, path in sources(root, folder):
            if not converted(rel):
                continue
            with open(path, encoding='utf-8') as f:
                for number, line in enumerate(f, 1):
                    for m in TEXT_NAME.finditer(line):
                        offences.append(f'{rel}:{number}: parameter "{m.group(1)}" named by text; '
                                        'use its descriptor')
    drift_path = os.path.join(root, DRIFT_TEST)
    listed = open(drift_path, encoding='utf-8').read() if os.path.exists(drift_path) else ''
    for folder in ('module/model', 'module/core'):
        for rel, path in sources(root, folder):
            if not rel.endswith('Params.h'):
                continue
            text = open(path, encoding='utf-8').read()
            ns = NAMESPACE.search(text)
            if not ns or ns.group(1) in HOST_KINDS:
                continue
            for m in DESCRIPTOR.finditer(text):
                if not re.search(r'\b' + ns.group(1) + '::' + m.group(1) + r'\b', listed):
                    number = text.count('\n', 0, m.start()) + 1
                    offences.append(f'{rel}:{number}: {ns.group(1)}::{m.group(1)} is not checked '
                                    f'against its kind\'s table in {DRIFT_TEST}')
    for rel, path in sources(root, 'module'):
        if not converted(rel):
            continue
        text = without_comments(open(path, encoding='utf-8').read())
        if not DESCRIPTOR_HEADER.match(rel):
            offences += made_on_the_spot(rel, text)
        if rel != ROWS_HEADER:
            offences += entries_made(rel, text)
    for offence in offences:
        print(offence)
    return 1 if offences else 0


if __name__ == '__main__':
    sys.exit(main())
