"""Prints what the accessibility bus shows of the program's windows, as
Orca's own client library (pyatspi) reads it: one object a line, indented by
depth, with its role, its name, its access keys and its relations."""

import sys

import pyatspi


def relations(accessible):
    found = []
    for relation in accessible.getRelationSet():
        kind = pyatspi.relationToString(relation.getRelationType()).lower().replace("_", " ")
        targets = [relation.getTarget(i).name for i in range(relation.getNTargets())]
        found.append("%s %s" % (kind, ", ".join(repr(t) for t in targets)))
    return found


def access_keys(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    keys = [action.getKeyBinding(i) for i in range(action.nActions)]
    return sorted({key for key in keys if key})


def show(accessible, depth):
    line = "  " * depth + "%s %r" % (accessible.getRoleName(), accessible.name)
    for key in access_keys(accessible):
        line += "; key %s" % key
    for relation in relations(accessible):
        line += "; " + relation
    print(line)
    for child in accessible:
        show(child, depth + 1)


def main():
    program = sys.argv[1]
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == program:
            for window in application:
                show(window, 0)
            return 0
    print("no application named %r on the accessibility bus" % program, file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
