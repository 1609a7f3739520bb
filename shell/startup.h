#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

class QApplication;

namespace sansu {

// Creates the application. Without a display to open windows on, the program
// says so in one plain line on stderr and ends with status 1, without the
// toolkit's advice to reinstall and without a core dump. When the toolkit
// cannot start for another reason, its own messages are passed on and the
// program ends the same way. Messages the toolkit gives while it starts are
// passed on once it has started. The installed fonts are looked up meanwhile.
std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv);

// A message the toolkit gave while the application was being created.
struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};

// What the program says when the toolkit gives up starting with `fatal`,
// after the messages `before`: one plain line when it reached no display,
// else the toolkit's own messages.
QString StartFailure(const QString& fatal, const std::vector<HeldMessage>& before);

// Reads the font configuration and the list of installed fonts, offering the
// toolkit only the faces the windows are drawn in when any of them is
// installed, with the program's own copies of them. Call it before the application is created, or on a thread of its
// own while it is (OpenApplication does).
void ReadFontConfiguration();

// The line to print at start-up when no installed font covers Japanese text
// (every label would show empty boxes); empty when one does.
QString MissingJapaneseFontWarning();

} // namespace sansu
