// The nine questions of character creation and what each answer adds to the new hero.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>

#include "state/game_state.h"

namespace tv {

struct Question {
  const char* name;     // the frame: 質問1 .. 質問9
  const char* caption;  // the question as the frame shows it
};

struct Bonus {
  Slot slot;
  int amount;  // 0 for no bonus
};

struct Answer {
  const char* question;  // the frame that holds it
  const char* name;      // the option button
  const char* caption;
  Bonus first;
  Bonus second;
};

inline constexpr Question kQuestions[] = {
    {"質問1", "かかげるシンボルは？"}, {"質問2", "求めるものは？"}, {"質問3", "必要なものは？"},
    {"質問4", "満たすものは？"},       {"質問5", "守るものは？"},   {"質問6", "心は？"},
    {"質問7", "眺めるものは？"},       {"質問8", "得意属性"},       {"質問9", "恩を売るなら？"},
};

// Every answer in question order; the first answer of each question is the one chosen when the
// screen opens.
inline constexpr Answer kAnswers[] = {
    {"質問1", "剣", "剣", {strength, 5}, {}},
    {"質問1", "魔法", "魔法", {magic, 5}, {}},
    {"質問2", "支配", "支配", {strength, 1}, {}},
    {"質問2", "慈悲", "慈悲", {charm, 1}, {}},
    {"質問2", "平和", "平和", {intellect, 1}, {}},
    {"質問2", "裕福", "裕福", {gold, 50}, {charm, 1}},
    {"質問3", "鍛錬", "鍛錬", {strength, 1}, {vitality, 1}},
    {"質問3", "知識", "知識", {intellect, 1}, {magic, 1}},
    {"質問3", "貯蓄", "貯蓄", {gold, 50}, {charm, 1}},
    {"質問3", "経験", "経験", {insight, 1}, {spirit, 1}},
    {"質問4", "希望", "希望", {spirit, 1}, {}},
    {"質問4", "暗黒", "暗黒", {strength, 1}, {}},
    {"質問4", "名声", "名声", {charm, 1}, {}},
    {"質問4", "孤独", "孤独", {focus, 1}, {}},
    {"質問5", "家族", "家族", {strength, 1}, {}},
    {"質問5", "友人", "友人", {spirit, 1}, {}},
    {"質問5", "弱者", "弱者", {charm, 1}, {}},
    {"質問5", "恋人", "恋人", {magic, 1}, {}},
    {"質問6", "情熱", "情熱", {spirit, 1}, {fireValue, 1}},
    {"質問6", "冷徹", "冷徹", {focus, 1}, {waterValue, 1}},
    {"質問7", "天空", "天空", {intellect, 1}, {windValue, 1}},
    {"質問7", "大地", "大地", {vitality, 1}, {earthValue, 1}},
    {"質問8", "属性火", "火", {fireValue, 3}, {waterValue, -1}},
    {"質問8", "属性水", "水", {waterValue, 3}, {fireValue, -1}},
    {"質問8", "属性風", "風", {windValue, 3}, {earthValue, -1}},
    {"質問8", "属性土", "土", {earthValue, 3}, {windValue, -1}},
    {"質問9", "動物", "動物", {strength, 1}, {}},
    {"質問9", "僧侶", "僧侶", {magic, 1}, {}},
    {"質問9", "商人", "商人", {insight, 1}, {}},
    {"質問9", "旅人", "旅人", {vitality, 1}, {}},
};

// The answers of one question, in order.
inline std::span<const Answer> answersOf(const Question& question) {
  const auto belongs = [&](const Answer& a) {
    return std::string_view(a.question) == question.name;
  };
  const Answer* first = std::find_if(std::begin(kAnswers), std::end(kAnswers), belongs);
  return {first, std::find_if_not(first, std::end(kAnswers), belongs)};
}

}  // namespace tv
