// One game per save: the lock beside tv_data between two running games on one directory, a lock
// left by a game that crashed or on another host, something else at the lock's name,
// directories that cannot hold a lock and a game that plays without one.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "desktop/locked_saves.h"
#include "desktop/save_lock.h"
#include "state/save_store.h"

namespace {

using tv::desktop::SaveLock;
using State = SaveLock::State;

// The other game: this program run as `save_lock_test --hold DIR [full]`, which takes the lock,
// says so and holds it until its input ends. With "full" no file can grow, as on a full disk.
int holdLock(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc == 4) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit none{0, 0};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  const SaveLock lock(QString::fromLocal8Bit(argv[2]));
  std::cout << (lock.state() == State::Held ? "held" : "not held") << std::endl;
  std::string line;
  while (std::getline(std::cin, line)) {
  }
  return 0;
}

// Boxes, before the game starts and during it, answered with one answer, noting their texts.
class AnsweringDialogs : public tv::desktop::StartBoxes, public tv::Dialogs {
 public:
  explicit AnsweringDialogs(bool answer = false) : answer_(answer) {}
  void message(const std::string& text) override { texts << QString::fromStdString(text); }
  bool ask(const std::string& text) override {
    texts << QString::fromStdString(text);
    return answer_;
  }
  void message(std::string text, std::function<void()> then) override {
    message(text);
    if (then) then();
  }
  void ask(std::string text, std::function<void(bool)> then) override { then(ask(text)); }
  QStringList texts;

 private:
  bool answer_;
};

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& text) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(text);
}

class SaveLockTest : public QObject {
  Q_OBJECT

  // Starts the other game on `dir` and waits until it holds the lock.
  void startOther(QProcess& other, const QString& dir, QStringList more = {}) {
    other.start(QCoreApplication::applicationFilePath(), QStringList{"--hold", dir} + more);
    QVERIFY(other.waitForReadyRead(10000));
    QCOMPARE(other.readLine().trimmed(), QByteArray("held"));
  }

 private slots:
  void aSecondGameOnTheDirectoryIsRefusedUntilTheFirstEnds() {
    QTemporaryDir dir;
    QProcess other;
    startOther(other, dir.path());
    QCOMPARE(SaveLock(dir.path()).state(), State::HeldByAnother);
    // However long the first game has been played.
    const auto lockFile = std::filesystem::path(dir.filePath("tv_data.lock").toStdString());
    std::filesystem::last_write_time(
        lockFile, std::filesystem::file_time_type::clock::now() - std::chrono::hours(5));
    QCOMPARE(SaveLock(dir.path()).state(), State::HeldByAnother);

    other.closeWriteChannel();
    QVERIFY(other.waitForFinished(10000));
    QVERIFY(!QFile::exists(dir.filePath("tv_data.lock")));
    QCOMPARE(SaveLock(dir.path()).state(), State::Held);
  }

  void theLockOfAGameThatCrashedIsTakenOver_data() {
    QTest::addColumn<int>("mask");
    QTest::newRow("the usual umask") << 022;
    // The lock keeps the owner's read and write bits, as a save does.
    QTest::newRow("a strict umask") << 0277;
  }
  void theLockOfAGameThatCrashedIsTakenOver() {
    QFETCH(int, mask);
    QTemporaryDir dir;
    QProcess other;
    const mode_t usual = umask(mask);
    startOther(other, dir.path());
    umask(usual);
    other.kill();
    QVERIFY(other.waitForFinished(10000));
    struct stat left {};
    QCOMPARE(stat(QFile::encodeName(dir.filePath("tv_data.lock")).constData(), &left), 0);
    QCOMPARE(left.st_mode & (S_IRUSR | S_IWUSR), mode_t(S_IRUSR | S_IWUSR));
    const SaveLock lock(dir.path());
    QCOMPARE(lock.state(), State::Held);
    // And now it is this game's own.
    QProcess third;
    third.start(QCoreApplication::applicationFilePath(), {"--hold", dir.path()});
    QVERIFY(third.waitForReadyRead(10000));
    QCOMPARE(third.readLine().trimmed(), QByteArray("not held"));
    third.closeWriteChannel();
    QVERIFY(third.waitForFinished(10000));
  }

