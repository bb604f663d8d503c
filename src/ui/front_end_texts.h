// The game's own words for what a front end says of itself: its refusals before the game can
// start, where it keeps the save, and the way back into the game once it has ended.
#pragma once

namespace tv {

// A second game started on the save that a running one holds.
inline constexpr const char* kAlreadyRunningText =
    "このフォルダーではすでにゲームが起動しています。";
// The button that tries to start again after that refusal.
inline constexpr const char* kTryAgainCaption = "もう一度試す";

// A browser that keeps no data for the game (none to keep it in, or the player's settings
// forbid it): the game plays, but its saves last only as long as the page.
inline constexpr const char* kNoStorageText =
    "このブラウザーではセーブデータを保存できません（サイトのデータが使えない設定です）。"
    "このまま遊べますが、ページを閉じるとセーブデータは消えてしまいます。";
// What the browser keeps under the save's name is not a file the game can read or replace.
inline constexpr const char* kStoredSaveUnusableText =
    "ブラウザーに保存されているセーブデータがファイルではないため、読み込みも書き込みもできませ"
    "ん。保存されているセーブデータを消して、新しく始めますか？（いいえを選ぶと、このまま遊べ"
    "ますが、ページを閉じるとセーブデータは消えてしまいます。）";
// A save file brought in while a game is open.
inline constexpr const char* kReplaceGameQuestion =
    "セーブデータを読み込むと、今のゲームは終わり、今までのデータは消えてしまいますがよろしいで"
    "すか？";

// The program has ended (EXIT, or the end of the story), and the way to play again.
inline constexpr const char* kGameEndedText = "ゲームを終了しました。";
inline constexpr const char* kPlayAgainCaption = "もう一度遊ぶ";

}  // namespace tv
