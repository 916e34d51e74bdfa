/*
 * Runs end-to-end tests of the services binary, once against SQLite and once against PostgreSQL,
 * chosen by the TestWithParam parameter. SetUp starts a fresh server with every rate limit set to
 * 0, and TearDown expects exit status 0 on SIGTERM. Each test drives the server through
 * ProgramClient objects, one per simulated program, so cookies and sessions stay separate. Fixture
 * helpers wrap the program's requests (joining, balance, credit, tournament results, funding) and
 * read replies with the program's own readers. TearDown does not clear the PostgreSQL database, so
 * nicks and game ids come from Unique and UniqueGame, and member counts are compared with values
 * read at the start of each test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>

#include "club/scrambler.h"
#include "harness.h"
#include "online/codepage.h"
#include "online/replies.h"

namespace {

using brix::online::FormField;
using brix::online::ReadFieldInteger;
using brix::online::ReadMarkedNumber;
using brix::online::ReadMarkedRecords;
using brix::online::ReadMarkedStatus;
using brix::online::ReadServerReal;
using brix::test::ProgramClient;
using brix::test::ServiceProcess;

// Prepended to "kon", "best", "rating", "R1" and "R2" to form the per-game field names used by the
// results and rating requests.
const char* const kPrefix = "zorvu";

std::string Unique(const std::string& tag) {
  static std::atomic<int> counter{0};
  static const int seed = static_cast<int>(getpid() % 1000);
  // The counter is atomic, so parallel threads get distinct names. With pid 12345, the first two
  // calls with "Ann" give "Ann345x0" and "Ann345x1".
  return tag + std::to_string(seed) + "x" + std::to_string(counter++);
}

int UniqueGame() {
  static std::mt19937 rng(std::random_device{}());
  // Gives a random game id from 1000 to 900999, so a test's tournament and statistics tables start
  // out empty.
  return 1000 + static_cast<int>(rng() % 900000);
}

// The payload of a club reply: the first "$" record with "$" as terminator.
std::vector<std::string> Payload(const std::string& reply, char separator = ' ') {
  // At most one record is read. An empty vector means the reply had no "$" record, which the
  // results request uses when a member has saved nothing yet.
  auto records = ReadMarkedRecords(reply, '$', separator, 1);
  return records.empty() ? std::vector<std::string>{} : records[0];
}

std::string NickUpper(std::string nick) {
  // The cast to unsigned char keeps bytes above 127 valid for std::toupper. Used to check that two
  // nicks clash regardless of letter case.
  for (char& c : nick) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return nick;
}

bool Contains(const std::string& reply, const char* pair) {
  // This is a plain substring search, so a marker such as "ok" or "no" is found anywhere in the
  // reply text.
  return reply.find(pair) != std::string::npos;
}

// GetParam picks the backend: "sqlite" uses a file in the temporary directory, and any other value
// reads a PostgreSQL URL.
class ServicesTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    dir_ = brix::test::TempDir("services");
    photos_ = dir_ + "/photos";
    if (GetParam() == "sqlite") {
      db_url_ = "sqlite:" + dir_ + "/brix.db";
    } else {
      // The PostgreSQL fixture directory holds a file "url" whose first line is the connection
      // URL. Without the environment variable, the test is skipped before any server starts.
      const char* pg_dir = std::getenv("BRIX_TEST_PG_DIR");
      if (!pg_dir) GTEST_SKIP() << "BRIX_TEST_PG_DIR is not set (the PostgreSQL fixture)";
      std::ifstream in(std::string(pg_dir) + "/url");
      std::getline(in, db_url_);
      ASSERT_FALSE(db_url_.empty());
    }
    server_ = Start();
    ASSERT_TRUE(server_->ready());
  }
  void TearDown() override {
    // server_ is null when SetUp skipped or stopped before starting it, so there is nothing to
    // stop.
    if (server_) {
      EXPECT_EQ(server_->Stop(), 0) << "clean shutdown on SIGTERM";
    }
    std::error_code ec;
    // The error_code overload keeps cleanup from throwing when removal fails.
    std::filesystem::remove_all(dir_, ec);
  }

  std::unique_ptr<ServiceProcess> Start(std::vector<std::string> extra = {}) {
    // An empty extra sets each of the four limited actions to 0. A non-empty extra replaces these
    // defaults entirely instead of adding to them.
    if (extra.empty()) {
      extra = {"--rate-limit", "password=0", "--rate-limit", "create=0",
               "--rate-limit", "result=0",   "--rate-limit", "like=0"};
    }
    return std::make_unique<ServiceProcess>(db_url_, photos_, extra);
  }

  // Each call returns a separate client with no cookie, bound to the fixture's server.
  ProgramClient Client() { return ProgramClient(server_->port()); }

  // Creates a member and signs it in on `client`.
  void Join(ProgramClient& client, const std::string& nick, const std::string& pw = "secret1") {
    // The member is created through the raw-body form and signed in through the form-list form
    // with label0; that sign-in stores the session cookie on client. Assertions here only return
    // from this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    auto created = client.PostBody("/club", {{"nick", nick},
                                             {"pw", pw},
                                             {"city", "Omsk"},
                                             {"country1", "Russia"},
                                             {"country2", "1-001"},
                                             {"sex", "W"},
                                             {"email", "ann@example.org"},
                                             {"dater", "15.12.2026"},
                                             {"R01", "xxx"},
                                             {"R02", "xxx"},
                                             {"R03", "xxx"},
                                             {"R04", "0"},
                                             {"R05", "0"},
                                             {"R06", "0"}});
    // "ok" without "is" means a new member was created; "is" means the nick already exists.
    ASSERT_TRUE(created && Contains(*created, "ok") && !Contains(*created, "is")) << nick;
    auto signed_in = client.PostFields("/club", {{"nick", nick}, {"pw", pw}, {"label0", "0"}});
    ASSERT_TRUE(signed_in && !Contains(*signed_in, "no")) << nick;
  }

  std::optional<int32_t> BalanceOf(ProgramClient& client, const std::string& nick) {
    // The balance request relies on client's session, so another member's or a stranger's session
    // gets "no" and this returns nothing. The balance is payload field 1.
    auto reply = client.PostFields("/club", {{"nick", nick}, {"labelvokread", "0"}});
    if (!reply || Contains(*reply, "no")) return std::nullopt;
    auto payload = Payload(*reply);
    if (payload.size() < 2) return std::nullopt;
    return ReadFieldInteger(payload[1]);
  }

  bool Credit(ProgramClient& client, const std::string& nick, int amount) {
    // The amount travels in R04. The tests below show a positive amount accepted only against an
    // unclaimed prize earned in this session or as the credit half of a transfer, and a negative
    // amount only as the matching debit.
    auto reply = client.PostBody(
        "/club", {{"nick", nick}, {"labelvoksave", "0"}, {"R04", std::to_string(amount)}});
    return reply && Contains(*reply, "ok");
  }

  // Sends a tournament result as the program does; the place, or nothing.
  std::optional<int32_t> SendResult(ProgramClient& client, int gid, const std::string& nick,
                                    int score, const std::string& city = "Omsk",
                                    const std::string& country = "1-001",
                                    const std::string& sex = "M") {
    // R7 carries the sex, and R8, R9 and R10 always carry the same fixed values. The place comes
    // back as a marked number; a refused result has no marker and gives nothing.
    auto reply = client.PostBody("/topten", {{"gid", std::to_string(gid)},
                                             {"nick", nick},
                                             {"city", city},
                                             {"country", country},
                                             {"score", std::to_string(score)},
                                             {"R7", sex},
                                             {"R8", "1.4"},
                                             {"R9", "#"},
                                             {"R10", "#*"}});
    if (!reply) return std::nullopt;
    return ReadMarkedNumber(*reply);
  }

  // Earns `prizes` first places in fresh tournament tables and claims them: 25 Voks each.
  void Fund(ProgramClient& client, const std::string& nick, int prizes) {
    // Each round uses a fresh table, so score 1500 takes first place in it. The result's nick
    // "Winner" does not matter, because the prize is tied to the session that sent it. For
    // example, four rounds give a balance of 100, which the parallel test relies on.
    for (int i = 0; i < prizes; ++i) {
      ASSERT_EQ(SendResult(client, UniqueGame(), "Winner", 1500), 1);
      ASSERT_TRUE(Credit(client, nick, 25));
    }
  }

  std::string dir_, photos_, db_url_;
  std::unique_ptr<ServiceProcess> server_;
};

TEST_P(ServicesTest, TournamentTableOrderPlacesAndCount) {
  ProgramClient program = Client();
  const int gid = UniqueGame();
  // Equal scores: the earlier result keeps the better place.
  EXPECT_EQ(SendResult(program, gid, "Ann", 900), 1);
  // Bob's 1200 takes first place and pushes Ann to second. Cid's equal 900 then lands behind Ann
  // at 3, and 950 fits between Bob and Ann at 2.
  EXPECT_EQ(SendResult(program, gid, "Bob", 1200), 1);
  EXPECT_EQ(SendResult(program, gid, "Cid", 900), 3);
  EXPECT_EQ(SendResult(program, gid, "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", 950,
                       "\xD0\x9E\xD0\xBC\xD1\x81\xD0\xBA", "1-002", "W"),
            2);  // Иван from Омск
  // Nine low scores, 10 to 18, bring the table to 13 results, more than the ten rows a table reply
  // returns.
  for (int i = 0; i < 9; ++i) SendResult(program, gid, "Low" + std::to_string(i), 10 + i);

  auto table = program.PostFields("/topten", {{"gid", std::to_string(gid)}});
  ASSERT_TRUE(table);
  // The expected order is Bob 1200, the second nick 950, Ann 900, Cid 900, then Low8 down to Low3.
  // Row field 1 is the place, 3 the score, 4 the nick, 5 the country, 6 the town, 7 the sex and 10
  // the value sent in R9.
  auto rows = ReadMarkedRecords(*table, '*', ' ', 10);
  ASSERT_EQ(rows.size(), 10u);
  // The second nick was sent in UTF-8 but is expected back in code page 1251, so the reply is not
  // an echo of the request bytes.
  const char* order[] = {"Bob", "\xC8\xE2\xE0\xED", "Ann", "Cid", "Low8"};
  for (int i = 0; i < 5; ++i) {
    ASSERT_GE(rows[i].size(), 11u);
    EXPECT_EQ(ReadFieldInteger(rows[i][1]), i + 1);
    EXPECT_EQ(rows[i][4], order[i]) << i;
  }
  EXPECT_EQ(rows[1][5], "1-002");
  EXPECT_EQ(rows[1][6], "\xCE\xEC\xF1\xEA");  // the town in code page 1251
  EXPECT_EQ(rows[1][7], "W");
  EXPECT_EQ(ReadFieldInteger(rows[0][3]), 1200);
  EXPECT_EQ(rows[0][10], "#");
  EXPECT_EQ(table->back(), '\n');

  // The rgid field asks for the number of stored results, which counts all 13 and not just the ten
  // shown.
  auto count = program.PostFields("/topten", {{"rgid", std::to_string(gid)}});
  ASSERT_TRUE(count);
  EXPECT_EQ(ReadMarkedNumber(*count), 13);

  // Refused results carry no marker and store nothing.
  const struct {
    const char* name;
    std::string nick, city, country, sex;
    int score;
  } refused[] = {
      {"score 0", "Ann", "Omsk", "1-001", "M", 0},
      {"score 2101", "Ann", "Omsk", "1-001", "M", 2101},
      {"one-letter nick", "A", "Omsk", "1-001", "M", 100},
      {"nick with space", "A b", "Omsk", "1-001", "M", 100},
      {"SQL in nick", "a';DROP--", "Omsk", "1-001", "M", 100},
      {"nick with star", "Ann*", "Omsk", "1-001", "M", 100},
      {"long town", "Ann", "Abcdefghijklmnop", "1-001", "M", 100},
      {"continent 7", "Ann", "Omsk", "7-001", "M", 100},
      {"country text", "Ann", "Omsk", "Russia", "M", 100},
      {"sex X", "Ann", "Omsk", "1-001", "X", 100},
  };
  // Each row changes one field of an otherwise valid result in the same table. Scores 0 and 2101
  // are refused, while 1500 and 2000 are accepted in other tests.
  for (const auto& r : refused) {
    auto reply = program.PostBody("/topten", {{"gid", std::to_string(gid)},
                                              {"nick", r.nick},
                                              {"city", r.city},
                                              {"country", r.country},
                                              {"score", std::to_string(r.score)},
                                              {"R7", r.sex},
                                              {"R8", "1.4"},
                                              {"R9", "#"},
                                              {"R10", "#*"}});
    // A refused result may still get a reply, but that reply carries no number.
    EXPECT_FALSE(reply && ReadMarkedNumber(*reply)) << r.name;
  }
  // The count is still 13, so none of the refused rows was stored.
  EXPECT_EQ(ReadMarkedNumber(*program.PostFields("/topten", {{"rgid", std::to_string(gid)}})), 13);
  // A fresh game id has no results, so the table reply holds no "*" records.
  auto empty = program.PostFields("/topten", {{"gid", std::to_string(UniqueGame())}});
  ASSERT_TRUE(empty);
  EXPECT_TRUE(ReadMarkedRecords(*empty, '*', ' ', 10).empty());
}

TEST_P(ServicesTest, StatisticsCountReportsAndLikes) {
  ProgramClient program = Client();
  const std::string gid = std::to_string(UniqueGame());
  // Sends R<which> as 1 and the other eleven fields as 0, so which = 0 sends all zeros. Returns
  // true when the reply's status marker reads as success.
  auto report = [&](int which) {
    std::vector<FormField> f{{"gid", gid}};
    for (int i = 1; i <= 12; ++i) f.push_back({"R" + std::to_string(i), i == which ? "1" : "0"});
    auto reply = program.PostBody("/stat", f);
    return reply && ReadMarkedStatus(*reply);
  };
  EXPECT_TRUE(report(1));
  EXPECT_TRUE(report(1));
  EXPECT_TRUE(report(2));
  EXPECT_TRUE(report(4));
  EXPECT_TRUE(report(0));  // a won game with score 0: all twelve fields 0
  auto starts = [&](const char* s1, const char* s2) {
    auto reply = program.PostBody("/stat", {{"gid", gid}, {"stat1", s1}, {"stat2", s2}});
    return reply && ReadMarkedStatus(*reply);
  };
  // stat1 and stat2 report started games.
  EXPECT_TRUE(starts("1", "1"));
  EXPECT_TRUE(starts("1", "0"));
  EXPECT_FALSE(starts("1000", "0"));  // one start per report
  auto like = program.PostBody("/stat", {{"gid", gid}, {"stat3", "1"}, {"stat4", "Ann"}});
  ASSERT_TRUE(like);
  EXPECT_TRUE(ReadMarkedStatus(*like));

  auto stats = program.PostFields("/stat", {{"gid", gid}});
  ASSERT_TRUE(stats);
  auto records = ReadMarkedRecords(*stats, '*', ' ', 1);
  ASSERT_EQ(records.size(), 1u);
  const auto& s = records[0];
  // R1 was reported twice and R2 once, so field 1 reads 2 and field 2 reads 1. Field 3 counts the
  // one like, and field 4 holds the liked nick.
  ASSERT_EQ(s.size(), 19u) << *stats;  // field 0 plus eighteen
  EXPECT_EQ(s[1], "2");
  EXPECT_EQ(s[2], "1");
  EXPECT_EQ(s[3], "1");
  EXPECT_EQ(s[4], "Ann");
  EXPECT_EQ(s[5], "2");  // started games
  EXPECT_EQ(s[6], "1");  // the computer lost
  EXPECT_EQ(s[7], "0");
  EXPECT_EQ(s[8], "1");  // draws
  // Every field from 1 to 17 must parse as an integer, except the nick in field 4.
  for (int i = 1; i <= 17; ++i) {
    if (i != 4) {
      EXPECT_TRUE(ReadFieldInteger(s[i])) << i;
    }
  }
}

TEST_P(ServicesTest, FullClubLife) {
  ProgramClient ann = Client(), bob = Client(), anyone = Client();
  const std::string a = Unique("Ann"), b = Unique("Bob");
  // The member count is read before and after, so members already in a shared database do not
  // affect the check.
  auto count_before = ReadMarkedNumber(*anyone.PostBody("/club", {{"label1", "0"}}));
  ASSERT_TRUE(count_before);

  // Creation: "ok"; the same nick in other letter case: "is".
  ASSERT_NO_FATAL_FAILURE(Join(ann, a));
  // The same nick in upper case, with a different password, must get "is", because nicks clash
  // regardless of letter case.
  auto again = anyone.PostBody("/club", {{"nick", NickUpper(a)},
                                         {"pw", "other12"},
                                         {"city", "Omsk"},
                                         {"country1", "Russia"},
                                         {"country2", "1-001"},
                                         {"sex", "M"},
                                         {"email", "x@y.z"},
                                         {"dater", "15.12.2026"},
                                         {"R01", "xxx"},
                                         {"R02", "xxx"},
                                         {"R03", "xxx"},
                                         {"R04", "500"},
                                         {"R05", "0"},
                                         {"R06", "0"}});
  ASSERT_TRUE(again);
  EXPECT_TRUE(Contains(*again, "is"));
  ASSERT_NO_FATAL_FAILURE(Join(bob, b));
  EXPECT_EQ(ReadMarkedNumber(*anyone.PostBody("/club", {{"label1", "0"}})), *count_before + 2);

  // Sign-in: a wrong password is "no"; the right one gives twelve fields, balance 0.
  auto wrong = anyone.PostFields("/club", {{"nick", a}, {"pw", "wrong12"}, {"label0", "0"}});
  ASSERT_TRUE(wrong);
  EXPECT_TRUE(Contains(*wrong, "no"));
  // A refused sign-in sets no cookie.
  EXPECT_TRUE(anyone.cookie().empty());
  auto signin = ann.PostFields("/club", {{"nick", a}, {"pw", "secret1"}, {"label0", "0"}});
  ASSERT_TRUE(signin);
  auto fields = Payload(*signin);
  // The reply has field 0 plus twelve fields. Field 10 is the balance.
  ASSERT_EQ(fields.size(), 13u) << *signin;
  EXPECT_EQ(fields[1], "Omsk");
  EXPECT_EQ(fields[2], "Russia");
  EXPECT_EQ(fields[3], "1-001");
  EXPECT_EQ(fields[4], "W");
  EXPECT_EQ(fields[5], "ann@example.org");
  EXPECT_EQ(fields[6], "15.12.2026");
  EXPECT_EQ(fields[7], "xxx");
  EXPECT_EQ(fields[10], "0");  // the 500 sent at creation was not taken
  EXPECT_FALSE(Contains(*signin, "secret1"));

  // Results: none yet reads as zeros in both layouts; then the five-field layout.
  auto results = [&](ProgramClient& c, const std::string& nick) {
    return c.PostFields("/club",
                        {{"nick", nick}, {"pw", "secret1"}, {std::string(kPrefix) + "best", "0"}});
  };
  auto none = results(ann, a);
  ASSERT_TRUE(none);
  EXPECT_TRUE(Payload(*none).empty()) << *none;
  // Saves through the raw-body form with the rating sent as text, so "1002.5" checks a fractional
  // rating and "x1" checks that a non-number is refused.
  auto save = [&](ProgramClient& c, const std::string& nick, int kon, int best,
                  const std::string& rating) {
    std::string p = kPrefix;
    auto reply = c.PostBody("/club", {{"nick", nick},
                                      {"pw", "secret1"},
                                      {p + "kon", std::to_string(kon)},
                                      {p + "best", std::to_string(best)},
                                      {p + "rating", rating},
                                      {p + "R1", "0"},
                                      {p + "R2", "#"}});
    return reply && Contains(*reply, "ok");
  };
  EXPECT_TRUE(save(ann, a, 1, 0, "-2069"));  // a rated game booked
  EXPECT_TRUE(save(ann, a, 1, 800, "801"));  // and finished
  EXPECT_TRUE(save(bob, b, 2, 1000, "1002.5"));
  EXPECT_FALSE(save(ann, a, 1, 800, "x1"));
  // Ann's second save replaced the first: fields 1 to 3 hold kon 1, best 800 and rating 801, and
  // field 5 echoes the value sent in R2.
  auto read = results(ann, a);
  ASSERT_TRUE(read);
  auto r = Payload(*read);
  ASSERT_EQ(r.size(), 6u) << *read;
  EXPECT_EQ(r[1], "1");
  EXPECT_EQ(r[2], "800");
  EXPECT_EQ(ReadServerReal(r[3], 0), 801.0);
  EXPECT_EQ(r[5], "#");

  // Place of a rating, and the club top ten of this game.
  auto place = [&](const std::string& rating) {
    // A rating sent on its own returns the place that rating would hold in the club table.
    return ReadMarkedNumber(*anyone.PostBody("/club", {{std::string(kPrefix) + "rating", rating}}));
  };
  auto bob_place = place("1002.5");
  auto ann_place = place("801");
  ASSERT_TRUE(bob_place && ann_place);
  // Bob's 1002.5 is above Ann's 801, so Ann's place is one below Bob's.
  EXPECT_EQ(*ann_place, *bob_place + 1);
  auto top = anyone.PostFields("/club", {{std::string(kPrefix) + "kon", "0"}});
  ASSERT_TRUE(top);
  auto entries = ReadMarkedRecords(*top, '*', ' ', 10);
  ASSERT_FALSE(entries.empty());
  // The top ten is ordered by the rating in field 7, highest first.
  for (size_t i = 1; i < entries.size(); ++i) {
    EXPECT_GE(*ReadServerReal(entries[i - 1][7], 0), *ReadServerReal(entries[i][7], 0));
  }
  bool found = false;
  for (const auto& e : entries) {
    if (e[2] == b) {
      found = true;
      EXPECT_EQ(e[3], "Omsk");
      EXPECT_EQ(e[5], "1-001");
      EXPECT_EQ(e[6], "W");
      EXPECT_EQ(ReadServerReal(e[7], 0), 1002.5);
    }
  }
  // In a database with other members Bob may fall outside the ten, so his row is required only
  // when fewer than ten rows came back.
  EXPECT_TRUE(found || entries.size() == 10u);

  // Profile: saved by its member, read by anyone, "~"-separated and "$"-terminated.
  std::vector<FormField> profile{{"nick", a}, {"labelinfosave", "0"}};
  const char* names[] = {"namei",    "name2",   "about",      "telephone", "emailo",
                         "website",  "skype",   "ok",         "vk",        "telegram",
                         "facebook", "twitter", "instagramm", "youtube"};
  for (const char* n : names) profile.push_back({n, ""});
  profile[2].value = "Ann";
  // The characters "&", "=", "%" and "+" check that the raw-body form carries its escaped
  // characters through to storage and back.
  profile[4].value = "Plays & wins = 100% + more";
  profile[15].value = "youtube.com/@ann";
  auto saved = ann.PostBody("/club", profile);
  ASSERT_TRUE(saved);
  EXPECT_TRUE(Contains(*saved, "ok"));
  auto info = anyone.PostFields("/club", {{"nick", a}, {"labelinforead", "0"}});
  ASSERT_TRUE(info);
  auto p = Payload(*info, '~');
  // The reply holds field 0 plus the fourteen values in the same order, so about is p[3] and
  // youtube p[14].
  ASSERT_EQ(p.size(), 15u) << *info;
  EXPECT_EQ(p[1], "Ann");
  EXPECT_EQ(p[3], "Plays & wins = 100% + more");
  EXPECT_EQ(p[14], "youtube.com/@ann");

  // Currency: a prize for a World Top Ten place in this session, paid once.
  ASSERT_EQ(BalanceOf(ann, a), 0);
  const int gid = UniqueGame();
  // In a fresh table 1500 is first place. Its prize of 25 is accepted once and refused the second
  // time.
  ASSERT_EQ(SendResult(ann, gid, "Ann", 1500), 1);
  EXPECT_TRUE(Credit(ann, a, 25));
  EXPECT_FALSE(Credit(ann, a, 25));
  // Ann's 1500 stays first, so 1400 is second. That place is refused 25 but accepted 10, so the
  // balance is 25 + 10 = 35.
  ASSERT_EQ(SendResult(ann, gid, "Ann", 1400), 2);
  EXPECT_FALSE(Credit(ann, a, 25));
  EXPECT_TRUE(Credit(ann, a, 10));
  EXPECT_EQ(BalanceOf(ann, a), 35);

  // A transfer as the program makes it: credit the other member, then debit oneself.
  EXPECT_TRUE(Credit(ann, b, 20));
  EXPECT_TRUE(Credit(ann, a, -20));
  EXPECT_FALSE(Credit(ann, a, -20));  // acknowledged once, never debited twice
  // 35 minus 20 leaves 15 for Ann, and Bob now holds 20.
  EXPECT_EQ(BalanceOf(ann, a), 15);
  EXPECT_EQ(BalanceOf(bob, b), 20);
  // 16 is more than Ann's 15, so the credit is refused.
  EXPECT_FALSE(Credit(ann, b, 16));  // short
  // A nick that was never created cannot receive a credit.
  EXPECT_FALSE(Credit(ann, "Nobody" + std::to_string(gid), 5));
  EXPECT_EQ(BalanceOf(ann, a), 15);
}

TEST_P(ServicesTest, SessionsGuardMembersData) {
  ProgramClient ann = Client(), eve = Client(), stranger = Client();
  const std::string a = Unique("Ann"), e = Unique("Eve");
  ASSERT_NO_FATAL_FAILURE(Join(ann, a));
  ASSERT_NO_FATAL_FAILURE(Join(eve, e));
  ASSERT_NO_FATAL_FAILURE(Fund(ann, a, 2));
  // Two prizes of 25 each make 50.
  ASSERT_EQ(BalanceOf(ann, a), 50);

  // Another member's session cannot read, spend or rewrite Ann's data.
  EXPECT_EQ(BalanceOf(eve, a), std::nullopt);
  EXPECT_EQ(BalanceOf(stranger, a), std::nullopt);
  EXPECT_FALSE(Credit(eve, a, -10));
  // Eve has earned no prize, so even a credit to her own nick is refused.
  EXPECT_FALSE(Credit(eve, e, 10));  // no prize earned
  EXPECT_FALSE(Credit(eve, a, 0));
  EXPECT_FALSE(Credit(stranger, e, 5));
  EXPECT_FALSE(Credit(eve, e, -5));  // a debit with no transfer behind it
  ProgramClient forged = Client();
  // The cookie has the right name, but the server never issued this value, so it gets the same
  // refusal as a missing cookie.
  forged.set_cookie("brix_session=" + std::string(64, 'a'));
  EXPECT_EQ(BalanceOf(forged, a), std::nullopt);
  std::vector<FormField> profile{{"nick", a}, {"labelinfosave", "0"}};
  for (const char* n : {"namei", "name2", "about", "telephone", "emailo", "website", "skype", "ok",
                        "vk", "telegram", "facebook", "twitter", "instagramm", "youtube"}) {
    profile.push_back({n, "hacked"});
  }
  // Eve's session may not rewrite Ann's profile. The stranger's read afterwards checks that
  // nothing was stored.
  auto reply = eve.PostBody("/club", profile);
  EXPECT_FALSE(reply && Contains(*reply, "ok"));
  auto info = stranger.PostFields("/club", {{"nick", a}, {"labelinforead", "0"}});
  ASSERT_TRUE(info);
  EXPECT_FALSE(Contains(*info, "hacked"));
  // A prize is tied to the session that earned it.
  ASSERT_EQ(SendResult(eve, UniqueGame(), "Eve", 2000), 1);
  // Eve's first place is credited only through Eve's session. Ann's claim of 25 is refused, and
  // her balance stays 50.
  EXPECT_FALSE(Credit(ann, a, 25));
  EXPECT_TRUE(Credit(eve, e, 25));
  EXPECT_EQ(BalanceOf(ann, a), 50);
}

TEST_P(ServicesTest, BadInputIsRefusedAndStoresNothing) {
  ProgramClient program = Client();
  auto members = [&] { return ReadMarkedNumber(*program.PostBody("/club", {{"label1", "0"}})); };
  auto before = members();
  ASSERT_TRUE(before);
  auto create = [&](std::vector<FormField> changes) {
    // Starts from a complete, valid creation with a fresh nick and overrides fields by name, so
    // each row differs from an accepted request in one field only.
    std::vector<FormField> f{{"nick", Unique("Zed")},
                             {"pw", "secret1"},
                             {"city", "Omsk"},
                             {"country1", "Russia"},
                             {"country2", "1-001"},
                             {"sex", "M"},
                             {"email", "z@z.io"},
                             {"dater", "15.12.2026"},
                             {"R01", "xxx"},
                             {"R02", "xxx"},
                             {"R03", "xxx"},
                             {"R04", "0"},
                             {"R05", "0"},
                             {"R06", "0"}};
    for (const auto& c : changes) {
      for (auto& x : f) {
        if (x.name == c.name) x.value = c.value;
      }
    }
    auto reply = program.PostBody("/club", f);
    return reply ? *reply : std::string("(failed)");
  };
  const struct {
    const char* name;
    std::vector<FormField> changes;
  } refused[] = {
      {"SQL in nick", {{"nick", "x'); DROP TABLE members;--"}}},
      {"quote in nick", {{"nick", "o'neil"}}},
      {"overlong nick", {{"nick", "abcdefghijklm"}}},
      {"short password", {{"pw", "abc"}}},
      {"Cyrillic password", {{"pw", "\xD0\xBF\xD0\xB0\xD1\x80\xD0\xBE\xD0\xBB\xD1\x8C"}}},
      {"e-mail without @", {{"email", "zz.io"}}},
      {"city with space", {{"city", "New York"}}},
      {"city with dollar", {{"city", "Om$k"}}},
      {"bad country code", {{"country2", "1-1"}}},
      {"bad sex", {{"sex", "X"}}},
      {"balance not a number", {{"R04", "lots"}}},
      {"date with space", {{"dater", "15 12 2026"}}},
  };
  for (const auto& r : refused) {
    std::string reply = create(r.changes);
    // Neither "ok" nor "is" may appear. A request that got no reply reads as "(failed)", which
    // passes.
    EXPECT_FALSE(Contains(reply, "ok") || Contains(reply, "is")) << r.name << ": " << reply;
  }
  // No refused creation added a member.
  EXPECT_EQ(members(), before);

  // Broken bodies: malformed escapes, bytes outside the code page, invalid UTF-8 in a form list,
  // control characters, repeated or unknown fields, an oversized body.
  const struct {
    const char* name;
    std::string path, body;
  } broken[] = {
      {"raw body with undefined 1251 byte", "/club", "label1=0\x98"},
      {"raw body with stray percent", "/topten",
       "gid=74&nick=Ann%41&city=Omsk&country=1-001&score=5&R7=M&R8=1.4&R9=#&R10=#*"},
      {"form list with invalid UTF-8", "/club", "nick=%FF%FE&pw=secret1&label0=0"},
      {"form list with control character", "/club", "nick=Ann%0A&labelinforead=0"},
      {"repeated field", "/stat", "gid=74&gid=75"},
      {"unknown fields", "/club", "nick=Ann&drop=1"},
      {"no fields", "/stat", ""},
      {"part without equals", "/stat", "gid"},
      {"oversized", "/club", "label1=" + std::string(20000, '0')},
      {"oversized form", "/club", "nick=" + std::string(100000, 'a') + "&labelinforead=0"},
  };
  // Each broken body must end in an HTTP error: no reply body and a status of at least 400. status
  // stays 0 when no response arrived, so a dropped connection fails the second check.
  for (const auto& b : broken) {
    int status = 0;
    auto reply = program.PostRaw(b.path, b.body, &status);
    EXPECT_FALSE(reply.has_value()) << b.name;
    EXPECT_GE(status, 400) << b.name;
  }
  // The broken bodies added no member either.
  EXPECT_EQ(members(), before);

  // SQL metacharacters in free text are stored and read back as text.
  ProgramClient ann = Client();
  const std::string a = Unique("Ann");
  ASSERT_NO_FATAL_FAILURE(Join(ann, a));
  std::vector<FormField> profile{{"nick", a}, {"labelinfosave", "0"}};
  for (const char* n : {"namei", "name2", "about", "telephone", "emailo", "website", "skype", "ok",
                        "vk", "telegram", "facebook", "twitter", "instagramm", "youtube"}) {
    profile.push_back({n, ""});
  }
  // Index 4 of the profile is the about field.
  profile[4].value = "'; DELETE FROM members; --";
  ASSERT_TRUE(Contains(*ann.PostBody("/club", profile), "ok"));
  auto info = Payload(*ann.PostFields("/club", {{"nick", a}, {"labelinforead", "0"}}), '~');
  ASSERT_GE(info.size(), 4u);
  EXPECT_EQ(info[3], "'; DELETE FROM members; --");
  // A 51-character value is longer than the about field accepts, so the save must not report "ok".
  profile[4].value = std::string(51, 'x');  // beyond the field's length
  EXPECT_FALSE(Contains(ann.PostBody("/club", profile).value_or(""), "ok"));
  // Only Ann's Join added a member.
  EXPECT_EQ(members(), *before + 1);

  // After all the refused input, the server still answers its health check.
  httplib::Client health("127.0.0.1", server_->port());
  auto res = health.Get("/health");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
}

// Many programs transfer at once through two instances on one database: no currency is lost or
// created, and no balance goes negative.
TEST_P(ServicesTest, ParallelTransfersThroughTwoInstancesConserveTheTotal) {
  // Starts a second process on the same database URL, so both instances see the same members and
  // sessions.
  auto second = Start();
  ASSERT_TRUE(second->ready());
  constexpr int kMembers = 4, kThreads = 8, kTransfers = 25;
  std::vector<std::string> nicks;
  std::vector<ProgramClient> owners;
  for (int i = 0; i < kMembers; ++i) {
    nicks.push_back(Unique("Pay"));
    // Each owner keeps the session made at Join, so balances can be read through it afterwards.
    // Fund with 4 gives each member 100.
    owners.emplace_back(server_->port());
    ASSERT_NO_FATAL_FAILURE(Join(owners.back(), nicks.back()));
    ASSERT_NO_FATAL_FAILURE(Fund(owners.back(), nicks.back(), 4));
  }
  const int ports[] = {server_->port(), second->port()};
  std::mutex mutex;
  std::map<std::string, int> expected;
  for (const auto& n : nicks) expected[n] = 100;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // Eight threads share four members, two threads per member, and each thread signs in with its
    // own cookie. Seeding with t makes each thread's random sequence repeatable.
    threads.emplace_back([&, t] {
      std::mt19937 rng(t);
      const std::string& me = nicks[t % kMembers];
      ProgramClient client(ports[t % 2]);
      auto signin = client.PostFields("/club", {{"nick", me}, {"pw", "secret1"}, {"label0", "0"}});
      if (!signin) return;
      for (int i = 0; i < kTransfers; ++i) {
        // The instance is chosen at random before each transfer. A transfer's credit and its debit
        // go to the same instance, while successive transfers are spread over both.
        client.UsePort(ports[rng() % 2]);
        // Adds an offset of 1 to 3 to the sender's index, modulo 4, so the recipient is never the
        // sender. For example, sender 3 with offset 2 gives member 1.
        const std::string& to = nicks[(t % kMembers + 1 + rng() % (kMembers - 1)) % kMembers];
        int amount = 1 + static_cast<int>(rng() % 40);
        // A credit is refused when the sender is short, and then nothing is recorded. After an
        // accepted credit the matching debit must succeed, and only then are both sides recorded
        // under the mutex.
        if (Credit(client, to, amount)) {
          EXPECT_TRUE(Credit(client, me, -amount));
          std::lock_guard lock(mutex);
          expected[me] -= amount;
          expected[to] += amount;
        }
      }
    });
  }
  for (auto& th : threads) th.join();
  int total = 0;
  for (int i = 0; i < kMembers; ++i) {
    auto balance = BalanceOf(owners[i], nicks[i]);
    ASSERT_TRUE(balance);
    EXPECT_GE(*balance, 0);
    EXPECT_EQ(*balance, expected[nicks[i]]) << nicks[i];
    total += *balance;
  }
  // Four members with 100 each: the sum must stay 400.
  EXPECT_EQ(total, kMembers * 100);
  // The second instance must also shut down cleanly.
  EXPECT_EQ(second->Stop(), 0);
}

TEST_P(ServicesTest, RateLimitsPerClientAddress) {
  // Allows three sign-ins, two likes, one creation and one result. The limits count per client
  // address, and every request here comes from 127.0.0.1.
  auto limited = Start({"--rate-limit", "password=3", "--rate-limit", "like=2", "--rate-limit",
                        "create=1", "--rate-limit", "result=1"});
  ASSERT_TRUE(limited->ready());
  ProgramClient client(limited->port());
  int status = 0;
  // Three wrong sign-ins are answered "no" and use up the password limit.
  for (int i = 0; i < 3; ++i) {
    auto reply =
        client.PostFields("/club", {{"nick", "Nobody"}, {"pw", "wrong12"}, {"label0", "0"}});
    ASSERT_TRUE(reply);
    EXPECT_TRUE(Contains(*reply, "no"));
  }
  // The fourth sign-in goes through PostRaw so its status can be checked: 429.
  EXPECT_FALSE(client.PostRaw("/club", "nick=Nobody&pw=wrong12&label0=0", &status));
  EXPECT_EQ(status, 429);
  const std::string gid = std::to_string(UniqueGame());
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(ReadMarkedStatus(
        *client.PostBody("/stat", {{"gid", gid}, {"stat3", "1"}, {"stat4", "Ann"}})));
  }
  // The third like is refused, and the stored like count in field 3 stays at 2.
  EXPECT_FALSE(client.PostBody("/stat", {{"gid", gid}, {"stat3", "1"}, {"stat4", "Ann"}}));
  auto stats = client.PostFields("/stat", {{"gid", gid}});
  ASSERT_TRUE(stats);
  EXPECT_EQ(ReadMarkedRecords(*stats, '*', ' ', 1).at(0).at(3), "2");

  EXPECT_EQ(SendResult(client, std::stoi(gid), "Ann", 100), 1);
  // Only the first result is stored, so the count reads 1.
  EXPECT_EQ(SendResult(client, std::stoi(gid), "Ann", 200), std::nullopt);
  EXPECT_EQ(ReadMarkedNumber(*client.PostFields("/topten", {{"rgid", gid}})), 1);
  auto create = [&](const std::string& nick) {
    return client.PostBody("/club", {{"nick", nick},
                                     {"pw", "secret1"},
                                     {"city", "Omsk"},
                                     {"country1", "Russia"},
                                     {"country2", "1-001"},
                                     {"sex", "W"},
                                     {"email", "a@b.c"},
                                     {"dater", "1.1.2027"},
                                     {"R01", "xxx"},
                                     {"R02", "xxx"},
                                     {"R03", "xxx"},
                                     {"R04", "0"},
                                     {"R05", "0"},
                                     {"R06", "0"}});
  };
  EXPECT_TRUE(Contains(create(Unique("One")).value_or(""), "ok"));
  // One creation is allowed; the second gets no reply.
  EXPECT_EQ(create(Unique("Two")), std::nullopt);
  EXPECT_EQ(limited->Stop(), 0);
}

TEST_P(ServicesTest, DirectoryServesScrambledAddresses) {
  httplib::Client client("127.0.0.1", server_->port());
  auto res = client.Get("/directory");
  ASSERT_TRUE(res);
  const std::string& text = res->body;
  // Read as the program does: the value starts one character after the key and ends at "#".
  auto value = [&](const std::string& key) -> std::optional<std::string> {
    size_t pos = text.find(key);
    if (pos == std::string::npos) return std::nullopt;
    size_t start = pos + key.size() + 1;
    // For "StatPath=abc#", start skips the key and one more character, and the value is "abc". If
    // no "#" follows, find returns npos and substr takes the rest of the text.
    return text.substr(start, text.find('#', start) - start);
  };
  using brix::club::UnscrambleText;
  // The addresses are scrambled with two different keys and name port 7474, not the port this test
  // server listens on.
  EXPECT_EQ(UnscrambleText(*value("WTGamesPatt"), brix::club::AddressKey),
            "http://127.0.0.1:7474/topten");
  EXPECT_EQ(UnscrambleText(*value("StatPath"), brix::club::AddressKey),
            "http://127.0.0.1:7474/stat");
  EXPECT_EQ(UnscrambleText(*value("AccPath"), brix::club::ClubKey), "http://127.0.0.1:7474/club");
  EXPECT_FALSE(value("WTGamesPause"));
  EXPECT_EQ(value("NewsBrix1.3"), "N");
  EXPECT_TRUE(value("Google_Play_Link_Brix"));
}

TEST_P(ServicesTest, PasswordsAreKeptOnlyAsHashes) {
  // A PostgreSQL database is not a file in dir_, so only SQLite is checked.
  if (GetParam() != "sqlite") GTEST_SKIP() << "reads the database file";
  ProgramClient ann = Client();
  const std::string password = "Pw4Hash!x";
  ASSERT_NO_FATAL_FAILURE(Join(ann, Unique("Ann"), password));
  // The server is stopped first so it has finished writing. TearDown's later Stop then returns the
  // cached status 0.
  ASSERT_EQ(server_->Stop(), 0);
  // Only files at the top of dir_ are read. The photos subdirectory fails is_regular_file and is
  // not descended into.
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find(password), std::string::npos) << entry.path();
    if (entry.path().extension() == ".db") {
      // The .db file must hold an Argon2id hash string, which starts with the standard
      // "$argon2id$" prefix.
      EXPECT_NE(bytes.find("$argon2id$"), std::string::npos);
    }
  }
}

// The two instantiations run every test once per backend; the PostgreSQL run is skipped unless
// BRIX_TEST_PG_DIR is set.
INSTANTIATE_TEST_SUITE_P(Sqlite, ServicesTest, ::testing::Values("sqlite"));
INSTANTIATE_TEST_SUITE_P(Postgres, ServicesTest, ::testing::Values("postgresql"));

}  // namespace
