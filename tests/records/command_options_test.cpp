// The program's command line as a teacher or an administrator meets it,
// without a display: --help and --version, every refusal with status 2 and
// what is wrong named, the teacher's commands refused on a classroom's
// connection alone, the set-up SQL, and the teacher's password set through a
// terminal that never shows it.
#include "shell/login_hash.h"
#include "shell/settings_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sansu::test {
namespace {

// The default status -1 is no exit code a program can return, so a run that never came about, or
// was ended by a signal on the terminal, fails any check of its status.
struct Finished {
    int status = -1;
    QString output;
};

// GoogleTest makes a new fixture for each test, so every test has an empty home_ of its own, and a
// settings file kept by one is never seen by another.
class CommandOptions : public ::testing::Test {
protected:
    // Starts from the tests' own environment and redirects only what would lead to the real user's
    // records and settings, or to a real server.
    QProcessEnvironment environment(const QString& server = {}) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), home_.path());
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), home_.filePath(QStringLiteral("etc")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
        // Inserted even when `server` is empty, so that a connection set in the shell that runs
        // the tests is replaced and not passed on.
        env.insert(QStringLiteral("SANSU_RECORDS_DATABASE"), server);
        env.remove(QStringLiteral("SANSU_TEACHER_DATABASE"));
        // Without these the program finds no display, even when the tests are started from a
        // desktop.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QLatin1String(name));
        return env;
    }
    Finished run(const QStringList& arguments, const QString& server = {}) const
    {
        QProcess p;
        p.setProcessEnvironment(environment(server));
        // Both outputs arrive as one text, so the tests need not know whether a message went to
        // standard output or standard error.
        p.setProcessChannelMode(QProcess::MergedChannels);
        // Standard input is not a terminal here, which the refusal at the end of the password test
        // depends on; a read from it ends at once.
        p.setStandardInputFile(QProcess::nullDevice());
        // Relative files of the arguments are the test's own.
        p.setWorkingDirectory(home_.path());
        p.start(QStringLiteral(SANSU_PROGRAM), arguments);
        // A failure here does not stop the function: the test goes on to its own checks, and the
        // destructor of QProcess kills a program still running.
        EXPECT_TRUE(p.waitForFinished(60000));
        return {p.exitCode(), QString::fromLocal8Bit(p.readAll())};
    }
    // These two paths must agree with XDG_CONFIG_DIRS and XDG_CONFIG_HOME as environment() sets
    // them.
    QString systemFile() const { return home_.filePath(QStringLiteral("etc/sansu6.conf")); }
    QString userFile() const { return home_.filePath(QStringLiteral("config/sansu6.conf")); }

    QTemporaryDir home_;
};

TEST_F(CommandOptions, HelpAndVersionNeedNoDisplayAndHelpNamesEveryCommandAndOption)
{
    const Finished help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0) << help.output.toStdString();
    for (const char* named : {"--export-records <file.csv>", "--report <name>", "-o <file.pdf>", "--class <class>",
                              "--worksheets <FormN>", "--level <level>", "--names <file>", "--paper <paper>",
                              "--set-teacher-password", "--server-setup-sql", "--help", "--version"})
        EXPECT_TRUE(help.output.contains(QLatin1String(named))) << named << " is not in\n" << help.output.toStdString();
    EXPECT_FALSE(help.output.contains(QLatin1String("platform"))) << "the toolkit's own options are not the program's";
    const Finished version = run({QStringLiteral("--version")});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.output.startsWith(QLatin1String("sansu6 1."))) << version.output.toStdString();
}

