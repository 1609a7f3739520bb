#include "frame/undo_offer.h"

#include "frame/control_def.h"
#include "frame/notice_look.h"
#include "frame/rounded_controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

namespace sansu {

QString UndoOffer::text() { return QStringLiteral("もんだいを あたらしく しました"); }

QString UndoOffer::spokenText()
{
    return QStringLiteral("もんだいを あたらしく しました。 まえの もんだいに もどすときは、 シフト タブで"
                          " もとに もどす ボタンへ いって、 おしてね");
}

QString UndoOffer::takenBackText() { return QStringLiteral("まえの もんだいに もどしました"); }

UndoOffer::UndoOffer(QWidget* window)
    : QFrame(window)
{
    setObjectName(QStringLiteral("UndoOffer"));
    setStyleSheet(NoticeStyle(QStringLiteral("#UndoOffer")));
    label_ = new QLabel(text(), this);
    label_->setFont(NoticeFont());
    button_ = new RoundedButton(QStringLiteral("もとに もどす"), rgb::lightBlue, rgb::black, this);
    button_->setObjectName(QStringLiteral("cmdUndoStart"));
    button_->setFont(NoticeFont());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(8);
    row->addWidget(label_);
    row->addWidget(button_);
    connect(button_, &QPushButton::clicked, this, &UndoOffer::taken);
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] {
        withdraw();
        emit expired();
    });
    hide();
}

void UndoOffer::showBelow(QWidget* control)
{
    adjustSize();
    move(NoticePlaceBelow(control, size()));
    raise();
    show();
    timer_->start(kShownFor);
}

void UndoOffer::withdraw()
{
    timer_->stop();
    hide();
}

} // namespace sansu
