// The names of the game's screens, as the hand-offs and the window captions use them.
#pragma once

namespace tv::screens {

inline constexpr const char* kTitle = "タイトル";
inline constexpr const char* kStaff = "スタッフ";
inline constexpr const char* kVersion = "バージョン";
inline constexpr const char* kCreate = "キャラクター作成";
inline constexpr const char* kOpening = "オープニング";
inline constexpr const char* kVillage = "呪紋師の集落";
inline constexpr const char* kCave = "精霊の洞窟";
inline constexpr const char* kBattle = "戦闘";
inline constexpr const char* kStatus = "ステータス";
inline constexpr const char* kItems = "アイテム表示";
inline constexpr const char* kSpiritBody = "精神体";
inline constexpr const char* kSkills = "スキル表示";
inline constexpr const char* kClosing = "大陸へ";
// Opened beside any screen by F1, and from the title.
inline constexpr const char* kHowToPlay = "遊び方";

}  // namespace tv::screens