TEST_F(CommandOptions, ArgumentsItCannotReadAreRefusedWithWhatIsWrongAndNothingWritten)
{
    // Status 2 stands for arguments that cannot be read, status 1 for a command that was
    // understood but cannot be carried out: the last case is well formed, and only its class of 41
    // characters is one too long.
    const struct {
        QStringList arguments;
        int status;
        const char* says;
    } cases[] = {
        {{QStringLiteral("--expor-records"), QStringLiteral("x.csv")}, 2, "expor-records"},
        {{QStringLiteral("--bogus")}, 2, "bogus"},
        {{QStringLiteral("leftover")}, 2, "leftover"},
        {{QStringLiteral("--export-records")}, 2, "export-records"},
        {{QStringLiteral("--report"), QStringLiteral("たろう")}, 2, "-o"},
        {{QStringLiteral("-o"), QStringLiteral("x.pdf")}, 2, "-o"},
        {{QStringLiteral("--class"), QStringLiteral("6年1組")}, 2, "--class"},
        {{QStringLiteral("--export-records"), QStringLiteral("x.csv"), QStringLiteral("--server-setup-sql")}, 2,
         "one command"},
        {{QStringLiteral("--export-records"), QStringLiteral("x.csv"), QStringLiteral("--export-records"),
          QStringLiteral("y.csv")},
         2, "more than once"},
        {{QStringLiteral("--export-records"), QStringLiteral("x.csv"), QStringLiteral("--class"), QString(41, u'組')},
         1, "41 characters, more than the 40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const Finished r = run(c.arguments);
        EXPECT_EQ(r.status, c.status) << r.output.toStdString();
        EXPECT_TRUE(r.output.contains(QString::fromUtf8(c.says))) << r.output.toStdString();
        // The relative x.csv of the arguments would land in home_, the working directory that
        // run() sets.
        EXPECT_FALSE(QFile::exists(home_.filePath(QStringLiteral("x.csv"))));
    }
}

TEST_F(CommandOptions, TheTeachersCommandsOnAClassroomsConnectionAloneNameTheSetting)
{
    // The server need not answer: it is never reached.
    const QString classroom = QStringLiteral("host=%1 dbname=sansu").arg(home_.filePath(QStringLiteral("none")));
    // Both commands are complete and well formed, so the expected status is 1 and not the 2 of a
    // misread command line.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--export-records"), QStringLiteral("x.csv")},
          QStringList{QStringLiteral("--report"), QStringLiteral("たろう"), QStringLiteral("-o"), QStringLiteral("x.pdf")}}) {
        SCOPED_TRACE(arguments.first().toStdString());
        const Finished r = run(arguments, classroom);
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.output.contains(QLatin1String("[teacher] database=")) && r.output.contains(QLatin1String("SANSU_TEACHER_DATABASE")))
            << r.output.toStdString();
    }
}

// Runs the program on a terminal of its own (a pseudo-terminal), answering
// each prompt with `answers` in turn; what the terminal showed, and the status.
Finished OnTerminal(const QProcessEnvironment& env, const QStringList& arguments, const QList<QByteArray>& answers)
{
    // O_NOCTTY keeps this terminal from becoming the controlling terminal of the test process
    // itself.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
        return {};
    // Copied at once, since ptsname() may return a buffer that its next call overwrites.
    const std::string slave = ::ptsname(master);
    std::vector<std::string> envStrings;
    for (const QString& e : env.toStringList())
        envStrings.push_back(e.toStdString());
    std::vector<std::string> argStrings{SANSU_PROGRAM};
    for (const QString& a : arguments)
        argStrings.push_back(a.toStdString());
    // The pointers are taken only when both lists of strings are complete: a list that grows moves
    // its strings, and pointers taken earlier would dangle. All of this is done before fork(), so
    // that the child has only system calls left to make.
    std::vector<char*> argv;
    std::vector<char*> envp;
    for (std::string& a : argStrings)
        argv.push_back(a.data());
    for (std::string& e : envStrings)
        envp.push_back(e.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::setsid();
        // After setsid() the child has no controlling terminal, and on Linux the first terminal it
        // opens becomes that. A prompt made through /dev/tty therefore comes here too, not to the
        // terminal the tests were started from.
        const int fd = ::open(slave.c_str(), O_RDWR);
        ::dup2(fd, 0);
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    QByteArray shown;
    int answered = 0;
    for (;;) {
        pollfd p{master, POLLIN, 0};
        // The 30 seconds count from the last output, not from the start, so a slow program that
        // keeps writing is not cut off.
        if (::poll(&p, 1, 30000) <= 0)
            break;
        char buffer[512];
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0)
            break; // the program has ended and closed the terminal
        shown.append(buffer, n);
        // A prompt ends with ": " and waits for its line.
        if (shown.endsWith(": ") && answered < answers.size()) {
            // With the answers {password, "other"} the first prompt gets the password and the
            // second "other"; a third would get nothing, and the loop would end when poll() times
            // out. The line is sent as soon as the prompt is seen, so the program must have turned
            // the echo off before it prompts.
            const QByteArray line = answers[answered++] + '\n';
            if (::write(master, line.constData(), static_cast<size_t>(line.size())) != line.size())
                break;
        }
    }
    // A program still waiting for a line it will never be given is ended,
    // so that the test fails instead of waiting with it.
    int status = 0;
    QElapsedTimer waited;
    waited.start();
    // The terminal can close a little before the process can be collected, so the status is asked
    // for every 10 milliseconds instead of once.
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (waited.elapsed() > 30000) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            ADD_FAILURE() << "the program still waited for a line: " << shown.toStdString();
            break;
        }
        ::usleep(10000);
    }
    ::close(master);
    // A program that could not be started gives 127, from _exit() in the child; one killed by a
    // signal has no exit code and gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, QString::fromUtf8(shown)};
}

