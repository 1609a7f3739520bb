"""What a screen reader hears of the program, by the rules Orca 43 keeps.

Listens on the AT-SPI bus to the events Orca's default script listens to,
inside the accessibility library's own main loop (so that the library keeps
each object's name, description, role and states as it does for Orca, and
brings them up to date only from the events the program sends), and queues
them as Orca's event manager does:

- while more than 100 events wait, a change of text, name, description,
  showing or sensitivity of anything but the focus is passed over as it
  arrives (Orca's "DELUGE");
- while more than 50 wait, such an event is passed over as it comes to be
  handled, and a focus or window event drops the others of that kind still
  waiting (its "FLOOD");
- an event whose source has no state at all is passed over.

Events are handled one at a time whenever nothing else is arriving, as Orca's
idle handler does. What is heard: the window activated, the control that
takes the focus (its name, role and description as the library gives them),
and a notification that is shown.
"""

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

# The events Orca 43's default script listens to.
LISTENED = (
    "focus:",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:property-change:accessible-value",
    "object:text-caret-moved",
    "object:text-changed:delete",
    "object:text-changed:insert",
    "object:text-attributes-changed",
    "object:text-selection-changed",
    "object:active-descendant-changed",
    "object:children-changed:add",
    "object:children-changed:remove",
    "object:state-changed:active",
    "object:state-changed:busy",
    "object:state-changed:focused",
    "object:state-changed:showing",
    "object:state-changed:checked",
    "object:state-changed:pressed",
    "object:state-changed:indeterminate",
    "object:state-changed:expanded",
    "object:state-changed:selected",
    "object:state-changed:sensitive",
    "object:selection-changed",
    "object:value-changed",
    "object:column-reordered",
    "object:row-reordered",
    "window:activate",
    "window:deactivate",
    "window:create",
    "window:destroy",
)

# What Orca passes over from anything but the focus when too much waits.
PASSED_OVER = {
    "object:text-changed:delete",
    "object:text-changed:insert",
    "object:text-attributes-changed",
    "object:children-changed:add",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:state-changed:showing",
    "object:state-changed:sensitive",
}
DELUGE = 100
FLOOD = 50


def describe(acc):
    try:
        return acc.getRoleName(), acc.name or "", acc.description or ""
    except Exception:  # the object went away
        return "?", "", ""


class ScreenReader:
    def __init__(self, say):
        self.say = say  # called with each line heard
        self.queue = []  # (type, source, detail1) waiting to be handled
        self.heard = []  # (kind, source, (role, name, description)) in order
        self.locus = None  # the focus, as the last focus event handled said
        self.arrived = 0  # every event that came, handled or not
        self.passed_over = []  # notifications passed over, with what waited then
        self._idle = 0

    def listen(self):
        for kind in LISTENED:
            pyatspi.Registry.registerEventListener(self._enqueue, kind)

    def pump(self, seconds):
        """Runs the library's main loop (where it keeps what it knows of
        each object) for `seconds`, handling what arrives."""
        def stop():
            Atspi.event_quit()
            return False
        GLib.timeout_add(max(1, int(seconds * 1000)), stop)
        Atspi.event_main()

    def _enqueue(self, event):
        self.arrived += 1
        item = (event.type, event.source, event.detail1)
        if len(self.queue) > DELUGE and self._passable(item):
            self._pass_over(item, "as it arrived")
            return
        if len(self.queue) > FLOOD and self._prioritized(item):
            self._prune()
        self.queue.append(item)
        if not self._idle:
            self._idle = GLib.idle_add(self._dequeue)

    def _dequeue(self):
        if not self.queue:
            self._idle = 0
            return False
        item = self.queue.pop(0)
        if len(self.queue) > FLOOD:
            if self._passable(item):
                self._pass_over(item, "as it was handled")
                return True
            if self._prioritized(item):
                self._prune()
        self._handle(item)
        return True

    def _passable(self, item):
        kind, source, _ = item
        return any(kind.startswith(t) for t in PASSED_OVER) and source != self.locus

    @staticmethod
    def _prioritized(item):
        kind, _, detail1 = item
        if kind.startswith("object:state-changed:focused"):
            return detail1 == 1
        return kind.startswith("window:activate") or kind.startswith("window:deactivate")

    def _prune(self):
        kept = []
        for item in self.queue:
            if self._passable(item):
                self._pass_over(item, "when the queue was pruned")
            else:
                kept.append(item)
        self.queue = kept

    def _pass_over(self, item, when):
        kind, source, detail1 = item
        if kind.startswith("object:state-changed:showing") and detail1 == 1:
            role, name, _ = describe(source)
            if role == "notification":
                self.passed_over.append((name, len(self.queue)))
                print("PASSED OVER: notification %r %s, %d events waiting" % (name, when, len(self.queue)),
                      flush=True)

    def _handle(self, item):
        kind, source, detail1 = item
        try:
            if source.getState().isEmpty():
                return
        except Exception:
            return
        seen = describe(source)
        role, name, description = seen
        if kind.startswith("object:state-changed:focused") and detail1 == 1:
            self.locus = source
            self.heard.append(("focus", source, seen))
            self.say(" ".join(p for p in (name, role, description) if p))
        elif kind.startswith("window:activate"):
            self.heard.append(("window", source, seen))
            self.say("%s %s" % (name, role))
        elif kind.startswith("object:state-changed:showing") and detail1 == 1 and role == "notification":
            self.heard.append(("shown", source, seen))
            self.say("%s %s" % (role, name))
