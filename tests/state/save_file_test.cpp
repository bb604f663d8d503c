#include "state/save_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>

#include "state/cp932.h"
#include "state/write_permission.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

// Fillers that count up, so two saves of one record give different files.
FillerSource countingFillers() {
  auto counter = std::make_shared<int>(0);
  return [counter](int n) { return ++*counter % n + 1; };
}

GameState sampleRecord() {
  GameState s;
  for (int i = 0; i < kSlotCount; ++i) s.set(i, i * 37 - 500);
  s.set(slot::gold, 32767);
  s.set(slot::posY, -32768);
  s.heroName = "アレン";
  return s;
}

class SaveFileTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tv-save-test.XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    chmod(dir_.c_str(), 0755);
    fs::remove_all(dir_);
  }
  std::string fileText() const {
    std::ifstream in(dir_ / kSaveFileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void writeText(const std::string& text) const {
    std::ofstream(dir_ / kSaveFileName, std::ios::binary) << text;
  }

  fs::path dir_;
};

TEST_F(SaveFileTest, RoundTripKeepsEverySlotAndTheName) {
  const GameState record = sampleRecord();
  ASSERT_TRUE(saveGame(dir_, record, countingFillers()));
  EXPECT_EQ(loadGame(dir_), record);
}

TEST_F(SaveFileTest, RowsAreFillerValueFillerWithCrLfAndTheNameInCodePage932) {
  GameState record;
  record.set(slot::strength, 17);
  record.heroName = "アレン";
  const FillerSource fixed = [](int n) { return n == 50 ? 37 : 85; };
  ASSERT_TRUE(saveGame(dir_, record, fixed));
  const std::string text = fileText();
  EXPECT_EQ(text.substr(0, 18), "37,0,85\r\n37,0,85\r\n");
  EXPECT_NE(text.find("\r\n37,17,85\r\n"), std::string::npos);
  // アレン is 83 41 83 8C 83 93 in code page 932.
  const std::string nameLine = "\"\x83\x41\x83\x8C\x83\x93\"\r\n";
  ASSERT_GE(text.size(), nameLine.size());
  EXPECT_EQ(text.substr(text.size() - nameLine.size()), nameLine);
  // 101 rows and the name line, every one ended by CR LF.
  size_t lines = 0;
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) {
    ++lines;
  }
  EXPECT_EQ(lines, 102u);
}

TEST_F(SaveFileTest, FillersAreFreshOnEverySaveAndInRange) {
  const GameState record = sampleRecord();
  const FillerSource fillers = countingFillers();
  const auto first = formatSaveFile(record, fillers);
  const auto second = formatSaveFile(record, fillers);
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  EXPECT_EQ(parseSaveFile(*first), parseSaveFile(*second));

  std::mt19937 engine(7);
  const FillerSource random = [&engine](int n) {
    return std::uniform_int_distribution<int>(1, n)(engine);
  };
  const auto text = formatSaveFile(record, random);
  ASSERT_TRUE(text);
  std::istringstream rows(*text);
  std::string row;
  for (int i = 0; i < kSlotCount && std::getline(rows, row); ++i) {
    const int decoyA = std::stoi(row.substr(0, row.find(',')));
    const int decoyB = std::stoi(row.substr(row.rfind(',') + 1));
    EXPECT_TRUE(decoyA >= 1 && decoyA <= 50) << row;
    EXPECT_TRUE(decoyB >= 1 && decoyB <= 100) << row;
  }
}

TEST_F(SaveFileTest, ReadingAcceptsAnyFillersSpacesAndACommaInTheName) {
  std::string text;
  for (int i = 0; i < kSlotCount; ++i) {
    text += " -9999 ,  " + std::to_string(i == slot::gold ? 250 : 0) + "\t, 123456\r\n";
  }
  text += " \"" + *cp932::encode("ア,レ, ン") + "\" \r\n";
  writeText(text);
  const auto loaded = loadGame(dir_);
  ASSERT_TRUE(loaded);
  EXPECT_EQ((*loaded)[slot::gold], 250);
  EXPECT_EQ(loaded->heroName, "ア,レ, ン");
}

TEST_F(SaveFileTest, EmptyNameIsTwoQuotes) {
  GameState record;
  ASSERT_TRUE(saveGame(dir_, record, countingFillers()));
  EXPECT_EQ(fileText().substr(fileText().size() - 4), "\"\"\r\n");
  EXPECT_EQ(loadGame(dir_)->heroName, "");
}

