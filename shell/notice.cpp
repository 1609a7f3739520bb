#include "shell/notice.h"

#include "frame/accessible_roles.h"
#include "frame/look.h"
#include "frame/notice_look.h"
#include "printer/page_recording.h"

namespace sansu {
namespace {

constexpr int kFootMargin = 6;

// Each kind's line, found in its window by this name.
QString NameOf(Notice::Kind kind)
{
    switch (kind) {
    case Notice::Kind::Printing: return QStringLiteral("PrintNotice");
    case Notice::Kind::Records: return QStringLiteral("RecordsNotice");
    case Notice::Kind::Look: return QStringLiteral("LookNotice");
    }
    return QStringLiteral("RecordsNotice");
}

} // namespace

std::chrono::milliseconds Notice::shownFor(Kind kind)
{
    // A records notice (and a look notice, which tells of what is to come)
    // says more, and more that matters, than a print's.
    return kind == Kind::Printing ? std::chrono::milliseconds(4000) : std::chrono::milliseconds(8000);
}

Notice::Notice(QWidget* window, Kind kind)
    : QLabel(window)
{
    setObjectName(NameOf(kind));
    setAccessibleName(QStringLiteral("おしらせ"));
    setFont(NoticeFont());
    showColours();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // It speaks of the window, and is not part of it.
    KeepOffPrintedPage(this);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
}

void Notice::showColours() { setStyleSheet(NoticeStyle(QStringLiteral("QLabel"))); }

bool Notice::event(QEvent* event)
{
    if (event->type() == kColoursChanged)
        showColours();
    return QLabel::event(event);
}

Notice* Notice::place(QWidget* window, Kind kind, const QString& text, std::chrono::milliseconds shownFor)
{
    auto* notice = window->findChild<Notice*>(NameOf(kind), Qt::FindDirectChildrenOnly);
    if (!notice)
        notice = new Notice(window, kind);
    notice->setText(text);
    notice->adjustSize();
    notice->raise();
    notice->show();
    if (shownFor > kUntilReplaced)
        notice->timer_.start(shownFor);
    else
        notice->timer_.stop();
    // A screen reader says nothing of a line that appears; a pupil who
    // cannot see it hears it (every notice is written in kana).
    AnnounceText(window, text);
    return notice;
}

Notice* Notice::showBelow(QWidget* control, Kind kind, const QString& text)
{
    return showBelow(control, kind, text, shownFor(kind));
}

Notice* Notice::showBelow(QWidget* control, Kind kind, const QString& text, std::chrono::milliseconds shownFor)
{
    Notice* notice = place(control->window(), kind, text, shownFor);
    notice->move(NoticePlaceBelow(control, notice->size(), notice->parentWidget()));
    return notice;
}

Notice* Notice::showAtFoot(QWidget* window, Kind kind, const QString& text)
{
    Notice* notice = place(window, kind, text, shownFor(kind));
    notice->move(kFootMargin, qMax(0, window->height() - notice->height() - kFootMargin));
    return notice;
}

void Notice::dismiss(QWidget* window, Kind kind)
{
    if (auto* notice = window->findChild<Notice*>(NameOf(kind), Qt::FindDirectChildrenOnly))
        notice->hide();
}

} // namespace sansu
