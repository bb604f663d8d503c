#include "game/cave_view.h"

#include <algorithm>
#include <array>
#include <vector>

#include "game/decimal.h"

namespace tv {

namespace cave {

namespace {

constexpr std::string_view kHero = "♀";
constexpr std::string_view kBlank = "　";
// 25 glyphs of three bytes each and four line breaks.
constexpr size_t kViewBytes = 25 * 3 + 4 * 2;
// How far the view reaches from the hero.
constexpr int kReach = 2;
constexpr std::string_view kGap = "　";

// What a cell is called in words; empty for the cells drawn blank.
std::string_view cellWord(const CaveGrid& grid, int column, int row) {
  if (!CaveGrid::contains(row, column)) return {};
  switch (grid.at(row, column)) {
    case Open:
    case ApparitionSpot:
      return {};
    case Wall:
      return "壁";
    case Door:
    case SealedDoor:
      return "扉";
    case TrialSpot:
      return "試練の場";
    case TabletAltar:
      return "祭壇";
    case LightAltar:
      return "光輝く祭壇";
    case StairsUp:
      return "上り階段";
    case StairsDown:
      return "下り階段";
  }
  return {};
}

// A cell worth naming wherever it lies in view: anything drawn but wall.
bool isLandmark(std::string_view word) {
  return !word.empty() && word != "壁";
}

// Where a cell lies from the hero: "北1東2", "西2".
std::string offsetWords(int east, int south) {
  std::string words;
  if (south != 0) words += (south < 0 ? "北" : "南") + decimal(south < 0 ? -south : south);
  if (east != 0) words += (east < 0 ? "西" : "東") + decimal(east < 0 ? -east : east);
  return words;
}

struct Line {
  std::string_view name;
  int east;
  int south;
};
constexpr std::array<Line, 4> kLines = {{{"北", 0, -1}, {"東", 1, 0}, {"南", 0, 1}, {"西", -1, 0}}};

bool inView(int east, int south) {
  return east >= -kReach && east <= kReach && south >= -kReach && south <= kReach;
}

}  // namespace

std::string viewText(const CaveGrid& grid, int heroCol, int heroRow) {
  std::string text;
  text.reserve(kViewBytes);
  for (int row = heroRow - 2; row <= heroRow + 2; ++row) {
    for (int column = heroCol - 2; column <= heroCol + 2; ++column) {
      if (column == heroCol && row == heroRow) {
        text += kHero;
      } else if (CaveGrid::contains(row, column)) {
        text += cellGlyph(grid.at(row, column));
      } else {
        text += kBlank;
      }
    }
    if (row != heroRow + 2) text += "\r\n";
  }
  return text;
}

std::string viewWords(const CaveGrid& grid, int heroCol, int heroRow, int floor) {
  std::string words = "地下" + decimal(floor) + "階" + std::string(kGap) + "X" +
                      decimal(heroCol - 2) + std::string(kGap) + "Y" +
                      decimal(isFloor(floor) ? heroRow - firstWalkableRow(floor) : heroRow - 2);
  // The cells the four lines name, by their offset from the hero.
  std::vector<std::pair<int, int>> named;
  for (const Line& line : kLines) {
    words += kGap;
    words += line.name;
    words += "：";
    int distance = 1;
    std::string_view word;
    for (; distance <= kReach; ++distance) {
      word = cellWord(grid, heroCol + line.east * distance, heroRow + line.south * distance);
      if (!word.empty()) break;
    }
    if (word.empty()) {
      words += decimal(kReach) + "マス先まで通路";
      continue;
    }
    if (distance > 1) words += decimal(distance) + "マス先に";
    words += word;
    named.emplace_back(line.east * distance, line.south * distance);
  }
  std::string others;
  for (int south = -kReach; south <= kReach; ++south) {
    for (int east = -kReach; east <= kReach; ++east) {
      if (east == 0 && south == 0) continue;
      if (std::find(named.begin(), named.end(), std::pair(east, south)) != named.end()) continue;
      const std::string_view word = cellWord(grid, heroCol + east, heroRow + south);
      if (!isLandmark(word)) continue;
      others += kGap;
      others += offsetWords(east, south) + "に" + std::string(word);
    }
  }
  if (!others.empty()) words += std::string(kGap) + "ほかに" + others;
  return words;
}

std::string newSights(const CaveGrid& grid, int fromCol, int fromRow, int heroCol, int heroRow) {
  std::string sights;
  for (int south = -kReach; south <= kReach; ++south) {
    for (int east = -kReach; east <= kReach; ++east) {
      const int column = heroCol + east;
      const int row = heroRow + south;
      if ((east == 0 && south == 0) || inView(column - fromCol, row - fromRow)) continue;
      const std::string_view word = cellWord(grid, column, row);
      if (!isLandmark(word)) continue;
      if (!sights.empty()) sights += kGap;
      sights += offsetWords(east, south) + "に" + std::string(word);
    }
  }
  return sights;
}

}  // namespace cave

}  // namespace tv
