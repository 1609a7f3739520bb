// The module's entry: what the program finds when it loads it.
#include "records/records_view.h"
#include "records/view/class_report.h"
#include "records/view/records_report.h"
#include "records/view/records_window.h"
#include "records/view/teacher_window.h"

#include <QObject>

namespace sansu {

// Each method hands its arguments on to a window or report writer and keeps nothing itself.
// QObject stands first among the bases, as moc requires, and Q_INTERFACES lets qobject_cast find
// RecordsView in the loaded object.
class RecordsViewPlugin : public QObject, public RecordsView {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SANSU_RECORDS_VIEW_IID)
    Q_INTERFACES(sansu::RecordsView)
public:
    QWidget* createWindow(RecordsSource& source, const RecordsViewInput& input) override
    {
        // The window goes on reading through source after this returns, each time watchSheets
        // reports a change.
        return new RecordsWindow(source, input);
    }
    QString writeReport(const RecordsViewInput& input, const PupilHistory& history, const QString& pdfPath) override
    {
        return WriteReport(input, history, pdfPath);
    }
    QString writeClassReport(const ClassReportInput& input, const ClassSummary& summary, const QString& pdfPath) override
    {
        return WriteClassReport(input, summary, pdfPath);
    }
    QString writeReports(const std::vector<PupilReport>& pupils, const QString& pdfPath) override
    {
        return WriteReports(pupils, pdfPath);
    }
    QWidget* createTeacherWindow(TeacherSource& source, const TeacherViewInput& input) override
    {
        // The plugin passes itself along too, which gives the teacher's window a RecordsView to
        // call.
        return new TeacherWindow(*this, source, input);
    }
};

} // namespace sansu

#include "records_view_plugin.moc"
