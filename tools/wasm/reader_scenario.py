"""The whole Self Test in Chromium through the browser's accessibility tree alone, as a
screen reader takes it: the page's mirror of the windows (DevTools
Accessibility.getFullAXTree), each flag's description read to find the right answer, the
answers as named radio buttons, the message boxes as alert dialogs."""
from harness import STEP_TIMEOUT, Failure, wait_until


def ax_nodes(b):
    """What a screen reader is given: the accessibility tree less its ignored nodes."""
    return [n for n in b.call("Accessibility.getFullAXTree")["nodes"] if not n.get("ignored")]


def ax(node, field):
    return str((node.get(field) or {}).get("value", ""))


def ax_checked(node):
    for p in node.get("properties", []):
        if p["name"] == "checked":
            return p["value"].get("value") in ("true", True)
    return False


def ax_wait(s, what, probe):
    """Until probe finds something in the tree; else fails with what the tree has."""
    def heard():
        told = [f"{ax(n, 'role')} {ax(n, 'name')!r} {ax(n, 'value')!r} "
                f"{ax(n, 'description')!r}{' checked' if ax_checked(n) else ''}"
                for n in ax_nodes(s.b) if ax(n, "name") or ax(n, "value") or ax(n, "description")]
        return f"{s.prefix}: the accessibility tree never had {what}; it has: {told}"
    return wait_until(heard, lambda: probe(ax_nodes(s.b)), STEP_TIMEOUT)


def ax_press(s, node):
    """The reader's default action on a node: a click on the page's element for it."""
    obj = s.b.call("DOM.resolveNode", backendNodeId=node["backendDOMNodeId"])["object"]
    s.b.call("Runtime.callFunctionOn", objectId=obj["objectId"],
             functionDeclaration="function () { this.click(); }")


# The mirror made visible over the windows, for the README: each element a screen
# reader reads, outlined where Qt placed it.
SHOW_MIRROR = """(show => {
  for (const host of document.querySelectorAll('*')) {
    if (!host.shadowRoot) continue;
    for (const box of host.shadowRoot.querySelectorAll('.qt-window-a11y-container')) {
      box.style.zIndex = show ? '10' : '';
      for (const e of box.children) {
        if (e.getAttribute('aria-hidden') === 'true') continue;
        e.style.zIndex = show ? '10' : '-1';
        e.style.outline = show ? '2px solid #d00' : '';
        e.style.background = show ? 'rgba(255, 255, 160, 0.85)' : '';
      }
    }
  }
})(%s)"""


def squeeze(text):
    return " ".join(text.split())


def screen_reader_walk(s, names, descriptions, tr):
    """The whole Self Test through the accessibility tree alone."""
    s.b.call("Accessibility.enable")
    s.b.call("DOM.enable")
    if not s.b.evaluate("window.vexoraScreenReaderOn === true"):
        raise Failure(f"{s.prefix}: the page did not turn Qt's screen-reader mirror on")

    def named(role, name):
        return lambda nodes: next((n for n in nodes if ax(n, "role") == role
                                   and ax(n, "name") == name), None)

    def hear_box(expected, step):
        box = ax_wait(s, f"a message box ({step})",
                      lambda nodes: next((n for n in nodes if ax(n, "role") == "alertdialog"),
                                         None))
        heard = ax(box, "description")
        nodes = ax_nodes(s.b)
        # The box's text as the reader hears it, blanks and all, in its label (line
        # breaks compared as plain ones, whichever the browser gives).
        def plain_breaks(text):
            return text.replace("\r\n", "\n")
        lines = plain_breaks(expected)
        exact = any(lines in (plain_breaks(ax(n, "value")), plain_breaks(ax(n, "name")))
                    for n in nodes)
        if squeeze(heard) != squeeze(expected) or not exact:
            raise Failure(f"{s.prefix}: {step}: the reader heard {heard!r}, not {expected!r}")
        if ax(box, "name") != "Vexora":
            raise Failure(f"{s.prefix}: {step}: the box is named {ax(box, 'name')!r}")
        ax_press(s, ax_wait(s, "the box's OK", named("button", tr("OK"))))
        ax_wait(s, f"the box to close ({step})",
                lambda nodes: None if any(ax(n, "role") == "alertdialog" for n in nodes)
                else [nodes])
        return heard

    ax_press(s, ax_wait(s, "the menu item Self Test", named("menuitem", tr("Self Test"))))
    ax_press(s, ax_wait(s, "Start", named("button", tr("Start"))))
    hear_box(tr("Select either ALPHABET or RANDOM \r\n\r\n                    then\r\n"
                "\r\n      Click on NEXT to Continue"), "start")
    by_description = {squeeze(text): name for name, text in descriptions.items()}
    for question in range(10):
        ax_press(s, ax_wait(s, "Next", named("button", tr("Next"))))

        def flag(nodes):
            for n in nodes:
                # The flag is an image now; Qt's page mirror gives an image no name of
                # its own, so the flag is the node that carries a flag's description.
                if ax(n, "description") and (tr("Flag") in (ax(n, "name"), ax(n, "value"))
                                             or ax(n, "role") in ("image", "img", "generic")):
                    answers = [a for a in nodes if ax(a, "role") == "radio"
                               and ax(a, "name") in names and not ax_checked(a)]
                    if len(answers) == 4 and squeeze(ax(n, "description")) in by_description:
                        return n, answers
            return None

        node, answers = ax_wait(s, f"question {question + 1}'s flag and four answers", flag)
        description = ax(node, "description")
        country = by_description[squeeze(description)]
        if country in description:
            raise Failure(f"{s.prefix}: the flag's description names {country!r}")
        right = [a for a in answers if ax(a, "name") == country]
        wrong = [a for a in answers if ax(a, "name") != country]
        if len(right) != 1:
            raise Failure(f"{s.prefix}: {country!r} is not one of the answers "
                          f"{[ax(a, 'name') for a in answers]}")
        ax_press(s, wrong[0])
        hear_box(tr("Try Again"), f"question {question + 1}, wrong")
        ax_press(s, right[0])
        hear_box(tr("             Correct"), f"question {question + 1}, right")
        ax_wait(s, "the right answer checked",
                lambda nodes: any(ax(n, "role") == "radio" and ax(n, "name") == country
                                  and ax_checked(n) for n in nodes))
        if question == 0:
            s.screenshot("reader-question")
            s.b.evaluate(SHOW_MIRROR % "true")
            s.screenshot("reader-mirror")
            s.b.evaluate(SHOW_MIRROR % "false")
    ax_press(s, ax_wait(s, "Next", named("button", tr("Next"))))
    hear_box(tr("Press Start to Continue"), "series end")
