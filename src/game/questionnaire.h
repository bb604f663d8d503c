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
    {"質問1", "剣", "剣", {slot::strength, 5}, {}},
    {"質問1", "魔法", "魔法", {slot::magic, 5}, {}},
    {"質問2", "支配", "支配", {slot::strength, 1}, {}},
    {"質問2", "慈悲", "慈悲", {slot::charm, 1}, {}},
    {"質問2", "平和", "平和", {slot::intellect, 1}, {}},
    {"質問2", "裕福", "裕福", {slot::gold, 50}, {slot::charm, 1}},
    {"質問3", "鍛錬", "鍛錬", {slot::strength, 1}, {slot::vitality, 1}},
    {"質問3", "知識", "知識", {slot::intellect, 1}, {slot::magic, 1}},
    {"質問3", "貯蓄", "貯蓄", {slot::gold, 50}, {slot::charm, 1}},
    {"質問3", "経験", "経験", {slot::insight, 1}, {slot::spirit, 1}},
    {"質問4", "希望", "希望", {slot::spirit, 1}, {}},
    {"質問4", "暗黒", "暗黒", {slot::strength, 1}, {}},
    {"質問4", "名声", "名声", {slot::charm, 1}, {}},
    {"質問4", "孤独", "孤独", {slot::focus, 1}, {}},
    {"質問5", "家族", "家族", {slot::strength, 1}, {}},
    {"質問5", "友人", "友人", {slot::spirit, 1}, {}},
    {"質問5", "弱者", "弱者", {slot::charm, 1}, {}},
    {"質問5", "恋人", "恋人", {slot::magic, 1}, {}},
    {"質問6", "情熱", "情熱", {slot::spirit, 1}, {slot::fireValue, 1}},
    {"質問6", "冷徹", "冷徹", {slot::focus, 1}, {slot::waterValue, 1}},
    {"質問7", "天空", "天空", {slot::intellect, 1}, {slot::windValue, 1}},
    {"質問7", "大地", "大地", {slot::vitality, 1}, {slot::earthValue, 1}},
    {"質問8", "属性火", "火", {slot::fireValue, 3}, {slot::waterValue, -1}},
    {"質問8", "属性水", "水", {slot::waterValue, 3}, {slot::fireValue, -1}},
    {"質問8", "属性風", "風", {slot::windValue, 3}, {slot::earthValue, -1}},
    {"質問8", "属性土", "土", {slot::earthValue, 3}, {slot::windValue, -1}},
    {"質問9", "動物", "動物", {slot::strength, 1}, {}},
    {"質問9", "僧侶", "僧侶", {slot::magic, 1}, {}},
    {"質問9", "商人", "商人", {slot::insight, 1}, {}},
    {"質問9", "旅人", "旅人", {slot::vitality, 1}, {}},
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
