#pragma once

class QString;
class QWidget;

namespace sansu {

// How a control is shown to a screen reader where the toolkit's own
// accessibility would say something else.
enum class SpokenRole {
    // A given term: text the pupil reads, not a box to answer in, though a
    // click may still edit it.
    GivenTerm,
    // A box whose text a screen reader speaks when the program announces it
    // (Announce): the score after Grade, a printing notice.
    Announcer,
    // A chart the program paints (the records window's): its name and its
    // description, what it shows, are what a screen reader says.
    Chart,
    // A list to choose from (a combo box) whose items carry the words a
    // screen reader is given (Qt::AccessibleTextRole, in kana): it is named
    // by the chosen item's words, as the toolkit names it by the item's text.
    Choice,
};

void SetSpokenRole(QWidget* control, SpokenRole role);

// Makes the toolkit ask the program first for the accessibility of its
// windows and of the controls given a SpokenRole: every top-level window is
// a frame named by its caption, a given term is read-only text, an announcer
// is a notification, a chart is a chart. Installing it again does nothing.
void InstallAccessibleRoles();

// Has a screen reader speak an announcer's text now. The toolkit's bridge to
// AT-SPI (Qt 6.4) has no announcement of its own; a notification that is
// shown is what a screen reader (Orca) speaks, wherever the focus is.
void Announce(QWidget* announcer);

// Has a screen reader speak `text` now, as Announce does, from a notification
// of `window` that is never shown (so that it is never heard as the window
// opens).
void AnnounceText(QWidget* window, const QString& text);

} // namespace sansu
