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
   registered by the host, not by a table of ours.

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
    for offence in offences:
        print(offence)
    return 1 if offences else 0


if __name__ == '__main__':
    sys.exit(main())
