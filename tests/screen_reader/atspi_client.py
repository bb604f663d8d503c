#!/usr/bin/python3
# What an AT-SPI client sees of a running program, and a press through AT-SPI.
#   atspi_client.py windows APP        each window: role<TAB>name
#   atspi_client.py controls APP       each showing control: role<TAB>name<TAB>actions
#   atspi_client.py press APP NAME     performs the press action of the showing control so named
#   atspi_client.py press-any APP NAME the same for a control in any window, shown or not, as a
#                                      client that does not look may do
# APP is the program's name on the accessibility bus. Exits 1 when it finds nothing to act on.
import sys

import pyatspi


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    sys.exit("no application %s on the accessibility bus" % name)


def actions(obj):
    try:
        action = obj.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def walk(obj, shown_only=True):
    for child in obj:
        if child is None or (shown_only and not showing(child)):
            continue
        yield child
        yield from walk(child, shown_only)


def main(command, app_name, *rest):
    app = application(app_name)
    if command == "windows":
        for window in app:
            if window is not None:
                print("%s\t%s" % (window.getRoleName(), window.name))
    elif command == "controls":
        for window in app:
            if window is None:
                continue
            for obj in walk(window):
                print("%s\t%s\t%s" % (obj.getRoleName(), obj.name, ",".join(actions(obj))))
    elif command in ("press", "press-any"):
        for window in app:
            for obj in walk(window, command == "press") if window is not None else []:
                if obj.name != rest[0]:
                    continue
                names = actions(obj)
                if "Press" in names:
                    obj.queryAction().doAction(names.index("Press"))
                    return
        sys.exit("no control %s with a press action" % rest[0])
    else:
        sys.exit("unknown command %s" % command)


if __name__ == "__main__":
    main(*sys.argv[1:])