TEST_F(SaveFileTest, DamagedFilesAreRefusedAsAWhole) {
  const std::string good = *formatSaveFile(sampleRecord(), countingFillers());
  auto withRow = [&](int row, const std::string& replacement) {
    size_t start = 0;
    for (int i = 0; i < row; ++i) start = good.find("\r\n", start) + 2;
    return good.substr(0, start) + replacement + good.substr(good.find("\r\n", start));
  };
  const std::pair<const char*, std::string> damaged[] = {
      {"empty", ""},
      {"short", good.substr(0, good.size() / 2)},
      {"no name line", good.substr(0, good.rfind('"', good.size() - 4))},
      {"value not an integer", withRow(5, "1,abc,2")},
      {"value with a fraction", withRow(5, "1,2.5,2")},
      {"filler not an integer", withRow(7, "x,5,2")},
      {"value above the range", withRow(23, "1,32768,2")},
      {"value below the range", withRow(23, "1,-32769,2")},
      {"missing field", withRow(10, "1,2")},
      {"name without quotes", good.substr(0, good.rfind('"', good.size() - 4)) + "アレン\r\n"},
      {"quote inside the name", withRow(101, "\"ab\"c\"")},
      {"name not code page 932", withRow(101, "\"\x81\"")},
      {"line break inside the name", withRow(101, "\"a\r\nb\"")},
      {"line feed inside the name", withRow(100, "1,0,1\r\n\"a\nb\"")},
  };
  for (const auto& [what, text] : damaged) {
    writeText(text);
    EXPECT_FALSE(loadGame(dir_)) << what;
    EXPECT_EQ(fileText(), text) << what << ": the file must stay untouched";
  }
  fs::remove(dir_ / kSaveFileName);
  EXPECT_FALSE(loadGame(dir_));
}

TEST_F(SaveFileTest, NamesThatCannotBeStoredAreNamedAndNeverWritten) {
  EXPECT_EQ(firstUnstorableCharacter("アレン"), std::nullopt);
  EXPECT_EQ(firstUnstorableCharacter("～Ａb,1"), std::nullopt);
  EXPECT_EQ(firstUnstorableCharacter("ab\"c"), "\"");
  EXPECT_EQ(firstUnstorableCharacter("a\nb"), "\n");
  EXPECT_EQ(firstUnstorableCharacter("a\rb"), "\r");
  EXPECT_EQ(firstUnstorableCharacter("ア〜レ"), "〜");  // written back as ～
  EXPECT_EQ(firstUnstorableCharacter("😀"), "😀");
  EXPECT_EQ(firstUnstorableCharacter("한"), "한");
  // Whichever kind of fault comes first in the name is the one named.
  EXPECT_EQ(firstUnstorableCharacter("ア〜レ😀\""), "〜");
  EXPECT_EQ(firstUnstorableCharacter("ア😀〜\""), "😀");
  EXPECT_EQ(firstUnstorableCharacter("ア\"😀〜"), "\"");
  EXPECT_EQ(firstUnstorableCharacter("ab\xFF"
                                     "c"),
            "\xFF");  // not UTF-8 at all

  GameState record;
  record.heroName = "a\"b";
  EXPECT_FALSE(saveGame(dir_, record, countingFillers()));
  EXPECT_FALSE(fs::exists(dir_ / kSaveFileName));
}

// Loading checks a name for line breaks only: everything else that code page 932 decodes can be
// saved again. Over every single byte and pair, and a name made of all of them.
TEST_F(SaveFileTest, EveryCharacterASaveCanHoldCanBeSavedAgain) {
  std::string every;
  const auto check = [&](const std::string& code) {
    const auto character = cp932::decode(code);
    if (!character) return;
    const bool breaksTheLine = code == "\"" || code == "\r" || code == "\n";
    EXPECT_EQ(firstUnstorableCharacter(*character).has_value(), breaksTheLine)
        << testing::PrintToString(code);
    if (!breaksTheLine) every += code;
  };
  for (int a = 0; a < 256; ++a) {
    const std::string single(1, static_cast<char>(a));
    check(single);
    // A byte that decodes to nothing on its own may lead a pair.
    if (cp932::decode(single)) continue;
    for (int b = 0; b < 256; ++b) check({static_cast<char>(a), static_cast<char>(b)});
  }
  GameState record;
  const std::string text = *formatSaveFile(record, countingFillers());
  const auto loaded = parseSaveFile(text.substr(0, text.size() - 3) + every + "\"\r\n");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->heroName, cp932::decode(every));
  EXPECT_TRUE(formatSaveFile(*loaded, countingFillers()));
}

