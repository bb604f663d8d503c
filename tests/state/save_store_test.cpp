// The save kept in memory goes through the file's own format, as the folder's does.
#include "state/save_store.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

TEST(MemorySaveStore, KeepsTheFilesTextAndRefusesWhatTheFileRefuses) {
  MemorySaveStore store;
  EXPECT_FALSE(store.load());
  GameState record;
  record.set(slot::gold, 123);
  record.heroName = "アレン";
  const FillerSource fillers = [](int n) { return n; };
  ASSERT_TRUE(store.save(record, fillers));
  EXPECT_EQ(store.load(), record);
  ASSERT_TRUE(store.text);
  EXPECT_EQ(store.text->substr(store.text->size() - 10), "\"\x83\x41\x83\x8C\x83\x93\"\r\n");

  // A name the file cannot keep is not saved, and the previous save stays.
  GameState unstorable = record;
  unstorable.heroName = "a\"b";
  EXPECT_FALSE(store.save(unstorable, fillers));
  EXPECT_EQ(store.load(), record);

  // A damaged text loads as nothing and stays as it is.
  store.text = "1,2,3\r\n";
  EXPECT_FALSE(store.load());
  EXPECT_EQ(store.text, "1,2,3\r\n");
}

}  // namespace
}  // namespace tv
