// Save files no save of ours writes: whatever tv_data holds, continue either loads it or says
// it cannot, and never writes to it; a save that cannot be written keeps the previous one.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "../headless_game.h"
#include "screens/screen_names.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Continue from the title of a fresh program on tv_data as it is; true when the load was
// refused, which ends the program.
bool continueRefused(testing::HeadlessGame& game) {
  game.restart();
  game.app().start();
  const int boxesBefore = game.dialogs.shown();
  game.click("ボタンcontinue");
  const bool refused = game.dialogs.shown() == boxesBefore + 1 &&
                       game.dialogs.latest() == std::string(kLoadFailedText);
  EXPECT_EQ(refused, game.app().ended());
  if (!refused) {
    EXPECT_EQ(game.dialogs.shown(), boxesBefore);
    EXPECT_EQ(game.front().name(), screens::kClosing);
  }
  return refused;
}

GameState closingScreenHero() {
  GameState hero;
  hero.set(slot::location, 3);
  hero.set(slot::gold, 777);
  hero.heroName = "アレン";
  return hero;
}

TEST(HostileSaveFile, TruncatedAtEveryLineBoundaryIsRefusedAndLeftAlone) {
  testing::HeadlessGame game(testing::HeadlessGame::Save::InFolder);
  game.save(closingScreenHero());
  const std::string whole = readBytes(game.dir / kSaveFileName);
  size_t lines = 0;
  for (size_t end = whole.find("\r\n"); end != std::string::npos;
       end = whole.find("\r\n", end + 2)) {
    const std::string truncated = whole.substr(0, end + 2);
    if (truncated == whole) break;
    ++lines;
    SCOPED_TRACE(lines);
    writeBytes(game.dir / kSaveFileName, truncated);
    EXPECT_TRUE(continueRefused(game));
    EXPECT_EQ(readBytes(game.dir / kSaveFileName), truncated);
  }
  EXPECT_EQ(lines, 101u);
  writeBytes(game.dir / kSaveFileName, whole);
  EXPECT_FALSE(continueRefused(game));
}

TEST(HostileSaveFile, NameBytesThatAreNotCodePage932AreRefused) {
  testing::HeadlessGame game(testing::HeadlessGame::Save::InFolder);
  game.save(closingScreenHero());
  std::string bytes = readBytes(game.dir / kSaveFileName);
  const size_t quote = bytes.rfind('"', bytes.size() - 4);
  bytes.replace(quote + 1, bytes.size() - quote - 4, "\x81\xFF\xA0");
  writeBytes(game.dir / kSaveFileName, bytes);
  EXPECT_TRUE(continueRefused(game));
  EXPECT_EQ(readBytes(game.dir / kSaveFileName), bytes);
}

TEST(HostileSaveFile, AFileOverTheSizeLimitIsRefusedUnreadAndLeftAlone) {
  testing::HeadlessGame game(testing::HeadlessGame::Save::InFolder);
  game.save(closingScreenHero());
  const fs::path file = game.dir / kSaveFileName;
  // A valid record with anything after it loads up to the limit, and not a byte beyond it.
  const std::string record = readBytes(file);
  writeBytes(file, record + std::string(kSaveFileLimit - record.size(), 'x'));
  EXPECT_FALSE(continueRefused(game));
  writeBytes(file, record + std::string(kSaveFileLimit - record.size() + 1, 'x'));
  EXPECT_TRUE(continueRefused(game));
  EXPECT_EQ(fs::file_size(file), kSaveFileLimit + 1);
  // 2 GB that take no room on disk: refused at once, where reading them would take minutes and
  // gigabytes of memory.
  fs::resize_file(file, uintmax_t{2} << 30);
  EXPECT_TRUE(continueRefused(game));
  EXPECT_EQ(fs::file_size(file), uintmax_t{2} << 30);
  // 10 MB of digits and commas and nothing else is refused.
  std::string digits;
  while (digits.size() < (10u << 20)) digits += "12345,";
  writeBytes(file, digits);
  EXPECT_TRUE(continueRefused(game));
  EXPECT_EQ(fs::file_size(file), digits.size());
}

TEST(HostileSaveFile, ADirectoryNamedTvDataCannotBeLoadedOrSavedOver) {
  testing::HeadlessGame game(testing::HeadlessGame::Save::InFolder);
  game.save(closingScreenHero());
  fs::remove(game.dir / kSaveFileName);
  fs::create_directory(game.dir / kSaveFileName);
  EXPECT_TRUE(continueRefused(game));

  // A village opened on a good file, whose tv_data then turns into a directory, cannot save.
  fs::remove(game.dir / kSaveFileName);
  GameState hero = closingScreenHero();
  hero.set(slot::location, 1);
  game.save(hero);
  game.restart();
  game.open(screens::kVillage);
  fs::remove(game.dir / kSaveFileName);
  fs::create_directory(game.dir / kSaveFileName);
  game.click("Image3");
  EXPECT_EQ(game.dialogs.latest(), std::string(kSaveFailedText));
  EXPECT_TRUE(game.app().ended());
  EXPECT_TRUE(fs::is_directory(game.dir / kSaveFileName));
  EXPECT_EQ(std::distance(fs::directory_iterator(game.dir), fs::directory_iterator()), 1);
}

TEST(HostileSaveFile, AReadOnlyWorkingDirectoryKeepsThePreviousSave) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only directories";
  testing::HeadlessGame game(testing::HeadlessGame::Save::InFolder);
  GameState hero = closingScreenHero();
  hero.set(slot::location, 1);
  game.save(hero);
  const std::string before = readBytes(game.dir / kSaveFileName);
  game.open(screens::kVillage);
  game.click("Image4");  // home
  game.click("寝る");
  chmod(game.dir.c_str(), 0555);
  game.click("戻るアイコン");
  game.click("Image3");  // save and quit
  chmod(game.dir.c_str(), 0755);
  EXPECT_EQ(game.dialogs.latest(), std::string(kSaveFailedText));
  EXPECT_TRUE(game.app().ended());
  EXPECT_EQ(readBytes(game.dir / kSaveFileName), before);
}

}  // namespace
}  // namespace tv