TEST_F(SaveFileTest, AFailedSaveInAReadOnlyDirectoryKeepsThePreviousGame) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only directories";
  GameState first = sampleRecord();
  ASSERT_TRUE(saveGame(dir_, first, countingFillers()));
  const std::string before = fileText();
  chmod(dir_.c_str(), 0555);
  GameState second = first;
  second.set(slot::gold, 1);
  EXPECT_FALSE(saveGame(dir_, second, countingFillers()));
  chmod(dir_.c_str(), 0755);
  EXPECT_EQ(fileText(), before);
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_)) ++files;
  EXPECT_EQ(files, 1);
}

TEST_F(SaveFileTest, AFailedSaveKeepsThePreviousGameAndLeavesNoTemporaryFile) {
  GameState first = sampleRecord();
  ASSERT_TRUE(saveGame(dir_, first, countingFillers()));
  EXPECT_FALSE(saveGame(dir_ / "missing-directory", first, countingFillers()));
  GameState second = first;
  second.set(slot::gold, 2);
  ASSERT_TRUE(saveGame(dir_, second, countingFillers()));
  EXPECT_EQ((*loadGame(dir_))[slot::gold], 2);
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_)) ++files;
  EXPECT_EQ(files, 1);
}

TEST_F(SaveFileTest, EveryNameThatCanBeSavedCanBeLoadedAgain) {
  // The longest name with the longest rows makes a file of exactly the size limit.
  GameState record;
  record.values.fill(-32768);
  record.heroName = std::string(kLongestName, 'a');
  const FillerSource widest = [](int n) { return n; };
  const auto text = formatSaveFile(record, widest);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->size(), kSaveFileLimit);
  EXPECT_EQ(parseSaveFile(*text), record);

  // One byte more is refused when saving and when loading alike.
  GameState longer = record;
  longer.heroName = longer.heroName + "a";
  EXPECT_FALSE(formatSaveFile(longer, widest));
  std::string tooLong = *text;
  tooLong.insert(tooLong.size() - 3, "a");
  EXPECT_FALSE(parseSaveFile(tooLong));

  // The limit counts code page 932 bytes: half-width katakana take one byte for three in UTF-8.
  std::string kana;
  for (size_t i = 0; i < kLongestName; ++i) kana += "ｱ";
  record.heroName = kana;
  EXPECT_TRUE(formatSaveFile(record, widest));
  record.heroName = kana + "ｱ";
  EXPECT_FALSE(formatSaveFile(record, widest));
}

