#include "desktop/locked_saves.h"

#include <QString>

#include "ui/front_end_texts.h"

namespace tv::desktop {

bool mayStart(SaveLock& lock, StartBoxes& dialogs) {
  switch (lock.state()) {
    case SaveLock::State::Held:
    case SaveLock::State::Unavailable:
      // Where no lock can be made, the game plays as it would without one.
      return true;
    case SaveLock::State::HeldByAnother:
      dialogs.message(kAlreadyRunningText);
      return false;
    case SaveLock::State::NotALockFile:
      dialogs.message(QString("「%1」はこのゲームのロックファイルではないため、起動できません。"
                              "取り除いてから、もう一度起動してください。")
                          .arg(lock.shownPath())
                          .toStdString());
      return false;
    case SaveLock::State::LeftOnAnother:
      if (!dialogs.ask(QString("別のコンピューター「%1」のゲーム（プロセス %2）が、"
                               "このフォルダーのセーブを使っていることになっています。\n"
                               "そのゲームがもう動いていなければ、引き継いで始められます。"
                               "引き継ぎますか？")
                           .arg(lock.holderHost())
                           .arg(lock.holderProcess())
                           .toStdString())) {
        return false;
      }
      lock.takeOver();
      return true;
  }
  return false;
}

bool LockedSaves::mayWrite() {
  if (lock_.mayWriteSave()) return true;
  if (dialogs_) {
    dialogs_->message(
        "このフォルダーでは別のゲームが起動しています。"
        "そのゲームのセーブを上書きしないよう、保存しませんでした。");
  }
  return false;
}

bool LockedSaves::save(const GameState& state, const FillerSource& fillers) {
  return mayWrite() && saves_->save(state, fillers);
}

std::future<bool> LockedSaves::startSave(const GameState& state, const FillerSource& fillers) {
  return mayWrite() ? saves_->startSave(state, fillers) : finishedSave(false);
}

}  // namespace tv::desktop
