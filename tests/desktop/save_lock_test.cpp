// One game per save: the lock beside tv_data between two running games on one directory, a lock
// left by a game that crashed, and directories that cannot hold a lock.
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "desktop/save_lock.h"

namespace {

using tv::desktop::SaveLock;
using State = SaveLock::State;

// The other game: this program run as `save_lock_test --hold DIR`, which takes the lock, says
// so and holds it until its input ends.
int holdLock(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const SaveLock lock(QString::fromLocal8Bit(argv[2]));
  std::cout << (lock.state() == State::Held ? "held" : "not held") << std::endl;
  std::string line;
  while (std::getline(std::cin, line)) {
  }
  return 0;
}

class SaveLockTest : public QObject {
  Q_OBJECT

  // Starts the other game on `dir` and waits until it holds the lock.
  void startOther(QProcess& other, const QString& dir) {
    other.start(QCoreApplication::applicationFilePath(), {"--hold", dir});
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

  void theLockOfAGameThatCrashedIsTakenOver() {
    QTemporaryDir dir;
    QProcess other;
    startOther(other, dir.path());
    other.kill();
    QVERIFY(other.waitForFinished(10000));
    QVERIFY(QFile::exists(dir.filePath("tv_data.lock")));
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
    QFile file(dir.filePath("tv_data.lock"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QCOMPARE(SaveLock(dir.path()).state(), State::Held);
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
  if (argc == 3 && std::strcmp(argv[1], "--hold") == 0) return holdLock(argc, argv);
  QCoreApplication app(argc, argv);
  SaveLockTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "save_lock_test.moc"