// A save of ours never leaves more than one temporary file, even after saves that were cut
// short, and never follows a link someone put in its place.
TEST_F(SaveFileTest, ATemporaryFileLeftByACutShortSaveIsReplaced) {
  const fs::path temporary = dir_ / (std::string(kSaveFileName) + ".tmp");
  std::ofstream(temporary, std::ios::binary) << "half a save";
  chmod(temporary.c_str(), 0400);
  ASSERT_TRUE(saveGame(dir_, sampleRecord(), countingFillers()));
  EXPECT_EQ(loadGame(dir_), sampleRecord());
  EXPECT_FALSE(fs::exists(temporary));

  const fs::path elsewhere = dir_ / "elsewhere";
  std::ofstream(elsewhere, std::ios::binary) << "not a save";
  fs::create_symlink(elsewhere, temporary);
  ASSERT_TRUE(saveGame(dir_, sampleRecord(), countingFillers()));
  EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
  std::ifstream in(elsewhere, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a save");
}

// A new save takes its mode from the umask, and a replaced one keeps the mode the player gave it.
TEST_F(SaveFileTest, SavesRespectTheUmaskAndTheOldFilesMode) {
  auto mode = [this] { return fs::status(dir_ / kSaveFileName).permissions(); };
  const mode_t before = umask(077);
  const bool saved = saveGame(dir_, sampleRecord(), countingFillers());
  umask(before);
  ASSERT_TRUE(saved);
  EXPECT_EQ(mode(), fs::perms::owner_read | fs::perms::owner_write);

  umask(022);
  fs::permissions(dir_ / kSaveFileName,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(saveGame(dir_, sampleRecord(), countingFillers()));
  umask(before);
  EXPECT_EQ(mode(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A save keeps at most the read and write bits of the file it replaces, and only of a regular
// file; the owner may always read and write it, whatever the umask.
TEST(WritePermission, ASaveKeepsOnlyReadAndWriteBitsAndTheOwnersOwn) {
  const mode_t regular = S_IFREG;
  const struct {
    std::optional<mode_t> old;  // nothing: no save yet
    mode_t created;
    mode_t written;
  } cases[] = {
      {regular | 0644, 0644, 0644}, {regular | 0640, 0644, 0640}, {regular | 06777, 0644, 0666},
      {regular | 0755, 0600, 0644}, {regular | 0444, 0644, 0644}, {regular | 0000, 0644, 0600},
      {S_IFIFO | 0777, 0640, 0640}, {S_IFDIR | 0755, 0600, 0600}, {std::nullopt, 0400, 0600},
      {std::nullopt, 0644, 0644},   {std::nullopt, 0000, 0600},
  };
  for (const auto& c : cases) {
    struct stat old {};
    if (c.old) old.st_mode = *c.old;
    EXPECT_EQ(modeOfSave(c.old ? &old : nullptr, c.created), c.written)
        << std::oct << (c.old ? *c.old : 0) << " created " << c.created;
  }
}

// With a umask that takes the owner's write bit, the first save can still be replaced by the next.
TEST_F(SaveFileTest, ASaveUnderAStrictUmaskCanBeReplaced) {
  const mode_t before = umask(0277);
  const bool first = saveGame(dir_, sampleRecord(), countingFillers());
  GameState changed = sampleRecord();
  changed.set(slot::gold, 5);
  const bool second = saveGame(dir_, changed, countingFillers());
  umask(before);
  ASSERT_TRUE(first);
  EXPECT_TRUE(second);
  EXPECT_EQ(loadGame(dir_), changed);
  EXPECT_EQ(fs::status(dir_ / kSaveFileName).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
}

// A save that is a link stays one: the file it links to is replaced, beside itself.
TEST_F(SaveFileTest, ALinkedSaveIsReplacedWhereItLeads) {
  fs::create_directory(dir_ / "kept");
  const fs::path kept = dir_ / "kept" / "save";
  ASSERT_TRUE(saveGame(dir_, sampleRecord(), countingFillers()));
  fs::rename(dir_ / kSaveFileName, kept);
  fs::create_symlink(fs::path("kept") / "save", dir_ / kSaveFileName);
  GameState changed = sampleRecord();
  changed.set(slot::gold, 5);
  ASSERT_TRUE(saveGame(dir_, changed, countingFillers()));
  EXPECT_TRUE(fs::is_symlink(dir_ / kSaveFileName));
  EXPECT_EQ(fs::read_symlink(dir_ / kSaveFileName), fs::path("kept") / "save");
  EXPECT_EQ(loadGame(dir_), changed);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "kept"), fs::directory_iterator()), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

// An empty directory at the temporary name is cleared away like a file left there; one holding
// something makes the save fail and leaves the previous save.
TEST_F(SaveFileTest, AnEmptyDirectoryAtTheTemporaryNameIsRemoved) {
  const fs::path temporary = dir_ / (std::string(kSaveFileName) + ".tmp");
  fs::create_directory(temporary);
  ASSERT_TRUE(saveGame(dir_, sampleRecord(), countingFillers()));
  EXPECT_FALSE(fs::exists(temporary));

  fs::create_directory(temporary);
  std::ofstream(temporary / "kept", std::ios::binary) << "someone's file";
  GameState changed = sampleRecord();
  changed.set(slot::gold, 5);
  EXPECT_FALSE(saveGame(dir_, changed, countingFillers()));
  EXPECT_EQ(loadGame(dir_), sampleRecord());
  EXPECT_TRUE(fs::exists(temporary / "kept"));
}

TEST(WritePermission, TheWriteBitThatAppliesToThePlayerDecides) {
  const Player owner{1000, {1000}};
  const Player member{1001, {1001, 50}};
  const Player stranger{1002, {1002}};
  const Player root{0, {0}};
  const struct {
    mode_t mode;
    const Player& player;
    bool writable;
  } cases[] = {
      {0644, owner, true},   {0444, owner, false},  {0466, owner, false},   {0464, member, true},
      {0644, member, false}, {0446, member, false}, {0446, stranger, true}, {0664, stranger, false},
      {0444, root, true},    {0000, root, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mayWrite(c.mode, 1000, 50, c.player), c.writable)
        << std::oct << c.mode << " for user " << std::dec << c.player.user;
  }
}

// tv_data made read-only by the player is not replaced: the save fails and the file stays.
TEST_F(SaveFileTest, AReadOnlySaveIsNotReplaced) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write a read-only file (see WritePermission)";
  ASSERT_TRUE(saveGame(dir_, sampleRecord(), countingFillers()));
  const std::string before = fileText();
  chmod((dir_ / kSaveFileName).c_str(), 0444);
  GameState changed = sampleRecord();
  changed.set(slot::gold, 5);
  EXPECT_FALSE(saveGame(dir_, changed, countingFillers()));
  EXPECT_EQ(fileText(), before);
  EXPECT_EQ(fs::status(dir_ / kSaveFileName).permissions(),
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace tv
