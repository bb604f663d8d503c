// The scenario runner's own behaviour: its commands and the precision of its messages.
#include "scenario_runner.h"

#include <gtest/gtest.h>

#include "script_line.h"
#include "state/save_file.h"

namespace tv::scenario {
namespace {

namespace fs = std::filesystem;

class RunnerTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tv-runner-test.XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::optional<std::string> run(const std::string& text) {
    return runScenarioText(text, "t.scn", dir_);
  }

  fs::path dir_;
};

TEST(ScriptLine, SplitsWordsAndQuotedTextsWithEscapes) {
  const auto split = splitLine(R"(expect caption メッセージ1 " a \"b\" \\ \r\n" in 戦闘)");
  ASSERT_EQ(split.error, "");
  ASSERT_EQ(split.words.size(), 6u);
  EXPECT_EQ(split.words[2].text, "メッセージ1");
  EXPECT_TRUE(split.words[3].quoted);
  EXPECT_EQ(split.words[3].text, " a \"b\" \\ \r\n");
  EXPECT_EQ(split.words[5].text, "戦闘");
  EXPECT_EQ(splitLine(R"(type 名前 "open)").error, "a quoted text is not closed");
  EXPECT_EQ(splitLine(R"(type 名前 "\t")").error, "unknown escape \\t in a quoted text");
}

TEST_F(RunnerTest, PassingScenarioAndFileCommands) {
  EXPECT_EQ(run("# comment\n\n"
                "file new\n"
                "expect file strength 0\n"
                "expect file-name \"アレン\"\n"
                "file set strength=17 60=2711 gold=-5\n"
                "file name \"ア,レ ン\"\n"
                "expect file strength 17\n"
                "expect file 60 2711\n"
                "expect file gold -5\n"
                "expect file-name \"ア,レ ン\"\n"
                "file delete\n"
                "expect no-file\n"
                "file set location=3\n"
                "expect file location 3\n"
                "expect file-name \"アレン\"\n"),
            std::nullopt);
}

TEST_F(RunnerTest, FailuresNameTheLineWhatWasExpectedAndWhatWasFound) {
  const std::pair<const char*, const char*> cases[] = {
      {"start\nexpect screen スタッフ", "t.scn:2: expected front screen スタッフ, found タイトル"},
      {"start\nclick 無い", "t.scn:2: expected a control 無い on タイトル, found none"},
      {"start\nclick ボタンnewgame",
       "t.scn:2: expected an answer queued for the Yes/No box, found none; the box said "
       "\"新しくキャラクターを作成すると、今までのデータは消えてしまいますがよろしいですか？\""},
      {"file new\nexpect file gold 5", "t.scn:2: expected tv_data gold 5, found 0"},
      {"expect no-file\nexpect file gold 5", "t.scn:2: expected tv_data, found no file"},
      {"file raw \"x\"\nexpect file gold 5",
       "t.scn:2: expected a readable tv_data, found a damaged file"},
      {"start\nexpect caption Label2 \"x\"",
       "t.scn:2: expected Label2 \"x\", found \"第一章　精霊の洞窟\""},
      {"start\nexpect box \"x\"", "t.scn:2: expected box \"x\", found no box"},
      {"start\nexpect boxes 1", "t.scn:2: expected 1 boxes, found 0"},
      {"start\nexpect slot gold 0", "t.scn:2: expected a record on タイトル, found none"},
      {"start\nexpect ended", "t.scn:2: expected the program ended, found screen タイトル open"},
      {"click ボタンexit", "t.scn:1: expected the program started (start or open), found none"},
      {"start\nexpect hidden ボタンexit", "t.scn:2: expected ボタンexit hidden, found visible"},
      {"start\nexpect picture ボタンexit \"x\"",
       "t.scn:2: expected ボタンexit showing \"x\", found \"button_exit\""},
      {"start\nexpect open スタッフ", "t.scn:2: expected スタッフ open, found closed"},
      {"start\nclick ボタンexit in スタッフ",
       "t.scn:2: expected screen スタッフ open, found it closed"},
      {"open 無い画面", "t.scn:1: expected a screen name, found unknown screen 無い画面"},
      {"start\nanswer maybe", "t.scn:2: expected yes or no, found \"maybe\""},
      {"start\nexpect 何か", "t.scn:2: expected a known expectation, found expect 何か"},
      {"jump", "t.scn:1: expected a command, found \"jump\""},
      {"file set nothing=1", "t.scn:1: expected SLOT=VALUE with a known slot, found \"nothing=1\""},
      {"file set gold=40000", "t.scn:1: expected a slot value in -32768..32767, found 40000"},
      {"start\nclick ボタンexit\nexpect screen タイトル",
       "t.scn:3: expected front screen タイトル, found no screen"},
      {"start\nclick ボタンexit\nclick ボタンexit",
       "t.scn:3: expected an open screen, found none (the program has ended)"},
      {"file new\nopen 精霊の洞窟\ntype 横座標label \"x\"",
       "t.scn:3: expected 横座標label to be a text box or list, found another kind"},
      {"start\nat-box expect open タイトル\nat-box expect visible 無い\nanswer no\n"
       "click ボタンnewgame",
       "t.scn:3: behind the box: expected a control 無い on タイトル, found none"},
      {"start\nat-box expect screen スタッフ",
       "t.scn:2: expected a message box for this at-box "
       "check, found none before the end"},
      {"start\nat-box visible ボタンexit",
       "t.scn:2: expected an expect line after \"at-box\", found none"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    fs::remove(dir_ / kSaveFileName);
    EXPECT_EQ(run(text), std::optional<std::string>(message));
  }
}

TEST_F(RunnerTest, AFileStopsAtItsFirstFailure) {
  const auto failure = run("start\nexpect screen 戦闘\nexpect screen 大陸へ\n");
  EXPECT_EQ(failure, "t.scn:2: expected front screen 戦闘, found タイトル");
}

// Every check queued before a box is made while the box is up, against the screens behind it;
// the next box starts a fresh queue.
TEST_F(RunnerTest, AtBoxChecksWhatTheScreensShowBehindTheNextBox) {
  EXPECT_EQ(run("file new\nstart\n"
                "at-box expect screen タイトル\nat-box expect open タイトル\n"
                "at-box expect enabled ボタンexit in タイトル\n"
                "answer no\nclick ボタンnewgame\n"
                "answer yes\nat-box expect screen タイトル\nclick ボタンnewgame\n"
                "expect screen キャラクター作成\n"),
            std::nullopt);
}

TEST_F(RunnerTest, BoxesAreCountedFromStartOrOpen) {
  EXPECT_EQ(run("start\nclick ボタンcontinue\nexpect boxes 1\nexpect ended\n"
                "file new\nfile set location=3\nstart\nexpect boxes 0\nclick ボタンcontinue\n"
                "expect screen 大陸へ\nexpect boxes 0\n"),
            std::nullopt);
}

}  // namespace
}  // namespace tv::scenario
