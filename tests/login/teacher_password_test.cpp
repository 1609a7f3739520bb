// The teacher's password kept as its hash in a settings file, every other
// line of the file as it was, readable by all and written by root alone (or
// the user's own file on a machine without root), and the check the
// teacher's window makes: right at once, wrong after a wait that doubles up
// to 30 seconds, during which no try is checked.
#include "shell/login_hash.h"
#include "shell/settings_file.h"
#include "shell/teacher_password.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace sansu {
namespace {

using namespace std::chrono_literals;

// Drives the keeping and checking of the teacher's password on real files below a temporary folder
// that is removed with its Folder object. KeepTeacherHash writes a hash into the system's or the
// user's file, StoredTeacherHash finds the one that counts, and TeacherPasswordCheck judges typed
// texts against it. The last test works on strings alone and covers WithIniValue and IniValue, the
// reading and writing of a single setting.
struct Folder {
    std::filesystem::path path;
    Folder()
    {
        // mkdtemp replaces the six X in place, so the name must be a writable array and not a
        // pointer to a literal.
        char name[] = "/tmp/sansu-teacher-XXXXXX";
        path = ::mkdtemp(name);
    }
    ~Folder() { std::filesystem::remove_all(path); }
    // Gives paths only; neither file exists until a test writes it, which is how a machine without
    // a password is played.
    TeacherPasswordFiles files() const
    {
        return {(path / "etc/sansu6.conf").string(), (path / "home/.config/sansu6.conf").string()};
    }
};

unsigned ModeOf(const std::string& file)
{
    // Zeroed first, so a failed stat is reported and the function returns mode 0, not leftover
    // memory.
    struct stat st {};
    EXPECT_EQ(::stat(file.c_str(), &st), 0) << file;
    // The mask drops the file type and keeps the permission, set-id and sticky bits, so a stray
    // special bit would fail the comparison too.
    return st.st_mode & 07777;
}

TEST(TeacherPassword, OnlyItsHashIsKeptWhereItCountsEveryOtherSettingAsItWas)
{
    const struct {
        const char* what;
        bool asRoot;
        unsigned mode;
    } cases[] = {{"as root, the system's file", true, 0644}, {"as a user, the user's own file", false, 0600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Folder folder;
        const TeacherPasswordFiles files = folder.files();
        const std::string& file = c.asRoot ? files.system : files.user;
        // Both sections have a key named database, so a writer that ignored sections would be
        // caught, and the old hash is there to be replaced.
        const std::string before = "; the school's settings\n[records]\ndatabase=\"host=db dbname=sansu\"\n"
                                   "class=6年1組\n\n[teacher]\ndatabase=\"host=db user=tanaka\"\npassword_hash=old\n";
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        // An empty string means success here and in KeepTeacherHash; otherwise the text tells what
        // failed. The file starts as 0600, so the root case passes only if KeepTeacherHash widens
        // the mode to 0644 itself.
        ASSERT_EQ(WriteTextFile(file, before, 0600), "");
        const std::string password = "しずかな森 42";
        const std::string hash = HashPassword(password);
        std::string keptIn;
        ASSERT_EQ(KeepTeacherHash(hash, files, c.asRoot, &keptIn), "");
        EXPECT_EQ(keptIn, file);
        EXPECT_EQ(ModeOf(file), c.mode);
        const std::string after = ReadTextFile(file).value();
        EXPECT_EQ(after.find("しずかな森"), std::string::npos) << after;
        EXPECT_EQ(after.find("old"), std::string::npos) << "the earlier hash stays: " << after;
        for (const char* kept : {"; the school's settings", "database=\"host=db dbname=sansu\"", "class=6年1組",
                                 "database=\"host=db user=tanaka\""})
            EXPECT_NE(after.find(kept), std::string::npos) << kept << " is gone: " << after;
        // Only one of the two files exists in each round, so in the user's round this shows that
        // the user's file counts when the system has none.
        const std::optional<StoredHash> stored = StoredTeacherHash(files);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->hash, hash);
        EXPECT_TRUE(PasswordMatches(stored->hash, password));
        EXPECT_EQ(IniValue(after, "records", "class"), "6年1組");
    }
}

TEST(TeacherPassword, TheSystemsPasswordCountsAndOnlyRootChangesIt)
{
    Folder folder;
    const TeacherPasswordFiles files = folder.files();
    const std::string school = HashPassword("school");
    ASSERT_EQ(KeepTeacherHash(school, files, true), "");
    // A user who writes a hash of their own into their own file opens nothing with it.
    ASSERT_EQ(WriteTextFile(files.user, WithIniValue("", "teacher", "password_hash", HashPassword("mine")), 0600), "");
    TeacherPasswordCheck check(files);
    EXPECT_EQ(check.check("mine").verdict, TeacherPasswordCheck::Verdict::Wrong);
    // The system's file already holds a hash, so a call without root is refused with a message,
    // though the same call succeeds in the test above where that file is missing.
    const std::string refusal = KeepTeacherHash(HashPassword("mine"), files, false);
    EXPECT_NE(refusal.find("only root"), std::string::npos) << refusal;
    EXPECT_EQ(StoredTeacherHash(files)->hash, school);
    EXPECT_FALSE(TeacherPasswordCheck(Folder().files()).isSet()) << "a machine without one opens nothing";
    // With no hash stored, even an empty text answers NotSet; it must not pass as equal to a
    // missing password.
    EXPECT_EQ(TeacherPasswordCheck(Folder().files()).check("").verdict, TeacherPasswordCheck::Verdict::NotSet);
}

TEST(TeacherPassword, AWrongTryWaitsLongerEachTimeAndNothingIsCheckedMeanwhile)
{
    Folder folder;
    const TeacherPasswordFiles files = folder.files();
    ASSERT_EQ(KeepTeacherHash(HashPassword("right"), files, true), "");
    TeacherPasswordCheck check(files);
    using V = TeacherPasswordCheck::Verdict;
    // The time is handed to check() as an argument, so the test walks through 91 seconds without
    // sleeping.
    const auto t0 = TeacherPasswordCheck::Clock::time_point{} + 1h;
    // When each try is made (after the start), what is typed, and the answer.
    const struct {
        std::chrono::milliseconds at;
        const char* typed;
        V verdict;
        // After Wrong this is the full wait that begins now, after Waiting what is left of it,
        // after Right zero.
        std::chrono::milliseconds wait;
    } tries[] = {
        {0ms, "wrong", V::Wrong, 1000ms},       {500ms, "right", V::Waiting, 500ms},
        {1000ms, "wrong", V::Wrong, 2000ms},    {3000ms, "wrong", V::Wrong, 4000ms},
        {7000ms, "wrong", V::Wrong, 8000ms},    {15000ms, "wrong", V::Wrong, 16000ms},
        {31000ms, "wrong", V::Wrong, 30000ms},  {61000ms, "wrong", V::Wrong, 30000ms},
        {90999ms, "right", V::Waiting, 1ms},    {91000ms, "right", V::Right, 0ms},
        {91001ms, "wrong", V::Wrong, 1000ms},
    };
    // One check object sees the rows in order. The right password at 500 ms is not looked at: it
    // neither clears the count nor lengthens the wait, so the wrong try at 1000 ms gets 2 seconds.
    // A try made exactly when a wait ends is judged: 61000 + 30000 = 91000 ms is Right, 1 ms
    // earlier is Waiting.
    for (const auto& t : tries) {
        SCOPED_TRACE(testing::Message() << t.typed << " at " << t.at.count() << " ms");
        const TeacherPasswordCheck::Answer a = check.check(t.typed, t0 + t.at);
        EXPECT_EQ(a.verdict, t.verdict);
        EXPECT_EQ(a.wait, t.wait);
    }
}

TEST(SettingsFile, AValueIsReadAndWrittenAsQtsSettingsReadItAndAddedWhereItIsMissing)
{
    // A missing section is appended, after a blank line if text stands before it; a missing key
    // goes straight under its header. Where the section occurs twice, the first key is replaced
    // and the later one removed, while the same key in [x] stays.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"", "[teacher]\npassword_hash=\"a,b\\\"c\"\n"},
        {"[records]\nclass=x\n", "[records]\nclass=x\n\n[teacher]\npassword_hash=\"a,b\\\"c\"\n"},
        {"[teacher]\ndatabase=y\n", "[teacher]\npassword_hash=\"a,b\\\"c\"\ndatabase=y\n"},
        {"[teacher]\npassword_hash=1\n[x]\npassword_hash=2\n[teacher]\npassword_hash = 3\n",
         "[teacher]\npassword_hash=\"a,b\\\"c\"\n[x]\npassword_hash=2\n[teacher]\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The value holds a comma and a quote because QSettings takes an unquoted comma as a list
        // separator; the written form has to be quoted and the inner quote escaped.
        const std::string written = WithIniValue(c.text, "teacher", "password_hash", "a,b\"c");
        EXPECT_EQ(written, c.expected);
        EXPECT_EQ(IniValue(written, "teacher", "password_hash"), "a,b\"c");
    }
}

} // namespace
} // namespace sansu
