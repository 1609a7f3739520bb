/*
 * Turns command-line words into worksheet pages that go to a PDF file or to the default printer.
 * Reading only sorts the words into a request; running checks that request against the chosen
 * drill, builds a set order from it, draws the sheet numbers and then the pages. Every check of
 * the request comes before the QApplication is made, so a refused request never starts the GUI. A
 * faulty command line still yields a half-filled request, so the caller has to look at `error`
 * before running it.
 */
#include "shell/worksheet_command.h"

#include "drill_catalogue.h"
#include "printer/print_service.h"
#include "printer/worksheet/worksheet_pdf.h"
#include "printer/worksheet/worksheet_set.h"
#include "shell/program.h"
#include "shell/worksheet_names.h"
#include "worksheets/worksheet_pictures.h"

#include <QApplication>
#include <cstdio>
#include <random>

namespace sansu {
namespace {

// Bounds --count and the number of names alike. WorksheetUsage spells the same limit out as text,
// so the two change together.
constexpr int kMostSheets = 1000;

// Hands `status` back so that a caller can report and return in one statement.
int Say(const QString& line, int status)
{
    std::fprintf(stderr, "sansu6: %s\n", line.toLocal8Bit().constData());
    return status;
}

// toInt() takes a leading plus, so "+3" is refused here; "-3" passes and is left to the callers'
// range checks. A number too large for an int gives nothing.
std::optional<int> WholeNumber(const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && !text.startsWith(u'+') ? std::optional<int>(n) : std::nullopt;
}

QString Q(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

// The operation named by its name as the window shows it, or by its number from 1.
std::optional<int> OperationOf(const ModelEntry& model, const QString& typed)
{
    // Names are tried before numbers, so an operation whose name is itself a number is found by
    // that name. Otherwise "2" gives index 1, and 0 or a number past the last operation gives
    // nothing.
    for (std::size_t i = 0; i < model.operations.size(); ++i)
        if (Q(model.operations[i]) == typed)
            return static_cast<int>(i);
    if (const std::optional<int> n = WholeNumber(typed); n && *n >= 1 && *n <= static_cast<int>(model.operations.size()))
        return *n - 1;
    return std::nullopt;
}

QString OperationNames(const ModelEntry& model)
{
    QStringList names;
    for (std::size_t i = 0; i < model.operations.size(); ++i)
        names << QStringLiteral("%1 (%2)").arg(Q(model.operations[i])).arg(i + 1);
    return names.join(QStringLiteral(", "));
}

// The option's value: the argument after it.
bool TakeValue(const QStringList& arguments, qsizetype& i, QString* value, QString* error)
{
    // A word beginning with two dashes is taken for the next option: "--level --count 3" reports
    // that --level needs a value. A single dash passes, so "--level -1" gets as far as the range
    // check. On success `i` stands on the value, and the caller's loop goes on after it.
    if (i + 1 >= arguments.size() || arguments[i + 1].startsWith(QStringLiteral("--"))) {
        *error = QStringLiteral("%1 needs a value").arg(arguments[i]);
        return false;
    }
    *value = arguments[++i];
    return true;
}

// Sends the pages to the default printer and waits until its printer has
// finished them, or the print service has given up on it.
int PrintSet(std::vector<PageRecording> pages, const QString& sheets, QCoreApplication& app)
{
    PrintService printing;
    std::optional<PrintOutcome> outcome;
    printing.print(std::move(pages), [&](PrintOutcome o) {
        outcome = o;
        app.quit();
    });
    // The outcome may arrive inside print(), before the event loop runs. The quit() made then has
    // no effect on a later exec(), which would wait for an outcome already given.
    if (!outcome)
        app.exec();
    switch (*outcome) {
    case PrintOutcome::Printed:
        std::printf("sansu6: %s printed\n", sheets.toLocal8Bit().constData());
        return 0;
    case PrintOutcome::Sent:
        std::printf("sansu6: %s sent to the printer, which has not finished them yet\n",
                    sheets.toLocal8Bit().constData());
        return 0;
    case PrintOutcome::NoPrinter: return Say(QStringLiteral("cannot print %1: there is no default printer").arg(sheets), 1);
    case PrintOutcome::NoAnswer:
        return Say(QStringLiteral("cannot print %1: the print server does not answer").arg(sheets), 1);
    case PrintOutcome::Failed:
    case PrintOutcome::Busy: break;
    }
    return Say(QStringLiteral("cannot print %1: the printer did not take them").arg(sheets), 1);
}

} // namespace

QString WorksheetUsage()
{
    return QStringLiteral(
        "sansu6 --worksheets FormN [--level 1|2|3] [--operation NAME|N] [--count N | --names FILE]\n"
        "       [--sheet NUMBER] [--paper a4|b5] [-o FILE.pdf]\n"
        "                           N different worksheets (1 to 1000; one for each name of FILE,\n"
        "                           a UTF-8 file of one name a line), then their answer keys;\n"
        "                           --sheet draws one sheet again from its number; without -o\n"
        "                           they go to the default printer");
}

std::optional<WorksheetRequest> ReadWorksheetRequest(const QStringList& arguments, QString* error)
{
    if (!arguments.contains(QStringLiteral("--worksheets")))
        return std::nullopt;
    WorksheetRequest r;
    // Options may stand in any order, and one given twice keeps its last value.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        QString value;
        // A new option has to be named both here and in the chain below. Named only here, it would
        // fall through to the last branch, be read as a whole number and end up in `count`.
        if (a == QStringLiteral("--worksheets") || a == QStringLiteral("--level") || a == QStringLiteral("--count")
            || a == QStringLiteral("--operation") || a == QStringLiteral("--names") || a == QStringLiteral("--sheet")
            || a == QStringLiteral("--paper") || a == QStringLiteral("-o")) {
            if (!TakeValue(arguments, i, &value, error))
                return r;
        } else {
            *error = QStringLiteral("%1 is not an option of --worksheets").arg(a);
            return r;
        }
        if (a == QStringLiteral("--worksheets"))
            r.form = value;
        else if (a == QStringLiteral("--operation"))
            r.operation = value;
        else if (a == QStringLiteral("--names"))
            r.namesFile = value;
        else if (a == QStringLiteral("--sheet"))
            r.sheet = value;
        else if (a == QStringLiteral("--paper"))
            r.paper = value.toLower();
        else if (a == QStringLiteral("-o"))
            r.output = value;
        else {
            const std::optional<int> n = WholeNumber(value);
            if (!n) {
                *error = QStringLiteral("%1 takes a whole number, not %2").arg(a, value);
                return r;
            }
            (a == QStringLiteral("--level") ? r.level : r.count) = n;
        }
    }
    return r;
}

// `argc` is a reference because QApplication keeps referring to it for as long as it lives.
int RunWorksheetRequest(const WorksheetRequest& request, int& argc, char** argv)
{
    const DrillEntry* entry = FindDrill(request.form);
    // A catalogue entry whose model has no `make` is answered like an unknown name.
    if (!entry || !entry->model.make)
        return Say(QStringLiteral("no drill is called %1 (the drills are %2 to %3)")
                       .arg(request.form, DrillCatalogue().front()->form(), DrillCatalogue().back()->form()),
                   2);
    const ModelEntry& model = entry->model;
    WorksheetSetOrder order{.entry = entry};
    if (request.level && (*request.level < 1 || *request.level > 3))
        return Say(QStringLiteral("--level must be 1, 2 or 3, not %1").arg(*request.level), 2);
    order.choice.level = request.level.value_or(1);
    if (!request.operation.isEmpty()) {
        if (model.operations.empty())
            return Say(QStringLiteral("%1 has no operation to choose").arg(request.form), 2);
        const std::optional<int> op = OperationOf(model, request.operation);
        if (!op)
            return Say(QStringLiteral("%1 has no operation %2; its operations are %3")
                           .arg(request.form, request.operation, OperationNames(model)),
                       2);
        order.choice.operation = *op;
    }
    if (request.count && (*request.count < 1 || *request.count > kMostSheets))
        return Say(QStringLiteral("--count must be 1 to %1, not %2").arg(kMostSheets).arg(*request.count), 2);
    if (!request.namesFile.isEmpty()) {
        QString error;
        order.names = ReadPupilNames(request.namesFile, &error);
        if (!error.isEmpty())
            return Say(error, 2);
        if (order.names.size() > kMostSheets)
            return Say(QStringLiteral("%1 has %2 names, more than the %3 sheets a set may have")
                           .arg(request.namesFile)
                           .arg(order.names.size())
                           .arg(kMostSheets),
                       2);
        // Both options may be given if they agree: 30 names pass with --count 30 and are refused
        // with --count 25.
        if (request.count && *request.count != order.names.size())
            return Say(QStringLiteral("--count %1 differs from the %2 names of %3")
                           .arg(*request.count)
                           .arg(order.names.size())
                           .arg(request.namesFile),
                       2);
    }
    // With names alone this stays 1 even for 30 names, which is why the --sheet check below looks
    // at the names' size as well.
    order.count = request.count.value_or(1);
    if (!request.sheet.isEmpty()) {
        const std::optional<SheetNumber> number
            = ReadSheetNumber(request.sheet.toStdString(), model, order.choice);
        if (!number)
            return Say(QStringLiteral("%1 is not a sheet number of %2").arg(request.sheet, request.form), 2);
        if (order.count != 1 || order.names.size() > 1)
            return Say(QStringLiteral("--sheet draws one sheet again: it takes no --count and one name at most"), 2);
        const Choice drawn = ChoiceOf(*number);
        // The sheet number carries its own level and operation, which replace the defaults. Values
        // typed beside it must agree: --level 2 with a number drawn at level 3 is refused, while
        // leaving --level out takes the 3. For a model without levels the typed level is not
        // compared.
        if ((request.level && model.levels && drawn.level != order.choice.level)
            || (!request.operation.isEmpty() && drawn.operation != order.choice.operation))
            return Say(QStringLiteral("the sheet %1 was not drawn at the level or operation given").arg(request.sheet),
                       2);
        order.choice = drawn;
        order.again = number->at;
    }
    // Compared in lower case only: ReadWorksheetRequest has already lowered what was typed, so
    // "B5" matches too.
    if (request.paper.isEmpty() || request.paper == QStringLiteral("a4"))
        order.paper = Paper::A4;
    else if (request.paper == QStringLiteral("b5"))
        order.paper = Paper::B5;
    else
        return Say(QStringLiteral("--paper must be a4 or b5, not %1").arg(request.paper), 2);

    // The sheets are drawn, not shown: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The constructor reads QT_QPA_PLATFORM, so the variable has to be set before it. Fonts and
    // painting need the application, so the drawing comes after it.
    QApplication app(argc, argv);
    Program::configureApplication(app);
    order.picture = WorksheetPictureOf(model.form);
    // The clock seeds only this generator, which then gives the seeds of the whole set. Both ends
    // of the range below are included, so a seed is never 0.
    std::mt19937 seeds(ClockRandomSource::ClockSeed());
    std::uniform_int_distribution<std::uint32_t> seed(1, ClockRandomSource::kSeeds - 1);
    const SetNumbers set = DrawSetNumbers(order, [&] { return seed(seeds); });
    const std::vector<SheetNumber>& numbers = set.numbers;
    // Repeated sheets are a notice, not a failure: the status is dropped and the set is still
    // made.
    if (set.repeated > 0)
        Say(QStringLiteral("%1 has fewer different sheets at this level than the set asks for: %2 of them stand twice")
                .arg(request.form)
                .arg(set.repeated),
            0);
    const std::vector<PageRecording> pages = DrawWorksheetSet(order, numbers);
    const QString sheets = numbers.size() == 1 ? QStringLiteral("1 sheet and its answer key")
                                               : QStringLiteral("%1 sheets and their answer keys").arg(numbers.size());
    if (request.output.isEmpty())
        return PrintSet(pages, sheets, app);
    if (!WriteWorksheetPdf(request.output, pages, order.paper))
        return Say(QStringLiteral("cannot write %1: nothing was written").arg(request.output), 1);
    // Success is told on stdout and trouble on stderr, so a script can keep them apart.
    std::printf("sansu6: %s written to %s\n", sheets.toLocal8Bit().constData(),
                request.output.toLocal8Bit().constData());
    return 0;
}

} // namespace sansu
