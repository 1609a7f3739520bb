// The teacher's window's files: the CSV of the period and the PDF reports.
// Each is asked for in a file dialog of the window's own, which closes with
// it (after a while without input too): then nothing is written. A file is
// written whole or not at all.
#include "records/class_name.h"
#include "records/view/teacher_window.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QStandardPaths>

namespace sansu {

void TeacherWindow::askFile(const QString& title, const QString& name, const QString& filter,
                            std::function<void(const QString&)> then)
{
    auto* dialog = new QFileDialog(this, title);
    dialog->setObjectName(QStringLiteral("dlgFile"));
    // The toolkit's own dialog, a child of this window: a desktop's dialog
    // would outlive it.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilter(filter);
    dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog->selectFile(name);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, [then = std::move(then)](const QString& path) { then(path); });
    dialog->open();
}

void TeacherWindow::saveCsv()
{
    const QString name = QStringLiteral("%1_%2-%3.csv")
                             .arg(ClassShown(className()), period_.from.toString(QStringLiteral("yyyyMMdd")),
                                  period_.to.toString(QStringLiteral("yyyyMMdd")));
    const QString cls = className();
    const Period period = period_;
    askFile(QStringLiteral("CSVに かきだす"), name, QStringLiteral("CSV (*.csv)"), [this, cls, period](const QString& path) {
        line_->setText(QStringLiteral("かいています…"));
        source_.writeCsv(cls, period.from, period.to, path, this, [this, path](const QString& error) {
            line_->setText(error.isEmpty() ? QStringLiteral("%1 に かきました").arg(QDir::toNativeSeparators(path))
                                           : error);
        });
    });
}

void TeacherWindow::saveClassReport()
{
    if (!loaded_)
        return;
    const ClassReportInput report{ClassShown(className()), summaryPeriod_.from, summaryPeriod_.to, input_.drills};
    askFile(QStringLiteral("クラスの レポート"), ClassShown(className()) + QStringLiteral(".pdf"),
            QStringLiteral("PDF (*.pdf)"), [this, report](const QString& path) {
                const QString error = view_.writeClassReport(report, summary_, path);
                if (!error.isEmpty())
                    qWarning("sansu6: the class report: %s", qUtf8Printable(error));
                line_->setText(error.isEmpty() ? QStringLiteral("%1 に かきました").arg(QDir::toNativeSeparators(path))
                                               : QStringLiteral("クラスの レポートが かけません"));
            });
}

void TeacherWindow::saveReports()
{
    if (!loaded_ || rows_.empty())
        return;
    askFile(QStringLiteral("ひとりずつの レポート"), ClassShown(className()) + QStringLiteral("_みんな.pdf"),
            QStringLiteral("PDF (*.pdf)"), [this](const QString& path) {
                auto reports = std::make_shared<std::vector<PupilReport>>();
                line_->setText(QStringLiteral("よんでいます…"));
                readAll(reports, 0, path);
            });
}

// Reads the pupils' sheets one after another, in the grid's order, then
// writes their reports in one file.
void TeacherWindow::readAll(std::shared_ptr<std::vector<PupilReport>> reports, std::size_t next, const QString& path)
{
    if (next == rows_.size()) {
        const QString error = view_.writeReports(*reports, path);
        if (!error.isEmpty())
            qWarning("sansu6: the pupils' reports: %s", qUtf8Printable(error));
        line_->setText(error.isEmpty() ? QStringLiteral("%1 に かきました").arg(QDir::toNativeSeparators(path))
                                       : QStringLiteral("レポートが かけません"));
        return;
    }
    const GridRow row = rows_[next];
    source_.readPupil(className(), row.pupilKey, this,
                      [this, reports, next, path, row](std::optional<PupilHistory> history, const QString& error) {
                          if (!history) {
                              line_->setText(error);
                              return;
                          }
                          reports->push_back({{row.pupilKey, row.pupilShown, input_.drills}, std::move(*history)});
                          readAll(reports, next + 1, path);
                      });
}

} // namespace sansu
