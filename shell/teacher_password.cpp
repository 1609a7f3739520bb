/*
 * Finds, stores and checks the hash of the teacher's password in the two settings files. Both the
 * lookup and the refusal to store without root go through HashIn(), so they agree on what counts
 * as set. check() reads the files again at each try it examines, so a password set or changed
 * while the program runs counts from the next one.
 */
#include "shell/teacher_password.h"

#include "shell/login_hash.h"
#include "shell/settings_file.h"

#include <utility>

namespace sansu {
namespace {

constexpr char kSection[] = "teacher";
constexpr char kKey[] = "password_hash";

std::optional<std::string> HashIn(const std::string& file)
{
    const std::optional<std::string> text = ReadTextFile(file);
    if (!text)
        return std::nullopt;
    std::optional<std::string> hash = IniValue(*text, kSection, kKey);
    // An empty value counts as not set, so a bare `password_hash=` in the system-wide file lets
    // the user's file be looked at.
    if (!hash || hash->empty())
        return std::nullopt;
    return hash;
}

} // namespace

TeacherPasswordFiles DefaultTeacherPasswordFiles()
{
    SettingsFiles files = DefaultSettingsFiles();
    return {std::move(files.system), std::move(files.user)};
}

std::optional<StoredHash> StoredTeacherHash(const TeacherPasswordFiles& files)
{
    // The order is the rule of precedence: the first file with a hash wins.
    for (const std::string* file : {&files.system, &files.user})
        if (std::optional<std::string> hash = HashIn(*file))
            return StoredHash{std::move(*hash), *file};
    return std::nullopt;
}

std::string KeepTeacherHash(const std::string& hash, const TeacherPasswordFiles& files, bool asRoot,
                            std::string* keptIn)
{
    if (!IsPasswordHash(hash))
        return "the hash could not be made";
    if (!asRoot && HashIn(files.system))
        return "the teacher's password of this machine is set in " + files.system
             + ", which only root changes (sudo sansu6 --set-teacher-password)";
    const std::string& file = asRoot ? files.system : files.user;
    bool missing = false;
    const std::optional<std::string> text = ReadTextFile(file, &missing);
    // A missing file is started from empty text, but one that exists and cannot be read stops
    // here, since writing it would lose its other settings.
    if (!text && !missing)
        return "cannot read " + file;
    // Readable by all (the program of every user checks it), written by root alone.
    if (std::string error = WriteTextFile(file, WithIniValue(text.value_or(""), kSection, kKey, hash),
                                          asRoot ? 0644 : 0600);
        !error.empty())
        return "cannot write " + error;
    if (keptIn)
        *keptIn = file;
    return {};
}

TeacherPasswordCheck::TeacherPasswordCheck(TeacherPasswordFiles files)
    : files_(std::move(files))
{
}

bool TeacherPasswordCheck::isSet() const { return StoredTeacherHash(files_).has_value(); }

TeacherPasswordCheck::Answer TeacherPasswordCheck::check(std::string_view typed, Clock::time_point now)
{
    // Returns before nextTry_ or the delay is touched, so trying during a wait does not lengthen
    // it. Rounding up makes 0.4 ms left into 1 ms, never a wait of zero.
    if (now < nextTry_)
        return {Verdict::Waiting, std::chrono::ceil<std::chrono::milliseconds>(nextTry_ - now)};
    const std::optional<StoredHash> stored = StoredTeacherHash(files_);
    if (!stored)
        return {Verdict::NotSet};
    if (PasswordMatches(stored->hash, typed)) {
        delay_.rightTry();
        return {Verdict::Right};
    }
    const std::chrono::milliseconds wait = delay_.wrongTry();
    // A first wrong try at 10 s with a wait of 1 s sets this to 11 s; a try at 10.4 s is then
    // answered Waiting with 600 ms.
    nextTry_ = now + wait;
    return {Verdict::Wrong, wait};
}

} // namespace sansu
