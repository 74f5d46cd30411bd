#!/usr/bin/python3
"""Prints what the accessibility tree (AT-SPI) shows of one running program:
one line per object, "role<TAB>name<TAB>showing<TAB>actions<TAB>labelled by"
(the names of the objects that label it, such as the caption beside a value,
joined by "|"). The items
inside lists and tables and the content of web pages are left out. With
--press NAME, first presses the showing button of that name through its
action, as desktop automation does.

Run with Debian's own Python (/usr/bin/python3), which has pyatspi."""
import sys
import time

import pyatspi

# Items of lists and tables, and the content of web pages (the page's own text).
SKIP_INSIDE = {pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE,
               pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_CALENDAR, pyatspi.ROLE_DOCUMENT_WEB,
               pyatspi.ROLE_DOCUMENT_FRAME}


def application(pid):
    # The program registers itself with the registry shortly after its start.
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.1)
    return None


def flat(text):
    return text.replace(chr(9), ' ').replace(chr(10), ' ')


def labelled_by(acc):
    names = []
    try:
        for relation in acc.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                for i in range(relation.getNTargets()):
                    target = relation.getTarget(i)
                    if target is not None:
                        names.append(flat(target.name or ""))
    except Exception:
        pass
    return names


def walk(acc, out):
    try:
        role = acc.getRoleName()
        name = acc.name or ""
        showing = acc.getState().contains(pyatspi.STATE_SHOWING)
        try:
            action = acc.queryAction()
            actions = ",".join(action.getName(i) for i in range(action.nActions))
        except NotImplementedError:
            action, actions = None, ""
    except Exception:
        return
    out.append((acc, role, name, showing, action))
    print(f"{role}\t{flat(name)}\t{int(showing)}\t{actions}\t{'|'.join(labelled_by(acc))}")
    if acc.getRole() in SKIP_INSIDE:
        return
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            walk(child, out)


def main():
    args = sys.argv[1:]
    press = None
    if args[:1] == ["--press"]:
        press, args = args[1], args[2:]
    app = application(int(args[0]))
    if app is None:
        print("no such program in the accessibility tree", file=sys.stderr)
        return 2
    nodes = []
    for i in range(app.childCount):
        top = app.getChildAtIndex(i)
        if top is not None:
            walk(top, nodes)
    if press is not None:
        for _, role, name, showing, action in nodes:
            if name == press and showing and action is not None and action.nActions > 0:
                action.doAction(0)
                return 0
        print(f"nothing to press named {press}", file=sys.stderr)
        return 3
    return 0


if __name__ == "__main__":
    sys.exit(main())