  void aLockFileThatNamesNoGameIsTakenOver_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty, cut short by a power loss") << QByteArray();
    QTest::newRow("not a lock") << QByteArray("tv_data\r\n");
  }
  void aLockFileThatNamesNoGameIsTakenOver() {
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    write(dir.filePath("tv_data.lock"), content);
    QCOMPARE(SaveLock(dir.path()).state(), State::Held);
  }

  void aLockFullOfNothingStillHolds() {
    // The other game could make the lock file but not write its name in it (a full disk).
    QTemporaryDir dir;
    QProcess other;
    startOther(other, dir.path(), {"full"});
    QCOMPARE(contents(dir.filePath("tv_data.lock")), QByteArray());
    QCOMPARE(SaveLock(dir.path()).state(), State::HeldByAnother);
    other.closeWriteChannel();
    QVERIFY(other.waitForFinished(10000));
  }

  void aLockLeftOnAnotherHostIsTakenOverWhenThePlayerSaysSo() {
    QTemporaryDir dir;
    const QString path = dir.filePath("tv_data.lock");
    const QByteArray left = "4242\ntalveron\nother-host.example\n";
    write(path, left);
    {
      SaveLock lock(dir.path());
      QCOMPARE(lock.state(), State::LeftOnAnother);
      QCOMPARE(lock.holderHost(), QString("other-host.example"));
      QCOMPARE(lock.holderProcess(), 4242);
      AnsweringDialogs no(false);
      QVERIFY(!tv::desktop::mayStart(lock, no));
      QCOMPARE(no.texts.size(), 1);
      QVERIFY(no.texts[0].contains("other-host.example") && no.texts[0].contains("4242"));
    }
    QCOMPARE(contents(path), left);

    SaveLock lock(dir.path());
    AnsweringDialogs yes(true);
    QVERIFY(tv::desktop::mayStart(lock, yes));
    QCOMPARE(lock.state(), State::Held);
    QVERIFY(
        contents(path).startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
    QCOMPARE(SaveLock(dir.path()).state(), State::HeldByAnother);
  }

  void somethingElseAtTheLocksNameIsNamedInABox_data() {
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"pipe", "directory", "dangling link", "link to a lock file",
                             "link to a pipe", "unreadable file"}) {
      QTest::newRow(kind) << kind;
    }
  }
  void somethingElseAtTheLocksNameIsNamedInABox() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath("tv_data.lock");
    const QByteArray name = QFile::encodeName(path);
    const QByteArray elsewhere = QFile::encodeName(dir.filePath("elsewhere"));
    if (kind == "pipe") {
      QCOMPARE(mkfifo(name, 0644), 0);
    } else if (kind == "directory") {
      QVERIFY(QDir(dir.path()).mkdir("tv_data.lock"));
    } else if (kind == "dangling link") {
      QCOMPARE(symlink(elsewhere, name), 0);
    } else if (kind == "link to a lock file") {
      write(dir.filePath("elsewhere"), "");
      QCOMPARE(symlink(elsewhere, name), 0);
    } else if (kind == "link to a pipe") {
      QCOMPARE(mkfifo(elsewhere, 0644), 0);
      QCOMPARE(symlink(elsewhere, name), 0);
    } else {
      if (geteuid() == 0) QSKIP("root reads every file");
      write(path, "");
      QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
    }
    SaveLock lock(dir.path());
    QCOMPARE(lock.state(), State::NotALockFile);
    AnsweringDialogs dialogs;
    QVERIFY(!tv::desktop::mayStart(lock, dialogs));
    QCOMPARE(dialogs.texts.size(), 1);
    QVERIFY(dialogs.texts[0].contains(QDir(dir.path()).absoluteFilePath("tv_data.lock")));
    // Left as it was.
    QVERIFY(QFileInfo(path).isSymLink() == kind.contains("link"));
    QCOMPARE(QFileInfo(path).isDir(), kind == "directory");
  }

  void aGameWithoutTheLockLeavesTheSaveOfTheGameThatTookItAlone() {
    QTemporaryDir parent;
    const QString dir = parent.filePath("later");
    SaveLock lock(dir);
    QCOMPARE(lock.state(), State::Unavailable);
    AnsweringDialogs dialogs;
    QVERIFY(tv::desktop::mayStart(lock, dialogs));
    tv::desktop::LockedSaves saves(tv::saveFolder(dir.toStdString()), lock);
    saves.tellThrough(dialogs);
    tv::GameState record;
    record.heroName = "アレン";
    const auto fillers = [](int) { return 1; };

    // The folder can hold a lock now, and another game has taken it and saved.
    QVERIFY(QDir(parent.path()).mkdir("later"));
    QProcess other;
    startOther(other, dir);
    const QString saved = dir + "/tv_data";
    write(saved, "the other game's save");
    QVERIFY(!saves.save(record, fillers));
    QCOMPARE(contents(saved), QByteArray("the other game's save"));
    QCOMPARE(dialogs.texts.size(), 1);

    // Once it has ended, this game takes the lock and saves.
    other.closeWriteChannel();
    QVERIFY(other.waitForFinished(10000));
    QVERIFY(saves.save(record, fillers));
    QCOMPARE(lock.state(), State::Held);
    QVERIFY(saves.load().has_value());
  }

  void aDirectoryThatCannotHoldALockLeavesTheGamePlayable() {
    QTemporaryDir dir;
    QCOMPARE(SaveLock(dir.filePath("removed")).state(), State::Unavailable);
    if (geteuid() == 0) QSKIP("root writes into a read-only directory");
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    const State state = SaveLock(dir.path()).state();
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(state, State::Unavailable);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--hold") == 0) return holdLock(argc, argv);
  QCoreApplication app(argc, argv);
  SaveLockTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "save_lock_test.moc"
