#include "printer/print_queue.h"

#include "printer/whole_file.h"

#include <QDir>
#include <QLibrary>
#include <QTemporaryDir>
#include <cups/cups.h>
#include <type_traits>

namespace sansu {
namespace {

// The print server's library is loaded with the first page sent, not with the
// program: together with what it brings (encryption, Kerberos, service
// discovery, each initialised as it loads) it made a start-up about a tenth
// slower. A call is null when the library or the call cannot be found; the
// page then is not printed, or its job not followed.
struct Cups {
    decltype(&cupsPrintFile) printFile = nullptr;
    decltype(&ippNewRequest) newRequest = nullptr;
    decltype(&ippAddString) addString = nullptr;
    decltype(&cupsDoRequest) doRequest = nullptr;
    decltype(&ippFindAttribute) findAttribute = nullptr;
    decltype(&ippGetInteger) getInteger = nullptr;
    decltype(&ippDelete) deleteIpp = nullptr;

    bool follows() const { return newRequest && addString && doRequest && findAttribute && getInteger && deleteIpp; }
};

const Cups& LoadedCups()
{
    static const Cups cups = [] {
        static QLibrary library(QStringLiteral("cups"), 2);
        Cups c;
        if (!library.load())
            return c;
        const auto resolve = [](auto& call, const char* name) {
            call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(library.resolve(name));
        };
        resolve(c.printFile, "cupsPrintFile");
        resolve(c.newRequest, "ippNewRequest");
        resolve(c.addString, "ippAddString");
        resolve(c.doRequest, "cupsDoRequest");
        resolve(c.findAttribute, "ippFindAttribute");
        resolve(c.getInteger, "ippGetInteger");
        resolve(c.deleteIpp, "ippDelete");
        return c;
    }();
    return cups;
}

} // namespace

int SubmitToQueue(const QString& queue, const QString& title, const QByteArray& pdf)
{
    if (queue.isEmpty() || pdf.isEmpty())
        return 0;
    const QTemporaryDir spool(QDir::tempPath() + QStringLiteral("/sansu6-print-XXXXXX"));
    if (!spool.isValid())
        return 0;
    const QString file = spool.filePath(QStringLiteral("page.pdf"));
    const auto printFile = LoadedCups().printFile;
    if (!printFile || !WriteWholeFile(file, pdf))
        return 0;
    // The print server reads the whole file before it answers with the job's
    // number; 0 is its refusal.
    const int job = printFile(queue.toLocal8Bit().constData(), QFile::encodeName(file).constData(),
                              title.toUtf8().constData(), 0, nullptr);
    return job > 0 ? job : 0;
}

JobState QueueJobState(int job)
{
    const Cups& cups = LoadedCups();
    if (!cups.follows() || job <= 0)
        return JobState::Unknown;
    // The job's state, asked of the print server (Get-Job-Attributes) on this
    // thread's connection to it; the server takes the job from its address.
    ipp_t* request = cups.newRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(job);
    cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "job-state");
    ipp_t* response = cups.doRequest(CUPS_HTTP_DEFAULT, request, "/"); // takes the request
    if (!response)
        return JobState::Unknown;
    ipp_attribute_t* state = cups.findAttribute(response, "job-state", IPP_TAG_ENUM);
    const int value = state ? cups.getInteger(state, 0) : 0;
    cups.deleteIpp(response);
    switch (value) {
    case IPP_JSTATE_PENDING:
    case IPP_JSTATE_HELD:
    case IPP_JSTATE_PROCESSING: return JobState::Waiting;
    case IPP_JSTATE_COMPLETED: return JobState::Completed;
    case IPP_JSTATE_STOPPED:
    case IPP_JSTATE_CANCELED:
    case IPP_JSTATE_ABORTED: return JobState::Failed;
    default: return JobState::Unknown;
    }
}

} // namespace sansu
