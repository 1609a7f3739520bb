// Passwords kept as memory-hard hashes: each hash is Argon2id with a salt of
// its own and a sign-in's cost, it accepts exactly its password, and it holds
// nothing of it.
#include "shell/login_hash.h"

#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace sansu {
namespace {

// Makes hashes with HashPassword and holds them against IsPasswordHash and PasswordMatches. The
// parameterised test takes one password per run, reads the cost out of its hash, then tries the
// password itself and near misses of it. The other test starts from the hash: it alters a good one
// in small ways, adds texts of other kinds, and requires that what the form check turns down
// matches no password either.
struct Password {
    const char* name;
    std::string text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Password. Failures then show the name, not the raw bytes of the struct.
void PrintTo(const Password& p, std::ostream* os) { *os << p.name; }

class HashedPassword : public ::testing::TestWithParam<Password> {};

TEST_P(HashedPassword, AcceptsItsPasswordAloneAndHoldsNothingOfIt)
{
    const std::string& password = GetParam().text;
    const std::string hash = HashPassword(password);
    ASSERT_TRUE(IsPasswordHash(hash)) << hash;
    std::smatch cost;
    ASSERT_TRUE(std::regex_search(hash, cost, std::regex(R"(^\$argon2id\$v=19\$m=(\d+),t=(\d+),p=1\$)"))) << hash;
    // The m field counts KiB: 65536 × 1024 bytes make the 64 MiB.
    EXPECT_GE(std::stol(cost[1]), 65536) << "at least 64 MiB of memory for each try";
    EXPECT_GE(std::stol(cost[2]), 2) << "at least two passes over it";
    // A very short text can stand in the hash without having leaked: "a" is already in
    // "$argon2id$", and an empty text is found at position 0.
    if (password.size() > 2) {
        EXPECT_EQ(hash.find(password), std::string::npos);
    }

    EXPECT_TRUE(PasswordMatches(hash, password));
    EXPECT_FALSE(PasswordMatches(hash, password + "x"));
    EXPECT_FALSE(PasswordMatches(hash, "x" + password));
    if (!password.empty()) {
        EXPECT_FALSE(PasswordMatches(hash, password.substr(0, password.size() - 1)));
        EXPECT_FALSE(PasswordMatches(hash, {}));
        std::string changed = password;
        // Flipping the lowest bit keeps the length and changes one byte: "1234" becomes "1235",
        // and the final と of the kana password becomes ど.
        changed.back() = static_cast<char>(changed.back() ^ 1);
        EXPECT_FALSE(PasswordMatches(hash, changed));
    }
    const std::string again = HashPassword(password);
    EXPECT_NE(again, hash) << "each hash has a salt of its own";
    EXPECT_TRUE(PasswordMatches(again, password));
}

INSTANTIATE_TEST_SUITE_P(Passwords, HashedPassword,
                         ::testing::Values(Password{"Empty", {}}, Password{"OneLetter", "a"},
                                           Password{"FourDigits", "1234"}, Password{"Kana", "ひみつのあいことば"},
                                           Password{"QuotesAndANul", std::string(")\" \\n ; ${HOME} \0x", 17)},
                                           Password{"ThousandLetters", std::string(1000, 'q')}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PasswordHash, OnlyTheFormOfAnArgon2idHashIsTakenForOne)
{
    const std::string made = HashPassword("ひみつ");
    // The prefix "$argon2id$" is 10 characters long, so made.substr(10) starts at the version
    // field and only the variant's name differs in that case.
    const struct {
        std::string text;
        bool hash;
    } cases[] = {
        {made, true},
        {"", false},
        {"ひみつ", false},
        {made.substr(0, made.size() - 1) + "\"", false}, // would end the string it is written into
        {made + "\n", false},
        {made + "$", false},
        {"$argon2i$" + made.substr(10), false},
        {std::regex_replace(made, std::regex(",p=1\\$"), ",p=4$"), false}, // a parallelism libsodium does not check
        {"$5$rounds=5000$salt$" + std::string(43, 'a'), false},           // a plain SHA-256 crypt
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsPasswordHash(c.text), c.hash) << c.text;
        if (!c.hash) {
            EXPECT_FALSE(PasswordMatches(c.text, "ひみつ")) << c.text;
        }
    }
}

} // namespace
} // namespace sansu