TEST_F(CommandOptions, TheTeachersPasswordIsAskedTwiceUnseenAndOnlyItsHashIsKept)
{
    // Spaces and characters of several bytes show that the typed line reaches the hash byte for
    // byte.
    const QByteArray password = "森の しずかな 42";
    const Finished differ = OnTerminal(environment(), {QStringLiteral("--set-teacher-password")}, {password, "other"});
    EXPECT_EQ(differ.status, 1) << differ.output.toStdString();
    EXPECT_TRUE(differ.output.contains(QLatin1String("differ")));
    // Both places are checked, since which of them would be written depends on whether the tests
    // run as root. The next run then starts with no password set.
    EXPECT_FALSE(QFile::exists(systemFile()) || QFile::exists(userFile()));

    const Finished set = OnTerminal(environment(), {QStringLiteral("--set-teacher-password")}, {password, password});
    EXPECT_EQ(set.status, 0) << set.output.toStdString();
    EXPECT_FALSE(set.output.contains(QString::fromUtf8(password))) << "the terminal showed it: " << set.output.toStdString();
    // As root, the system's file, readable by all; else the user's own.
    const QString file = geteuid() == 0 ? systemFile() : userFile();
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << file.toStdString();
    const QByteArray text = kept.readAll();
    EXPECT_FALSE(text.contains(password)) << text.toStdString();
    // Only these three bits are compared: as root exactly "others may read" must remain, otherwise
    // none of them. The owner's bits and the group's reading are left open.
    EXPECT_EQ(kept.permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::WriteGroup),
              geteuid() == 0 ? QFileDevice::ReadOther : QFileDevice::Permissions());
    const std::optional<std::string> hash = IniValue(text.toStdString(), "teacher", "password_hash");
    ASSERT_TRUE(hash) << text.toStdString();
    // The hash is checked by matching the password against it, not by comparing it with a fixed
    // text.
    EXPECT_TRUE(PasswordMatches(*hash, password.toStdString()));
    // Qt's own settings read the same value back (the program and its window read it so too).
    const QSettings settings(file, QSettings::IniFormat);
    // The two readers must agree on how the value is written. QSettings would, for one, take an
    // unquoted comma as the separator of a list, and toString() would then give an empty text.
    EXPECT_EQ(settings.value(QStringLiteral("teacher/password_hash")).toString().toStdString(), *hash);

    // From a pipe, never: it would have to be typed where it shows.
    const Finished piped = run({QStringLiteral("--set-teacher-password")});
    EXPECT_EQ(piped.status, 1);
    EXPECT_TRUE(piped.output.contains(QLatin1String("terminal"))) << piped.output.toStdString();
}

} // namespace
} // namespace sansu::test
